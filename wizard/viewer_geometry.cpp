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
  geometry.frame = ToScreenPixels(window->frameGeometry(), origin, scale);
  geometry.keepClear = buttons.isEmpty() ? RECT{} : ToScreenPixels(buttons, origin, scale);
  geometry.scale = scale;
  return true;
}
