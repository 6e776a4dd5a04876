/*
 * Answers the print dialog with numbered PDF printers when an environment variable names a folder.
 */
#include "wizard/print_to_folder.h"

#include "platform/core/print_dialog.h"
#include "platform/ui/printer_services.h"
#include "platform/ui/qt_print_dc.h"

#include <QPagedPaintDevice>
#include <QString>

#include <cstdlib>
#include <memory>
#include <string>

void InstallPrintToFolderFromEnvironment() {
  const char* folder = std::getenv("FOLIVO_PRINT_FOLDER");
  if (!folder || !*folder)
    return;
  // The handler keeps its own copy of folder and its own count, which has to outlast each call.
  SetPrintDialogHandler([folder = std::string(folder), count = 0](CWnd*, std::uint32_t) mutable {
    const PrinterServices* services = LoadPrinterServices();
    // Leaves before count rises, so this uses up no number.
    if (services == nullptr)
      return std::unique_ptr<CPrintDC>();
    const std::string path = folder + "/print-" + std::to_string(++count) + ".pdf";
    return std::unique_ptr<CPrintDC>(std::make_unique<CQtPrintDC>(
        services->pdfPrinter(QString::fromStdString(path)), services->nameDocument));
  });
}
