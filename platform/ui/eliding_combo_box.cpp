/*
 * Paints the closed box in two steps, the frame by the style and then a label shortened by
 * ShownText. The tooltip is worked out from the same ShownText and refreshed when the item, size,
 * font or style changes, since each can alter what fits.
 */
#include "platform/ui/eliding_combo_box.h"

#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ElidingComboBox::ElidingComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, &ElidingComboBox::UpdateToolTip);
}

QString ElidingComboBox::ShownText() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The label is drawn a pixel inside the field on each side.
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - 2);
}

void ElidingComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  // Only the option's text is replaced; the item keeps its full text for currentText.
  option.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ElidingComboBox::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  UpdateToolTip();
}

void ElidingComboBox::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    UpdateToolTip();
}

void ElidingComboBox::UpdateToolTip() {
  // An empty string removes the tooltip when the text fits whole.
  setToolTip(ShownText() == currentText() ? QString() : currentText());
}
