/*
 * Draws the pencil mascot from shapes sized as fractions of its height, with lower limits that
 * keep lines and eyes visible when it is small. DrawMascot derives its levels from the tip and
 * paints from back to front: raised arms, wood, body, band, eraser, face, then lowered arms. The
 * painter's pen and brush are left changed, so a caller must set its own again.
 */
#include "tools/bitmap_art/mascot.h"

#include "tools/bitmap_art/painting.h"

#include <QPainterPath>
#include <QPolygonF>

namespace art {

using namespace colour;

namespace {

void DrawArm(QPainter& p, QPointF shoulder, QPointF hand, qreal h, bool leftSide) {
  QPainterPath arm;
  arm.moveTo(shoulder);
  // Bends the arm outward and down. At h = 100 the control point lies 6 out and 6 below the
  // midpoint, and the curve passes halfway towards it.
  const qreal bend = leftSide ? -0.12 * h : 0.12 * h;
  const QPointF mid = (shoulder + hand) / 2 + QPointF(bend * 0.5, 0.06 * h);
  arm.quadTo(mid, hand);
  // Without this the painter would fill the area between the curve and its chord.
  p.setBrush(Qt::NoBrush);
  p.setPen(InkPen(std::max<qreal>(1.5, h * 0.035), kInk));
  p.drawPath(arm);
  const qreal r = std::max<qreal>(1.8, h * 0.05);
  p.setPen(InkPen(std::max<qreal>(1, h * 0.018), kInk));
  p.setBrush(QColor(kWhite));
  // Painted last, so the hand covers the end of the arm.
  p.drawEllipse(hand, r, r);
}

} // namespace

void DrawMascot(QPainter& p, QPointF tip, qreal h, const MascotPose& pose) {
  const qreal w = h * 0.34;
  const qreal left = tip.x() - w / 2;
  const qreal top = tip.y() - h;
  // With h = 100 and the tip at y = 100, the eraser ends at 13, the band at 21 and the body at 73,
  // which leaves 27 for the wood.
  const qreal eraserBottom = top + h * 0.13;
  const qreal ferruleBottom = eraserBottom + h * 0.08;
  const qreal bodyBottom = ferruleBottom + h * 0.52;
  const qreal outline = std::max<qreal>(1, h * 0.02);

  const QPointF leftShoulder(left + w * 0.08, ferruleBottom + h * 0.27);
  const QPointF rightShoulder(left + w * 0.92, ferruleBottom + h * 0.27);
  // A hanging hand ends up below its shoulder (75 against 48 at h = 100), so that arm is drawn in
  // front.
  const QPointF leftHand = pose.leftHand.value_or(QPointF(left - h * 0.12, bodyBottom + h * 0.02));
  const QPointF rightHand = pose.rightHand.value_or(QPointF(left + w + h * 0.12, bodyBottom + h * 0.02));
  // Arms raised above the shoulders are drawn behind the body, the others in front.
  if (leftHand.y() < leftShoulder.y())
    DrawArm(p, leftShoulder, leftHand, h, true);
  if (rightHand.y() < rightShoulder.y())
    DrawArm(p, rightShoulder, rightHand, h, false);

  p.setPen(InkPen(outline));
  // Wooden tip with the graphite point.
  QPolygonF cone;
  cone << QPointF(left, bodyBottom) << QPointF(left + w, bodyBottom) << tip;
  p.setBrush(QColor(kWoodLight));
  p.drawPolygon(cone);
  // Scales the cone's half-width and height alike, so the graphite's sides lie exactly on those of
  // the wood.
  const qreal lead = 0.32;
  QPolygonF graphite;
  graphite << QPointF(tip.x() - w / 2 * lead, tip.y() - (tip.y() - bodyBottom) * lead)
           << QPointF(tip.x() + w / 2 * lead, tip.y() - (tip.y() - bodyBottom) * lead) << tip;
  p.setBrush(QColor(kDarkGrey));
  p.drawPolygon(graphite);

  // Body with three facets.
  const QRectF body(left, ferruleBottom, w, bodyBottom - ferruleBottom);
  p.setBrush(QColor(kYellow));
  p.drawRect(body);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kYellowLight));
  // Inset by the outline at top and bottom, so the facets do not paint over the body's border.
  p.drawRect(QRectF(left + w * 0.12, ferruleBottom + outline, w * 0.2, body.height() - 2 * outline));
  p.setBrush(QColor(kGold));
  p.drawRect(QRectF(left + w * 0.72, ferruleBottom + outline, w * 0.2, body.height() - 2 * outline));
  // Scalloped edge where the paint ends on the wood.
  p.setPen(InkPen(outline));
  p.setBrush(QColor(kYellow));
  // Three arcs, each a third of the width. The open path is filled as if closed along bodyBottom,
  // which brings yellow down over the wood.
  QPainterPath scallop;
  scallop.moveTo(left, bodyBottom);
  for (int i = 0; i < 3; ++i) {
    const qreal x0 = left + w * i / 3.0;
    scallop.quadTo(QPointF(x0 + w / 6, bodyBottom + h * 0.05), QPointF(x0 + w / 3, bodyBottom));
  }
  p.drawPath(scallop);

  // Metal band and eraser.
  p.setBrush(QColor(kMidGrey));
  p.drawRect(QRectF(left - outline * 0.5, eraserBottom, w + outline, ferruleBottom - eraserBottom));
  p.setPen(InkPen(outline * 0.8, kGrey));
  const qreal fy = (eraserBottom + ferruleBottom) / 2;
  p.drawLine(QPointF(left + outline, fy), QPointF(left + w - outline, fy));
  p.setPen(InkPen(outline));
  p.setBrush(QColor(kRose));
  // Reaches one outline width down over the band, so the two parts meet without a gap.
  p.drawRoundedRect(QRectF(left, top, w, eraserBottom - top + outline), w * 0.3, w * 0.3);

  // Face.
  const qreal eyeY = ferruleBottom + h * 0.13;
  const qreal eyeDx = w * 0.22;
  const qreal eyeRx = std::max<qreal>(1.6, h * 0.05), eyeRy = std::max<qreal>(2, h * 0.065);
  // Mirrors eye and cheek about the tip's x. At h = 100 a full look shifts the pupil by 2, and
  // with its radius of 2.75 it stays inside the eye's 5; lookX beyond 1 would push it out.
  for (int side : {-1, 1}) {
    const QPointF eye(tip.x() + side * eyeDx, eyeY);
    p.setPen(InkPen(std::max<qreal>(0.8, outline * 0.7)));
    p.setBrush(QColor(kWhite));
    p.drawEllipse(eye, eyeRx, eyeRy);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kInk));
    const qreal pr = std::max<qreal>(1, eyeRx * 0.55);
    p.drawEllipse(eye + QPointF(pose.lookX * eyeRx * 0.4, eyeRy * 0.15), pr, pr);
    p.setBrush(QColor(kPink));
    p.drawEllipse(QPointF(tip.x() + side * w * 0.33, eyeY + h * 0.11), h * 0.04, h * 0.025);
  }
  QPainterPath smile;
  const qreal sy = eyeY + h * 0.1;
  const qreal sw = w * (pose.bigSmile ? 0.26 : 0.2);
  smile.moveTo(tip.x() - sw, sy);
  smile.quadTo(QPointF(tip.x(), sy + h * (pose.bigSmile ? 0.11 : 0.07)), QPointF(tip.x() + sw, sy));
  if (pose.bigSmile) {
    smile.closeSubpath();
    p.setBrush(QColor(kRedDark));
  } else {
    // The pink cheek brush is still set and would fill the smile.
    p.setBrush(Qt::NoBrush);
  }
  p.setPen(InkPen(std::max<qreal>(1, h * 0.025)));
  p.drawPath(smile);

  // The exact opposite of the earlier test, so an arm level with its shoulder is drawn once, in
  // front.
  if (leftHand.y() >= leftShoulder.y())
    DrawArm(p, leftShoulder, leftHand, h, true);
  if (rightHand.y() >= rightShoulder.y())
    DrawArm(p, rightShoulder, rightHand, h, false);
}

} // namespace art
