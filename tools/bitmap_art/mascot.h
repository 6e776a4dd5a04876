#pragma once

#include <QPainter>
#include <QPointF>

#include <optional>

namespace art {

// Where the pencil mascot's hands go; an empty hand hangs down.
struct MascotPose {
  std::optional<QPointF> leftHand;
  std::optional<QPointF> rightHand;
  qreal lookX = 0; // -1 looks left, 1 looks right
  bool bigSmile = false;
};

// The friendly pencil: pink eraser on top, yellow body with a face, wooden
// tip standing on the point `tip`; `height` is from eraser to tip.
void DrawMascot(QPainter& p, QPointF tip, qreal height, const MascotPose& pose = {});

} // namespace art
