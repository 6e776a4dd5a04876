/*
 * Draws boxes, outlines, discs, mock text and photos for pictures too small for real detail.
 * Snapped lines rectangles up with device pixels, and the box, outline and photo helpers build on
 * it. Words shares a width out among words, Word splits these into letter blocks, and the blocks
 * end in Box or Slanted. Helpers that set pen, brush or clip restore them, but what Tilt changes
 * stays until the caller restores it.
 */
#include "tools/bitmap_art/miniature_kit.h"

#include <cmath>

namespace art::mini {

using namespace colour;

// Rounds in device coordinates, then shifts back: with a translation of 0.3, a box from 10.4 to
// 13.4 lands on 11 to 14 and is returned as 10.7 with width 3. Rounding edges rather than widths
// keeps touching boxes touching. Thin boxes keep at least one pixel; under scaling or rotation the
// rectangle is returned unchanged.
QRectF Snapped(const QPainter& p, const QRectF& r) {
  const QTransform& t = p.worldTransform();
  if (t.type() > QTransform::TxTranslate)
    return r;
  const QRectF at = r.translated(t.dx(), t.dy());
  const qreal left = std::round(at.left()), top = std::round(at.top());
  return QRectF(left - t.dx(), top - t.dy(), std::max<qreal>(1, std::round(at.right()) - left),
                std::max<qreal>(1, std::round(at.bottom()) - top));
}

void Box(QPainter& p, qreal x, qreal y, qreal w, qreal h, QRgb c) {
  p.fillRect(Snapped(p, QRectF(x, y, w, h)), QColor(c));
}

void RoundBox(QPainter& p, const QRectF& area, qreal radius, QRgb fill, QRgb border, bool bordered) {
  const QRectF r = Snapped(p, area);
  p.save();
  if (bordered) {
    QPen pen{QColor(border)};
    pen.setWidthF(1);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  p.setBrush(QColor(fill));
  // Half a pixel in puts the 1-pixel line on pixel centres: a box from 10 to 20 is stroked at 10.5
  // and 19.5, so the border stays within the area.
  p.drawRoundedRect(bordered ? r.adjusted(0.5, 0.5, -0.5, -0.5) : r, radius, radius);
  p.restore();
}

void Outline(QPainter& p, const QRectF& area, QRgb c, bool dashed) {
  const QRectF r = Snapped(p, area);
  p.save();
  QPen pen{QColor(c)};
  pen.setWidthF(1);
  // The default square caps would lengthen each dash by half a pixel at both ends and close the
  // 1-pixel gaps.
  pen.setCapStyle(Qt::FlatCap);
  if (dashed)
    pen.setDashPattern({2, 1});
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  p.restore();
}

void Disc(QPainter& p, QPointF c, qreal rx, qreal ry, QRgb fill) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(fill));
  p.drawEllipse(c, rx, ry);
  p.restore();
}

// Call it between save and restore. After the turn, Snapped no longer aligns anything.
void Tilt(QPainter& p, qreal degrees) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.rotate(degrees);
}

namespace {

void Slanted(QPainter& p, qreal left, qreal right, qreal y, qreal h, QRgb c) {
  // A block sheared by about a third of its height, like an italic letter.
  const qreal slant = h * 0.35;
  QPolygonF block;
  block << QPointF(left + slant, y) << QPointF(right + slant, y) << QPointF(right, y + h)
        << QPointF(left, y + h);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(c));
  p.drawPolygon(block);
  p.restore();
}

