// The three newsletter styles in miniature; the measures are those of the
// real pages in a window 1140 pixels wide, scaled by 127/1140.
#include "tools/bitmap_art/miniature_kit.h"
#include "tools/bitmap_art/style_pages.h"

#include <QPainterPath>

#include <cmath>
#include <utility>

namespace art::mini {

using namespace colour;

namespace {

// A star or burst of `points` points.
QPolygonF Burst(QPointF c, int points, qreal outer, qreal inner, qreal turn) {
  QPolygonF shape;
  for (int i = 0; i < points * 2; ++i) {
    const qreal a = turn + i * M_PI / points, r = i % 2 ? inner : outer;
    shape << c + QPointF(r * std::sin(a), -r * std::cos(a));
  }
  return shape;
}

// The bulletin's confetti, one tile of the real pattern every 17.8 pixels.
void Confetti(QPainter& p, qreal height) {
  struct Bit {
    qreal x, y, w;
    QRgb c;
  };
  static constexpr Bit kTile[] = {
      {1, 2, 2, kOrangeLight}, {10, 1, 2, kTealLight},   {14, 9, 2, kPink},          {4.5, 12, 2, kLavender},
      {8, 7, 1, kYellow},      {2, 16.5, 1, kTealLight}, {12, 15.5, 1, kOrangeLight}};
  for (qreal ty = 0; ty < height; ty += 17.8)
    for (qreal tx = 0; tx < kWidth; tx += 17.8)
      for (const Bit& b : kTile)
        Box(p, tx + b.x, ty + b.y, b.w, 1, b.c);
}

void BulletinPart(QPainter& p, qreal x, QRgb top, QRgb heading, int headingWidth, bool second) {
  const qreal w = 53.3;
  RoundBox(p, QRectF(x, 35.8, w, 60.6), 1.8, top);
  RoundBox(p, QRectF(x, 37, w, 59.4), 1.8, kWhite);
  Box(p, x, 37, w, 2, kWhite);
  Box(p, x + 2.3, 40, headingWidth, 2, heading);
  // The pinned picture on a cream card, a little askew.
  p.save();
  p.translate(x + w / 2, 60);
  p.save();
  Tilt(p, second ? 1 : -1);
  RoundBox(p, QRectF(-24.6, -15.4, 49.3, 30.8), 1, kCream);
  p.restore();
  Photo(p, QRectF(-18, -14.3, 36, 25), second);
  Box(p, -8, 12, 16, 1, kInk);
  p.restore();
  Box(p, x + w / 2 - 0.5, 43, 1, 3, kDarkGrey);
  Disc(p, QPointF(x + w / 2, 43), 1.3, 1.3, kRed);
  Lines(p, x + 2.3, 77.5, second ? 38 : 31, 1, kGrey);
  Lines(p, x + 2.3, 82.5, second ? 17 : 46, 1, kGrey);
  if (!second)
    Lines(p, x + 2.3, 87.5, 26, 1, kGrey);
  // The corner ornament: three rainbow arcs.
  p.save();
  p.setBrush(Qt::NoBrush);
  const QRgb arcs[] = {kYellow, kTeal, kRed};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(QColor(arcs[i]), 0.8));
    const qreal r = 4 - i * 1.3;
    p.drawArc(QRectF(x + w - 1 - r, 94.6 - r, 2 * r, 2 * r), 180 * 16, 90 * 16);
  }
  p.restore();
}

} // namespace

