#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class CPrintDC;
class CWnd;

// Print dialog flags.
enum : std::uint32_t {
  PD_ALLPAGES = 0x00000000,
  PD_NOSELECTION = 0x00000004,
  PD_NOPAGENUMS = 0x00000008,
  PD_RETURNDC = 0x00000100,
  PD_HIDEPRINTTOFILE = 0x00100000,
  PD_USEDEVMODECOPIES = 0x00040000,
};

// Shows the print dialog for parent with flags; returns the chosen printer's
// device context, or nullptr when it was cancelled or could not be shown.
using PrintDialogHandler = std::function<std::unique_ptr<CPrintDC>(CWnd* parent, std::uint32_t flags)>;

// Installs the dialog that CPrintDialog shows; returns the previous one. The
// user interface installs the real dialog, tests one that prints to a file.
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);

// The print dialog for printing (not print setup).
class CPrintDialog {
public:
  CPrintDialog(bool printSetupOnly, std::uint32_t flags, CWnd* parent = nullptr);
  ~CPrintDialog();

  // IDOK with a printer device context to take, else IDCANCEL (also when no
  // dialog is installed or no printer exists).
  int DoModal();
  // The device context chosen by DoModal; the caller owns it.
  std::unique_ptr<CPrintDC> TakePrinterDC();

private:
  std::uint32_t m_flags;
  CWnd* m_parent;
  std::unique_ptr<CPrintDC> m_dc;
};
