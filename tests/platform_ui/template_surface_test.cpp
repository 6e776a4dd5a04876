#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/property_page.h"
#include "platform/ui/static_bitmap.h"
#include "platform/ui/text_codec.h"
#include "tests/platform_ui/ui_test_support.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
  int templateId;
  int controlId;
  QRect pixels; // x, y, width, height
};

class TemplateLayout : public testing::TestWithParam<LayoutCase> {};

// Dialog units become pixels with the fixed base units (x * 6 / 4 and
// y * 13 / 8, rounded), so each control sits where the template says; its
// edges are rounded, so one that ends at the template's edge stays inside.
TEST_P(TemplateLayout, ControlSitsAtItsPixelRectangle) {
  const LayoutCase& c = GetParam();
  CPropertyPage page(c.templateId);
  ASSERT_TRUE(page.EnsureCreated());
  QWidget* control = page.GetDlgItem(c.controlId);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->geometry(), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateLayout,
    testing::Values(LayoutCase{106, 1200, {0, 0, 443, 67}},      // banner
                    LayoutCase{106, 1202, {225, 73, 327, 283}},  // diagram, 218 x 174 units
                    LayoutCase{106, 2000, {405, 382, 75, 23}},   // Next at (270, 235, 50, 14)
                    LayoutCase{106, 1107, {0, 81, 195, 33}},     // text at (0, 50, 130, 20)
                    LayoutCase{213, 1021, {263, 98, 300, 22}},   // headline field (175, 60, 200, 14)
                    LayoutCase{107, 1018, {248, 73, 322, 244}},  // text box (165, 45, 215, 150), to 570
                    LayoutCase{239, 1, {188, 81, 75, 23}},       // Yes at (125, 50)
                    LayoutCase{239, 2, {278, 81, 75, 23}},       // No at (185, 50)
                    LayoutCase{253, 1009, {143, 16, 210, 23}})); // name box (95, 10, 140, 14)

TEST(TemplateSurface, PageTakesTheTemplateSizeInPixels) {
  CPropertyPage page(106);
  ASSERT_TRUE(page.EnsureCreated());
  EXPECT_EQ(page.size(), QSize(570, 406));
}

TEST(TemplateSurface, UnknownTemplateMakesNoControls) {
  CPropertyPage page(9999);
  EXPECT_FALSE(page.EnsureCreated());
  EXPECT_EQ(page.GetDlgItem(1200), nullptr);
}

// A static bitmap control takes the bitmap's own pixel size; a sunken one
// keeps its edge around it, and its client area is exactly the bitmap.
TEST(StaticBitmap, ShowsABitmapResourceAtItsOwnPixelSize) {
  CPropertyPage page(106);
  ASSERT_TRUE(page.EnsureCreated());
  QPixmap banner = PixmapFromBmp(MakeBmp(440, 66));
  QPixmap diagram = PixmapFromBmp(MakeBmp(325, 281));
  ASSERT_FALSE(banner.isNull());
  page.SetDlgItemBitmap(1200, banner);
  page.SetDlgItemBitmap(1202, diagram);

  EXPECT_EQ(page.GetDlgItem(1200)->geometry(), QRect(0, 0, 440, 66));
  RECT client = page.GetDlgItemClientRect(1202);
  EXPECT_EQ(client.left, 226);
  EXPECT_EQ(client.top, 74);
  EXPECT_EQ(client.Width(), 325);
  EXPECT_EQ(client.Height(), 281);

  QImage shown = page.GetDlgItem(1202)->grab().toImage();
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(0, 0, 128)) << "top row of the bitmap inside the edge";
  EXPECT_EQ(shown.pixelColor(1, 2), QColor(192, 192, 192));
}

TEST(StaticBitmap, NullBitmapKeepsTheTemplateSize) {
  CPropertyPage page(102);
  ASSERT_TRUE(page.EnsureCreated());
  QRect before = page.GetDlgItem(1002)->geometry();
  page.SetDlgItemBitmap(1002, LoadResourcePixmap("NoSuchBitmap"));
  EXPECT_EQ(page.GetDlgItem(1002)->geometry(), before);
}

struct TextCase {
  int templateId;
  int controlId;
};

class ControlText : public testing::TestWithParam<TextCase> {};

