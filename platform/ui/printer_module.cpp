// The module with Qt's print support (see printer_services.h).
#include "platform/core/print_dialog.h"
#include "platform/ui/printer_services.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// With no printer installed the dialog is never built, so the caller gets the same nullptr as for
// a cancelled dialog.
std::unique_ptr<QPagedPaintDevice> RunPrintDialog(QWidget* parent, std::uint32_t flags) {
  if (QPrinterInfo::availablePrinterNames().isEmpty())
    return nullptr;
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // The dialog works on this printer and stores the user's choices in it, so the object returned
  // below already carries them.
  QPrintDialog dialog(printer.get(), parent);
  // Each PD_ flag takes an option away, hence the negations: with flags 0 all three are offered.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, !(flags & PD_HIDEPRINTTOFILE));
  dialog.setOption(QAbstractPrintDialog::PrintSelection, !(flags & PD_NOSELECTION));
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(flags & PD_NOPAGENUMS));
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  if (dialog.exec() != QDialog::Accepted)
    return nullptr;
  return printer;
}

std::unique_ptr<QPagedPaintDevice> PdfPrinter(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  return printer;
}

void NameDocument(QPagedPaintDevice& printer, const QString& name) {
  // A paged device that is not a QPrinter is left unnamed.
  if (auto* qprinter = dynamic_cast<QPrinter*>(&printer))
    qprinter->setDocName(name);
}

// The initialisers follow the member order of PrinterServices.
constexpr PrinterServices kServices{RunPrintDialog, PdfPrinter, NameDocument};

} // namespace

// C linkage keeps the name unmangled for dlsym, and default visibility exports it even when the
// build hides symbols.
extern "C" __attribute__((visibility("default"))) const PrinterServices* folivo_printer_services() {
  return &kServices;
}
