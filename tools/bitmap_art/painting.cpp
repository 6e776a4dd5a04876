/*
 * Draws the shapes the pictures are built from, mostly placed by fractions of the rectangle or
 * radius given, with minimum sizes where small details would vanish. BeginPainter prepares a
 * painter for a canvas and the drawing functions paint straight into it; DrawMiniPage and
 * DrawFolder are composed of the simpler ones. Pen, brush and font live in the painter and are
 * mostly left changed, so a caller sets its own again after a call. The font families are the one
 * state kept between calls and must be set before text is drawn to have an effect on it.
 */
#include "tools/bitmap_art/painting.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace art {
namespace {
QString g_bold = "Comic Neue";
QString g_regular = "Comic Neue";
} // namespace

using namespace colour;

void SetFontFamilies(const QString& bold, const QString& regular) {
  g_bold = bold;
  g_regular = regular;
}

QFont ArtFont(qreal pixelSize, bool bold) {
  QFont f(bold ? g_bold : g_regular);
  // Qt takes whole pixel sizes of at least 1, so 12.5 becomes 13 and 0.3 becomes 1 instead of 0.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QImage Canvas(int width, int height, QRgb fill) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the fill must come before any painting.
  image.fill(fill);
  return image;
}

void BeginPainter(QPainter& p, QImage& image) {
  p.begin(&image);
  // Starting the painter resets its settings, so the hints have to follow it.
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
}

QPen InkPen(qreal width, QRgb colour) {
  // The braces keep this a variable; with parentheses it would declare a function.
  QPen pen{QColor(colour)};
  pen.setWidthF(width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void DrawSceneBackground(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(kSkyPale));
  const qreal floor = r.top() + r.height() * 0.82;
  p.fillRect(QRectF(r.left(), floor, r.width(), r.bottom() - floor), QColor(kMint));
  p.fillRect(QRectF(r.left(), floor, r.width(), 1), QColor(kGreenLight));
}

void DrawSheet(QPainter& p, const QRectF& r, QRgb paper) {
  const qreal fold = std::min(r.width(), r.height()) * 0.18;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kLightGrey));
  p.drawRect(r.translated(2, 2));
  QPolygonF sheet;
  // Five corners: the top right one is cut off by the fold, which is 18% of the shorter side, 7.2
  // for a sheet of 40 by 54.
  sheet << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
        << r.bottomRight() << r.bottomLeft();
  p.setPen(InkPen(1, kGrey));
  p.setBrush(QColor(paper));
  p.drawPolygon(sheet);
  QPolygonF corner;
  corner << QPointF(r.right() - fold, r.top()) << QPointF(r.right() - fold, r.top() + fold)
         << QPointF(r.right(), r.top() + fold);
  p.setBrush(QColor(kPaleGrey));
  p.drawPolygon(corner);
}

void DrawTextLines(QPainter& p, const QRectF& r, int lines, QRgb colour) {
  // Zero lines would lead to a division by zero below.
  if (lines <= 0)
    return;
  const qreal step = r.height() / lines;
  // The bar takes 45% of the step, held between 1 and 3 pixels: a step of 10 gives 3, a step of 2
  // gives 1.
  const qreal thick = std::max<qreal>(1, std::min<qreal>(3, step * 0.45));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(colour));
  for (int i = 0; i < lines; ++i) {
    // A single line keeps its full width; only the last of several is cut to 60%, like the end of
    // a paragraph.
    const qreal w = (i == lines - 1 && lines > 1) ? r.width() * 0.6 : r.width();
    p.drawRect(QRectF(r.left(), std::round(r.top() + i * step), std::round(w), thick));
  }
}

void DrawPhoto(QPainter& p, const QRectF& r, QRgb sky, bool faded) {
  p.save();
  p.setClipRect(r);
  p.fillRect(r, QColor(sky));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(faded ? kPaper : kYellow));
  const qreal s = std::min(r.width(), r.height());
  p.drawEllipse(QPointF(r.right() - s * 0.28, r.top() + s * 0.28), s * 0.14, s * 0.14);
  p.setBrush(QColor(faded ? kLightGrey : kGreenMid));
  // The hills are ellipses centred below the picture, and the clip leaves just their tops: this
  // one rises 0.6 - 0.25 = 0.35 of s, the next 0.55 - 0.3 = 0.25.
  p.drawEllipse(QPointF(r.left() + r.width() * 0.25, r.bottom() + s * 0.25), r.width() * 0.5, s * 0.6);
  p.setBrush(QColor(faded ? kMidGrey : kGreen));
  p.drawEllipse(QPointF(r.left() + r.width() * 0.8, r.bottom() + s * 0.3), r.width() * 0.45, s * 0.55);
  // The clip is lifted first, or it would cut off the outer half of the border's stroke.
  p.restore();
  p.setPen(InkPen(1, faded ? kMidGrey : kDarkGrey));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

