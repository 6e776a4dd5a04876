/*
 * Draws the large page diagram in a normal and a done look, and the small diagrams with one
 * element lit. Both rest on one grid of 14 cells, which AreaMap turns into a group number for each
 * pixel, with 0 for gaps. The large diagram paints a full-size layer per group and copies through
 * the map just the pixels of that group, so a layer may paint beyond its area. The small one
 * samples the same map down and colours the result directly.
 */
#include "tools/bitmap_art/artworks.h"
#include "tools/bitmap_art/mascot.h"
#include "tools/bitmap_art/painting.h"

#include <array>
#include <bit>
#include <cstdint>

namespace art {
namespace {

using namespace colour;

constexpr int kWidth = 325, kHeight = 281;

// The element groups in the order the page builder refreshes them.
enum Group { kHeader, kTitle1, kTitle2, kPicture1, kPicture2, kText1, kText2, kGroupCount };

// Group of each of the 14 cells (7 rows in the left column, then 7 in the right).
constexpr std::array<Group, 14> kCellGroup = {kHeader,   kTitle1, kText1,  kText1,    kPicture2,
                                              kPicture2, kText2,  kHeader, kPicture1, kPicture1,
                                              kText1,    kTitle2, kText2,  kText2};

// Cells count down the left column, then the right: k = 8 is column 1, row 1, at (161, 57). A
// QRect made from two points includes both corners, so neighbours share a line of pixels; cell 0
// ends at y = 57, where cell 1 begins.
QRect CellRect(int k) {
  const int col = k / 7, row = k % 7;
  return QRect(QPoint(72 + 89 * col, 26 + 31 * row), QPoint(161 + 89 * col, 57 + 31 * row));
}

// For every pixel of the diagram, 1 + the group whose area it is in, or 0 for
// the gaps. A pixel is in a group's area when every pixel within `radius` of
// it lies in cells of that group only: the pixels that two groups' cells share
// stay gap, so copying cells in any order leaves a clean picture.
std::vector<std::uint8_t> AreaMap(int radius) {
  // One bit per group, so a pixel shared by cells of two groups carries two bits. The seven groups
  // fit in a byte.
  std::vector<std::uint8_t> cover(kWidth * kHeight, 0);
  for (int k = 0; k < 14; ++k) {
    const QRect r = CellRect(k);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        cover[y * kWidth + x] |= 1 << kCellGroup[k];
  }
  std::vector<std::uint8_t> map(kWidth * kHeight, 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const std::uint8_t own = cover[y * kWidth + x];
      // Clearing the lowest bit leaves something only if more than one was set: 5 & 4 is 4, but 4
      // & 3 is 0. Uncovered and shared pixels both stay gap.
      if (own == 0 || (own & (own - 1)) != 0)
        continue;
      bool clean = true;
      for (int dy = -radius; dy <= radius && clean; ++dy)
        for (int dx = -radius; dx <= radius && clean; ++dx) {
          const int qx = x + dx, qy = y + dy;
          // A neighbour outside the picture counts as unclean, so with a radius of at least 1 no
          // border pixel gets a group. The edge test in DrawDiagram relies on this.
          clean = qx >= 0 && qy >= 0 && qx < kWidth && qy < kHeight && cover[qy * kWidth + qx] == own;
        }
      // The bit position is the group number; adding 1 keeps 0 free for gaps, so kText1, bit 5, is
      // stored as 6.
      if (clean)
        map[y * kWidth + x] = static_cast<std::uint8_t>(std::countr_zero(own) + 1);
    }
  return map;
}

QRect Span(int first, int last) {
  return CellRect(first).united(CellRect(last));
}

// The label may cover just part of a group. Text Area 1 owns cells 2, 3 and 10: its label spans 2
// and 3, and its check mark goes in 10.
struct GroupArt {
  QString label;
  QRect labelCells;
  int checkCell; // where the done look puts its check mark, clear of the label
  QRgb fill, border, text;
};

// Indexed by Group, so the rows must stay in the order of the enum.
const std::array<GroupArt, kGroupCount>& GroupArts() {
  static const std::array<GroupArt, kGroupCount> arts = {{
      {"Header", Span(0, 7), 7, kSkyLight, kBlue, kNavy},
      {"Title 1", CellRect(1), 1, kCream, kGoldDark, kOchre},
      {"Title 2", CellRect(11), 11, kCream, kGoldDark, kOchre},
      {"Picture 1", Span(8, 9), 8, kMintPale, kGreen, kGreenDark},
      {"Picture 2", Span(4, 5), 4, kMintPale, kGreen, kGreenDark},
      {"Text Area 1", Span(2, 3), 10, kLilacPale, kPurple, kPurpleDark},
      {"Text Area 2", Span(12, 13), 6, kLilacPale, kPurple, kPurpleDark},
  }};
  return arts;
}

QImage DrawDiagramBase() {
  QImage image = Canvas(kWidth, kHeight, kSkyPale);
  QPainter p;
  BeginPainter(p, image);
  // A browser window holding the page.
  p.setPen(Qt::NoPen);
  // The same shape two pixels down and right, painted first as the window's shadow.
  p.setBrush(QColor(kSlateLight));
  p.drawRoundedRect(QRectF(64, 8, 200, 252), 6, 6);
  p.setBrush(QColor(kSlate));
  p.drawRoundedRect(QRectF(62, 6, 200, 252), 6, 6);
  for (int i = 0; i < 3; ++i) {
    p.setBrush(QColor(i == 0 ? kCoral : i == 1 ? kYellow : kGreenMid));
    p.drawEllipse(QPointF(72 + 9 * i, 14), 3, 3);
  }
  p.setBrush(QColor(kWhite));
  p.drawRoundedRect(QRectF(102, 10, 150, 8), 3, 3);
  p.fillRect(QRect(66, 21, 192, 233), QColor(kWhite));
  // The mascot beside the page, inviting a click.
  MascotPose pose;
  // Hands are given in picture coordinates, not relative to the mascot, and must move with it if
  // it is placed elsewhere.
  pose.leftHand = QPointF(268, 150);
  pose.rightHand = QPointF(314, 214);
  pose.lookX = -1;
  pose.bigSmile = true;
  DrawMascot(p, QPointF(296, 272), 112, pose);
  p.setPen(InkPen(1, kSlate));
  p.setBrush(QColor(kWhite));
  p.drawRoundedRect(QRectF(266.5, 98.5, 56, 34), 8, 8);
  p.setFont(ArtFont(11));
  p.setPen(QColor(kNavy));
  p.drawText(QRectF(266, 98, 57, 35), Qt::AlignCenter, "Click\na part!");
  p.end();
  return image;
}

QImage DrawAreaLayer(const QImage& base, Group g, bool done) {
  const GroupArt& a = GroupArts()[g];
  // The copy supplies size and format; the opaque fill below covers its whole content.
  QImage layer = base;
  QPainter p;
  BeginPainter(p, layer);
  p.fillRect(layer.rect(), QColor(done ? kPaper : a.fill));
  const QRgb ink = done ? kMidGrey : a.text;
  const QRect cells = a.labelCells;
  switch (g) {
  case kHeader:
    DrawTextLines(p, QRectF(84, 49, 155, 3), 1, done ? kPaleGrey : kSky);
    break;
  case kPicture1:
  case kPicture2:
    DrawPhoto(p, QRectF(cells.center().x() - 22, cells.top() + 10, 44, 30), done ? kPaleGrey : kSky, done);
    break;
  case kText1:
  case kText2: {
    // Lines of text run through the whole area, around the label.
    for (int k = 0; k < 14; ++k)
      if (kCellGroup[k] == g)
        DrawTextLines(p, QRectF(CellRect(k)).adjusted(8, 6, -8, -5), 5, done ? kPaleGrey : kLilac);
    break;
  }
  default:
    break;
  }
  QRectF labelBox = QRectF(cells).adjusted(4, 2, -4, -2);
  // The photo ends 40 below the top of the cells, so the label starts there.
  if (g == kPicture1 || g == kPicture2)
    labelBox.setTop(cells.top() + 40);
  // Done in both looks, so the title does not shift when the check mark appears.
  if (g == kTitle1 || g == kTitle2)
    labelBox.setRight(labelBox.right() - 16);
  // A plate in the area's own fill clears the text lines behind the label.
  if (g == kText1 || g == kText2) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(done ? kPaper : a.fill));
    p.drawRoundedRect(QRectF(cells.center().x() - 38, cells.center().y() - 10, 76, 20), 6, 6);
  }
  DrawFittedText(p, labelBox, a.label, ink, g == kHeader ? 20 : 14);
  if (done) {
    const QRect cell = CellRect(a.checkCell);
    // The text groups have a whole cell free of the label, so their mark is larger and centred.
    // The others put it at the top right: for the header, cell 7 gives x = 250 - 20 - 4 = 226 and
    // y = 31.
    const bool centred = g == kText1 || g == kText2;
    const qreal size = centred ? 24 : 20;
    const qreal x = centred ? cell.center().x() - size / 2 : cell.right() - size - 4;
    const qreal y = centred ? cell.center().y() - size / 2 : cell.top() + 5;
    DrawCheck(p, QRectF(x, y, size, size), kGreenMid);
  }
  p.end();
  return layer;
}

