#pragma once

#include <QComboBox>

// A drop-down list whose closed box ends a text too long for it in an
// ellipsis, where the plain box cuts it off mid-letter; the whole text is
// then its tooltip. The open list is as wide as its longest item.
class ElidingComboBox : public QComboBox {
public:
  explicit ElidingComboBox(QWidget* parent = nullptr);

  // The current item's text as the closed box shows it.
  QString ShownText() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void UpdateToolTip();
};
