/*
 * Tests the page for headline, author and date, from loading the fields out of the record to
 * storing them on OK. Open picks the web page first, activates the wizard page and lets it paint
 * once, because that paint puts the focus on the headline. The tests then type, paste or press
 * buttons, and read the fields, the record or the clipboard. The last test checks the function
 * that makes rich text plain, apart from the page, and depends on its two global variables.
 */
#include "wizard/header_page.h"

#include "platform/core/file.h"
#include "resources/resource_ids.h"
#include "tests/wizard/element_page_fixture.h"
#include "tests/wizard/modal_answers.h"
#include "wizard/reset_rich_text_format.h"

#include <QTest>

namespace {

class HeaderPageTest : public ElementPageTest {
protected:
  CHeaderPage& Open(int webPage) {
    // Set before the activation, which decides by it what to load and which fields to show.
    g_project->m_curPage = static_cast<std::int16_t>(webPage);
    CHeaderPage& page = sheet.Activate<CHeaderPage>(PAGE_HEADER);
    QApplication::processEvents(); // the first paint
    return page;
  }
};

TEST_F(HeaderPageTest, FirstWebPageShowsAllThreeFieldsAndOkStoresAndSaves) {
  Page().SetText(ELEMENT_AUTHOR, "Ann");
  Page().SetText(ELEMENT_DATE, "May 1");
  Page().SetText(ELEMENT_HEADLINE, "Frogs");
  CHeaderPage& page = Open(0);
  for (int id : {IDC_AUTHOR, IDC_DATE, IDC_HEADLINE, IDC_AUTHOR_LABEL, IDC_DATE_LABEL, IDC_HEADLINE_LABEL})
    EXPECT_TRUE(page.GetDlgItem(id)->isVisible()) << id;
  EXPECT_EQ(page.GetDlgItemText(IDC_AUTHOR), "Ann");
  EXPECT_EQ(page.GetDlgItemText(IDC_DATE), "May 1");
  EXPECT_EQ(page.GetDlgItemText(IDC_HEADLINE), "Frogs");
  EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(IDC_HEADLINE));

  QTest::keyClick(page.GetDlgItem(IDC_HEADLINE), Qt::Key_End);
  QTest::keyClicks(page.GetDlgItem(IDC_HEADLINE), " and toads");
  QTest::mouseClick(page.GetDlgItem(IDC_AUTHOR), Qt::LeftButton);
  // A click puts the caret where the mouse is, so End is needed to append to the name.
  QTest::keyClick(page.GetDlgItem(IDC_AUTHOR), Qt::Key_End);
  QTest::keyClicks(page.GetDlgItem(IDC_AUTHOR), "a L\xC3\xB8vik");
  page.ClickDlgItem(IDC_ELEMENT_OK);

  EXPECT_EQ(Text(ELEMENT_HEADLINE), "Frogs and toads");
  // The letter typed as the two UTF-8 bytes C3 B8 is stored as the single byte F8.
  EXPECT_EQ(Text(ELEMENT_AUTHOR), "Anna L\xF8vik");
  EXPECT_EQ(Text(ELEMENT_DATE), "May 1");
  EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);
  ExpectSavedRecord();
}

// Hidden fields are still loaded and stored. If they were not loaded, OK would overwrite "left
// over" with nothing.
TEST_F(HeaderPageTest, LaterWebPagesHideNameAndDateAndWriteThemBackUnchanged) {
  Page(1).SetText(ELEMENT_AUTHOR, "left over");
  CHeaderPage& page = Open(1);
  for (int id : {IDC_AUTHOR, IDC_DATE, IDC_AUTHOR_LABEL, IDC_DATE_LABEL})
    EXPECT_FALSE(page.GetDlgItem(id)->isVisible()) << id;
  EXPECT_TRUE(page.GetDlgItem(IDC_HEADLINE)->isVisible());
  QTest::keyClicks(page.GetDlgItem(IDC_HEADLINE), "Page two");
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_HEADLINE, 1), "Page two");
  EXPECT_EQ(Text(ELEMENT_AUTHOR, 1), "left over");
  EXPECT_EQ(Page(1).m_elementLength[ELEMENT_DATE], 1);
  // The headline went to the second web page only; the first still has none, with length 1 for the
  // terminator.
  EXPECT_EQ(Page(0).m_elementLength[ELEMENT_HEADLINE], 1);

  // Back on page 1 the fields show again.
  Open(0);
  // The sheet uses the same page object again, so the reference from the first Open still holds.
  // The same goes for the tests below.
  EXPECT_TRUE(page.GetDlgItem(IDC_AUTHOR)->isVisible());
}