void DrawBulletinPage(QPainter& p, qreal height) {
  Box(p, 0, 0, kWidth, height, kPaper);
  Confetti(p, height);

  // The purple masthead with its light circles, the title and the byline.
  const QRectF head(9, 2, 109, 17.5);
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(head, 2.2, 2.2);
  p.setClipPath(clip);
  p.fillRect(head, QColor(kPurpleDark));
  Disc(p, QPointF(head.left() + 8, head.top() + 0.6), 9.5, 9.5, kPurple);
  Disc(p, QPointF(head.left() + 100.6, head.top() + 18), 12, 12, kPurple);
  Disc(p, QPointF(head.left() + 57, head.top()), 1.6, 1.6, kPurple);
  Disc(p, QPointF(head.left() + 81.6, head.top() + 15.5), 1.4, 1.4, kPurple);
  p.restore();
  Words(p, QRectF(23, 6.5, 82, 4), {3, 6, 6, 4}, kInk);
  Words(p, QRectF(22, 5.5, 82, 4), {3, 6, 6, 4}, kWhite);
  RoundBox(p, QRectF(45, 13, 37, 4), 2, kWhite);
  Box(p, 47, 14.5, 33, 1, kPurple);
  // The NEW star at the corner.
  p.save();
  p.setPen(QPen(QColor(kWhite), 0.8));
  p.setBrush(QColor(kYellow));
  p.drawPolygon(Burst(QPointF(113.5, 5.4), 5, 5.4, 2.4, 10 * M_PI / 180));
  p.restore();
  Box(p, 112, 5, 3, 1, kInk);

  // Also in this issue.
  RoundBox(p, QRectF(9, 21, 109, 13), 1.8, kWhite, kTeal, true);
  Box(p, 11.3, 23.5, 17, 2, kTealDark);
  for (auto [x, w] : {std::pair<qreal, qreal>{11.3, 15}, {33, 13}}) {
    Disc(p, QPointF(x + 1.2, 28), 1.2, 1.2, kOrange);
    Box(p, x + 3, 27.5, w, 1.5, kRed);
    Box(p, x + 3, 30.5, 6, 1, kDarkGrey);
  }

  BulletinPart(p, 9.1, kOrange, kRed, 33, false);
  BulletinPart(p, 64.6, kTeal, kTealDark, 24, true);

  // The purple foot with a wave along its top.
  const QRectF foot(9, 98.9, 109, 10.2);
  p.fillRect(foot, QColor(kPurpleDark));
  QPainterPath wave;
  wave.moveTo(foot.left(), foot.top());
  for (qreal x = foot.left(); x < foot.right(); x += 13.4)
    wave.lineTo(x, foot.top() + 1.1), wave.quadTo(x + 3.35, foot.top() + 3.6, x + 6.7, foot.top() + 1.1),
        wave.quadTo(x + 10, foot.top() - 1.2, x + 13.4, foot.top() + 1.1);
  wave.lineTo(foot.right(), foot.top());
  wave.closeSubpath();
  p.save();
  p.setClipRect(foot);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kPaper));
  p.drawPath(wave);
  p.restore();
  Box(p, 55.5, 100.5, 16, 1, kWhite);
}

