/*
 * Checks the page on which one of a web page's two titles is edited. Open picks the title through
 * g_project and activates the page, and the tests then type or use the buttons and read back the
 * page record, the field and the clipboard. OK stores the title and returns to the builder page,
 * while Cancel returns there without storing.
 */
#include "wizard/title_page.h"

#include "platform/core/file.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/static_bitmap.h"
#include "resources/resource_ids.h"
#include "tests/wizard/element_page_fixture.h"
#include "tests/wizard/modal_answers.h"

#include <QTest>

namespace {

class TitlePageTest : public ElementPageTest {
protected:
  // The element is set before the activation, since the page shows the title named there. The
  // pending events are handled before returning, so that focus and painting have settled.
  CTitlePage& Open(int element) {
    g_project->m_curElement = static_cast<std::int16_t>(element);
    CTitlePage& page = sheet.Activate<CTitlePage>(PAGE_TITLE);
    QApplication::processEvents();
    return page;
  }
  // Needs the corner control to be a CStaticBitmap. The picture is returned as an image so that it
  // can be compared pixel by pixel.
  QImage Diagram(CTitlePage& page) {
    return dynamic_cast<CStaticBitmap*>(page.GetDlgItem(IDC_CORNER_PICTURE))->GetBitmap().toImage();
  }
};

// Each title is edited while the other holds a different text, so a store into the wrong one shows
// up.
TEST_F(TitlePageTest, EachTitleShowsItsTextAndDiagramAndOkStoresOnlyIt) {
  struct Case {
    int element, other;
    const char* diagram;
  };
  for (const Case& c : {Case{ELEMENT_TITLE1, ELEMENT_TITLE2, "IDB_BITMAP25"},
                        Case{ELEMENT_TITLE2, ELEMENT_TITLE1, "IDB_BITMAP26"}}) {
    Page().SetText(c.element, "Old");
    Page().SetText(c.other, "Other");
    CTitlePage& page = Open(c.element);
    EXPECT_EQ(page.GetDlgItemText(IDC_EDIT_TEXT), "Old") << c.element;
    EXPECT_EQ(Diagram(page), LoadResourcePixmap(c.diagram).toImage()) << c.element;
    EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(IDC_EDIT_TEXT));
    // End moves the caret behind "Old", so the typed text is added at the end and gives "Old
    // pond".
    QTest::keyClick(page.GetDlgItem(IDC_EDIT_TEXT), Qt::Key_End);
    QTest::keyClicks(page.GetDlgItem(IDC_EDIT_TEXT), " pond");
    page.ClickDlgItem(IDC_ELEMENT_OK);
    EXPECT_EQ(Text(c.element), "Old pond");
    EXPECT_EQ(Text(c.other), "Other");
    EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);
    ExpectSavedRecord();
  }
}

// A title of 300 characters is cut to 255 and stored with length 256. An empty one has length 1
// and must replace the old title.
TEST_F(TitlePageTest, OkStoresAtMost255Characters) {
  const std::pair<std::string, std::string> cases[] = {
      {std::string(300, 't'), std::string(255, 't')},
      {"", ""},
  };
  for (const auto& [typed, stored] : cases) {
    Page().SetText(ELEMENT_TITLE1, "before");
    CTitlePage& page = Open(ELEMENT_TITLE1);
    RichEdit(page, IDC_EDIT_TEXT).SetWindowText(typed);
    page.ClickDlgItem(IDC_ELEMENT_OK);
    EXPECT_EQ(Text(ELEMENT_TITLE1), stored);
    EXPECT_EQ(Page().m_elementLength[ELEMENT_TITLE1], int(stored.size()) + 1);
  }
}

TEST_F(TitlePageTest, CancelStoresNothing) {
  Page().SetText(ELEMENT_TITLE2, "Kept");
  CTitlePage& page = Open(ELEMENT_TITLE2);
  QTest::keyClicks(page.GetDlgItem(IDC_EDIT_TEXT), "more");
  page.ClickDlgItem(IDC_ELEMENT_CANCEL);
  EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);
  EXPECT_EQ(Text(ELEMENT_TITLE2), "Kept");
  // Nothing was saved before, so a project file here would mean that Cancel had written one.
  EXPECT_FALSE(CFile::GetStatus(dir / "walk.fvw"));
  Open(ELEMENT_TITLE2);
  EXPECT_EQ(page.GetDlgItemText(IDC_EDIT_TEXT), "Kept");
}

TEST_F(TitlePageTest, EveryRepaintGivesTheFieldTheFocusBack) {
  CTitlePage& page = Open(ELEMENT_TITLE1);
  // Moves the focus away first, and the assertion below makes sure that it really left the field.
  page.GetDlgItem(IDC_COPY)->setFocus();
  ASSERT_NE(QApplication::focusWidget(), page.GetDlgItem(IDC_EDIT_TEXT));
  // repaint() paints before it returns, so the focus can be checked right away without handling
  // events.
  page.repaint();
  EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(IDC_EDIT_TEXT));
}

// Pasting gives "Ducks", cutting the first character leaves "ucks", and copying the first two puts
// "uc" on the clipboard in place of the "D" that was cut.
TEST_F(TitlePageTest, CutCopyPasteAndAdvice) {
  CTitlePage& page = Open(ELEMENT_TITLE1);
  QApplication::clipboard()->setText("Ducks");
  page.ClickDlgItem(IDC_PASTE);
  EXPECT_EQ(page.GetDlgItemText(IDC_EDIT_TEXT), "Ducks");
  RichEdit(page, IDC_EDIT_TEXT).SetSel(0, 1);
  page.ClickDlgItem(IDC_CUT);
  EXPECT_EQ(page.GetDlgItemText(IDC_EDIT_TEXT), "ucks");
  RichEdit(page, IDC_EDIT_TEXT).SetSel(0, 2);
  page.ClickDlgItem(IDC_COPY);
  EXPECT_EQ(QApplication::clipboard()->text(), "uc");

  ModalAnswers answers({ModalAnswers::Click(IDOK)});
  page.ClickDlgItem(IDC_ADVICE);
  EXPECT_EQ(answers.shown, std::vector<int>{IDD_ADVICE_TITLE});
}

} // namespace
