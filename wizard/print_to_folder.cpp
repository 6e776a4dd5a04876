#include "wizard/print_to_folder.h"

#include "platform/core/print_dialog.h"
#include "platform/ui/qt_print_dc.h"

#include <QPrinter>

#include <cstdlib>
#include <memory>
#include <string>

void InstallPrintToFolderFromEnvironment() {
  const char* folder = std::getenv("FOLIVO_PRINT_FOLDER");
  if (!folder || !*folder)
    return;
  SetPrintDialogHandler([folder = std::string(folder), count = 0](CWnd*, std::uint32_t) mutable {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(folder + "/print-" + std::to_string(++count) + ".pdf"));
    return std::unique_ptr<CPrintDC>(std::make_unique<CQtPrintDC>(std::move(printer)));
  });
}
