#pragma once

#include <QImage>
#include <QRectF>

#include <string>
#include <vector>

// Whether a control's frame is drawn whole in a picture of the screen. A
// frame edge is there where, at every point along it (its rounded corners
// left out), a pixel within a device pixel or two of the control's edge is
// clearly darker than the background just outside it.
struct FramedControl {
  std::string name;
  QRectF rect;            // in the picture's pixels; need not be whole
  double topGapLeft = 0;  // a stretch of the top edge that a title
  double topGapRight = 0; // interrupts, in the picture's pixels
};

// The edges ("top", "right", "bottom", "left") of the control along which
// the picture shows no frame line.
std::vector<std::string> MissingFrameEdges(const QImage& picture, const FramedControl& control);
