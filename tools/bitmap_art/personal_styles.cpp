// The three personal styles in miniature; the measures are those of the
// real pages in a window 1140 pixels wide, scaled by 127/1140.
#include "tools/bitmap_art/miniature_kit.h"
#include "tools/bitmap_art/style_pages.h"

#include <QPainterPath>

#include <tuple>
#include <utility>

namespace art::mini {

using namespace colour;

namespace {

// A leaf from `from` to `to`, bulging to one side.
void Leaf(QPainter& p, QPointF from, QPointF to, qreal bulge, QRgb fill) {
  // The control points lie `bulge` times the length away from the midpoint, one on either side,
  // and a quadratic curve gets half way to its control point. From (63.5, 101.2) to (63.5, 105)
  // with 0.3 the offset is 1.14, so each side swells by 0.57 and the leaf is 1.14 wide. A negative
  // bulge swaps the two sides and gives the same outline.
  const QPointF mid = (from + to) / 2, d = to - from;
  const QPointF n(-d.y() * bulge, d.x() * bulge);
  QPainterPath leaf;
  leaf.moveTo(from);
  leaf.quadTo(mid + n, to);
  leaf.quadTo(mid - n, from);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(fill));
  p.drawPath(leaf);
  p.restore();
}

// `x` moves the whole part sideways, while the heights are fixed, from 39 down to 101. `second`
// picks the other photo, a narrower cap and a shorter text. The part is 50 wide, so the calls at
// 12.3 and 64.8 leave a gap of 2.5.
void SunnyPart(QPainter& p, qreal x, QRgb border, QRgb heading, int headingWidth, bool second) {
  const qreal w = 50;
  RoundBox(p, QRectF(x, 39, w, 62), 2.7, kWhite, border, true);
  Box(p, x + 2.6, 43, headingWidth, 2, heading);
  // The picture with its rounded barrel corners and cream rim.
  const QRectF pic(x + 6.4, 48, 37, 25.8);
  QPainterPath barrel;
  // Relative radii are percentages of half the side: 50 of 18.5 gives 9.25 across, 20 of 12.9
  // gives 2.58 down. That makes the corners long and flat.
  barrel.addRoundedRect(pic, 50, 20, Qt::RelativeSize);
  p.save();
  p.setClipPath(barrel);
  Photo(p, pic, second);
  p.restore();
  // The clip has to be gone before the rim is drawn. The pen is centred on the path, so with the
  // clip still set the outer half of the rim would be cut off.
  p.save();
  p.setPen(QPen(QColor(kCream), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(barrel);
  p.restore();
  const qreal cap = second ? 17 : 19.5;
  // Half the cap's width is taken off the middle to centre it: 17 wide starts at x + 16.5. The ink
  // bar keeps 1.5 free at both ends.
  RoundBox(p, QRectF(x + w / 2 - cap / 2, 74.5, cap, 3.5), 1.7, kCream);
  Box(p, x + w / 2 - cap / 2 + 1.5, 76, cap - 3, 1, kInk);
  if (!second) {
    Lines(p, x + 2.6, 81, 38, 1, kMidGrey);
    Lines(p, x + 2.6, 86, 40, 2, kMidGrey, 3, 0.25);
    Lines(p, x + 2.6, 94.5, 29, 1, kMidGrey);
  } else {
    Lines(p, x + 2.6, 81, 41, 2, kMidGrey, 3, 0.5);
  }
}

} // namespace

// `height` sizes the ground alone. The rest has fixed places down to 105, so another height
// uncovers or hides the foot but moves nothing.
void DrawSunnyPage(QPainter& p, qreal height) {
  Box(p, 0, 0, kWidth, height, kPaper);
  // The sky: sun, clouds and two hills, rounded at the foot.
  const QRectF sky(10, 0, 107, 23);
  QPainterPath shape;
  // The shape starts 4 above the sky, more than the corner radius of 3.6. Its upper corners
  // therefore fall outside the sky, and just the two at the foot look rounded.
  shape.addRoundedRect(sky.adjusted(0, -4, 0, 0), 3.6, 3.6);
  p.save();
  p.setClipPath(shape);
  p.fillRect(sky, QColor(kSky));
  // The sky picture is 960 by 240 with its foot on the masthead's foot.
  const auto at = [&](qreal x, qreal y) { return QPointF(sky.left() + x * 0.1114, (y - 34) * 0.1114); };
  QPen ray{QColor(kYellow)};
  ray.setWidthF(0.9);
  ray.setCapStyle(Qt::RoundCap);
  p.setPen(ray);
  // `at` turns sky picture coordinates into page ones: (840, 140) becomes 10 + 93.6 = 103.6 and
  // 106 * 0.1114 = 11.8. The picture's top 34 rows land above the page, and its foot at 240 comes
  // out at 22.9, the foot of the sky.
  p.drawLine(at(840, 140), at(840, 160));
  p.drawLine(at(770, 80), at(750, 80));
  p.drawLine(at(910, 80), at(930, 80));
  p.drawLine(at(890, 130), at(904, 144));
  p.drawLine(at(790, 130), at(776, 144));
  p.setPen(Qt::NoPen);
  Disc(p, at(840, 80), 5, 5, kYellowLight);
  // Cloud radii are in picture units and need the same scaling as the centres, so 30 becomes 3.3.
  // The sun's radius of 5 above is already in page units.
  for (auto [x, y, r] : {std::tuple<qreal, qreal, qreal>{120, 70, 30},
                         {160, 60, 38},
                         {200, 75, 28},
                         {560, 50, 22},
                         {590, 42, 28},
                         {620, 52, 20}})
    Disc(p, at(x, y), r * 0.1114, r * 0.1114, kWhite);
  // Each rectangle runs from the first puff's centre to the last one's and ends level with the
  // lowest puff, 75 + 28 = 103 and 50 + 22 = 72. This fills the notches between the circles and
  // gives the cloud a flat foot.
  p.fillRect(QRectF(at(120, 70), at(200, 103)), QColor(kWhite));
  p.fillRect(QRectF(at(560, 50), at(620, 72)), QColor(kWhite));
  QPainterPath back, front;
  // The two curves meet at (480, 200) with their control points in line with it, 50 down for 240
  // across on both sides, so the ridge has no kink. The path then closes along the picture's foot
  // to make a solid hill.
  back.moveTo(at(0, 200)), back.quadTo(at(240, 150), at(480, 200)), back.quadTo(at(720, 250), at(960, 190));
  back.lineTo(at(960, 240)), back.lineTo(at(0, 240)), back.closeSubpath();
  front.moveTo(at(0, 220)), front.quadTo(at(300, 180), at(600, 222)),
      front.quadTo(at(780, 243), at(960, 215));
  front.lineTo(at(960, 240)), front.lineTo(at(0, 240)), front.closeSubpath();
  p.setBrush(QColor(kGreenLight));
  p.drawPath(back);
  p.setBrush(QColor(kGreenMid));
  p.drawPath(front);
  // This also drops the sky's clip; if it stayed, nothing below the masthead would show.
  p.restore();

  // The title on a white pill with a yellow shadow, the byline in pills.
  RoundBox(p, QRectF(42, 6.3, 43, 7.3), 3.6, kYellow);
  // The same pill one unit higher leaves a yellow strip along the foot, so the yellow one must be
  // painted first.
  RoundBox(p, QRectF(42, 5.3, 43, 7.3), 3.6, kWhite);
  Words(p, QRectF(45, 7, 37, 4), {3, 5, 2}, kRed);
  RoundBox(p, QRectF(45.4, 14.6, 19.2, 3.5), 1.7, kWhite);
  RoundBox(p, QRectF(65.3, 14.6, 16.3, 3.5), 1.7, kWhite);
  Box(p, 47, 16, 16, 1, kInk);
  Box(p, 67, 16, 13, 1, kInk);

  // My other pages: purple buttons.
  Box(p, 53.5, 26, 20, 2, kPurple);
  // The bars take shares of the button's width, 0.25 + 0.5 + 0.25 and 0.3 + 0.4 + 0.3, and so stay
  // centred in both buttons.
  for (auto [x, w] : {std::pair<qreal, qreal>{47.2, 12}, {60.6, 19.2}}) {
    RoundBox(p, QRectF(x, 29.2, w, 7.3), 3.6, kPurple);
    Box(p, x + w * 0.25, 31, w * 0.5, 1.5, kWhite);
    Box(p, x + w * 0.3, 34, w * 0.4, 1, kLilac);
  }

  SunnyPart(p, 12.3, kYellow, kRed, 9, false);
  SunnyPart(p, 64.8, kSky, kPurple, 17, true);
  Box(p, 56, 105, 15, 1, kGrey);
}

void DrawPaperPage(QPainter& p, qreal height) {
  Box(p, 0, 0, kWidth, height, kPaleGrey);
  Box(p, 18, 3.5, 91, height, kLightGrey);
  // One unit narrower on both sides than the grey sheet below it, which leaves a thin edge. Its
  // middle, 19 + 44.5, is the `cx` used for centring.
  Box(p, 19, 2.7, 89, height, kPaper);
  const qreal cx = 63.5;
  // The corners: a thin angle with a leaf in it, mirrored on the right.
  for (int side = 0; side < 2; ++side) {
    // `s` turns the leaf's offsets round for the right corner. A box is placed by its left edge,
    // so there its own width comes off instead: the long bar runs from 101 to 107.
    const qreal x = side == 0 ? 20 : 107, s = side == 0 ? 1 : -1;
    Box(p, side == 0 ? x : x - 1, 3.6, 1, 6, kMidGrey);
    Box(p, side == 0 ? x : x - 6, 3.6, 6, 1, kMidGrey);
    Leaf(p, QPointF(x + s * 1.3, 8), QPointF(x + s * 4.6, 4.8), 0.3, kGreenMid);
  }
  // The sprig over the title.
  Box(p, cx - 0.5, 7.5, 1, 4.5, kGreenDark);
  Leaf(p, QPointF(cx, 10.4), QPointF(cx - 4.7, 8), 0.22, kGreenMid);
  Leaf(p, QPointF(cx, 10.4), QPointF(cx + 4.7, 8), -0.22, kGreenDark);
  Words(p, QRectF(46, 14, 35, 4), {3, 5, 2}, kGreenDark, Lettering::Italic);
  Box(p, 49, 21, 29, 1, kGrey);
  // More about me, centred.
  Box(p, 52, 26.5, 23, 1, kGrey);
  Box(p, 50.6, 30, 7.5, 1.5, kGreenDark);
  Box(p, 61.5, 30, 15, 1.5, kGreenDark);
  Box(p, 51.5, 33.5, 5, 1, kGrey);
  Box(p, 62.5, 33.5, 12, 1, kGrey);

  // Positions within a part count from `top`. The first part's divider at 39.6 + 63 = 102.6 has to
  // stay above the second part's start at 106.6.
  for (int part = 0; part < 2; ++part) {
    const qreal top = part == 0 ? 39.6 : 106.6;
    if (part == 0)
      Words(p, QRectF(24.3, top + 1.5, 8.5, 2.5), {6}, kGreenDark, Lettering::Italic);
    else
      Words(p, QRectF(24.3, top + 1.5, 17, 2.5), {2, 7}, kGreenDark, Lettering::Italic);
    // The photo in a white frame with a taupe edge and a dotted line,
    // turned a little.
    p.save();
    // The outer save holds the move to the frame's middle, the inner one the tilt. Dropping the
    // tilt first keeps the photo and its caption upright but still centred on the frame.
    p.translate(cx, top + 24.5);
    p.save();
    Tilt(p, part == 0 ? -1 : 1.2);
    Box(p, -23.5, -18, 47, 36, kWhite);
    Outline(p, QRectF(-23.5, -18, 47, 36), kMidGrey);
    QPen dots{QColor(kLightGrey)};
    dots.setWidthF(1);
    dots.setDashPattern({1, 1});
    p.setPen(dots);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-21.5, -16.5, 43, 33));
    p.restore();
    Photo(p, QRectF(-18, -15, 36, 25), part == 1);
    Box(p, -7, 12, 14, 1, kGrey);
    p.restore();
    if (part == 0) {
      Lines(p, 24.3, top + 45, 38, 1, kMidGrey);
      Lines(p, 24.3, top + 50, 47, 1, kMidGrey);
      Lines(p, 24.3, top + 55.5, 29, 1, kMidGrey);
      // The divider before the next part.
      Box(p, cx - 11, top + 63, 9, 1, kMidGrey);
      Box(p, cx + 2, top + 63, 9, 1, kMidGrey);
      Leaf(p, QPointF(cx, top + 61.6), QPointF(cx, top + 65.4), 0.3, kGreenDark);
    } else {
      Lines(p, 24.3, top + 44.3, 60, 1, kMidGrey);
    }
  }
}