void DrawGazettePage(QPainter& p, qreal height) {
  Box(p, 0, 0, kWidth, height, kPaleGrey);
  Box(p, 6, 0, 1, height, kLightGrey);
  Box(p, 120, 0, 1, height, kLightGrey);
  Box(p, 7, 0, 113, height, kPaper);
  const qreal cx = 63.5, left = 11, right = 116;

  // The nameplate: a flourish, small capitals, the byline between rules
  // and a double rule.
  p.save();
  QPen ink{QColor(kDarkGrey)};
  ink.setWidthF(0.7);
  p.setPen(ink);
  p.setBrush(Qt::NoBrush);
  QPainterPath flourish;
  flourish.moveTo(cx - 14, 4), flourish.cubicTo(cx - 10, 2.3, cx - 7, 5.7, cx - 2.5, 4);
  flourish.moveTo(cx + 14, 4), flourish.cubicTo(cx + 10, 2.3, cx + 7, 5.7, cx + 2.5, 4);
  p.drawPath(flourish);
  p.restore();
  Disc(p, QPointF(cx, 4), 0.8, 0.8, kInk);
  Words(p, QRectF(20, 8, 87, 4), {3, 6, 6, 4}, kInk, Lettering::SmallCaps);
  Box(p, left, 13, right - left, 1, kGrey);
  Box(p, left, 15, 13, 1, kGrey);
  Box(p, right - 19.5, 15, 19.5, 1, kGrey);
  Box(p, left, 17, right - left, 1, kDarkGrey);
  Box(p, left, 19, right - left, 1, kDarkGrey);
  // Inside: the links on one line.
  Box(p, left, 21.5, 6, 1, kInk);
  Box(p, 20.5, 21.5, 10, 1, kInk), Box(p, 31, 21.5, 12, 1, kGrey);
  Box(p, 46, 21.5, 10, 1, kInk), Box(p, 56.5, 21.5, 9, 1, kGrey);
  Box(p, left, 24, right - left, 1, kGrey);

  // Each story: a heading with its short double rule, a drop capital, the
  // text, and the picture to the right.
  for (int story = 0; story < 2; ++story) {
    const qreal top = story == 0 ? 26.3 : 75.4;
    Box(p, left, top + 1.5, story == 0 ? 40 : 28, 3, kInk);
    Box(p, left, top + 5.5, 11, 1, kInk);
    Box(p, left, top + 6.5, 7, 1, kGrey);
    Box(p, left, top + 8.5, 4, 4, kInk);
    if (story == 0) {
      Lines(p, left + 6, top + 9, 37, 1, kGrey);
      Lines(p, left + 6, top + 14, 48, 1, kGrey);
      Lines(p, left, top + 19, 28, 1, kGrey);
    } else {
      Lines(p, left + 6, top + 9, 36, 1, kGrey);
      Lines(p, left + 6, top + 14, 21, 1, kGrey);
    }
    Photo(p, QRectF(69, top + 7, 47, 32.5), story == 1);
    Box(p, 69, top + 41, story == 0 ? 19 : 8, 1, kGrey);
    Box(p, 69, top + 43, 47, 1, kMidGrey);
    Box(p, left, top + 46, right - left, 1, kMidGrey);
  }
  // The foot: a small flourish over the line.
  Disc(p, QPointF(cx, 125.5), 0.6, 0.6, kInk);
  Box(p, cx - 8, 128, 16, 1, kDarkGrey);
}

namespace {

void ZinePart(QPainter& p, const QRectF& r, qreal turn, bool second) {
  // The block is tilted; what it holds stays upright, crisp.
  p.save();
  p.translate(r.center());
  Tilt(p, turn);
  p.translate(-r.center());
  Box(p, r.left(), r.top(), r.width(), r.height(), kWhite);
  Outline(p, r, kInk);
  p.restore();
  const qreal x = r.left() + 3.3;
  qreal y = r.top() + 4;
  if (!second) {
    Box(p, x, y, 20, 3, kInk);
    Box(p, x, y + 4.5, 29, 3, kInk);
    y += 9;
  } else {
    Box(p, x, y, 38, 3, kInk);
    y += 4.5;
  }
  // The pink scribble under the heading.
  p.save();
  QPen pen{QColor(kCoral)};
  pen.setWidthF(1);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  QPainterPath scribble;
  scribble.moveTo(x, y + 1);
  for (int i = 0; i < 4; ++i)
    scribble.quadTo(x + i * 4 + 2, y + (i % 2 ? 2 : -0.2), x + i * 4 + 4, y + 1);
  p.drawPath(scribble);
  p.restore();
  // The picture on black, taped on, in grey like a photocopy.
  const QRectF frame(r.left() + 2.7, y + 3, r.width() - 5.4, 31);
  p.save();
  p.translate(frame.center());
  const QRectF f(-frame.width() / 2, -frame.height() / 2, frame.width(), frame.height());
  p.save();
  Tilt(p, -2);
  Box(p, f.left(), f.top(), f.width(), f.height(), kInk);
  p.restore();
  Photo(p, QRectF(-18, f.top() + 1, 36, 25), second, PhotoLook::Grey);
  Box(p, f.left() + 1.5, f.bottom() - 3.5, second ? 14 : 24, 1, kWhite);
  Box(p, f.left() + f.width() * 0.35, f.top() - 1, 10.7, 2, kCoral);
  p.restore();
  const qreal text = frame.bottom() + 2;
  if (!second) {
    Lines(p, x, text, 40, 1, kGrey);
    Lines(p, x, text + 5, 44, 2, kGrey, 3, 0.3);
    Lines(p, x, text + 12.5, 32, 1, kGrey);
  } else {
    Lines(p, x, text, 42, 1, kGrey);
    Lines(p, x, text + 5, 24, 1, kGrey);
  }
}

} // namespace