void DrawCheck(QPainter& p, const QRectF& r, QRgb colour) {
  QPainterPath path;
  path.moveTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.55);
  path.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.85);
  path.lineTo(r.left() + r.width() * 0.92, r.top() + r.height() * 0.15);
  const qreal w = std::max<qreal>(2, r.width() * 0.2);
  p.setBrush(Qt::NoBrush);
  // The first pass is 2 wider, which leaves a white rim of 1 pixel on both sides of the coloured
  // stroke.
  p.setPen(InkPen(w + 2, kWhite));
  p.drawPath(path);
  p.setPen(InkPen(w, colour));
  p.drawPath(path);
}

void DrawStar(QPainter& p, QPointF centre, qreal radius, QRgb fill) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    // The points are 36 degrees apart, starting straight up because y grows downwards; even ones
    // lie on the outer radius, odd ones at 45% of it.
    const qreal a = -M_PI / 2 + i * M_PI / 5;
    const qreal rr = (i % 2 == 0) ? radius : radius * 0.45;
    star << QPointF(centre.x() + rr * std::cos(a), centre.y() + rr * std::sin(a));
  }
  p.setPen(InkPen(std::max<qreal>(1, radius * 0.12), kGoldDark));
  p.setBrush(QColor(fill));
  p.drawPolygon(star);
}

void DrawQuestionMark(QPainter& p, QPointF centre, qreal size, QRgb fill) {
  p.setPen(InkPen(std::max<qreal>(1, size * 0.06), kInk));
  p.setBrush(QColor(fill));
  p.drawEllipse(centre, size / 2, size / 2);
  p.setFont(ArtFont(size * 0.8));
  p.setPen(QColor(kWhite));
  p.drawText(QRectF(centre.x() - size / 2, centre.y() - size / 2 + size * 0.02, size, size), Qt::AlignCenter,
             "?");
}

void DrawFittedText(QPainter& p, const QRectF& r, const QString& text, QRgb colour, qreal maxPixelSize,
                    bool bold) {
  qreal size = maxPixelSize;
  QFont font = ArtFont(size, bold);
  // Only the width is tested, and the search ends at 6 pixels even if the text is still too wide.
  // As ArtFont rounds, two steps can share a font: 20 and 19.5 both give 20.
  while (size > 6 && QFontMetricsF(font).horizontalAdvance(text) > r.width()) {
    size -= 0.5;
    font = ArtFont(size, bold);
  }
  p.setFont(font);
  p.setPen(QColor(colour));
  p.drawText(r, Qt::AlignCenter, text);
}

