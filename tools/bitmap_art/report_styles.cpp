// The three report styles in miniature; the measures are those of the real
// pages in a window 1140 pixels wide, scaled by 127/1140.
#include "tools/bitmap_art/miniature_kit.h"
#include "tools/bitmap_art/style_pages.h"

#include <QPainterPath>

#include <utility>

namespace art::mini {

using namespace colour;

namespace {

// The explorer's compass: a gold disc in a white ring, a red needle and a
// cream cross-needle.
void Compass(QPainter& p, QPointF c, qreal radius) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kWhite));
  p.drawEllipse(c, radius, radius);
  p.setBrush(QColor(kGold));
  p.drawEllipse(c, radius - 1, radius - 1);
  QPolygonF needle;
  needle << c + QPointF(0, -radius * 0.8) << c + QPointF(radius * 0.22, 0) << c + QPointF(0, radius * 0.8)
         << c + QPointF(-radius * 0.22, 0);
  p.setBrush(QColor(kOrangeDark));
  p.drawPolygon(needle);
  QPolygonF cross;
  cross << c + QPointF(-radius * 0.8, 0) << c + QPointF(0, -radius * 0.22) << c + QPointF(radius * 0.8, 0)
        << c + QPointF(0, radius * 0.22);
  p.setBrush(QColor(kPaper));
  p.drawPolygon(cross);
  p.setBrush(QColor(kTealDark));
  p.drawEllipse(c, radius * 0.16, radius * 0.16);
  p.restore();
}

void ExplorerPart(QPainter& p, qreal x, int words, bool second) {
  const qreal w = 52;
  RoundBox(p, QRectF(x, 97, w, 5), 2, kGold);
  RoundBox(p, QRectF(x, 37, w, 64), 2, kWhite);
  Box(p, x + 2, 40, 2, 2, kGold);
  Box(p, x + 5, 40, words, 2, kRedDark);
  RoundBox(p, QRectF(x + 2, 45, w - 4, 30), 1.5, kTealDark);
  Photo(p, QRectF(x + 8, 46, 36, 24), second);
  Box(p, x + w / 2 - 8, 72, 16, 1, kWhite);
  if (!second) {
    Lines(p, x + 2, 78, w - 6, 2, kMidGrey, 3, 0.45);
    Lines(p, x + 2, 86, w - 6, 2, kMidGrey, 3, 0.3);
    Lines(p, x + 2, 94, w * 0.45, 1, kMidGrey);
  } else {
    Lines(p, x + 2, 78, w - 4, 2, kMidGrey, 3, 0.5);
    Lines(p, x + 2, 86, w * 0.75, 1, kMidGrey);
  }
}

} // namespace

void DrawExplorerPage(QPainter& p, qreal height) {
  Box(p, 0, 0, kWidth, height, kPaper);
  // The masthead: teal with waves along its foot and a gold rule.
  Box(p, 8, 0, 111, 16, kTealDark);
  p.save();
  p.setClipRect(QRectF(8, 0, 111, 16));
  QPainterPath waves;
  waves.moveTo(8, 16);
  for (qreal x = 8; x < 120; x += 6.7)
    waves.quadTo(x + 1.7, 11.6, x + 3.35, 13.6), waves.quadTo(x + 5, 15.4, x + 6.7, 13.6);
  waves.lineTo(120, 16);
  waves.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kTeal));
  p.drawPath(waves);
  p.restore();
  Box(p, 8, 16, 111, 1, kGold);
  Compass(p, QPointF(14.5, 6.7), 4.5);
  Words(p, QRectF(21, 4, 76, 4), {3, 7, 5, 3}, kWhite);
  Box(p, 21, 11, 14, 1, kWhite);
  RoundBox(p, QRectF(37, 10, 16, 3), 1.5, kGold);
  Box(p, 39, 11, 12, 1, kInk);

  // More pages: a white box with two pinned links.
  RoundBox(p, QRectF(10, 19, 107, 16), 2, kWhite, kTealDark, true);
  Box(p, 13, 22, 12, 1, kTealDark);
  for (qreal x : {13.0, 64.2}) {
    RoundBox(p, QRectF(x, 25, 50, 7), 1.3, kCream);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kOrangeDark));
    p.drawEllipse(QPointF(x + 2.5, 28), 1.2, 1.5);
    p.restore();
    Box(p, x + 5, 26, x < 50 ? 13 : 15, 2, kRedDark);
    Box(p, x + 5, 29.5, x < 50 ? 17 : 13, 1, kDarkGrey);
  }

  ExplorerPart(p, 10.5, 22, false);
  ExplorerPart(p, 64.6, 26, true);

  // Footnotes in a dashed box, then the foot line.
  RoundBox(p, QRectF(10.5, 103, 106, 24), 2, kWhite);
  p.save();
  QPen dash{QColor(kTealDark)};
  dash.setWidthF(1);
  dash.setDashPattern({2, 1.5});
  p.setPen(dash);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(11, 103.5, 105, 23), 2, 2);
  p.restore();
  Box(p, 13, 106, 12, 2, kTealDark);
  for (int i = 0; i < 4; ++i)
    Box(p, 15, 110.5 + i * 3.2, 22 + (i * 7) % 12, 1, kMidGrey);
  Box(p, 55, 130, 17, 1, kDarkGrey);
}