struct FieldCase {
  const char* what;
  std::string typed;
  std::string stored;
};

TEST_F(HeaderPageTest, OkStoresAtMost255CharactersPerField) {
  const FieldCase cases[] = {
      {"300 characters", std::string(300, 'h'), std::string(255, 'h')},
      {"exactly 255", std::string(255, 'x'), std::string(255, 'x')},
      {"emptied", "", ""},
  };
  for (const FieldCase& c : cases) {
    // An old value shows in the "emptied" case that OK really clears the element.
    Page().SetText(ELEMENT_DATE, "old");
    CHeaderPage& page = Open(0);
    // Setting the text directly passes by any limit on typing, so the cut to 255 has to happen on
    // the way into the record. 300 characters give a stored length of 256, with the terminator.
    for (int id : {IDC_AUTHOR, IDC_DATE, IDC_HEADLINE})
      RichEdit(page, id).SetWindowText(c.typed);
    page.ClickDlgItem(IDC_ELEMENT_OK);
    for (int element : {ELEMENT_AUTHOR, ELEMENT_DATE, ELEMENT_HEADLINE}) {
      EXPECT_EQ(Text(element), c.stored) << c.what;
      EXPECT_EQ(Page().m_elementLength[static_cast<std::size_t>(element)], int(c.stored.size()) + 1)
          << c.what;
    }
  }
}

TEST_F(HeaderPageTest, CancelStoresNothingAndReopeningShowsTheStoredTexts) {
  Page().SetText(ELEMENT_HEADLINE, "Kept");
  CHeaderPage& page = Open(0);
  QTest::keyClicks(page.GetDlgItem(IDC_HEADLINE), "typed ");
  page.ClickDlgItem(IDC_ELEMENT_CANCEL);
  EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);
  EXPECT_EQ(Text(ELEMENT_HEADLINE), "Kept");
  // Cancel must not save either, so no project file appears.
  EXPECT_FALSE(CFile::GetStatus(dir / "walk.fvw"));
  Open(0);
  EXPECT_EQ(page.GetDlgItemText(IDC_HEADLINE), "Kept");
}

TEST_F(HeaderPageTest, CutCopyPasteActOnTheFieldLastFocused) {
  CHeaderPage& page = Open(0);
  // Right after activation: the headline.
  QApplication::clipboard()->setText("Headline");
  page.ClickDlgItem(IDC_PASTE);
  EXPECT_EQ(page.GetDlgItemText(IDC_HEADLINE), "Headline");
  EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(IDC_HEADLINE));

  QTest::mouseClick(page.GetDlgItem(IDC_DATE), Qt::LeftButton);
  // ClickDlgItem alone need not move the focus, so it is moved by hand. The page must remember the
  // date field, paste there and give the focus back.
  page.GetDlgItem(IDC_PASTE)->setFocus(); // pressing a button takes the focus
  QApplication::clipboard()->setText("June");
  page.ClickDlgItem(IDC_PASTE);
  EXPECT_EQ(page.GetDlgItemText(IDC_DATE), "June");
  EXPECT_EQ(page.GetDlgItemText(IDC_HEADLINE), "Headline");
  EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(IDC_DATE));

  // Cutting the first two characters of "June" puts "Ju" on the clipboard and leaves "ne".
  RichEdit(page, IDC_DATE).SetSel(0, 2);
  page.ClickDlgItem(IDC_CUT);
  EXPECT_EQ(page.GetDlgItemText(IDC_DATE), "ne");
  EXPECT_EQ(QApplication::clipboard()->text(), "Ju");
  RichEdit(page, IDC_DATE).SetSel(0, -1);
  page.ClickDlgItem(IDC_COPY);
  EXPECT_EQ(QApplication::clipboard()->text(), "ne");
}

TEST_F(HeaderPageTest, OnlyTheFirstPaintAfterActivationMovesTheFocus) {
  CHeaderPage& page = Open(0);
  // The flag is set by the first paint and keeps later paints from moving the focus. Without it
  // each repaint would take the pupil out of the field. Activating again brings the focus back to
  // the headline.
  EXPECT_EQ(page.m_headlineFocused, 1);
  QTest::mouseClick(page.GetDlgItem(IDC_DATE), Qt::LeftButton);
  page.repaint();
  EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(IDC_DATE));
  Open(0);
  EXPECT_EQ(QApplication::focusWidget(), page.GetDlgItem(IDC_HEADLINE));
}

