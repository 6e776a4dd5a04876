/*
 * Tests the page builder, which shows one of three web pages as a diagram of cells, each drawn as
 * done or to do. Coming to the builder refreshes the diagram and the page's completeness flag from
 * g_project; a click on a cell opens the matching element page, and Next asks a question that
 * depends on how full the page is. Clicks, pictures and files on disk are checked through the real
 * sheet, with modal dialogs answered by a hook. Arrive must come before the helpers that use
 * m_page, which is null until then.
 */
#include "wizard/page_builder_page.h"

#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/page_test_support.h"
#include "tests/wizard/sheet_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Indexed by web page number less one.
constexpr const char* kBanners[] = {"IDB_BITMAP46", "IDB_BITMAP47", "IDB_BITMAP48"};

// The cell rectangle k in diagram pixels.
QRect Cell(int k) {
  // Two columns of seven rows, numbered downwards. The steps of 89 and 31 are one less than the
  // size of 90 by 32, so neighbours share a line of pixels. Cell 8 is column 1, row 1: it starts
  // at (161, 57), and x = 161 is also the last column of cell 1.
  return QRect(72 + 89 * (k / 7), 26 + 31 * (k % 7), 90, 32);
}

// Fills every element group of page.
void FillAllGroups(PageRecord& page) {
  // One element is enough for a group, so the headline stands for the header and each caption for
  // its picture: seven elements finish the seven groups.
  for (int id : {ELEMENT_HEADLINE, ELEMENT_TITLE1, ELEMENT_TITLE2, ELEMENT_CAPTION1, ELEMENT_CAPTION2,
                 ELEMENT_TEXT1, ELEMENT_TEXT2})
    page.SetText(id, "x");
}

// The project is saved once in SetUp, so P.fvw exists from the start. A test that wants to detect
// a later save removes the file first and looks whether it comes back.
class PageBuilder : public testing::Test {
protected:
  void SetUp() override {
    ResetProject();
    g_project->m_type = PROJECT_NEWSLETTER;
    // Gives the project its folder and path, which later saves depend on.
    g_project->Save(m_dir.Path(), "P");
  }
  CPageBuilderPage& Arrive(int page) {
    // Set before the activation, because the builder draws the web page that is current when it is
    // shown. The argument counts from 0, unlike that of ExpectShowing.
    g_project->m_curPage = static_cast<std::int16_t>(page);
    m_page = &m_sheet.Activate<CPageBuilderPage>(PAGE_BUILDER);
    return *m_page;
  }
  // A release over pixel (x, y) of the diagram bitmap.
  void ClickDiagram(int x, int y) {
    const RECT r = m_page->GetDlgItemClientRect(IDC_PAGE_DIAGRAM);
    ClickAt(m_page, {r.left + x, r.top + y});
  }
  QImage Diagram() const { return ShownImage(*m_page, IDC_PAGE_DIAGRAM); }
  // Whether cell k shows the done art (true), the to-do art (false); the
  // lines shared with neighbours are left out.
  void ExpectCell(int k, bool done) {
    // Taking one pixel off each side leaves 88 by 30. For cell 0 that is x 73 to 160 and y 27 to
    // 56, clear of the lines that a neighbour in the other state may have drawn over.
    const QRect inner = Cell(k).adjusted(1, 1, -1, -1);
    EXPECT_EQ(Diagram().copy(inner), ResourceImage(done ? "IDB_BITMAP17" : "IDB_BITMAP16").copy(inner))
        << "cell " << k << (done ? " should be done" : " should be to do");
  }
  // The builder shows web page n (1 to 3).
  void ExpectShowing(int n) {
    EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_BUILDER);
    EXPECT_EQ(g_project->m_curPage, n - 1);
    // The captions of the three web pages have consecutive string ids, so page 3 reads
    // IDS_BUILDER_PAGE1 + 2.
    EXPECT_EQ(m_page->GetDlgItemText(1107), LoadResString(IDS_BUILDER_PAGE1 + n - 1));
    EXPECT_EQ(ShownImage(*m_page, IDC_BANNER), ResourceImage(kBanners[n - 1]));
  }
  // The wizard counts as ended once its sheet is hidden.
  bool Ended() { return !m_sheet.Sheet().isVisible(); }

  TempDir m_dir;
  SheetFixture m_sheet;
  CPageBuilderPage* m_page = nullptr;
};

