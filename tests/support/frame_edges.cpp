#include "tests/support/frame_edges.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {
// How much darker than the background beside it a frame line is at least.
constexpr int kContrast = 25;
// The picture's pixels of each end of an edge left out: rounded corners.
constexpr int kCorner = 5;
// How far outside the frame the background is read: its lightest pixel of
// three, as a grip or a dotted line may lie there.
constexpr int kOutside = 3;

int Luminance(const QImage& picture, int x, int y) {
  if (!picture.rect().contains(x, y))
    return -1;
  return qGray(picture.pixel(x, y));
}

// Whether the line across the edge at along (x for a horizontal edge, y for
// a vertical one) crosses the frame: at outer, the edge's last pixel, or a
// pixel or two beside it; step points outwards.
bool CrossesFrame(const QImage& picture, bool horizontal, int along, int outer, int step) {
  auto lum = [&](int across) {
    return horizontal ? Luminance(picture, along, across) : Luminance(picture, across, along);
  };
  int background = -1;
  for (int d = kOutside; d < kOutside + 3; ++d)
    background = std::max(background, lum(outer + step * d));
  if (background < 0)
    return true; // the picture ends there: nothing to compare with
  int darkest = 255;
  for (int d = -2; d <= 1; ++d) {
    const int value = lum(outer + step * d);
    if (value >= 0)
      darkest = std::min(darkest, value);
  }
  return darkest + kContrast <= background;
}

bool EdgeDrawn(const QImage& picture, bool horizontal, int from, int to, int outer, int step) {
  for (int along = from + kCorner; along <= to - kCorner; ++along) {
    if (!CrossesFrame(picture, horizontal, along, outer, step))
      return false;
  }
  return true;
}
} // namespace

std::vector<std::string> MissingFrameEdges(const QImage& picture, const FramedControl& control) {
  // The first and last pixels that the control covers at least half of.
  const QRectF& r = control.rect;
  const int left = static_cast<int>(std::lround(r.left()));
  const int top = static_cast<int>(std::lround(r.top()));
  const int right = static_cast<int>(std::lround(r.right())) - 1;
  const int bottom = static_cast<int>(std::lround(r.bottom())) - 1;
  std::vector<std::string> missing;
  if (!EdgeDrawn(picture, true, left, right, top, -1))
    missing.push_back("top");
  if (!EdgeDrawn(picture, false, top, bottom, right, 1))
    missing.push_back("right");
  if (!EdgeDrawn(picture, true, left, right, bottom, 1))
    missing.push_back("bottom");
  if (!EdgeDrawn(picture, false, top, bottom, left, -1))
    missing.push_back("left");
  return missing;
}
