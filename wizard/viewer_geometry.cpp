#include "wizard/viewer_geometry.h"

#include <QAbstractButton>
#include <QWidget>

namespace {
RECT ToRect(const QRect& r) {
  return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
} // namespace

bool WindowGeometryForViewer(const QWidget* window, RECT& frame, RECT& keepClear) {
  if (window == nullptr || !window->isVisible())
    return false;
  frame = ToRect(window->frameGeometry());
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
  keepClear = buttons.isEmpty() ? RECT{} : ToRect(buttons);
  return true;
}