void DrawSpacePage(QPainter& p, qreal height) {
  Box(p, 0, 0, kWidth, height, kInk);
  // The star tile of the real page, every 22.3 pixels.
  struct Star {
    qreal x, y;
    QRgb c;
  };
  // Offsets within one tile. The largest is 20, and with a star one unit wide it still ends inside
  // the 22.3 step, so tiles don't run into each other.
  static constexpr Star kStars[] = {{6.7, 0.9, kMidGrey}, {20, 10, kGrey},         {3.3, 13.4, kMidGrey},
                                    {16.7, 20, kMidGrey}, {13.4, 13.4, kGoldDark}, {11.1, 6.8, kDarkGrey}};
  for (qreal ty = 0; ty < height; ty += 22.3)
    for (qreal tx = 0; tx < kWidth; tx += 22.3)
      for (const Star& s : kStars)
        Box(p, tx + s.x, ty + s.y, 1, 1, s.c);

  // The planet at the right.
  Disc(p, QPointF(109, 9), 3.8, 3.8, kCoral);
  Box(p, 106, 7.5, 6, 1, kPink);
  p.save();
  p.translate(109, 9.2);
  // Turning after the move swings the ring about the planet, not about the page's corner. A
  // negative angle lifts the right end.
  p.rotate(-15);
  p.setPen(QPen(QColor(kYellowLight), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), 6.2, 1.6);
  p.restore();
  // Painting the upper part of the planet again hides the far side of the ring, so that the ring
  // seems to pass behind. The pink band was covered too and is drawn once more.
  Disc(p, QPointF(109, 8.6), 3.2, 1.6, kCoral);
  Box(p, 106.5, 7.5, 5, 1, kPink);

  // The title glows: its letters over a blue blur of themselves.
  for (auto [dx, dy] : {std::pair<qreal, qreal>{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    Words(p, QRectF(33 + dx, 7.5 + dy, 61, 4), {3, 5, 2}, kBlueDark, Lettering::Spaced);
  // The light copy goes last and in the middle of the four shifted ones, leaving a blue edge one
  // unit wide.
  Words(p, QRectF(33, 7.5, 61, 4), {3, 5, 2}, kTealLight, Lettering::Spaced);
  Box(p, 46.5, 16, 15, 1, kLilac);
  Box(p, 63, 16, 1, 1, kYellowLight);
  Box(p, 65, 16, 15.5, 1, kLilac);

  // Fly on to: links in a rounded frame.
  RoundBox(p, QRectF(28, 24, 71, 11.7), 3.6, kInk, kBlueDark, true);
  Box(p, 58.5, 26, 10, 1, kYellowLight);
  Box(p, 51.2, 29, 7.4, 1.5, kTealLight);
  Box(p, 61.3, 29, 14.5, 1.5, kTealLight);
  Box(p, 52, 32, 6, 1, kLilac);
  Box(p, 62, 32, 12.5, 1, kLilac);

  for (int part = 0; part < 2; ++part) {
    // The second panel starts lower but is shorter, so the feet line up: 38.4 + 63 = 101.4 and
    // 45.5 + 56 = 101.5.
    const qreal x = part == 0 ? 11.8 : 65.3, top = part == 0 ? 38.4 : 45.5;
    RoundBox(p, QRectF(x, top, 50, part == 0 ? 63 : 56), 2.7, kNavy, kBlueDark, true);
    // The rocket before the heading.
    Box(p, x + 3.5, top + 2.8, 2, 3, kLilacPale);
    Box(p, x + 3.5, top + 3.5, 2, 1, kTealLight);
    Box(p, x + 2.5, top + 5, 1, 1, kCoral);
    Box(p, x + 5.5, top + 5, 1, 1, kCoral);
    Box(p, x + 4, top + 6, 1, 1, kYellowLight);
    Box(p, x + 7.8, top + 3.5, part == 0 ? 9.5 : 16, 2, kTealLight);
    // The picture on its dashed orbit, glowing.
    const QRectF box(x + 2.8, top + 8.5, 44.3, 31.4);
    p.save();
    // The orbit reaches 49.7 to either side of the centre but the box just 22.15. Without the clip
    // it would run across the other panel.
    p.setClipRect(box);
    QPen orbit{QColor(kBlue)};
    orbit.setWidthF(0.8);
    // Qt counts dashes in pen widths, and the default square cap adds half a width at both ends.
    // At 0.8 wide this gives dashes of 2.4 and gaps of 0.8.
    orbit.setDashPattern({2, 2});
    p.setPen(orbit);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.center(), 49.7, 11.8);
    p.restore();
    const QRectF pic(x + 7.1, top + 9.9, 35.6, 24.5);
    // A teal box one unit larger all round, painted before the photo, shows as its glowing rim.
    RoundBox(p, pic.adjusted(-1, -1, 1, 1), 2.5, kTeal);
    QPainterPath round;
    round.addRoundedRect(pic, 1.8, 1.8);
    p.save();
    p.setClipPath(round);
    Photo(p, pic, part == 1);
    p.restore();
    Box(p, x + 18, top + 36, 14, 1, kYellowLight);
    if (part == 0) {
      Lines(p, x + 2.8, top + 42.5, 37, 1, kLilacPale);
      Lines(p, x + 2.8, top + 47.5, 39, 2, kLilacPale, 3, 0.25);
      Lines(p, x + 2.8, top + 56, 27, 1, kLilacPale);
    } else {
      Lines(p, x + 2.8, top + 42.5, 41, 2, kLilacPale, 3, 0.5);
    }
  }
  // The little orbit at the foot.
  p.save();
  QPen orbit{QColor(kBlue)};
  orbit.setWidthF(0.6);
  orbit.setDashPattern({1.5, 1.5});
  p.setPen(orbit);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(63.5, 107.8), 8.5, 2);
  p.restore();
  // The two dots sit at the ends of the orbit, 63.5 - 8.5 = 55 and 63.5 + 8.5 = 72.
  Box(p, 55, 107, 1, 1, kTealLight);
  Box(p, 71, 109, 1, 1, kYellowLight);
  Box(p, 57, 112, 13, 1, kLilac);
}

} // namespace art::mini
