/*
 * A frame that sizes itself to its pixmap and paints it inside the edge.
 */
#include "platform/ui/static_bitmap.h"

#include <QPainter>

CStaticBitmap::CStaticBitmap(QWidget* parent, bool sunken) : QFrame(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (sunken) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
  }
}

void CStaticBitmap::SetBitmap(const QPixmap& pixmap) {
  m_pixmap = pixmap;
  if (!pixmap.isNull()) {
    // The edge lies on both sides: a 100 by 50 picture in a sunken frame of width 1 makes the
    // control 102 by 52.
    int edge = 2 * frameWidth();
    QSize size = pixmap.deviceIndependentSize().toSize();
    setFixedSize(size.width() + edge, size.height() + edge);
  }
  update();
}

void CStaticBitmap::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (m_pixmap.isNull())
    return;
  QPainter painter(this);
  // On a scaled screen the picture is smoothed, not blocky.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(contentsRect().topLeft(), m_pixmap);
}