void DrawClassicPage(QPainter& p, qreal height) {
  Box(p, 0, 0, kWidth, height, kPaleGrey);
  Box(p, 22, 0, 83, height, kWhite);
  const qreal cx = 63.5;
  // The title is light serif type: its thin strokes read paler than navy.
  WordsCentred(p, cx, 6, 3, 3.35, {3, 7, 5, 3}, kSlate);
  // The rule under the title: two lines and a diamond.
  Box(p, cx - 13, 12, 10, 1, kNavy);
  Box(p, cx + 3, 12, 10, 1, kNavy);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kNavy));
  p.drawPolygon(
      QPolygonF({QPointF(cx, 10.5), QPointF(cx + 1.8, 12.5), QPointF(cx, 14.5), QPointF(cx - 1.8, 12.5)}));
  p.restore();
  Box(p, cx - 15, 16, 30, 1, kGrey);

  // Contents between two navy rules.
  Box(p, 29, 21, 69, 1, kNavy);
  Box(p, 29, 23.5, 9, 1, kGrey);
  Box(p, 29, 26.5, 15, 1, kNavy), Box(p, 46, 26.5, 16, 1, kMidGrey);
  Box(p, 29, 30.5, 16, 1, kNavy), Box(p, 47, 30.5, 14, 1, kMidGrey);
  Box(p, 29, 34, 69, 1, kNavy);

  // Each part: a leaf, the heading, a framed picture, its caption, the text.
  for (int part = 0; part < 2; ++part) {
    const qreal top = part == 0 ? 39 : 102;
    Box(p, 29, top + 2, 1, 1, kNavy);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kNavy));
    p.drawEllipse(QPointF(31.2, top + 2.5), 1.2, 0.9);
    p.restore();
    Box(p, 34, top + 1.5, part == 0 ? 19 : 22, 2, kNavy);
    Outline(p, QRectF(45, top + 6, 37, 26), kLightGrey);
    Photo(p, QRectF(46, top + 7, 35, 24), part == 1);
    Box(p, cx - 7, top + 33.5, 14, 1, kGrey);
    if (part == 0) {
      Lines(p, 29, top + 38.5, 69, 2, kMidGrey, 3.5, 0.2);
      Lines(p, 29, top + 47.5, 69, 2, kMidGrey, 3.5, 0.07);
      Lines(p, 29, top + 56.5, 28, 1, kMidGrey);
    } else {
      Lines(p, 29, top + 38.5, 69, 2, kMidGrey, 3.5, 0.15);
    }
  }
  Box(p, 29, 156, 69, 1, kNavy);
  Box(p, 29, 158, 9, 1, kGrey);
  Lines(p, 31, 161.5, 30, 4, kMidGrey, 3.2, 0.9);
}

