// Lays every compiled-in bitmap resource out on one PNG with its name and
// size, so the art can be looked at as a whole.
#include "resources/bitmap_resources.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  // Must come before the application object, which picks its platform when it is built; offscreen
  // needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: folivo_bitmap_sheet OUT.png [--font FILE]...\n");
    return 2;
  }
  QString family;
  // Options start after the output path and are read in pairs. The first font that yields a family
  // wins; a font that fails to load leaves the name empty, so a later one can still be used.
  for (int i = 2; i + 1 < args.size(); i += 2)
    if (args[i] == "--font" && family.isEmpty())
      family =
          QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(args[i + 1])).value(0);

  struct Tile {
    QString label;
    QImage image;
  };
  std::vector<Tile> tiles;
  for (const BitmapResource& r : FolivoBitmapResources()) {
    // Data that cannot be decoded gives a null image, which still gets a tile, labelled 0×0.
    QImage image = QImage::fromData(r.data, static_cast<int>(r.size), "BMP");
    tiles.push_back({QString("%1  %2×%3").arg(r.name).arg(image.width()).arg(image.height()), image});
  }
  for (const IconImage& icon : FolivoIconImages())
    tiles.push_back({QString("icon %1").arg(icon.pixels),
                     QImage::fromData(icon.data, static_cast<int>(icon.size), "PNG")});

  constexpr int sheetWidth = 1400, gap = 14, label = 18;
  // Shelf packing, in the table's order.
  std::vector<QPoint> at;
  int x = gap, y = gap, shelf = 0;
  for (const Tile& t : tiles) {
    // Narrow pictures get 150 pixels so that their labels have room.
    const int w = std::max(t.image.width(), 150);
    // Three tiles 446 wide start at 14, 474 and 934 and end the row at 1394 with the gap; a fourth
    // wraps. The new shelf starts below the tallest picture of the old one.
    if (x + w + gap > sheetWidth) {
      x = gap;
      y += shelf + label + gap;
      shelf = 0;
    }
    at.emplace_back(x, y);
    x += w + gap;
    shelf = std::max(shelf, t.image.height());
  }
  // y still points at the last shelf, so its height is added here.
  QImage sheet(sheetWidth, y + shelf + label + gap, QImage::Format_RGB32);
  sheet.fill(QColor(0xef, 0xef, 0xef));
  QPainter p(&sheet);
  QFont font(family.isEmpty() ? QString("Sans") : family);
  font.setPixelSize(12);
  p.setFont(font);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    p.drawImage(at[i] + QPoint(0, label), tiles[i].image);
    p.setPen(Qt::black);
    p.drawText(QRect(at[i].x(), at[i].y(), 300, label), Qt::AlignLeft | Qt::AlignVCenter, tiles[i].label);
  }
  p.end();
  QDir().mkpath(QFileInfo(args[1]).absolutePath());
  if (!sheet.save(args[1], "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