// On a shared line the lower cell number wins. At (161, 60) both cell 1, x 72 to 161, and cell 8,
// which starts at 161, hold the point, and title 1 opens; one pixel further right only cell 8
// does, and picture 1 opens.
TEST_F(PageBuilder, AClickOpensTheElementPageOfTheFirstCellHoldingThePoint) {
  struct ClickCase {
    int x, y;
    int element; // -1: the click is not taken
    int page;
  };
  const ClickCase cases[] = {
      {72, 26, ELEMENT_AUTHOR, PAGE_HEADER},      // first pixel of cell 0
      {100, 57, ELEMENT_AUTHOR, PAGE_HEADER},     // shared row: cell 0, not 1
      {161, 60, ELEMENT_TITLE1, PAGE_TITLE},      // shared column: cell 1, not 8
      {162, 60, ELEMENT_PICTURE1, PAGE_PICTURE},  // cell 8
      {161, 200, ELEMENT_PICTURE2, PAGE_PICTURE}, // cell 5, not 12
      {162, 200, ELEMENT_TEXT2, PAGE_TEXT},       // cell 12
      {161, 26, ELEMENT_AUTHOR, PAGE_HEADER},     // cell 0 at the shared column
      {250, 30, ELEMENT_AUTHOR, PAGE_HEADER},     // cell 7
      {100, 88, ELEMENT_TITLE1, PAGE_TITLE},      // shared row of cells 1 and 2
      {100, 100, ELEMENT_TEXT1, PAGE_TEXT},       // cell 2
      {100, 130, ELEMENT_TEXT1, PAGE_TEXT},       // cell 3
      {200, 130, ELEMENT_TEXT1, PAGE_TEXT},       // cell 10
      {200, 119, ELEMENT_PICTURE1, PAGE_PICTURE}, // shared row of cells 9 and 10
      {200, 160, ELEMENT_TITLE2, PAGE_TITLE},     // cell 11
      {100, 220, ELEMENT_TEXT2, PAGE_TEXT},       // cell 6
      {250, 243, ELEMENT_TEXT2, PAGE_TEXT},       // last pixel of cell 13
      {100, 244, -1, 0},                          // below the last row
      {100, 250, -1, 0},
      {60, 100, -1, 0},  // left of the grid
      {251, 100, -1, 0}, // right of the grid
      {100, 25, -1, 0},  // above the grid
      {-5, 100, -1, 0},  // outside the diagram control
  };
  Arrive(0);
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "diagram pixel " << c.x << "," << c.y);
    // A marker value: if it is still there after the click, the click was not taken as a hit.
    g_project->m_curElement = 99;
    // A hit in the row before has moved the sheet to an element page, so the builder is brought
    // back before the next click.
    m_sheet.Sheet().SetActivePage(PAGE_BUILDER);
    ClickDiagram(c.x, c.y);
    if (c.element < 0) {
      EXPECT_EQ(g_project->m_curElement, 99);
      EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_BUILDER);
    } else {
      EXPECT_EQ(g_project->m_curElement, c.element);
      EXPECT_EQ(m_sheet.ActiveIndex(), c.page);
    }
  }
}

// With one element filled at a time, exactly the cells of its group may turn done. Footnotes
// belong to no group, so their row expects none.
TEST_F(PageBuilder, EachGroupIsCheckedOffByItsOwnElementsAndTheRestStayToDo) {
  struct GroupCase {
    const char* what;
    std::vector<int> elements; // each one alone makes the group done
    std::vector<int> cells;
  };
  const GroupCase cases[] = {
      {"header", {ELEMENT_AUTHOR, ELEMENT_DATE, ELEMENT_HEADLINE}, {0, 7}},
      {"title 1", {ELEMENT_TITLE1}, {1}},
      {"title 2", {ELEMENT_TITLE2}, {11}},
      {"picture 1", {ELEMENT_CAPTION1, ELEMENT_PICTURE1}, {8, 9}},
      {"picture 2", {ELEMENT_CAPTION2, ELEMENT_PICTURE2}, {4, 5}},
      {"text 1", {ELEMENT_TEXT1}, {2, 3, 10}},
      {"text 2", {ELEMENT_TEXT2}, {6, 12, 13}},
      {"footnotes", {ELEMENT_TEXT1_FOOTNOTE1, ELEMENT_TEXT2_FOOTNOTE4}, {}},
  };
  for (const GroupCase& c : cases)
    for (int element : c.elements) {
      SCOPED_TRACE(testing::Message() << c.what << ", element " << element);
      // Clears the element of the previous round; otherwise the groups would add up and hide a
      // wrong cell.
      ResetProject();
      g_project->m_pages[1].SetText(element, element == ELEMENT_PICTURE2 ? "IMG_P2_2.jpg" : "a");
      Arrive(1);
      for (int k = 0; k < CPageBuilderPage::kCellCount; ++k)
        ExpectCell(k, std::find(c.cells.begin(), c.cells.end(), k) != c.cells.end());
      // One finished group out of seven must not set the completeness flag.
      EXPECT_EQ(g_project->m_pages[1].m_complete, 0);
    }
}

