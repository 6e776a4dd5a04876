/*
 * Checks the wizard sheet in two stages: how it builds its palette from the WebData picture, and
 * how the shown sheet looks and answers commands. The palette tests call EnsurePalette or
 * OnPaletteChanged on a sheet directly, and ExpectWizardPalette holds the mapping rule they share.
 * The later tests use WizardSheet, which initialises and shows a fresh sheet first. The WebData
 * folder and g_project are global to the test program, so a test that changes them puts them back
 * before it ends.
 */
#include "wizard/tovel_main.h"

#include "platform/core/file.h"
#include "platform/ui/dialog_units.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/sheet_fixture.h"

#include <QMenu>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// Points the WebData list at a test folder for the life of the object.
class TestWebData {
public:
  // As a member, dir is built before this body runs, so its path is ready to copy. The folder must
  // be set before the list is read, because the list entries are looked up for the new folder.
  TestWebData() {
    std::strcpy(g_webDataFolder, dir.Path().c_str());
    ReadWebDataList("/viewer /palette.bmp");
  }
  // This body runs before dir is destroyed, so the global list is back on the built folder by the
  // time the temporary one goes.
  ~TestWebData() { InitWebDataFor(FOLIVO_BUILD_DIR "/folivo"); }
  TempDir dir;
};

// Gives neighbouring entries different colours, so that an entry copied from the wrong index shows
// up. Entry 12 is (12, 243, 6), for example.
CPalette GradientPalette(int count) {
  CPalette palette;
  for (int i = 0; i < count; ++i) {
    auto v = static_cast<std::uint8_t>(i);
    palette.Entries().push_back({v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v / 2), 0});
  }
  return palette;
}

// States the mapping rule: 256 entries, with 10 to 63 taken from the picture at the same index and
// the rest from the standard system palette. A picture with 16 entries supplies just 10 to 15, so
// 16 to 63 fall back to the system colours.
void ExpectWizardPalette(const CPalette& made, const CPalette& picture) {
  ASSERT_EQ(made.GetEntryCount(), 256);
  const std::vector<PALETTEENTRY>& system = StandardSystemPalette();
  for (int i = 0; i < 256; ++i) {
    auto at = static_cast<std::size_t>(i);
    const PALETTEENTRY& e = made.Entries()[at];
    bool fromPicture = i >= 10 && i <= 63 && i < picture.GetEntryCount();
    const PALETTEENTRY& want = fromPicture ? picture.Entries()[at] : system[at];
    EXPECT_EQ(e.peRed, want.peRed) << i;
    EXPECT_EQ(e.peGreen, want.peGreen) << i;
    EXPECT_EQ(e.peBlue, want.peBlue) << i;
    // Entries from the picture carry PC_NOCOLLAPSE, which asks for a slot of their own instead of
    // a match with an existing system colour. Fallback entries carry no flag.
    EXPECT_EQ(e.peFlags, fromPicture ? PC_NOCOLLAPSE : 0) << i;
  }
}

TEST(WizardPalette, TakesColoursTenToSixtyThreeFromThePicture) {
  // 256 covers the whole range, while 16 ends inside it and exercises the fallback.
  for (int count : {256, 16}) {
    CPalette picture = GradientPalette(count);
    std::unique_ptr<CPalette> made = MakeWizardPalette(picture);
    ASSERT_NE(made, nullptr);
    ExpectWizardPalette(*made, picture);
  }
}

TEST(WizardPalette, ComesFromTheWebDataPalettePicture) {
  SheetFixture fixture;
  fixture.Sheet().EnsurePalette();
  ASSERT_NE(fixture.Sheet().m_palette, nullptr);
  EXPECT_EQ(fixture.Sheet().m_paletteLoaded, 1);
  // The picture is loaded a second time, independently of the sheet, to give the expected colours.
  SECDib picture;
  ASSERT_TRUE(picture.LoadFromFile(FOLIVO_BUILD_DIR "/WebData/palette.bmp"));
  ASSERT_NE(picture.m_palette, nullptr);
  ExpectWizardPalette(*fixture.Sheet().m_palette, *picture.m_palette);
}

