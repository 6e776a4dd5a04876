/*
 * Carries out GDI-style printing calls with a QPainter on a paged Qt device. StartDoc opens the
 * painter, StartPage moves to the next sheet and EndDoc closes the painter; outside that span the
 * page and text calls report failure. The selected font and alignment stay in force from call to
 * call.
 */
#include "platform/ui/qt_print_dc.h"

#include "platform/ui/text_codec.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>

#include <cstdlib>

CQtPrintDC::CQtPrintDC(std::unique_ptr<QPagedPaintDevice> printer, DocumentNamer nameDocument)
    : m_printer(std::move(printer)), m_nameDocument(nameDocument) {}

CQtPrintDC::~CQtPrintDC() {
  // A document left open is ended here, while the printer still exists.
  if (m_painter.isActive())
    m_painter.end();
}

// A printer's dots per inch are its resolution.
int CQtPrintDC::Resolution() const {
  return m_printer->logicalDpiX();
}

int CQtPrintDC::GetDeviceCaps(int index) const {
  // The resolution turns the page layout into pixels: a printable width of 8 inches at 600 dots
  // per inch gives 4800.
  const QRect paint = m_printer->pageLayout().paintRectPixels(Resolution());
  switch (index) {
  case HORZRES:
    return paint.width();
  case VERTRES:
    return paint.height();
  case LOGPIXELSX:
  case LOGPIXELSY:
    return Resolution();
  default:
    return 0;
  }
}

POINT CQtPrintDC::GetPrintingOffset() const {
  const QRect paint = m_printer->pageLayout().paintRectPixels(Resolution());
  return POINT{paint.left(), paint.top()};
}

SIZE CQtPrintDC::GetPhysicalPageSize() const {
  const QRect full = m_printer->pageLayout().fullRectPixels(Resolution());
  return SIZE{full.width(), full.height()};
}

int CQtPrintDC::SetMapMode(int /*mode*/) {
  return MM_TEXT;
} // device pixels are the only mode

QFont CQtPrintDC::CurrentFont() const {
  if (m_font == nullptr)
    return QFont();
  QFont font(FromAnsi(m_font->lfFaceName));
  // A negative lfHeight is a character height in GDI, so the sign is dropped: -40 gives 40 pixels.
  // Zero becomes 1, since Qt takes only sizes above zero.
  font.setPixelSize(std::max(1, std::abs(m_font->lfHeight)));
  font.setWeight(m_font->lfWeight >= FW_BOLD ? QFont::Bold : QFont::Normal);
  font.setItalic(m_font->lfItalic);
  font.setUnderline(m_font->lfUnderline);
  font.setStrikeOut(m_font->lfStrikeOut);
  if (m_font->lfPitchAndFamily & FF_SWISS)
    font.setStyleHint(QFont::SansSerif);
  return font;
}

// Only the pointer is kept and it is read again at each measurement and drawing, so the LOGFONT
// must outlive its selection.
const LOGFONT* CQtPrintDC::SelectFont(const LOGFONT* font) {
  const LOGFONT* previous = m_font;
  m_font = font;
  return previous;
}

int CQtPrintDC::GetTextHeight() const {
  // Measuring against the printer gives the height in its pixels, not the screen's.
  return QFontMetrics(CurrentFont(), m_printer.get()).height();
}

unsigned CQtPrintDC::SetTextAlign(unsigned align) {
  unsigned previous = m_align;
  m_align = align;
  return previous;
}

bool CQtPrintDC::TextOut(int x, int y, const std::string& text) {
  if (!m_painter.isActive())
    return false;
  const QFont font = CurrentFont();
  const QFontMetrics metrics(font, m_printer.get());
  const QString s = FromAnsi(text);
  const int width = metrics.horizontalAdvance(s);
  int left = x;
  // TA_CENTER contains the bit of TA_RIGHT, so it is compared whole and tested first. For x 1000
  // and a width of 300 the text starts at 850 centred and at 700 right-aligned.
  if ((m_align & TA_CENTER) == TA_CENTER)
    left = x - width / 2;
  else if (m_align & TA_RIGHT)
    left = x - width;
  m_painter.setFont(font);
  m_painter.setPen(Qt::black);
  // y is the top of the line but drawText wants the baseline, so the ascent is added.
  m_painter.drawText(QPoint(left, y + metrics.ascent()), s);
  return true;
}

int CQtPrintDC::StartDoc(const std::string& docName) {
  // The name is set before begin, which starts the print job.
  if (m_nameDocument)
    m_nameDocument(*m_printer, FromAnsi(docName));
  m_pages = 0;
  return m_painter.begin(m_printer.get()) ? 1 : -1;
}

int CQtPrintDC::StartPage() {
  if (!m_painter.isActive())
    return -1;
  // begin has already opened the first page, so newPage is called only from the second StartPage
  // on.
  if (m_pages++ > 0 && !m_printer->newPage())
    return -1;
  return 1;
}

int CQtPrintDC::EndPage() {
  return m_painter.isActive() ? 1 : -1;
}

int CQtPrintDC::EndDoc() {
  // Ending makes the painter inactive, so a second EndDoc returns -1.
  return m_painter.isActive() && m_painter.end() ? 1 : -1;
}
