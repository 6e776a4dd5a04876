/*
 * Joins the four groups of artworks into one list, and draws two extras that are not in it, the
 * palette swatches and the program icon. The list holds draw functions, so gathering it paints
 * nothing. The icon reuses the mascot drawing on a small scaled page.
 */
#include "tools/bitmap_art/artworks.h"

#include "tools/bitmap_art/mascot.h"
#include "tools/bitmap_art/painting.h"

namespace art {

using namespace colour;

std::vector<Artwork> AllArtworks() {
  std::vector<Artwork> all;
  for (auto group : {BannerArtworks, SceneArtworks, DiagramArtworks, PageSampleArtworks})
    for (Artwork& a : group())
      all.push_back(std::move(a));
  return all;
}

QImage DrawPalettePicture() {
  constexpr int cols = 9, cell = 16;
  constexpr int count = kLastArtEntry - kFirstArtEntry + 1;
  // Rounds the row count up: 20 colours in 9 columns give (20 + 8) / 9 = 3 rows, and unused cells
  // stay white.
  QImage image = Canvas(cols * cell, (count + cols - 1) / cols * cell, kWhite);
  QPainter p(&image);
  for (int i = 0; i < count; ++i)
    p.fillRect(QRect((i % cols) * cell, (i / cols) * cell, cell, cell),
               QColor(static_cast<QRgb>(ColourTable()[kFirstArtEntry + i])));
  return image;
}

std::vector<std::pair<int, QImage>> DrawIcons() {
  std::vector<std::pair<int, QImage>> icons;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes below use a 32-unit grid, so s is 0.5 at size 16 and 8 at 256.
    const qreal s = size / 32.0;
    p.scale(s, s);
    // A page with a blue heading and the pencil leaning on it.
    p.setPen(InkPen(1.2, kSlate));
    p.setBrush(QColor(kWhite));
    p.drawRoundedRect(QRectF(2.5, 2.5, 18, 25), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kBlue));
    p.drawRect(QRectF(5, 5, 13, 4));
    p.setBrush(QColor(kMidGrey));
    for (int i = 0; i < 4; ++i)
      p.drawRect(QRectF(5, 12 + 3.5 * i, i == 3 ? 7 : 13, 1.6));
    // Moving before turning puts the pencil's tip at (17, 30) and leans it about that point.
    p.translate(17, 30);
    p.rotate(27);
    MascotPose pose;
    pose.bigSmile = true;
    pose.leftHand = QPointF(-4.5, -14);
    pose.rightHand = QPointF(4.5, -14);
    DrawMascot(p, QPointF(0, 0), 24, pose);
    p.end();
    icons.emplace_back(size, image);
  }
  return icons;
}

} // namespace art
