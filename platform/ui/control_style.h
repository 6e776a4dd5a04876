#pragma once

#include <QProxyStyle>

// The platform's style with the frames of edit boxes, lists and group boxes
// drawn on whole device pixels. At a scale such as 1.5 a control's edge
// falls between two device pixels; a line drawn one program pixel inside it
// lands half under the viewport of a text box or list, which paints over
// it. Here every such frame takes the outermost device pixels the control
// covers, which no child can reach: children lie at least one program
// pixel, so at least one device pixel, inside. A scroll bar lies inside the
// frame, as it does in an edit control.
class CControlStyle : public QProxyStyle {
public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  // A group box's frame begins below its title.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};
