// Page layout of the rich-edit control's text on a printer.
#include "platform/ui/qt_print_dc.h"
#include "platform/ui/rich_edit_ctrl.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <vector>

namespace {
constexpr double kReferenceDpi = 96.0;

// The text is laid out on a device of fixed resolution and scaled onto the
// printer, so a page holds the same text whatever the screen.
QPaintDevice* ReferenceDevice() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
  }();
  return &device;
}
} // namespace

std::int32_t CRichEditCtrl::FormatRange(FORMATRANGE* range, bool display) {
  if (range == nullptr) {
    m_printDocument.reset();
    return 0;
  }
  CPrintDC* target = range->hdcTarget != nullptr ? range->hdcTarget : range->hdc;
  const int dpiX = target != nullptr ? target->GetDeviceCaps(LOGPIXELSX) : 0;
  const int dpiY = target != nullptr ? target->GetDeviceCaps(LOGPIXELSY) : 0;
  if (dpiX <= 0 || dpiY <= 0)
    return range->chrg.cpMin;
  const RECT& rc = range->rc;
  const QRectF area(rc.left * dpiX / 1440.0, rc.top * dpiY / 1440.0, rc.Width() * dpiX / 1440.0,
                    rc.Height() * dpiY / 1440.0);
  const qreal sx = dpiX / kReferenceDpi;
  const qreal sy = dpiY / kReferenceDpi;
  const qreal width = std::max<qreal>(1, area.width() / sx);
  const qreal height = area.height() / sy;

  if (!m_printDocument || m_printRevision != document()->revision() || m_printWidth != width) {
    m_printDocument.reset(document()->clone());
    m_printDocument->documentLayout()->setPaintDevice(ReferenceDevice());
    m_printDocument->setDocumentMargin(0);
    m_printDocument->setTextWidth(width);
    m_printRevision = document()->revision();
    m_printWidth = width;
    m_printNextStored = -1;
  }
  QTextDocument* doc = m_printDocument.get();
  QAbstractTextDocumentLayout* layout = doc->documentLayout();

  const int end = doc->characterCount() - 1;
  const std::int32_t from = std::max(0, range->chrg.cpMin);
  const int start = from == m_printNextStored ? m_printNextDoc : DocFromAnsi(from);
  if (start >= end)
    return GetTextLength();

  // Whole lines from the one holding start, as many as fit the height; at
  // least one, so that every page moves on.
  struct PlacedLine {
    QTextLine line;
    QPointF origin;
  };
  std::vector<PlacedLine> page;
  QTextBlock block = doc->findBlock(start);
  layout->blockBoundingRect(block);
  QTextLine first = block.layout()->lineForTextPosition(start - block.position());
  int lineIndex = first.isValid() ? first.lineNumber() : 0;
  const qreal top = block.layout()->position().y() + (first.isValid() ? first.y() : 0);
  int next = end;
  for (; block.isValid() && next == end; block = block.next(), lineIndex = 0) {
    layout->blockBoundingRect(block);
    QTextLayout* lines = block.layout();
    for (int i = lineIndex; i < lines->lineCount(); ++i) {
      QTextLine line = lines->lineAt(i);
      if (!page.empty() && lines->position().y() + line.y() + line.height() - top > height) {
        next = block.position() + line.textStart();
        break;
      }
      page.push_back({line, lines->position()});
    }
  }

  auto* dc = dynamic_cast<CQtPrintDC*>(range->hdc);
  QPainter* painter = dc != nullptr ? dc->Painter() : nullptr;
  if (display && painter != nullptr) {
    // Line by line, so that nothing of the next page is drawn, not even
    // outside a clip.
    painter->save();
    painter->translate(area.topLeft());
    painter->scale(sx, sy);
    painter->translate(0, -top);
    painter->setPen(Qt::black);
    for (const PlacedLine& placed : page)
      placed.line.draw(painter, placed.origin);
    painter->restore();
  }
  // The stored position of next: that of start plus what lies between.
  std::int32_t stored = from == m_printNextStored ? from : AnsiFromDoc(start);
  for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() < next; b = b.next()) {
    const QString text = b.text();
    const int to = std::min(next - b.position(), int(text.size()));
    for (int i = std::max(start, b.position()) - b.position(); i < to; ++i)
      stored += text[i] == QChar::LineSeparator ? 2 : text[i].isLowSurrogate() ? 0 : 1;
    if (next > b.position() + text.size()) // its paragraph mark, CR LF, lies before next
      stored += 2;
  }
  m_printNextStored = stored;
  m_printNextDoc = next;
  return stored;
}