QImage DrawDiagram(bool done) {
  // With radius 1 the shared line and one pixel on either side stay gap: between cells 0 and 1
  // these are rows 56 to 58. Gap pixels keep the base picture, so they are the same in both looks.
  const std::vector<std::uint8_t> map = AreaMap(1);
  const QImage base = DrawDiagramBase();
  QImage out = base;
  for (int g = 0; g < kGroupCount; ++g) {
    const QImage layer = DrawAreaLayer(base, static_cast<Group>(g), done);
    const QRgb border = done ? kMidGrey : GroupArts()[g].border;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        if (map[y * kWidth + x] != g + 1)
          continue;
        // A pixel is on the edge when one of its four direct neighbours has another number. The
        // reads need no bounds check, as the map holds 0 along the picture's border.
        const bool edge = map[y * kWidth + x - 1] != g + 1 || map[y * kWidth + x + 1] != g + 1 ||
                          map[(y - 1) * kWidth + x] != g + 1 || map[(y + 1) * kWidth + x] != g + 1;
        out.setPixel(x, y, edge ? (0xff000000 | border) : layer.pixel(x, y));
      }
  }
  return out;
}

// The small diagram of an element page: the same page in miniature with the
// edited element lit up.
QImage DrawSmallDiagram(Group marked) {
  constexpr int w = 101, h = 125;
  // Radius 3 makes gaps 7 pixels wide, which still leaves about 3 after the reduction by more than
  // two.
  const std::vector<std::uint8_t> map = AreaMap(3);
  QImage image = Canvas(w, h, kSkyPale);
  QPainter p;
  BeginPainter(p, image);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kLightGrey));
  p.drawRect(QRectF(8, 6, 86, 114));
  p.setPen(InkPen(1, kSlate));
  p.setBrush(QColor(kWhite));
  p.drawRect(QRectF(5.5, 3.5, 86, 114));
  // The painter is closed before setPixel writes to the image directly, and opened again for the
  // details.
  p.end();
  // Miniature of the grid region (66..258 x 20..250) inside the sheet.
  const QRectF src(66, 20, 192, 230), dst(9, 7, 81, 109);
  std::vector<std::uint8_t> mini(w * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!dst.contains(QPointF(x + 0.5, y + 0.5)))
        continue;
      // Samples at pixel centres: x = 9 gives 66 + 0.5 * 192 / 81 = 67.2, so column 67.
      const int sx = static_cast<int>(src.left() + (x + 0.5 - dst.left()) * src.width() / dst.width());
      const int sy = static_cast<int>(src.top() + (y + 0.5 - dst.top()) * src.height() / dst.height());
      mini[y * w + x] = map[sy * kWidth + sx];
    }
  // Skips the outer pixels so that the neighbour reads stay inside; dst lies further in, so
  // nothing is lost.
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) {
      const int v = mini[y * w + x];
      if (v == 0)
        continue;
      const bool lit = v - 1 == marked;
      const bool edge = mini[y * w + x - 1] != v || mini[y * w + x + 1] != v || mini[(y - 1) * w + x] != v ||
                        mini[(y + 1) * w + x] != v;
      const QRgb c = lit ? (edge ? kOrangeDark : kYellow) : (edge ? kMidGrey : kPaleGrey);
      image.setPixel(x, y, 0xff000000 | c);
    }
  // Lines and pictures inside the lit element, so it reads as that element.
  BeginPainter(p, image);
  QRectF box;
  // Finds the bounds of the lit pixels. Uniting with the empty starting box gives the first
  // pixel's box.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (mini[y * w + x] == marked + 1)
        box = box.united(QRectF(x, y, 1, 1));
  const QPointF c = box.center();
  if (marked == kPicture1 || marked == kPicture2)
    DrawPhoto(p, QRectF(c.x() - 11, c.y() - 9, 22, 18), kSky);
  else if (marked == kText1 || marked == kText2) {
    // A text group lies in both columns, so its bounds would take in other groups. Its cells are
    // mapped one by one instead, with the inverse of the sampling above.
    for (int k = 0; k < 14; ++k) {
      if (kCellGroup[k] != marked)
        continue;
      const QRectF cell = CellRect(k);
      const QRectF m(dst.left() + (cell.left() - src.left()) * dst.width() / src.width(),
                     dst.top() + (cell.top() - src.top()) * dst.height() / src.height(),
                     cell.width() * dst.width() / src.width(), cell.height() * dst.height() / src.height());
      DrawTextLines(p, m.adjusted(4, 4, -4, -3), 3, kOrange);
    }
  } else
    DrawTextLines(p, QRectF(box.left() + 5, c.y() - 1, box.width() - 10, 3), 1, kOrangeDark);
  p.end();
  return image;
}

} // namespace

std::vector<Artwork> DiagramArtworks() {
  return {
      {"IDB_BITMAP16", [] { return DrawDiagram(false); }},
      {"IDB_BITMAP17", [] { return DrawDiagram(true); }},
      {"IDB_BITMAP23", [] { return DrawSmallDiagram(kHeader); }},
      {"IDB_BITMAP25", [] { return DrawSmallDiagram(kTitle1); }},
      {"IDB_BITMAP26", [] { return DrawSmallDiagram(kTitle2); }},
      {"IDB_BITMAP13", [] { return DrawSmallDiagram(kText1); }},
      {"IDB_BITMAP14", [] { return DrawSmallDiagram(kText2); }},
      {"IDB_BITMAP28", [] { return DrawSmallDiagram(kPicture1); }},
      {"IDB_BITMAP29", [] { return DrawSmallDiagram(kPicture2); }},
  };
}

} // namespace art
