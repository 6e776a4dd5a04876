#pragma once

#include "platform/core/print_dc.h"

#include <QFont>
#include <QPainter>

#include <memory>

class QPagedPaintDevice;
class QString;

// A printer device context on a Qt printer: device units are the printer's
// pixels at its resolution.
class CQtPrintDC : public CPrintDC {
public:
  // nameDocument names each document on the printer (PrinterServices).
  using DocumentNamer = void (*)(QPagedPaintDevice& printer, const QString& name);
  CQtPrintDC(std::unique_ptr<QPagedPaintDevice> printer, DocumentNamer nameDocument);
  ~CQtPrintDC() override;

  int GetDeviceCaps(int index) const override;
  POINT GetPrintingOffset() const override;
  SIZE GetPhysicalPageSize() const override;
  int SetMapMode(int mode) override;
  const LOGFONT* SelectFont(const LOGFONT* font) override;
  int GetTextHeight() const override;
  unsigned SetTextAlign(unsigned align) override;
  bool TextOut(int x, int y, const std::string& text) override;
  int StartDoc(const std::string& docName) override;
  int StartPage() override;
  int EndPage() override;
  int EndDoc() override;

  // Active between StartDoc and EndDoc.
  QPainter* Painter() { return m_painter.isActive() ? &m_painter : nullptr; }

private:
  QFont CurrentFont() const;

  int Resolution() const;

  std::unique_ptr<QPagedPaintDevice> m_printer;
  DocumentNamer m_nameDocument;
  QPainter m_painter;
  const LOGFONT* m_font = nullptr;
  unsigned m_align = TA_LEFT | TA_TOP;
  int m_pages = 0;
};