void DrawButtonFace(QPainter& p, const QRectF& r, bool down) {
  p.setPen(Qt::NoPen);
  p.fillRect(r, QColor(down ? kSkyLight : kSkyPale));
  const QRgb light = down ? kSlate : kWhite;
  const QRgb dark = down ? kWhite : kSlate;
  for (int i = 0; i < 2; ++i) {
    // Each ring is a pixel short, so that e.right() and e.bottom() are the last column and row it
    // fills: for a face 90 wide, column 89 and then 88.
    const QRectF e = r.adjusted(i, i, -i - 1, -i - 1);
    p.fillRect(QRectF(e.left(), e.top(), e.width(), 1), QColor(light));
    p.fillRect(QRectF(e.left(), e.top(), 1, e.height()), QColor(light));
    // The dark sides come second and run one pixel further, so they take the bottom left, bottom
    // right and top right corners.
    p.fillRect(QRectF(e.left(), e.bottom(), e.width() + 1, 1), QColor(dark));
    p.fillRect(QRectF(e.right(), e.top(), 1, e.height() + 1), QColor(dark));
  }
  p.setPen(InkPen(1, kInk));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

void DrawMiniPage(QPainter& p, const QRectF& r, QRgb accent, MiniPage kind) {
  DrawSheet(p, r);
  const qreal m = std::max<qreal>(3, r.width() * 0.1);
  const QRectF in = r.adjusted(m, m, -m, -m * 0.8);
  const qreal band = std::max<qreal>(3, in.height() * 0.14);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(accent));
  // Every case draws its heading first, while the accent brush is still set; the text and photo
  // helpers replace it.
  switch (kind) {
  case MiniPage::Newsletter: {
    p.drawRect(QRectF(in.left(), in.top(), in.width() * 0.82, band));
    const qreal colW = (in.width() - 3) / 2;
    const QRectF left(in.left(), in.top() + band + 3, colW, in.height() - band - 3);
    const QRectF right(in.left() + colW + 3, left.top(), colW, left.height());
    DrawPhoto(p, QRectF(left.left(), left.top(), colW, left.height() * 0.35));
    DrawTextLines(p, left.adjusted(0, left.height() * 0.42, 0, 0), 4);
    DrawTextLines(p, right, 7);
    break;
  }
  case MiniPage::Report: {
    p.drawRect(QRectF(in.left() + in.width() * 0.15, in.top(), in.width() * 0.7, band * 0.8));
    const QRectF body = in.adjusted(0, band + 3, 0, 0);
    DrawTextLines(p, QRectF(body.left(), body.top(), body.width() * 0.55, body.height() * 0.55), 4);
    DrawPhoto(
        p, QRectF(body.left() + body.width() * 0.62, body.top(), body.width() * 0.38, body.height() * 0.4));
    DrawTextLines(
        p, QRectF(body.left(), body.top() + body.height() * 0.62, body.width(), body.height() * 0.25), 2);
    DrawTextLines(p, QRectF(body.left(), body.bottom() - body.height() * 0.1, body.width() * 0.5, 2), 1,
                  colour::kLightGrey);
    break;
  }
  case MiniPage::Personal: {
    p.drawRoundedRect(QRectF(in.left(), in.top(), in.width(), band), band / 2, band / 2);
    const QRectF body = in.adjusted(0, band + 3, 0, 0);
    // The smaller of the two limits keeps the photo square and inside the body.
    const qreal s = std::min(body.width() * 0.45, body.height() * 0.45);
    DrawPhoto(p, QRectF(body.left(), body.top(), s, s), colour::kPeach);
    DrawStar(p, QPointF(body.right() - s * 0.3, body.top() + s * 0.3), s * 0.25, colour::kYellow);
    DrawTextLines(
        p, QRectF(body.left(), body.top() + s + 3, body.width(), body.bottom() - body.top() - s - 3), 4);
    break;
  }
  case MiniPage::Text:
    p.drawRect(QRectF(in.left(), in.top(), in.width() * 0.7, band * 0.8));
    DrawTextLines(p, in.adjusted(0, band + 3, 0, 0), 7);
    break;
  case MiniPage::Generic: {
    p.drawRect(QRectF(in.left(), in.top(), in.width(), band));
    const QRectF body = in.adjusted(0, band + 3, 0, 0);
    DrawPhoto(p, QRectF(body.left(), body.top(), body.width() * 0.45, body.height() * 0.42));
    DrawTextLines(
        p, QRectF(body.left() + body.width() * 0.52, body.top(), body.width() * 0.48, body.height() * 0.42),
        3);
    DrawTextLines(p, body.adjusted(0, body.height() * 0.52, 0, 0), 3);
    break;
  }
  }
}

void DrawFolder(QPainter& p, const QRectF& r, const QString& label) {
  const qreal tab = r.height() * 0.16;
  p.setPen(InkPen(std::max<qreal>(1, r.width() * 0.012), kOchre));
  p.setBrush(QColor(kGold));
  QPainterPath back;
  back.moveTo(r.left(), r.top() + tab);
  back.lineTo(r.left(), r.top() + 4);
  back.quadTo(r.left(), r.top(), r.left() + 4, r.top());
  back.lineTo(r.left() + r.width() * 0.34, r.top());
  back.lineTo(r.left() + r.width() * 0.42, r.top() + tab);
  back.lineTo(r.right(), r.top() + tab);
  back.lineTo(r.right(), r.bottom());
  back.lineTo(r.left(), r.bottom());
  back.closeSubpath();
  p.drawPath(back);
  // A sheet peeking out of the folder.
  p.setPen(InkPen(1, kGrey));
  p.setBrush(QColor(kWhite));
  // The sheet runs from 9.6% to 49.6% of the height and the front starts at 35.2%, so the front
  // hides its lower part and it seems to stand in the folder.
  p.drawRect(QRectF(r.left() + r.width() * 0.1, r.top() + tab * 0.6, r.width() * 0.75, r.height() * 0.4));
  if (r.width() > 60)
    DrawTextLines(p, QRectF(r.left() + r.width() * 0.18, r.top() + tab * 1.1, r.width() * 0.6, tab * 1.2), 3);
  // The sheet used a grey pen and DrawTextLines switches the pen off, so the folder's outline is
  // set again.
  p.setPen(InkPen(std::max<qreal>(1, r.width() * 0.012), kOchre));
  p.setBrush(QColor(kYellow));
  QPolygonF front;
  front << QPointF(r.left(), r.top() + tab * 2.2) << QPointF(r.right(), r.top() + tab * 2.2)
        << r.bottomRight() << r.bottomLeft();
  p.drawPolygon(front);
  // An empty label leaves out the tag as well.
  if (!label.isEmpty()) {
    const QRectF tag(r.left() + r.width() * 0.18, r.top() + r.height() * 0.5, r.width() * 0.64,
                     r.height() * 0.26);
    p.setPen(InkPen(1, kOchre));
    p.setBrush(QColor(kWhite));
    p.drawRoundedRect(tag, 3, 3);
    DrawFittedText(p, tag.adjusted(2, 0, -2, 0), label, kNavy, tag.height() * 0.62);
  }
}

} // namespace art
