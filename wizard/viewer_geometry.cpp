#include "wizard/viewer_geometry.h"

#include <QAbstractButton>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {
// r, in the program's pixels, in the screen's own pixels: Qt scales the
// program's pixels about the top left corner of the screen.
RECT ToScreenPixels(const QRect& r, const QPoint& screenOrigin, double scale) {
  auto x = [&](int v) {
    return static_cast<int>(std::lround(screenOrigin.x() + (v - screenOrigin.x()) * scale));
  };
  auto y = [&](int v) {
    return static_cast<int>(std::lround(screenOrigin.y() + (v - screenOrigin.y()) * scale));
  };
  return RECT{x(r.left()), y(r.top()), x(r.left() + r.width()), y(r.top() + r.height())};
}
} // namespace

bool WindowGeometryForViewer(const QWidget* window, WizardGeometry& geometry) {
  if (window == nullptr || !window->isVisible())
    return false;
  const double scale = window->devicePixelRatioF();
  const QPoint origin = window->screen() ? window->screen()->geometry().topLeft() : QPoint();
  // The buttons in the bottom quarter: the wizard's way on.
  QRect buttons;
  const int bottomQuarter = window->height() * 3 / 4;
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window))
      continue;
    QRect inWindow(button->mapTo(window, QPoint(0, 0)), button->size());
    if (inWindow.top() >= bottomQuarter)
      buttons |= QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
  }
  // The whole band of the row, across the window: the pupil goes on to
  // pages whose buttons stand elsewhere in it while the viewer stays.
  const QRect frame = window->frameGeometry();
  if (!buttons.isEmpty())
    buttons = QRect(frame.left(), buttons.top(), frame.width(), frame.top() + frame.height() - buttons.top());
  geometry.frame = ToScreenPixels(frame, origin, scale);
  geometry.keepClear = buttons.isEmpty() ? RECT{} : ToScreenPixels(buttons, origin, scale);
  geometry.scale = scale;
  return true;
}