namespace {

// A label standing on a frame's top line, like a drawing's title block.
void FrameLabel(QPainter& p, qreal x, qreal y, qreal w) {
  Box(p, x, y - 1, w + 2, 3, kNavy);
  Box(p, x + 1, y, w, 1, kYellowLight);
}

void BlueprintPart(QPainter& p, const QRectF& r, qreal heading, bool second) {
  Box(p, r.left(), r.top(), r.width(), r.height(), kNavy);
  Outline(p, r, kSkyLight);
  FrameLabel(p, r.right() - 12, r.top(), 9);
  const qreal x = r.left() + 2.5;
  Box(p, x, r.top() + 4, heading, 2, kYellowLight);
  // The figure in a thin white frame, the frame tilted a little.
  const qreal fw = r.width() - 4.5;
  p.save();
  p.translate(r.left() + 2 + fw / 2, r.top() + 23);
  p.save();
  Tilt(p, -1.5);
  Box(p, -fw / 2, -15.5, fw, 31, kNavy);
  Outline(p, QRectF(-fw / 2, -15.5, fw, 31), kSkyPale);
  p.restore();
  Photo(p, QRectF(-18, -14.5, 36, 25), second);
  Box(p, -fw / 2 + 2, 12, 3, 1, kYellowLight);
  Box(p, -fw / 2 + 6, 12, second ? 13 : 16, 1, kSkyLight);
  p.restore();
  const qreal text = r.top() + 40.5;
  if (!second) {
    Lines(p, x, text, r.width() - 6, 2, kSkyLight, 3, 0.55);
    Lines(p, x, text + 8.5, r.width() - 6, 2, kSkyLight, 3, 0.4);
    Lines(p, x, text + 17, r.width() * 0.4, 1, kSkyLight);
  } else {
    Lines(p, x, text, r.width() - 6, 3, kSkyLight, 3, 0.3);
    Lines(p, x, text + 11.5, r.width() - 6, 2, kSkyLight, 3, 0.2);
  }
}

} // namespace

void DrawBlueprintPage(QPainter& p, qreal height) {
  Box(p, 0, 0, kWidth, height, kNavy);
  for (qreal x = 8; x < kWidth; x += 8.9)
    Box(p, x, 0, 1, height, kBlueDark);
  for (qreal y = 8; y < height; y += 8.9)
    Box(p, 0, y, kWidth, 1, kBlueDark);

  // The title block with its stamp.
  Outline(p, QRectF(10, 3, 107, 16), kSkyPale);
  FrameLabel(p, 12, 3, 7);
  Words(p, QRectF(12.5, 7, 76, 4), {3, 7, 5, 3}, kYellowLight);
  Box(p, 12.5, 14, 34, 1, kSkyLight);
  p.save();
  p.translate(109, 10);
  p.rotate(12);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(kYellowLight), 1));
  p.drawEllipse(QPointF(0, 0), 5.3, 5.3);
  QPen dots{QColor(kYellowLight)};
  dots.setWidthF(0.6);
  dots.setDashPattern({1.5, 1.5});
  p.setPen(dots);
  p.drawEllipse(QPointF(0, 0), 3.9, 3.9);
  QPen tick{QColor(kYellowLight)};
  tick.setWidthF(1.2);
  tick.setCapStyle(Qt::RoundCap);
  p.setPen(tick);
  p.drawPolyline(QPolygonF({QPointF(-2, 0.2), QPointF(-0.6, 1.6), QPointF(2.2, -1.6)}));
  p.restore();

  // Go to: a dashed box, each link behind a yellow bar.
  Box(p, 10, 21, 107, 13, kNavy);
  Outline(p, QRectF(10, 21, 107, 13), kSkyLight, true);
  Box(p, 12, 23, 6, 2, kYellowLight);
  for (auto [x, w] : {std::pair<qreal, qreal>{12, 19}, {35, 17}}) {
    Box(p, x, 26.5, 1, 6, kYellowLight);
    Box(p, x + 2, 27, w - 6, 1, kPaper);
    Box(p, x + 2, 30, w - 3, 1, kSkyLight);
  }

  BlueprintPart(p, QRectF(10, 36.5, 63, 67.5), 20, false);
  BlueprintPart(p, QRectF(75, 42, 42, 62), 17, true);

  // Sources under a yellow rule.
  Box(p, 10, 106.5, 107, 23, kNavy);
  Box(p, 10, 106.5, 107, 1, kYellowLight);
  Box(p, 12, 110, 9, 2, kYellowLight);
  for (int i = 0; i < 4; ++i)
    Box(p, 14, 114 + i * 3.2, 24 + (i * 9) % 14, 1, kSkyLight);
  Box(p, 95, 134, 20, 1, kSkyLight);
}

} // namespace art::mini
