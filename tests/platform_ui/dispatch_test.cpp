#include "platform/core/file.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/dialog.h"
#include "platform/ui/property_page.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/platform_ui/ui_test_support.h"

#include <QPainter>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <new>

#include <vector>

namespace {

struct Click {
  char kind; // 'd' press, 'u' release
  unsigned flags;
  POINT point;
};

// A page that records its mouse messages.
class MousePage : public CPropertyPage {
public:
  MousePage() : CPropertyPage(102) {
    MapLButtonDown([this](unsigned flags, POINT p) { clicks.push_back({'d', flags, p}); });
    MapLButtonUp([this](unsigned flags, POINT p) { clicks.push_back({'u', flags, p}); });
  }
  std::vector<Click> clicks;
};

// Picture controls do not take the mouse: a click on one reaches the page,
// in the page's client coordinates.
TEST(MouseDispatch, ClickOnAPictureReachesThePageInClientCoordinates) {
  MousePage page;
  ASSERT_TRUE(page.EnsureCreated());
  page.SetDlgItemBitmap(1002, PixmapFromBmp(MakeBmp(90, 81)));
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  RECT picture = page.GetDlgItemClientRect(1002);
  QPoint inside(picture.left + 10, picture.top + 5);

  QTest::mousePress(page.windowHandle(), Qt::LeftButton, Qt::ShiftModifier, inside);
  QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, Qt::ShiftModifier, inside);

  ASSERT_EQ(page.clicks.size(), 2u);
  EXPECT_EQ(page.clicks[0].kind, 'd');
  EXPECT_EQ(page.clicks[0].flags, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(page.clicks[1].kind, 'u');
  EXPECT_EQ(page.clicks[1].flags, unsigned(MK_SHIFT));
  EXPECT_EQ(page.clicks[1].point.x, inside.x());
  EXPECT_EQ(page.clicks[1].point.y, inside.y());
  EXPECT_TRUE(picture.Contains(page.clicks[1].point));
}

// The mouse is not captured: a release away from the window does not reach
// the page, so a picture pressed there keeps its pressed look.
TEST(MouseDispatch, ReleaseAwayFromTheWindowIsNotThePages) {
  MousePage page;
  ASSERT_TRUE(page.EnsureCreated());
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  QTest::mousePress(page.windowHandle(), Qt::LeftButton, {}, QPoint(300, 150));
  QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, {}, QPoint(900, 150));
  ASSERT_EQ(page.clicks.size(), 1u);
  EXPECT_EQ(page.clicks[0].kind, 'd');
}

TEST(MouseDispatch, ClickOnAButtonIsTheButtonsNotThePages) {
  MousePage page;
  int closes = 0;
  page.MapCommand(2016, [&] { ++closes; });
  ASSERT_TRUE(page.EnsureCreated());
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  QPoint onClose = page.GetDlgItem(2016)->geometry().center();
  QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, onClose);
  EXPECT_TRUE(page.clicks.empty());
  EXPECT_EQ(closes, 1);
}

TEST(CommandDispatch, EachCommandReachesItsOwnHandler) {
  CPropertyPage page(106);
  std::vector<int> seen;
  for (int id : {2000, 2001, 2002, 2003, 2016})
    page.MapCommand(id, [&seen, id] { seen.push_back(id); });
  ASSERT_TRUE(page.EnsureCreated());
  page.ClickDlgItem(2001);
  page.ClickDlgItem(2003);
  page.EnableDlgItem(2000, false);
  page.ClickDlgItem(2000);
  EXPECT_EQ(seen, (std::vector<int>{2001, 2003}));
  EXPECT_FALSE(page.SendCommand(4242));
}

TEST(CommandDispatch, EditChangeNotifiesItsHandler) {
  CDialog dialog(253);
  int changes = 0;
  dialog.MapNotify(1009, EN_CHANGE, [&] { ++changes; });
  CDialog::SetModalHook([&](CDialog& d) {
    QTest::keyClicks(d.GetDlgItem(1009), "ab");
    d.EndDialog(2);
  });
  dialog.DoModal();
  CDialog::SetModalHook({});
  EXPECT_EQ(changes, 2);
}