TEST_F(HeaderPageTest, PastedBoldRedTextShowsPlainNextTime) {
  CHeaderPage& page = Open(0);
  PutHtmlOnClipboard("<b><span style=\"color:#ff0000\">Red</span></b>");
  page.ClickDlgItem(IDC_PASTE);
  CRichEditCtrl& headline = RichEdit(page, IDC_HEADLINE);
  // Whatever format the paste brought stays until the field is filled again.
  CHARFORMAT loud;
  // The format is set by hand, so the test does not depend on how much of it the paste kept.
  loud.dwMask = CFM_BOLD | CFM_COLOR;
  loud.dwEffects = CFE_BOLD;
  loud.crTextColor = 0x0000FF;
  headline.SetSel(0, -1);
  headline.SetSelectionCharFormat(loud);
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_HEADLINE), "Red");

  // Filling the field again from the record must also reset its format, as new text could
  // otherwise take over the old one.
  Open(0);
  const CHARFORMAT format = FormatOf(headline, 0, 3);
  EXPECT_FALSE(format.dwEffects & CFE_BOLD);
  EXPECT_TRUE(format.dwEffects & CFE_AUTOCOLOR);
}

TEST_F(HeaderPageTest, AdviceShowsTheHeaderAdvice) {
  CHeaderPage& page = Open(0);
  // Must exist before the click, which opens a modal dialog and would wait for an answer.
  ModalAnswers answers({ModalAnswers::Click(IDOK)});
  page.ClickDlgItem(IDC_ADVICE);
  EXPECT_EQ(answers.shown, std::vector<int>{IDD_ADVICE_HEADER});
  EXPECT_EQ(sheet.ActiveIndex(), PAGE_HEADER);
}

TEST(ResetRichTextFormat, MakesTheWholeTextPlainAndKeepsTheSelection) {
  CRichEditCtrl plain;
  plain.SetStyle(ES_AUTOHSCROLL);
  CRichEditCtrl formatted;
  formatted.SetStyle(ES_AUTOHSCROLL);
  formatted.SetWindowText("bold red text");
  formatted.SetSel(0, -1);
  CHARFORMAT loud;
  loud.dwMask = CFM_BOLD | CFM_ITALIC | CFM_COLOR | CFM_SIZE | CFM_FACE;
  loud.dwEffects = CFE_BOLD | CFE_ITALIC;
  loud.crTextColor = 0x0000FF;
  // The height is in twentieths of a point, so this is 24 points.
  loud.yHeight = 480;
  std::strcpy(loud.szFaceName, "Courier New");
  formatted.SetSelectionCharFormat(loud);
  formatted.SetSel(5, 8);

  // With the flag at 0 the next call captures the default format. The plain box has to go first,
  // so that the second call applies its format to the loud text. The flag is global, so its value
  // from earlier tests cannot be relied on.
  g_defaultCharFormatSet = 0;
  ResetRichTextFormat(plain); // captures the plain format once
  ASSERT_EQ(g_defaultCharFormatSet, 1);
  ResetRichTextFormat(formatted);

  CHARRANGE selection;
  formatted.GetSel(selection);
  EXPECT_EQ(selection.cpMin, 5);
  EXPECT_EQ(selection.cpMax, 8);
  formatted.SetSel(0, -1);
  CHARFORMAT now;
  formatted.GetSelectionCharFormat(now);
  // For a selection the mask names only the attributes that are the same throughout it. All four
  // bits together show that no part, such as the selected word "red", was left out.
  EXPECT_EQ(now.dwMask & (CFM_BOLD | CFM_COLOR | CFM_SIZE | CFM_FACE),
            CFM_BOLD | CFM_COLOR | CFM_SIZE | CFM_FACE)
      << "one format over the whole text";
  EXPECT_EQ(now.dwEffects & (CFE_BOLD | CFE_ITALIC), 0u);
  EXPECT_TRUE(now.dwEffects & CFE_AUTOCOLOR);
  EXPECT_EQ(now.yHeight, g_defaultCharFormat.yHeight);
  EXPECT_STREQ(now.szFaceName, g_defaultCharFormat.szFaceName);
}

} // namespace