// One word: a block per letter with a pixel between letters once they are
// wide enough to tell apart, else one block.
void Word(QPainter& p, qreal x0, qreal x1, qreal y, qreal h, int letters, QRgb c, Lettering lettering) {
  // Five letters in 15 pixels have a step of 3 and become five blocks with 1-pixel gaps; in 10
  // pixels the step is 2, and they merge into one block. Spaced lettering takes half the step as
  // its gap, rounded down and at most 2.
  const qreal step = (x1 - x0) / letters;
  const qreal gap = lettering == Lettering::Spaced ? std::min<qreal>(2, std::floor(step / 2))
                    : step >= 2.5                  ? 1
                                                   : 0;
  const int blocks = gap > 0 ? letters : 1;
  for (int i = 0; i < blocks; ++i) {
    // Edges are computed from x0 instead of adding up rounded widths, so the error does not grow
    // along the word.
    const qreal left = std::round(x0 + i * (x1 - x0) / blocks);
    const qreal right = std::max(left + 1, std::round(x0 + (i + 1) * (x1 - x0) / blocks) - gap);
    // Blocks after the first start lower but share the baseline: at h = 7 they begin 2 pixels
    // down.
    const bool low = lettering == Lettering::SmallCaps && gap > 0 && i > 0;
    const qreal top = low ? y + std::round(h * 0.3) : y;
    if (lettering == Lettering::Italic)
      Slanted(p, left, right, top, y + h - top, c);
    else
      Box(p, left, top, right - left, y + h - top, c);
  }
}

} // namespace

void Words(QPainter& p, const QRectF& r, std::initializer_list<int> letters, QRgb c, Lettering lettering) {
  int total = 0;
  for (int n : letters)
    total += n;
  // A space is as wide as most of a letter.
  const qreal space = 0.8;
  // Words of 3 and 5 letters in a width of 88 give 88 / 8.8 = 10 per letter: the first covers 0 to
  // 30, the second 38 to 88. The cast keeps the subtraction signed.
  const qreal letter = r.width() / (total + space * (static_cast<int>(letters.size()) - 1));
  qreal x = r.left();
  for (int n : letters) {
    Word(p, x, x + n * letter, r.top(), r.height(), n, c, lettering);
    x += (n + space) * letter;
  }
}

void WordsCentred(QPainter& p, qreal cx, qreal y, qreal h, qreal letterWidth,
                  std::initializer_list<int> letters, QRgb c, Lettering lettering) {
  int total = 0;
  for (int n : letters)
    total += n;
  // The reverse of the division in Words: 3 and 5 letters 2 wide need 17.6, rounded to 18.
  const qreal w = letterWidth * (total + 0.8 * (static_cast<int>(letters.size()) - 1));
  Words(p, QRectF(std::round(cx - w / 2), y, std::round(w), h), letters, c, lettering);
}

void Lines(QPainter& p, qreal x, qreal y, qreal w, int lines, QRgb c, qreal pitch, qreal last) {
  // The last line is shortened by the factor `last`, unless it is the sole one.
  for (int i = 0; i < lines; ++i)
    Box(p, x, y + i * pitch, (i == lines - 1 && lines > 1) ? w * last : w, 1, c);
}

void Photo(QPainter& p, const QRectF& area, bool second, PhotoLook look) {
  const QRectF r = Snapped(p, area);
  const bool grey = look == PhotoLook::Grey;
  const QRgb sky = grey ? kPaleGrey : second ? kSkyLight : kSky;
  const QRgb sun = grey ? kWhite : kYellow;
  const QRgb back = grey ? kMidGrey : kGreenLight;
  const QRgb front = grey ? kGrey : second ? kGreenMid : kGreen;
  p.save();
  // Trims the hills, whose centres lie below the picture, and keeps a clip the caller has set.
  p.setClipRect(r, Qt::IntersectClip);
  p.fillRect(r, QColor(sky));
  p.setPen(Qt::NoPen);
  const qreal s = std::min(r.width(), r.height());
  p.setBrush(QColor(sun));
  p.drawEllipse(QPointF(second ? r.left() + s * 0.3 : r.right() - s * 0.3, r.top() + s * 0.3), s * 0.13,
                s * 0.13);
  p.setBrush(QColor(back));
  // The centre is 0.2 s below the bottom and the radius 0.52 s, so the hill rises 0.32 s into
  // view. The front hill rises 0.22 s and is painted over it.
  p.drawEllipse(QPointF(r.left() + r.width() * (second ? 0.7 : 0.28), r.bottom() + s * 0.2), r.width() * 0.5,
                s * 0.52);
  p.setBrush(QColor(front));
  p.drawEllipse(QPointF(r.left() + r.width() * (second ? 0.2 : 0.82), r.bottom() + s * 0.28),
                r.width() * 0.48, s * 0.5);
  p.restore();
}

} // namespace art::mini
