/*
 * Checks the page on which one of three styles is chosen by clicking its picture. SetUp saves a
 * fresh project into a temporary folder, and Arrive writes a type and style into g_project and
 * activates the page. The tests then click at points taken from the picture controls and read the
 * result from g_project, the pictures shown and the bytes of the project file. g_project is shared
 * by the tests and the page, so it has to be set before the page is activated.
 */
#include "wizard/style_page.h"

#include "project/page_files.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/page_test_support.h"
#include "tests/wizard/sheet_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Control numbers indexed by style: style 0 is control 1011, style 1 is 1012 and style 2 is 1204.
constexpr int kPictures[] = {1011, 1012, 1204};
// Indexed by the project type, so the order has to follow the type values 0 to 2.
constexpr char kLetters[] = {'R', 'N', 'P'};

// Name of the picture of style s of type, selected or plain.
std::string PictureName(int type, int s, bool selected) {
  // Styles count from 0 but the names from 1: type 1, style 2, selected gives IDB_BITMAPN3X.
  return std::string("IDB_BITMAP") + kLetters[type] + char('1' + s) + (selected ? "X" : "");
}

// Members are destroyed in reverse order, so the sheet and its pages go while the temporary folder
// still exists.
class StylePage : public testing::Test {
protected:
  // This first save creates P.fvw, so a test can tell from the file's bytes whether a later step
  // saved again.
  void SetUp() override {
    ResetProject();
    g_project->Save(m_dir.Path(), "P");
  }
  // May be called again in the same test to show another type or style. The page returned belongs
  // to m_sheet.
  CStylePage& Arrive(int type, int style) {
    g_project->m_type = static_cast<std::int16_t>(type);
    g_project->m_style = static_cast<StyleIndex>(style);
    m_page = &m_sheet.Activate<CStylePage>(PAGE_STYLE);
    return *m_page;
  }
  // Each control shows the picture of its style, selected for the style.
  void ExpectPictures(int type, int style) {
    // All three controls are compared, so a picture left selected from an earlier style fails as
    // well as a wrong new one.
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(ShownImage(*m_page, kPictures[s]), ResourceImage(PictureName(type, s, s == style).c_str()))
          << "type " << type << ", control of style " << s;
  }
  std::string ProjectFile() const { return ReadBytes(m_dir / "P.fvw"); }

  TempDir m_dir;
  SheetFixture m_sheet;
  CStylePage* m_page = nullptr;
};

// Goes through all nine pairs of type and style on one sheet, so each arrival also has to replace
// the pictures of the one before.
TEST_F(StylePage, ShowsThePicturesOfTheTypeWithTheStyleSelected) {
  for (int type = 0; type < 3; ++type)
    for (int style = 0; style < 3; ++style) {
      Arrive(type, style);
      ExpectPictures(type, style);
    }
  EXPECT_EQ(ShownImage(*m_page, IDC_BANNER), ResourceImage("IDB_BITMAP18"));
}

// Leaves by Back and returns with another type. The style number stays 1, so the same control is
// selected but with the other type's pictures.
TEST_F(StylePage, AnotherTypeChosenMeanwhileShowsItsPicturesAtTheSameStyle) {
  Arrive(PROJECT_REPORT, 1);
  m_page->ClickDlgItem(IDC_BACK);
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_PROJECT_TYPE);
  Arrive(PROJECT_PERSONAL, 1);
  ExpectPictures(PROJECT_PERSONAL, 1);
}

// A picture's rectangle includes its left and top edges and excludes its right and bottom ones.
// The cases try both sides of that border, and a point outside the pictures must keep the style
// chosen before.
TEST_F(StylePage, AReleaseChoosesThePictureItIsOverAndNothingElse) {
  Arrive(PROJECT_NEWSLETTER, 0);
  struct HitCase {
    const char* where;
    int control;                   // the picture the point is taken from
    std::function<POINT(RECT)> at; // the point, from that picture's client rectangle
    int expected;                  // style chosen, or -1 for none
  };
  auto topLeft = [](RECT r) { return POINT{r.left, r.top}; };
  // The right and bottom values lie just outside the rectangle, so the last pixel inside is one
  // less in each direction.
  auto bottomRight = [](RECT r) { return POINT{r.right - 1, r.bottom - 1}; };
  const HitCase cases[] = {
      {"top-left corner", 1012, topLeft, 1},
      {"top-left corner", 1204, topLeft, 2},
      {"top-left corner", 1011, topLeft, 0},
      {"last pixel", 1204, bottomRight, 2},
      {"last pixel", 1011, bottomRight, 0},
      {"last pixel", 1012, bottomRight, 1},
      {"right edge line", 1011,
       [](RECT r) {
         return POINT{r.right, r.top + 10};
       },
       -1},
      {"bottom edge line", 1012,
       [](RECT r) {
         return POINT{r.left + 10, r.bottom};
       },
       -1},
      {"between the pictures", 1012,
       [](RECT r) {
         return POINT{r.left - 5, r.top + 10};
       },
       -1},
      {"on the text", 1011,
       [](RECT) {
         return POINT{20, 100};
       },
       -1},
  };
  for (const HitCase& c : cases) {
    const POINT p = c.at(m_page->GetDlgItemClientRect(c.control));
    // Read before the click, since a miss is expected to keep the style of the case before. The
    // right edge of 1011 is tried while style 1 is set, so it must stay 1 and not become 0.
    const int before = g_project->m_style;
    ClickAt(m_page, p);
    const int expected = c.expected < 0 ? before : c.expected;
    EXPECT_EQ(g_project->m_style, expected) << c.where << " of " << c.control;
    ExpectPictures(PROJECT_NEWSLETTER, expected);
  }
  // The file still holds type 0 and style 0 from SetUp, although g_project has changed since.
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(0, 0)) << "a click saves nothing";
}