// Window texts cross into Qt and back through Windows-1252, line breaks as
// CR LF on the program's side.
TEST_P(ControlText, RoundTripsWindows1252) {
  const TextCase& c = GetParam();
  CPropertyPage page(c.templateId);
  ASSERT_TRUE(page.EnsureCreated());
  const std::string text = "\xA9 2026 caf\xE9 \x80";
  page.SetDlgItemText(c.controlId, text);
  EXPECT_EQ(page.GetDlgItemText(c.controlId), text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlText,
                         testing::Values(TextCase{106, 1107},   // static text
                                         TextCase{106, 2000},   // push button
                                         TextCase{253, 1009},   // edit box
                                         TextCase{214, 1018},   // rich edit
                                         TextCase{104, 1003})); // radio button

TEST(ControlText, MultiLineTextKeepsCrLf) {
  CPropertyPage page(107);
  ASSERT_TRUE(page.EnsureCreated());
  page.SetDlgItemText(1018, "one\r\ntwo\r\n");
  EXPECT_EQ(qobject_cast<QTextEdit*>(page.GetDlgItem(1018))->toPlainText(), QStringLiteral("one\ntwo\n"));
  EXPECT_EQ(page.GetDlgItemText(1018), "one\r\ntwo\r\n");
}

TEST(ControlState, ShowHideEnableAndCheckById) {
  CPropertyPage page(104);
  ASSERT_TRUE(page.EnsureCreated());
  page.ShowDlgItem(1108, false);
  page.EnableDlgItem(2000, false);
  EXPECT_TRUE(page.GetDlgItem(1108)->isHidden());
  EXPECT_FALSE(page.GetDlgItem(2000)->isEnabled());

  // The three radio buttons form one group: checking one clears the others,
  // and the checked one can be cleared alone.
  page.CheckDlgButton(1004, true);
  page.CheckDlgButton(1005, true);
  EXPECT_FALSE(page.IsDlgButtonChecked(1004));
  EXPECT_TRUE(page.IsDlgButtonChecked(1005));
  page.CheckDlgButton(1005, false);
  EXPECT_FALSE(page.IsDlgButtonChecked(1005));

  // Unknown ids are ignored.
  page.ShowDlgItem(4242, false);
  EXPECT_EQ(page.GetDlgItemText(4242), "");
}

TEST(ControlState, BoldFontReachesOnlyTheChosenControls) {
  CPropertyPage page(102);
  ASSERT_TRUE(page.EnsureCreated());
  QFont bold = page.GetDlgItemFont(1101);
  EXPECT_EQ(bold.pixelSize(), 10);
  bold.setWeight(QFont::Bold);
  page.SetDlgItemFont(1101, bold);
  EXPECT_TRUE(page.GetDlgItem(1101)->font().bold());
  EXPECT_FALSE(page.GetDlgItem(1102)->font().bold());
}

TEST(ControlState, SubclassedControlTakesThePlaceAndTabPosition) {
  CPropertyPage page(213);
  ASSERT_TRUE(page.EnsureCreated());
  page.SetDlgItemText(1018, "Anna");
  QRect where = page.GetDlgItem(1018)->geometry();
  QTextEdit field;
  ASSERT_TRUE(page.SubclassDlgItem(1018, &field));
  EXPECT_EQ(page.GetDlgItem(1018), &field);
  EXPECT_EQ(field.parentWidget(), &page);
  EXPECT_EQ(field.geometry(), where);
  EXPECT_EQ(page.GetDlgItemText(1018), "Anna");
  // Headline, then name, then date.
  QWidget* next = page.GetDlgItem(1021)->nextInFocusChain();
  while (next != &field && next != page.GetDlgItem(1020) && next != page.GetDlgItem(1021))
    next = next->nextInFocusChain();
  EXPECT_EQ(next, &field);
  EXPECT_FALSE(page.SubclassDlgItem(4242, &field));
  field.setParent(nullptr);
}

} // namespace

namespace {
TEST(BitmapAdapter, DeviceBitmapKeepsItsPixelsAndSize) {
  BitmapObject bitmap(3, 2);
  bitmap.At(0, 0) = 0x00FF0000;
  bitmap.At(2, 1) = 0x000000FF;
  QImage image = PixmapFromBitmap(&bitmap).toImage();
  ASSERT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(2, 1) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(image.pixel(1, 0) & 0xFFFFFF, 0u);
  EXPECT_TRUE(PixmapFromBitmap(nullptr).isNull());
}

TEST(BitmapAdapter, DeviceBitmapDrawsOpaque) {
  // Device pixels leave their top byte 0; drawn on a surface with an alpha
  // channel (as a window grab is) they must still cover it.
  BitmapObject bitmap(4, 4);
  for (std::uint32_t& pixel : bitmap.pixels)
    pixel = 0x002A56B8;
  QImage surface(4, 4, QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::transparent);
  QPainter painter(&surface);
  painter.drawPixmap(0, 0, PixmapFromBitmap(&bitmap));
  painter.end();
  EXPECT_EQ(surface.pixel(2, 2), 0xFF2A56B8u);
}

// A bitmap loaded again shares the image made before, made ahead or not;
// what is drawn on one pixmap reaches neither that image nor later ones,
// and a bitmap that differs in one pixel gets its own.
TEST(BitmapAdapter, PixelsMadeBeforeAreSharedNotChanged) {
  for (bool ahead : {false, true}) {
    BitmapObject bitmap(5, 3);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
      bitmap.pixels[i] = 0x00102030u + (ahead ? 0x1000u : 0u) + std::uint32_t(i);
    if (ahead)
      MakePixmapImageAhead(bitmap);
    QPixmap first = PixmapFromBitmap(&bitmap);
    BitmapObject again = bitmap;
    QPixmap second = PixmapFromBitmap(&again);
    EXPECT_EQ(second.toImage().constBits(), first.toImage().constBits()) << ahead;

    QPainter painter(&first);
    painter.fillRect(0, 0, 5, 3, Qt::red);
    painter.end();
    EXPECT_EQ(second.toImage().pixel(4, 2), 0xFF000000u | bitmap.pixels[14]) << ahead;
    EXPECT_EQ(PixmapFromBitmap(&again).toImage().pixel(0, 0), 0xFF000000u | bitmap.pixels[0]) << ahead;

    again.At(4, 2) = 0x00FFFFFF;
    QImage changed = PixmapFromBitmap(&again).toImage();
    EXPECT_EQ(changed.pixel(4, 2), 0xFFFFFFFFu) << ahead;
    EXPECT_EQ(second.toImage().pixel(4, 2), 0xFF000000u | bitmap.pixels[14]) << ahead;
  }
}
} // namespace