TEST_F(PageBuilder, APageIsCompleteWhenAllSevenGroupsAreDone) {
  FillAllGroups(g_project->m_pages[2]);
  Arrive(2);
  EXPECT_EQ(g_project->m_pages[2].m_complete, 1);
  for (int k = 0; k < CPageBuilderPage::kCellCount; ++k)
    ExpectCell(k, true);
  // One group emptied on an element page: the return recomputes the flag.
  g_project->m_pages[2].ClearText(ELEMENT_TITLE2);
  m_sheet.Sheet().SetActivePage(PAGE_TITLE);
  m_sheet.Sheet().SetActivePage(PAGE_BUILDER);
  // The flag has to fall as well as rise, or Next would go on treating the page as complete.
  EXPECT_EQ(g_project->m_pages[2].m_complete, 0);
  ExpectCell(11, false);
  // Cell 12, of text 2, lies right below cell 11 and stays done, so emptying title 2 affects its
  // own cell alone.
  ExpectCell(12, true);
}

// How full the web page is: nothing entered, something entered, or all seven groups done.
enum class Content { Empty, Partial, Complete };
// Where Next leads: the same web page, the following one, the finish page, or the end of the
// wizard.
enum class Outcome { Stay, ShowNext, Finish, Quit };

// One state of the builder and one answer to its question. The page counts from 0.
struct NextCase {
  int page;
  Content content;
  int question; // 0: none asked
  int answer;   // button clicked; 2 through Esc when esc is set
  bool esc;
  Outcome outcome;
};

// Makes a failing row readable in the test report; it must stay in the namespace of NextCase for
// the test library to find it.
void PrintTo(const NextCase& c, std::ostream* os) {
  *os << "web page " << c.page + 1 << ", content " << int(c.content) << ", question " << c.question
      << ", answer " << c.answer << (c.esc ? " (Esc)" : "");
}

class PageBuilderNext : public PageBuilder, public testing::WithParamInterface<NextCase> {};

// Runs one row: fill the page, arrive, press Next, answer, then check the page shown and the
// files. Empty pages skip the filling. For a partial page, the caption finishes picture 1 and
// leaves six groups to do.
TEST_P(PageBuilderNext, ActsOnTheAnswerToTheQuestionOfTheState) {
  const NextCase& c = GetParam();
  PageRecord& page = g_project->m_pages[static_cast<std::size_t>(c.page)];
  if (c.content == Content::Complete)
    FillAllGroups(page);
  else if (c.content == Content::Partial)
    page.SetText(ELEMENT_CAPTION1, "half done");
  Arrive(c.page);
  // Removes the file SetUp wrote, so that finding it later proves a save by Next.
  fs::remove(m_dir / "P.fvw");

  ModalAnswers answers;
  // A row with question 0 adds no answer, so a dialog that appears all the same is counted as
  // unexpected.
  if (c.question)
    answers.Add(c.esc ? ModalAnswers::Answer([](CDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); })
                      : ModalAnswers::Click(c.answer));
  m_page->ClickDlgItem(IDC_NEXT);

  EXPECT_EQ(answers.shown, c.question ? std::vector<int>{c.question} : std::vector<int>{});
  EXPECT_EQ(answers.unexpected, 0);
  switch (c.outcome) {
  case Outcome::Stay:
    ExpectShowing(c.page + 1);
    break;
  case Outcome::ShowNext:
    // ExpectShowing counts from 1, so the page after index 0 is 0 + 2, web page 2.
    ExpectShowing(c.page + 2);
    break;
  case Outcome::Finish:
    EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_FINISH);
    EXPECT_EQ(g_project->m_curPage, c.page);
    break;
  case Outcome::Quit:
    EXPECT_TRUE(Ended());
    // Leaving from the empty first page still saves the project: its type is kept, with style 0
    // and no text.
    EXPECT_EQ(ReadBytes(m_dir / "P.fvw"), EmptyProjectFile(PROJECT_NEWSLETTER, 0));
    break;
  }
  // The finish page says the pages are in the folder: showing it writes
  // them and the project file.
  const bool finish = c.outcome == Outcome::Finish;
  // Stay and ShowNext write nothing, Quit writes the project file, and Finish writes the project
  // file and the web pages.
  if (c.outcome != Outcome::Quit) {
    EXPECT_FALSE(Ended());
    EXPECT_EQ(fs::exists(m_dir / "P.fvw"), finish) << "only Quit and the finish page save";
  }
  EXPECT_EQ(fs::exists(m_dir / "index.htm"), finish) << "only the finish page writes pages";
}

