#pragma once

#include <cstdint>
#include <memory>

class QPagedPaintDevice;
class QString;
class QWidget;

// What the program asks of Qt's print support. That lives in a module of its
// own (libfolivo_printer.so, beside the program), loaded at the first
// printing: the program starts faster without it.
struct PrinterServices {
  // Qt's print dialog offering neither a page range, nor the selection, nor
  // printing to a file, as flags (PD_*) say. The chosen printer on OK;
  // nullptr when it was cancelled or when the machine has no printer.
  std::unique_ptr<QPagedPaintDevice> (*runPrintDialog)(QWidget* parent, std::uint32_t flags);
  // A printer at high resolution that writes a PDF file at path.
  std::unique_ptr<QPagedPaintDevice> (*pdfPrinter)(const QString& path);
  // Names the document printed next on a printer (the print queue's name
  // of the job, a PDF's title).
  void (*nameDocument)(QPagedPaintDevice& printer, const QString& name);
};

// The services, the module loaded at the first call; nullptr, with a line
// on standard error, when it cannot be loaded.
const PrinterServices* LoadPrinterServices();

// The module's one entry.
extern "C" const PrinterServices* folivo_printer_services();