// The release point decides, not the press: pressing on style 0 and releasing on style 2 chooses
// 2. A second drag that ends off the pictures leaves 2 in place.
TEST_F(StylePage, ADragEndingOnAPictureChoosesIt) {
  Arrive(PROJECT_REPORT, 0);
  const RECT from = m_page->GetDlgItemClientRect(1011), to = m_page->GetDlgItemClientRect(1204);
  QTest::mousePress(m_page, Qt::LeftButton, {}, QPoint(from.left + 5, from.top + 5));
  QTest::mouseRelease(m_page, Qt::LeftButton, {}, QPoint(to.left + 5, to.top + 5));
  EXPECT_EQ(g_project->m_style, 2);
  QTest::mousePress(m_page, Qt::LeftButton, {}, QPoint(to.left + 5, to.top + 5));
  QTest::mouseRelease(m_page, Qt::LeftButton, {}, QPoint(5, 150));
  EXPECT_EQ(g_project->m_style, 2);
}

TEST_F(StylePage, NextSavesCopiesTheStylesSupportFilesAndOpensWebPage1) {
  Arrive(PROJECT_NEWSLETTER, 0);
  // Starts at a page other than 0, so that the check for 0 below shows that Next set it.
  g_project->m_curPage = 2;
  ClickAt(m_page,
          {m_page->GetDlgItemClientRect(1204).left + 20, m_page->GetDlgItemClientRect(1204).top + 20});
  m_page->ClickDlgItem(IDC_NEXT);
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(1, 2));
  const SupportFileRange range = GetSupportFileRange(PROJECT_NEWSLETTER, 2);
  // The range includes both ends. An empty one would let the loop pass without comparing a file,
  // so the test stops here instead.
  ASSERT_LE(range.first, range.last);
  std::size_t copied = 0;
  for (int entry = range.first; entry <= range.last; ++entry) {
    const std::string source = GetWebDataPath(static_cast<std::int16_t>(entry));
    EXPECT_EQ(ReadBytes(m_dir / fs::path(source).filename().string()), ReadBytes(source)) << source;
    ++copied;
  }
  // The one extra file is P.fvw. Counting the whole folder also catches files copied that do not
  // belong to the style.
  EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir.Path()), {})), copied + 1);
  EXPECT_EQ(g_project->m_curPage, 0);
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_BUILDER);
}

TEST_F(StylePage, ANextThatCannotCopyStaysOnThePage) {
  Arrive(PROJECT_REPORT, 1);
  MessageRecorder messages;
  const RECT r = m_page->GetDlgItemClientRect(1011);
  ClickAt(m_page, {r.left + 1, r.top + 1});
  // The save works; the copy into a folder that is gone does not.
  g_project->m_folder = m_dir / "gone";
  m_page->ClickDlgItem(IDC_NEXT);
  // One message is expected for the failure, not one for each file that could not be copied.
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(0, 0));
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_STYLE);
}

// Answer 2 to the exit question keeps the sheet open with the file unchanged and the chosen
// picture still selected. Answer 1 saves type 2 with style 1 and closes the sheet.
TEST_F(StylePage, CancelSavesTheStyleChosenAndEndsOnYesOnly) {
  Arrive(PROJECT_PERSONAL, 0);
  const RECT r = m_page->GetDlgItemClientRect(1012);
  ClickAt(m_page, {r.left + 3, r.top + 3});
  {
    // The inner block ends this set of answers before the second set is made.
    ModalAnswers answers({ModalAnswers::Click(2)});
    m_page->ClickDlgItem(IDC_EXIT);
    EXPECT_EQ(answers.shown, std::vector<int>{IDD_EXIT_CONFIRM});
  }
  EXPECT_TRUE(m_sheet.Sheet().isVisible());
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(0, 0));
  ExpectPictures(PROJECT_PERSONAL, 1);
  ModalAnswers answers({ModalAnswers::Click(1)});
  m_page->ClickDlgItem(IDC_EXIT);
  EXPECT_FALSE(m_sheet.Sheet().isVisible());
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(2, 1));
}

TEST_F(StylePage, AdviceShowsTheStyleAdvice) {
  Arrive(PROJECT_REPORT, 0);
  ModalAnswers answers({ModalAnswers::Click(IDOK)});
  m_page->ClickDlgItem(IDC_ADVICE);
  EXPECT_EQ(answers.shown, std::vector<int>{IDD_ADVICE_STYLE});
}

} // namespace