// A file exception ends the handler that raised it, with one message that
// names the file as the file system spells it; the user action it belonged
// to goes no further.
TEST(CommandDispatch, FileExceptionIsReportedOnceAndEndsTheHandler) {
  MessageRecorder recorder;
  CPropertyPage page(106);
  bool afterThrow = false;
  page.MapCommand(2003, [&] {
    throw CFileException(CFileException::fileNotFound, "/tmp/\xC5\x81\xC3\xB3\x64\xC5\xBA/Space Trip.fvw");
    afterThrow = true;
  });
  ASSERT_TRUE(page.EnsureCreated());
  page.ClickDlgItem(2003);
  EXPECT_FALSE(afterThrow);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0],
            CFileException::Describe(CFileException::fileNotFound,
                                     "/tmp/\xC5\x81\xC3\xB3\x64\xC5\xBA/Space Trip.fvw"));
  EXPECT_NE(recorder.messages[0].find("/tmp/\xC5\x81\xC3\xB3\x64\xC5\xBA/Space Trip.fvw"), std::string::npos);
}

// Running out of memory ends the handler with a message; the program and
// what the page holds stay, and the next action works.
TEST(CommandDispatch, RunningOutOfMemoryIsReportedAndEndsOnlyTheHandler) {
  MessageRecorder recorder;
  CPropertyPage page(106);
  int clicks = 0;
  page.MapCommand(2003, [&] {
    if (++clicks == 1)
      throw std::bad_alloc();
  });
  ASSERT_TRUE(page.EnsureCreated());
  page.ClickDlgItem(2003);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0], LoadResString(IDS_OUT_OF_MEMORY));
  page.ClickDlgItem(2003);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(recorder.messages.size(), 1u);
}

// Inside a modal dialog the dialog's own handler is the one that ends; the
// handler that opened the dialog goes on once it is closed.
TEST(CommandDispatch, FileExceptionInANestedDialogEndsOnlyItsOwnHandler) {
  MessageRecorder recorder;
  CPropertyPage page(106);
  bool outerFinished = false;
  page.MapCommand(2002, [&] {
    CDialog advice(216);
    advice.MapCommand(2017, [] { throw CFileException(CFileException::accessDenied, "/tmp/advice.rtf"); });
    CDialog::SetModalHook([](CDialog& d) {
      d.ClickDlgItem(2017);
      d.ClickDlgItem(1);
    });
    EXPECT_EQ(advice.DoModal(), 1);
    CDialog::SetModalHook({});
    outerFinished = true;
  });
  ASSERT_TRUE(page.EnsureCreated());
  page.ClickDlgItem(2002);
  EXPECT_TRUE(outerFinished);
  EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST(PageLifecycle, InitDialogRunsOnceBeforeTheFirstShowing) {
  struct Page : CPropertyPage {
    Page() : CPropertyPage(229) {}
    BOOL OnInitDialog() override {
      ++inits;
      controlsExisted = GetDlgItem(2000) != nullptr;
      return CPropertyPage::OnInitDialog();
    }
    int inits = 0;
    bool controlsExisted = false;
  } page;
  EXPECT_TRUE(page.EnsureCreated());
  EXPECT_TRUE(page.EnsureCreated());
  EXPECT_EQ(page.inits, 1);
  EXPECT_TRUE(page.controlsExisted);
}

} // namespace

namespace {

// The paint handler draws on the page after its default painting, under
// its controls.
TEST(PaintDispatch, HandlerDrawsOnThePage) {
  CPropertyPage page(215);
  int paints = 0;
  page.MapPaint([&] {
    ++paints;
    ASSERT_NE(page.GetPaintPainter(), nullptr);
    RECT frame = page.GetDlgItemClientRect(1013);
    page.GetPaintPainter()->fillRect(frame.left + 10, frame.top + 10, 20, 20, Qt::red);
  });
  ASSERT_TRUE(page.EnsureCreated());
  QImage shot = page.grab().toImage();
  EXPECT_GE(paints, 1);
  RECT frame = page.GetDlgItemClientRect(1013);
  EXPECT_EQ(shot.pixelColor(frame.left + 15, frame.top + 15), QColor(Qt::red));
  EXPECT_EQ(page.GetPaintPainter(), nullptr);
}

} // namespace
