#include "platform/ui/control_style.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {
// Between a group box's title and the top of its frame, in program pixels.
constexpr int kTitleGap = 3;

// The device pixels a painter fills for rect, as the rasterizer rounds each
// edge; the widget's own clip is rounded the same way.
QRect DevicePixels(const QTransform& toDevice, const QRect& rect) {
  const QRectF mapped = toDevice.mapRect(QRectF(rect));
  const int left = qRound(mapped.left()), top = qRound(mapped.top());
  return {left, top, qRound(mapped.right()) - left, qRound(mapped.bottom()) - top};
}

// A frame line as wide as a program pixel covers whole device pixels: one
// at scales below 2, two at 2.
void DrawDevicePixelFrame(QPainter* painter, const QRect& rect, const QColor& color) {
  const QTransform toDevice = painter->deviceTransform();
  if (rect.isEmpty())
    return;
  if (toDevice.type() > QTransform::TxScale) { // turned: no pixel grid to keep to
    painter->save();
    painter->setPen(color);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
    return;
  }
  const QRect pixels = DevicePixels(toDevice, rect);
  const int width = std::max(1, static_cast<int>(std::floor(toDevice.m11())));
  const int height = std::max(1, static_cast<int>(std::floor(toDevice.m22())));
  const QTransform toProgram = toDevice.inverted();
  auto fill = [&](const QRect& device) { painter->fillRect(toProgram.mapRect(QRectF(device)), color); };
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  fill({pixels.left(), pixels.top(), pixels.width(), height});
  fill({pixels.left(), pixels.bottom() + 1 - height, pixels.width(), height});
  fill({pixels.left(), pixels.top(), width, pixels.height()});
  fill({pixels.right() + 1 - width, pixels.top(), width, pixels.height()});
  painter->restore();
}

// The outline colour the platform style gives line edits and buttons.
QColor FrameColor(const QStyleOption* option) {
  return option->palette.window().color().darker(140);
}

// Between the frame line and a list's or text box's viewport lies part of a
// device pixel that the viewport does not reach: it takes the viewport's
// colour, so the frame is one clean line.
void FillFrameBand(QPainter* painter, const QRect& rect, const QWidget* widget) {
  auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
  if (!area)
    return;
  const QWidget* viewport = area->viewport();
  const QColor color = viewport->palette().color(viewport->backgroundRole());
  const int band = area->frameWidth();
  painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), band), color);
  painter->fillRect(QRect(rect.left(), rect.bottom() + 1 - band, rect.width(), band), color);
  painter->fillRect(QRect(rect.left(), rect.top(), band, rect.height()), color);
  painter->fillRect(QRect(rect.right() + 1 - band, rect.top(), band, rect.height()), color);
}
} // namespace

void CControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  switch (element) {
  case PE_Frame:
    FillFrameBand(painter, option->rect, widget);
    DrawDevicePixelFrame(painter, option->rect, FrameColor(option));
    return;
  case PE_FrameGroupBox:
    DrawDevicePixelFrame(painter, option->rect, FrameColor(option));
    return;
  default:
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

QRect CControlStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl part, const QWidget* widget) const {
  QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
  if (control != CC_GroupBox || part != SC_GroupBoxFrame)
    return rect;
  auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (box && !box->text.isEmpty())
    rect.setTop(QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget).bottom() + kTitleGap);
  return rect;
}

int CControlStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
  if (hint == SH_ScrollView_FrameOnlyAroundContents)
    return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
