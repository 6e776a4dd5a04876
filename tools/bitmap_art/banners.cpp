/*
 * Draws the page banners: a striped blue band with bubbles, a pencil and the title in capitals.
 * Each list entry keeps its width and title and runs DrawBanner when its draw function is called.
 * DrawBanner paints from back to front, shrinks the title to the room left beside the decoration,
 * and draws it twice for a shadow.
 */
#include "tools/bitmap_art/artworks.h"
#include "tools/bitmap_art/painting.h"

#include <QFontMetricsF>
#include <QPolygonF>

namespace art {
namespace {

using namespace colour;

constexpr int kBannerHeight = 66;
// Every page's banner fills the banner rectangle of the page templates
// (297 dialog units), so no page shows a gap of its own beside it.
constexpr int kPageBannerWidth = 446;

// A small pencil lying on the stripe, as if it had just drawn it.
void DrawStripePencil(QPainter& p, qreal tipX, qreal y) {
  // Parts are placed from the tip: cone to +10, body to +38, metal band to +42 and eraser to +48,
  // so the pencil ends 2 beyond len.
  const qreal len = 46, half = 5;
  p.setPen(InkPen(1, kInk));
  QPolygonF cone;
  cone << QPointF(tipX, y) << QPointF(tipX + 10, y - half) << QPointF(tipX + 10, y + half);
  p.setBrush(QColor(kWoodLight));
  p.drawPolygon(cone);
  p.setBrush(QColor(kDarkGrey));
  QPolygonF lead;
  lead << QPointF(tipX, y) << QPointF(tipX + 3.5, y - 1.8) << QPointF(tipX + 3.5, y + 1.8);
  p.drawPolygon(lead);
  p.setBrush(QColor(kYellow));
  p.drawRect(QRectF(tipX + 10, y - half, len - 18, 2 * half));
  p.setBrush(QColor(kMidGrey));
  p.drawRect(QRectF(tipX + len - 8, y - half, 4, 2 * half));
  p.setBrush(QColor(kRose));
  p.drawRoundedRect(QRectF(tipX + len - 4, y - half, 6, 2 * half), 2, 2);
}

QImage DrawBanner(int width, const QString& title) {
  QImage image = Canvas(width, kBannerHeight, kBlue);
  QPainter p;
  BeginPainter(p, image);
  p.fillRect(QRectF(0, 50, width, 16), QColor(kBlueDark));
  p.fillRect(QRectF(0, 54, width, 5), QColor(kYellow));
  p.fillRect(QRectF(0, 59, width, 1), QColor(kGoldDark));
  p.fillRect(QRectF(0, 63, width, 3), QColor(kNavy));
  // Soft bubbles give the band some life without crowding the title.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kBlueMid));
  // This bubble reaches above the picture (14 - 26 = -12), so the top stripes are filled after it
  // and stay unbroken.
  p.drawEllipse(QPointF(width - 70, 14), 26, 26);
  p.drawEllipse(QPointF(width - 22, 40), 15, 15);
  p.setBrush(QColor(kBlueLight));
  p.drawEllipse(QPointF(width - 40, 18), 6, 6);
  p.fillRect(QRectF(0, 0, width, 4), QColor(kNavy));
  p.fillRect(QRectF(0, 4, width, 3), QColor(kBlueMid));
  // 56.5 is the middle of the yellow stripe, which runs from 54 to 59.
  DrawStripePencil(p, width - 58, 56.5);

  const QString text = title.toUpper();
  qreal size = 34;
  QFont font = ArtFont(size);
  // A banner 446 wide leaves 350 for the title. The size drops from 34 by one at a time and stops
  // at 12 even if the text is still too wide.
  const qreal room = width - 24 - 72;
  while (QFontMetricsF(font).horizontalAdvance(text) > room && size > 12) {
    size -= 1;
    font = ArtFont(size);
  }
  // Set after the measuring, so the extra pixel per letter comes out of the space kept free on the
  // right.
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  p.setFont(font);
  const QRectF box(16, 6, width - 16, 44);
  p.setPen(QColor(kNavy));
  // The shadow goes first, two pixels down and right, so the white text covers it.
  p.drawText(box.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, text);
  p.setPen(QColor(kWhite));
  p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
  p.end();
  return image;
}

Artwork Banner(std::string name, int width, QString title) {
  // Captured by value, because the function is called long after these parameters are gone.
  return {std::move(name), [width, title] { return DrawBanner(width, title); }};
}

} // namespace

std::vector<Artwork> BannerArtworks() {
  return {
      Banner("IDB_BITMAP2", kPageBannerWidth, "Welcome"),
      Banner("IDB_BITMAP4", kPageBannerWidth, "Name Your Project"),
      Banner("IDB_BITMAP8", kPageBannerWidth, "Choose a Project Type"),
      Banner("IDB_BITMAP18", kPageBannerWidth, "Choose a Style"),
      Banner("IDB_BITMAP46", kPageBannerWidth, "Make Web Page 1"),
      Banner("IDB_BITMAP47", kPageBannerWidth, "Make Web Page 2"),
      Banner("IDB_BITMAP48", kPageBannerWidth, "Make Web Page 3"),
      Banner("IDB_BITMAP22", kPageBannerWidth, "Enter a Header"),
      Banner("IDB_BITMAP24", kPageBannerWidth, "Enter a Title"),
      Banner("IDB_BITMAP15", kPageBannerWidth, "Enter Text"),
      Banner("IDB_BITMAP27", kPageBannerWidth, "Choose a Picture"),
      Banner("IDB_BITMAP10", kPageBannerWidth, "You're Finished!"),
      Banner("IDB_BITMAP33", 217, "Advice"),
      Banner("IDB_BITMAP45", kPageBannerWidth, "Before You Begin"),
  };
}

} // namespace art