TEST(WizardPalette, IsRetriedUntilThePictureGivesOne) {
  TestWebData data;
  SheetFixture fixture;
  CTovelMain& sheet = fixture.Sheet();

  // A file that can't be read as a picture leaves m_paletteLoaded at 0.
  data.dir.Write("palette.bmp", "not a picture");
  sheet.EnsurePalette();
  EXPECT_EQ(sheet.m_palette, nullptr);
  EXPECT_EQ(sheet.m_paletteLoaded, 0);

  // A true-colour picture has no colour table to take.
  QImage colour(4, 4, QImage::Format_RGB888);
  colour.fill(Qt::red);
  ASSERT_TRUE(colour.save(QString::fromStdString(data.dir / "palette.bmp"), "BMP"));
  sheet.EnsurePalette();
  EXPECT_EQ(sheet.m_palette, nullptr);
  // The flag records that the picture loaded, not that it gave a palette. The next step shows that
  // a flag of 1 with no palette still leads to another try.
  EXPECT_EQ(sheet.m_paletteLoaded, 1);

  std::vector<std::uint8_t> bmp = MakeBmp(4, 4);
  data.dir.Write("palette.bmp", std::string(bmp.begin(), bmp.end()));
  sheet.EnsurePalette();
  ASSERT_NE(sheet.m_palette, nullptr);
  CPalette* made = sheet.m_palette.get();
  // Once a palette exists, a further call keeps it. The pointers are compared because a rebuilt
  // palette could hold equal colours.
  sheet.EnsurePalette();
  EXPECT_EQ(sheet.m_palette.get(), made);
}

TEST(WizardPalette, MissingPictureThrowsTheFileException) {
  // Nothing is written to the folder, so palette.bmp is absent. This differs from an unreadable
  // file, which raises no exception in the test above.
  TestWebData data;
  SheetFixture fixture;
  EXPECT_THROW(fixture.Sheet().EnsurePalette(), CFileException);
  EXPECT_EQ(fixture.Sheet().m_palette, nullptr);
}

TEST(WizardPalette, ChangesFromOtherWindowsAreAnsweredOwnOnesAreNot) {
  SheetFixture fixture;
  CTovelMain& sheet = fixture.Sheet();
  CPropertyPage& page = fixture.Activate<CPropertyPage>(PAGE_BUILDER);
  // Starts without a palette, so that a non-null pointer further down can only come from answering
  // the message.
  sheet.m_palette.reset();
  // The sheet and a page inside it both count as its own windows. Answering their changes would
  // make the sheet react to itself.
  sheet.OnPaletteChanged(&sheet);
  sheet.OnPaletteChanged(&page);
  EXPECT_EQ(sheet.m_palette, nullptr);
  QWidget other;
  sheet.OnPaletteChanged(&other);
  EXPECT_NE(sheet.m_palette, nullptr);
  // A true-colour display changes no entries, so nothing is repainted.
  EXPECT_EQ(sheet.OnQueryNewPalette(), FALSE);
}

class WizardSheet : public testing::Test {
protected:
  void SetUp() override {
    // Initialisation comes before show, so each test sees the sheet with its buttons, size and
    // position already settled.
    fixture.Sheet().OnInitDialog();
    fixture.Sheet().show();
  }
  SheetFixture fixture;
};

TEST_F(WizardSheet, HidesTheStandardButtonsAndCutsOffTheirBand) {
  CTovelMain& sheet = fixture.Sheet();
  for (int id : std::initializer_list<int>{ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, ID_HELP, IDCANCEL, IDHELP}) {
    // A sheet need not own a control for every one of these ids. An absent one passes, since there
    // is nothing to hide.
    if (QWidget* button = sheet.GetDlgItem(id)) {
      EXPECT_TRUE(button->isHidden()) << id;
    }
  }
  // The pages keep the sheet's margin on every side, below them too.
  const QPoint margin(DialogUnitsToPixelsX(kWizardMarginDu), DialogUnitsToPixelsY(kWizardMarginDu));
  // The page measures 380 by 250 dialog units, and the margin is added twice in each direction.
  // Any height left over for the button band would break the equality.
  EXPECT_EQ(sheet.size(),
            QSize(DialogUnitsToPixelsX(380) + 2 * margin.x(), DialogUnitsToPixelsY(250) + 2 * margin.y()));
  EXPECT_EQ(sheet.GetActivePage()->mapTo(&sheet, QPoint(0, 0)), margin);
  EXPECT_EQ(fixture.ActiveIndex(), PAGE_WELCOME);
  QRect screen = sheet.screen()->availableGeometry();
  EXPECT_EQ(sheet.pos(), screen.center() - sheet.rect().center());
}

