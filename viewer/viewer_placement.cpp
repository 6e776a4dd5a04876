#include "viewer/viewer_placement.h"

#include <algorithm>

namespace {

// start clamped so that [start, start + length) lies in [low, high), or low
// when it cannot.
int Clamp(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

// The largest part of size that fits the region, placed in it as close as it
// can be to the wizard's top and middle.
QRect FitInto(const QRect& region, const QRect& wizard, QSize size) {
  size = size.boundedTo(region.size());
  int x = Clamp(wizard.center().x() - size.width() / 2, size.width(), region.left(),
                region.left() + region.width());
  int y = Clamp(wizard.top(), size.height(), region.top(), region.top() + region.height());
  return QRect(QPoint(x, y), size);
}

int Area(const QRect& r) {
  return r.isEmpty() ? 0 : r.width() * r.height();
}

} // namespace

QRect PlaceViewer(const QRect& wizard, const QRect& keepClear, const QRect& screen) {
  const QSize preferred = kViewerPreferredSize.boundedTo(screen.size());
  if (wizard.isEmpty())
    return QRect(QPoint(screen.left() + (screen.width() - preferred.width()) / 2,
                        screen.top() + (screen.height() - preferred.height()) / 2),
                 preferred);

  const int screenEnd = screen.left() + screen.width();
  const int roomRight = screenEnd - (wizard.left() + wizard.width());
  const int roomLeft = wizard.left() - screen.left();
  if (std::max(roomRight, roomLeft) >= kViewerMinimumSize.width()) {
    const int width = std::min(preferred.width(), std::max(roomRight, roomLeft));
    const int x = roomRight >= roomLeft ? wizard.left() + wizard.width() : wizard.left() - width;
    const int y = Clamp(wizard.top(), preferred.height(), screen.top(), screen.top() + screen.height());
    return QRect(x, y, width, preferred.height());
  }

  QRect clear = keepClear.isEmpty()
                    ? QRect(wizard.left(), wizard.bottom() - std::max(48, wizard.height() / 6),
                            wizard.width(), std::max(48, wizard.height() / 6))
                    : keepClear;
  clear = clear.intersected(screen);
  if (clear.isEmpty())
    return FitInto(screen, wizard, preferred);
  // The free bands above, below, left and right of what stays clear.
  const QRect bands[] = {
      QRect(screen.left(), screen.top(), screen.width(), clear.top() - screen.top()),
      QRect(screen.left(), clear.bottom() + 1, screen.width(), screen.bottom() - clear.bottom()),
      QRect(screen.left(), screen.top(), clear.left() - screen.left(), screen.height()),
      QRect(clear.right() + 1, screen.top(), screen.right() - clear.right(), screen.height()),
  };
  QRect best;
  for (const QRect& band : bands) {
    if (band.isEmpty())
      continue;
    QRect placed = FitInto(band, wizard, preferred);
    if (Area(placed) > Area(best))
      best = placed;
  }
  return best.isEmpty() ? FitInto(screen, wizard, preferred) : best;
}
