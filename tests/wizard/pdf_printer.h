#pragma once

#include "platform/core/print_dialog.h"
#include "platform/ui/printer_services.h"
#include "platform/ui/qt_print_dc.h"
#include "tests/support/temp_dir.h"

#include <QPagedPaintDevice>
#include <QProcess>
#include <QString>

#include <memory>
#include <string>

// Answers the print dialog with a PDF printer for the life of the object;
// each printing goes to its own file, print-1.pdf, print-2.pdf, ...
class PdfPrinter {
public:
  PdfPrinter() {
    m_previous = SetPrintDialogHandler([this](CWnd*, std::uint32_t) -> std::unique_ptr<CPrintDC> {
      ++printed;
      const PrinterServices* services = LoadPrinterServices();
      if (services == nullptr)
        return nullptr;
      return std::make_unique<CQtPrintDC>(services->pdfPrinter(QString::fromStdString(PdfPath(printed))),
                                          services->nameDocument);
    });
  }
  ~PdfPrinter() { SetPrintDialogHandler(m_previous); }

  std::string PdfPath(int n) const { return m_dir / ("print-" + std::to_string(n) + ".pdf"); }
  // The text of printing n (from 1), as pdftotext reads it.
  std::string Text(int n) const {
    QProcess process;
    process.start("pdftotext", {QString::fromStdString(PdfPath(n)), "-"});
    process.waitForFinished(30000);
    return process.readAllStandardOutput().toStdString();
  }

  int printed = 0;

private:
  TempDir m_dir;
  PrintDialogHandler m_previous;
};