TEST_F(WizardSheet, HasIconMinimiseBoxAndHelpItem) {
  CTovelMain& sheet = fixture.Sheet();
  // The icon follows the first paint.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
  sheet.repaint();
  // Runs the event loop for up to 100 rounds of 10 ms, about a second, and stops as soon as the
  // icon is there.
  for (int i = 0; i < 100 && sheet.windowIcon().isNull(); ++i)
    QTest::qWait(10);
  EXPECT_FALSE(sheet.windowIcon().isNull());
  EXPECT_FALSE(sheet.OnQueryDragIcon().isNull());
  EXPECT_TRUE(sheet.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(sheet.windowFlags() & Qt::WindowSystemMenuHint);
  QList<QAction*> actions = sheet.GetSystemMenu()->actions();
  ASSERT_GE(actions.size(), 2);
  EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
  EXPECT_EQ(actions.back()->text(), "Folivo Help");
  EXPECT_EQ(actions.back()->data().toUInt(), CTovelMain::kHelpCommand);
  EXPECT_NE(sheet.m_palette, nullptr);
}

// Puts the focus on Back, leaves the page and returns. Pages with a usable Next button get the
// focus there, and the name page takes it itself.
TEST_F(WizardSheet, AFocusThatWouldRestOnBackStartsForward) {
  CTovelMain& sheet = fixture.Sheet();
  struct Case {
    int page;
    int focus; // 0: the page itself
  };
  for (const Case c :
       {Case{PAGE_BUILDER, IDC_NEXT}, Case{PAGE_BEFORE_START, IDC_NEXT}, Case{PAGE_NAME_PROJECT, 0}}) {
    sheet.SetActivePage(c.page);
    CPropertyPage& page = *sheet.GetPage(c.page);
    page.GotoDlgCtrl(page.GetDlgItem(IDC_BACK));
    sheet.SetActivePage(PAGE_WELCOME);
    sheet.SetActivePage(c.page);
    EXPECT_EQ(sheet.focusWidget(), c.focus ? page.GetDlgItem(c.focus) : &page) << c.page;
  }
}

TEST_F(WizardSheet, MaximiseIsIgnoredMinimiseWorksAsUsual) {
  CTovelMain& sheet = fixture.Sheet();
  sheet.OnSysCommand(SC_MAXIMIZE, 0);
  EXPECT_FALSE(sheet.isMaximized());
  EXPECT_TRUE(sheet.isVisible());
  sheet.OnSysCommand(SC_MINIMIZE, 0);
  EXPECT_TRUE(sheet.isMinimized());
  sheet.OnSysCommand(SC_RESTORE, 0);
  EXPECT_FALSE(sheet.isMinimized());
}

// One way of closing the sheet, the answer given to the question it raises, and whether the wizard
// should end.
struct CloseCase {
  const char* what;
  std::function<void(CTovelMain&)> close;
  ModalAnswers::Answer answer;
  bool ends;
};

TEST_F(WizardSheet, CloseAsksTheExitQuestionAndEndsWithoutSavingOnYes) {
  // The Yes case must stay last: it ends the sheet that the cases before it still need open.
  const CloseCase cases[] = {
      {"system menu Close, No", [](CTovelMain& s) { s.OnSysCommand(SC_CLOSE, 0); }, ModalAnswers::Click(2),
       false},
      {"close box, Esc", [](CTovelMain& s) { s.close(); },
       [](CDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
      {"system menu Close, Yes", [](CTovelMain& s) { s.OnSysCommand(SC_CLOSE, 0); }, ModalAnswers::Click(1),
       true},
  };
  TempDir dir;
  g_project->Reset();
  g_project->m_folder = dir.Path();
  // Gives the project a folder and a file name, so that a save on exit would have somewhere to go.
  // The folder being empty at the end then proves that none took place.
  g_project->m_path = dir / "trip.fvw";
  for (const CloseCase& c : cases) {
    fixture.Activate<CPropertyPage>(PAGE_BUILDER);
    ModalAnswers answers({c.answer});
    c.close(fixture.Sheet());
    // Exactly one question per attempt: a second dialog would lengthen the list.
    EXPECT_EQ(answers.shown, std::vector<int>{IDD_EXIT_CONFIRM}) << c.what;
    EXPECT_EQ(fixture.Sheet().isVisible(), !c.ends) << c.what;
    EXPECT_EQ(fixture.ActiveIndex(), PAGE_BUILDER) << c.what;
    if (c.ends) {
      EXPECT_EQ(fixture.Sheet().result(), 0);
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  g_project->Reset();
}

} // namespace