// The same button means different things by state: on web pages 1 and 2, button 2 finishes from a
// complete page but stays on a partial or empty one. Button 1 on an empty page quits from web page
// 1 and finishes from the others. A complete web page 3 has nothing left to ask.
INSTANTIATE_TEST_SUITE_P(
    EveryRowAndAnswer, PageBuilderNext,
    testing::Values(NextCase{0, Content::Complete, IDD_PAGE1_COMPLETE, 1, false, Outcome::ShowNext},
                    NextCase{0, Content::Complete, IDD_PAGE1_COMPLETE, 2, false, Outcome::Finish},
                    NextCase{0, Content::Complete, IDD_PAGE1_COMPLETE, 2, true, Outcome::Finish},
                    NextCase{0, Content::Complete, IDD_PAGE1_COMPLETE, 3, false, Outcome::Stay},
                    NextCase{0, Content::Partial, IDD_PAGE1_PARTIAL, 1, false, Outcome::ShowNext},
                    NextCase{0, Content::Partial, IDD_PAGE1_PARTIAL, 2, false, Outcome::Stay},
                    NextCase{0, Content::Partial, IDD_PAGE1_PARTIAL, 2, true, Outcome::Stay},
                    NextCase{0, Content::Empty, IDD_PAGE1_EMPTY, 1, false, Outcome::Quit},
                    NextCase{0, Content::Empty, IDD_PAGE1_EMPTY, 2, false, Outcome::Stay},
                    NextCase{0, Content::Empty, IDD_PAGE1_EMPTY, 2, true, Outcome::Stay},
                    NextCase{1, Content::Complete, IDD_PAGE2_COMPLETE, 1, false, Outcome::ShowNext},
                    NextCase{1, Content::Complete, IDD_PAGE2_COMPLETE, 2, false, Outcome::Finish},
                    NextCase{1, Content::Complete, IDD_PAGE2_COMPLETE, 2, true, Outcome::Finish},
                    NextCase{1, Content::Complete, IDD_PAGE2_COMPLETE, 3, false, Outcome::Stay},
                    NextCase{1, Content::Partial, IDD_PAGE2_PARTIAL, 1, false, Outcome::ShowNext},
                    NextCase{1, Content::Partial, IDD_PAGE2_PARTIAL, 2, false, Outcome::Stay},
                    NextCase{1, Content::Empty, IDD_PAGE2_EMPTY, 1, false, Outcome::Finish},
                    NextCase{1, Content::Empty, IDD_PAGE2_EMPTY, 2, false, Outcome::Stay},
                    NextCase{2, Content::Complete, 0, 0, false, Outcome::Finish},
                    NextCase{2, Content::Partial, IDD_PAGE3_PARTIAL, 1, false, Outcome::Finish},
                    NextCase{2, Content::Partial, IDD_PAGE3_PARTIAL, 2, true, Outcome::Stay},
                    NextCase{2, Content::Empty, IDD_PAGE3_EMPTY, 1, false, Outcome::Finish},
                    NextCase{2, Content::Empty, IDD_PAGE3_EMPTY, 2, false, Outcome::Stay}));

// Two sources feed the question: completeness is the flag stored at the last refresh, while
// whether anything was entered is read at the click. Filling the page in between therefore gives
// the partial question, not the complete or the empty one.
TEST_F(PageBuilder, NextTestsTheCompletenessOfTheLastRefresh) {
  Arrive(0);
  // Filled after the refresh: the page still counts as not complete, but
  // started is fresh.
  FillAllGroups(g_project->m_pages[0]);
  ModalAnswers answers({ModalAnswers::Click(2)});
  m_page->ClickDlgItem(IDC_NEXT);
  EXPECT_EQ(answers.shown, std::vector<int>{IDD_PAGE1_PARTIAL});
}

