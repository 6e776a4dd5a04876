/*
 * Forwards each dialog request to one process-wide handler and holds the device context it returns
 * until the caller takes it.
 */
#include "platform/core/print_dialog.h"

#include "platform/core/message_box.h"
#include "platform/core/print_dc.h"

#include <utility>

namespace {
PrintDialogHandler& Handler() {
  static PrintDialogHandler handler;
  return handler;
}
} // namespace

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

CPrintDialog::CPrintDialog(bool /*printSetupOnly*/, std::uint32_t flags, CWnd* parent)
    : m_flags(flags), m_parent(parent) {}

CPrintDialog::~CPrintDialog() = default;

int CPrintDialog::DoModal() {
  // Running the dialog again frees a context that was not taken.
  m_dc = Handler() ? Handler()(m_parent, m_flags | PD_RETURNDC) : nullptr;
  return m_dc ? IDOK : IDCANCEL;
}

std::unique_ptr<CPrintDC> CPrintDialog::TakePrinterDC() {
  // Moving leaves m_dc null, so a second call returns null.
  return std::move(m_dc);
}