void DrawZinePage(QPainter& p, qreal height) {
  Box(p, 0, 0, kWidth, height, kYellowLight);
  for (int row = 0; row * 4 < height; ++row)
    for (qreal x = (row % 2) * 2; x < kWidth; x += 4)
      Box(p, x, row * 4 + 1, 1, 1, kGold);

  // The masthead: a black slab, tilted, with a pink shadow and a burst.
  p.save();
  p.translate(63.5, 14.2);
  p.save();
  Tilt(p, -1.5);
  Box(p, -50.5, -11.5, 104, 25.8, kCoral);
  Box(p, -52, -13, 104, 25.8, kInk);
  p.restore();
  // The words step up with the slab, each one upright.
  Words(p, QRectF(-50, -8, 15, 5), {3}, kWhite);
  Words(p, QRectF(-31, -9, 30, 5), {6}, kWhite);
  Words(p, QRectF(2.5, -9.5, 30, 5), {6}, kWhite);
  Words(p, QRectF(-50, -1, 20, 5), {4}, kWhite);
  Box(p, -50, 6, 14, 3, kWhite), Box(p, -49, 7, 11, 1, kInk);
  Box(p, -34, 5.5, 19, 3, kWhite), Box(p, -33, 6.5, 16, 1, kInk);
  p.restore();
  p.save();
  p.setPen(QPen(QColor(kInk), 0.6));
  p.setBrush(QColor(kCoral));
  p.drawPolygon(Burst(QPointF(110.6, 23), 8, 5.5, 3, 0));
  p.restore();
  Box(p, 108.6, 22.5, 4, 1, kInk);

  // Flip to: a pink label and two boxed links.
  p.save();
  p.translate(16.5, 32);
  Tilt(p, -3);
  Box(p, -5, -1.7, 9.6, 3.3, kCoral);
  Box(p, -4, -0.5, 7, 1, kInk);
  p.restore();
  for (auto [x, w] : {std::pair<qreal, qreal>{11.7, 19.4}, {32.4, 17.7}}) {
    p.save();
    p.translate(x + w / 2, 38);
    Tilt(p, 1);
    Box(p, -w / 2, -3.9, w, 7.8, kWhite);
    Outline(p, QRectF(-w / 2, -3.9, w, 7.8), kInk);
    Box(p, -w / 2 + 1.5, -1.5, w - 5, 1, kInk);
    Box(p, -w / 2 + 1.5, 1.5, 8, 1, kDarkGrey);
    p.restore();
  }

  ZinePart(p, QRectF(11.4, 44, 50.8, 66.5), 0.8, false);
  ZinePart(p, QRectF(64.9, 49.3, 50.7, 61.2), -0.8, true);

  // The black foot with a torn top.
  const QRectF foot(11.8, 114.6, 103.4, height - 114.6);
  Box(p, foot.left(), foot.top(), foot.width(), 10, kInk);
  QPolygonF torn;
  torn << QPointF(foot.left(), foot.top());
  for (qreal x = foot.left(); x < foot.right(); x += 6.7)
    torn << QPointF(x, foot.top() + 0.7) << QPointF(x + 1.7, foot.top() + 1.6)
         << QPointF(x + 3.3, foot.top() + 0.6) << QPointF(x + 5, foot.top() + 1.8);
  torn << QPointF(foot.right(), foot.top());
  p.save();
  p.setClipRect(foot);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kYellowLight));
  p.drawPolygon(torn);
  p.restore();
  Box(p, 55.5, 120, 16, 1, kWhite);
}

} // namespace art::mini