// Only the middle web page is filled, so each step changes the cells and shows that the diagram is
// drawn again for the page arrived at.
TEST_F(PageBuilder, BackWalksTheWebPagesDownToTheStylePage) {
  FillAllGroups(g_project->m_pages[1]);
  Arrive(2);
  ExpectShowing(3);
  ExpectCell(0, false);
  m_page->ClickDlgItem(IDC_BACK);
  ExpectShowing(2);
  for (int k = 0; k < CPageBuilderPage::kCellCount; ++k)
    ExpectCell(k, true);
  m_page->ClickDlgItem(IDC_BACK);
  ExpectShowing(1);
  ExpectCell(0, false);
  m_page->ClickDlgItem(IDC_BACK);
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_STYLE);
  // The file still lacks the text of web page 2, which was entered after SetUp saved it.
  EXPECT_EQ(ReadBytes(m_dir / "P.fvw"), EmptyProjectFile(PROJECT_NEWSLETTER, 0)) << "Back saves nothing";
}

TEST_F(PageBuilder, ViewPageSavesWritesAllThreePagesAndShowsTheCurrentOne) {
  StandInWebData viewer;
  g_project->m_pages[0].SetText(ELEMENT_TITLE1, "First");
  g_project->m_pages[1].SetText(ELEMENT_TEXT1, "Second page text");
  Arrive(1);
  fs::remove(m_dir / "P.fvw");
  m_page->ClickDlgItem(IDC_VIEW_PAGE);

  // An empty element already takes up its length field and NUL, so a text adds just its characters
  // to the 481 bytes of an empty project: 5 for "First" and 16 for "Second page text".
  EXPECT_EQ(ReadBytes(m_dir / "P.fvw").size(), 481u + 5 + 16);
  EXPECT_EQ(ReadPageFiles(m_dir.Path()), ExpectedPages(*g_project));
  // The builder is at index 1, so page2.htm is opened, although all three pages have been written.
  EXPECT_EQ(viewer.PidsThatLogged("open " + m_dir / "page2.htm").size(), 1u) << viewer.Log();
  EXPECT_TRUE(viewer.m_messages.empty());
  ExpectShowing(2);
}

// The save comes first and its failure stops the rest: one message, no web pages and no viewer
// started.
TEST_F(PageBuilder, AViewPageThatCannotSaveShowsNothing) {
  StandInWebData viewer;
  Arrive(0);
  // Changed after arriving; the folder "gone" does not exist, so the project file cannot be
  // created there.
  g_project->m_path = m_dir / "gone/P.fvw";
  m_page->ClickDlgItem(IDC_VIEW_PAGE);
  EXPECT_EQ(viewer.m_messages.size(), 1u);
  EXPECT_FALSE(fs::exists(m_dir / "index.htm"));
  EXPECT_TRUE(viewer.PidsThatLogged("start").empty());
  ExpectShowing(1);
}

TEST_F(PageBuilder, CancelWritesTheProjectAndThePagesOnYesOnly) {
  g_project->m_pages[2].SetText(ELEMENT_HEADLINE, "Third");
  Arrive(2);
  fs::remove(m_dir / "P.fvw");
  {
    ModalAnswers answers({ModalAnswers::Click(2)});
    m_page->ClickDlgItem(IDC_EXIT);
    EXPECT_EQ(answers.shown, std::vector<int>{IDD_EXIT_CONFIRM});
  }
  EXPECT_FALSE(Ended());
  // P.fvw was removed above, so an empty folder shows that declining wrote neither the project nor
  // a page.
  EXPECT_TRUE(fs::is_empty(m_dir.Path()));
  ModalAnswers answers({ModalAnswers::Click(1)});
  m_page->ClickDlgItem(IDC_EXIT);
  EXPECT_TRUE(Ended());
  // The 481 bytes of an empty project and the 5 characters of "Third".
  EXPECT_EQ(ReadBytes(m_dir / "P.fvw").size(), 481u + 5);
  EXPECT_EQ(ReadPageFiles(m_dir.Path()), ExpectedPages(*g_project));
  // Writing all the pages leaves the current web page as it was.
  EXPECT_EQ(g_project->m_curPage, 2);
}

TEST_F(PageBuilder, AdviceShowsTheBuilderAdvice) {
  Arrive(0);
  ModalAnswers answers({ModalAnswers::Click(IDOK)});
  m_page->ClickDlgItem(IDC_ADVICE);
  EXPECT_EQ(answers.shown, std::vector<int>{IDD_ADVICE_BUILDER});
  // Closing the advice returns to the same web page, with no step taken.
  ExpectShowing(1);
}

} // namespace
