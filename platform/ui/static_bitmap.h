#pragma once

#include <QFrame>
#include <QPixmap>

// A static bitmap control. It does not take the mouse: a click on it reaches
// the page or dialog under it, which is how picture buttons work. Given a
// bitmap it takes the bitmap's own pixel size (plus its edge, if sunken),
// keeping its top-left corner.
class CStaticBitmap : public QFrame {
public:
  CStaticBitmap(QWidget* parent, bool sunken);

  // Shows pixmap (a null pixmap shows nothing and keeps the size).
  void SetBitmap(const QPixmap& pixmap);
  const QPixmap& GetBitmap() const { return m_pixmap; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QPixmap m_pixmap;
};
