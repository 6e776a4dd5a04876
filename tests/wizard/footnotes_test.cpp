/*
 * Checks how the text page treats footnote markers, from loading them out of the record to the
 * HTML written from it. A marker is a formatted digit in the box, and its number picks the text in
 * the page's footnote array. Tests set up the box through Prepare or the record through
 * StoreText1, press Add/Change with a prepared answer for the dialog, and then read the box, the
 * array or, after OK, the record. Both Add/Change and OK renumber the markers in text order and
 * move the texts with them. One test drives the footnote dialog alone.
 */
#include "resources/string_table.h"
#include "tests/wizard/text_page_fixture.h"
#include "wizard/footnote_dlg.h"

#include <cstring>

namespace {

class FootnotesTest : public TextPageTest {
protected:
  // Text 1 of a Report, typed into the box, with the characters at marks
  // made markers as Add/Change Footnote makes them.
  CTextEntryPage& Prepare(const std::string& text, const std::vector<std::int32_t>& marks,
                          std::initializer_list<const char*> notes = {}) {
    // The order matters: SetWindowText brings plain text, so the marks are formatted after it. The
    // notes go straight into the page's array, past the dialog, and belong to digits, not to
    // places in the text: the first is the text of digit 1 wherever that stands.
    CTextEntryPage& page = Open();
    Box(page).SetWindowText(text);
    for (std::int32_t i : marks) {
      Box(page).SetSel(i, i + 1);
      page.ApplyFootnoteFormat();
    }
    int n = 0;
    for (const char* note : notes)
      std::strcpy(page.m_footnoteText[n++], note);
    return page;
  }

  // Takes the number the marker shows, from 1, while the elements count from 0.
  std::string Note(int n) { return Text(ELEMENT_TEXT1_FOOTNOTE1 + n - 1); }
  std::array<std::int32_t, 4> Positions() { return Page().m_footnotePos1; }

  // Wraps an answer so that the text the dialog opens with is checked before the answer changes
  // it. An empty string means that a new footnote is being added.
  static ModalAnswers::Answer Expect(const std::string& shown, ModalAnswers::Answer then) {
    return [shown, then](CDialog& dialog) {
      EXPECT_EQ(dialog.GetDlgItemText(IDC_EDIT_TEXT), shown);
      then(dialog);
    };
  }
};

// The marker 3 at 6 comes first, so it becomes 1 and takes t3 along; the 1 at 13 becomes 2 with
// t1. No marker shows 2 or 4, so t2 and t4 are not stored and the last two slots end up empty,
// with length 1 for the terminator.
TEST_F(FootnotesTest, OkPutsMarkersIntoTextOrderAndMovesTheirTexts) {
  CTextEntryPage& page = Prepare("Alpha 3 beta 1.", {6, 13}, {"t1", "t2", "t3", "t4"});
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "Alpha 1 beta 2.");
  EXPECT_EQ(Page().m_footnoteCount1, 2);
  EXPECT_EQ(Positions(), (std::array<std::int32_t, 4>{6, 13, 0, 0}));
  EXPECT_EQ(Note(1), "t3");
  EXPECT_EQ(Note(2), "t1");
  EXPECT_EQ(Page().m_elementLength[ELEMENT_TEXT1_FOOTNOTE3], 1);
  EXPECT_EQ(Page().m_elementLength[ELEMENT_TEXT1_FOOTNOTE4], 1);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FootnotesTest, ACopiedAndPastedMarkerBecomesTheNextNumberWithTheSameText) {
  CTextEntryPage& page = Prepare("x 1 y", {2}, {"one"});
  Box(page).SetSel(2, 3);
  page.ClickDlgItem(IDC_COPY);
  Box(page).SetSel(5, 5);
  page.ClickDlgItem(IDC_PASTE);
  // Stops here if the format was lost: the pasted 1 would then be plain text, and the checks below
  // would fail without showing why.
  ASSERT_TRUE(LooksLikeMarker(page, 5)) << "a pasted character keeps its format";
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "x 1 y2");
  EXPECT_EQ(Page().m_footnoteCount1, 2);
  EXPECT_EQ(Positions(), (std::array<std::int32_t, 4>{2, 5, 0, 0}));
  EXPECT_EQ(Note(1), "one");
  EXPECT_EQ(Note(2), "one");
}

// The markers at 8 and 10 are over the limit though their digits, 1 and 2, are valid. Only the
// digits go: the spaces at 7 and 9 stay, which leaves two at the end. The page still closes after
// the message.
TEST_F(FootnotesTest, AFifthAndSixthMarkerAreDeletedWithOneMessage) {
  CTextEntryPage& page = Prepare("1 2 3 4 1 2", {0, 2, 4, 6, 8, 10}, {"a", "b", "c", "d"});
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "1 2 3 4  ");
  EXPECT_EQ(Page().m_footnoteCount1, 4);
  EXPECT_EQ(Positions(), (std::array<std::int32_t, 4>{0, 2, 4, 6}));
  EXPECT_EQ(Note(4), "d");
  EXPECT_EQ(messages.messages, std::vector<std::string>{LoadResString(IDS_FOOTNOTES_REMOVED)});
  EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);
}

// The 3 at 0 is the only one that passes both tests. The 5 and the x are underlined but not digits
// from 1 to 4, the 2 is only blue, and the 4 is plain. So 3 becomes 1, and the 2 stays as ordinary
// text.
TEST_F(FootnotesTest, OnlyAnUnderlinedDigitOneToFourIsAMarker) {
  CTextEntryPage& page = Open();
  Box(page).SetWindowText("3 2 5 x 4");
  for (std::int32_t i : {0, 4, 6}) {
    Box(page).SetSel(i, i + 1);
    CHARFORMAT underline;
    underline.dwMask = CFM_UNDERLINE;
    underline.dwEffects = CFE_UNDERLINE;
    Box(page).SetSelectionCharFormat(underline);
  }
  Box(page).SetSel(2, 3);
  CHARFORMAT blue;
  blue.dwMask = CFM_COLOR;
  // The colour is stored as blue, green, red from the high byte down, so this is pure blue.
  blue.crTextColor = 0x00FF0000;
  Box(page).SetSelectionCharFormat(blue);
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "1 2 5 x 4");
  EXPECT_EQ(Page().m_footnoteCount1, 1);
  // All four are 0 because the one marker stands at 0; the count above shows that it is there.
  EXPECT_EQ(Positions(), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(FootnotesTest, StoredMarkersShowUnderlinedInBlueAndLoadTheirTexts) {
  StoreText1("Frogs 1 and toads 2.", {6, 18}, {"Frog book", "Toad site"});
  CTextEntryPage& page = Open();
  EXPECT_TRUE(LooksLikeMarker(page, 6));
  EXPECT_TRUE(LooksLikeMarker(page, 18));
  // The space after the marker must not share its format.
  EXPECT_FALSE(LooksLikeMarker(page, 7));
  EXPECT_EQ(page.m_footnoteCount, 2);
  EXPECT_STREQ(page.m_footnoteText[1], "Toad site");
}

// The text has six characters, so 70000 and -3 lie outside it, and position 2 holds a letter. The
// count 9 is more than the four slots. Loading must keep only the marker at 5, and OK then writes
// a record that is in order again.
TEST_F(FootnotesTest, StoredMarksThatThisPageNeverWritesAreKeptInBounds) {
  StoreText1("Only 1", {5}, {"one"});
  Page().m_footnoteCount1 = 9;
  Page().m_footnotePos1 = {5, 70000, -3, 2};
  CTextEntryPage& page = Open();
  EXPECT_EQ(page.m_footnoteCount, 1);
  EXPECT_EQ(page.m_footnotePos[0], 5);
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Page().m_footnoteCount1, 1);
  EXPECT_EQ(Positions(), (std::array<std::int32_t, 4>{5, 0, 0, 0}));
}

TEST_F(FootnotesTest, AddChangeAddsBesideAMarkerAndChangesTheFirstSelectedOne) {
  CTextEntryPage& page = Prepare("See 1 and 2 here", {4, 10}, {"one", "two"});
  // A caret right after a marker is no selection of it: a new footnote,
  // numbered in text order at once.
  EXPECT_EQ(AddChange(page, 5, 5, Expect("", TypeFootnote("three"))), std::vector<int>{IDD_FOOTNOTE});
  // The new marker first gets the free number 3, as "See 13 and 2 here". Renumbering makes it 2
  // and the old 2 becomes 3, so "three" moves to the second slot and "two" to the third.
  EXPECT_EQ(Box(page).GetWindowText(), "See 12 and 3 here");
  EXPECT_TRUE(LooksLikeMarker(page, 5));
  EXPECT_TRUE(LooksLikeMarker(page, 11));
  EXPECT_STREQ(page.m_footnoteText[1], "three");
  EXPECT_STREQ(page.m_footnoteText[2], "two");

  // A selection holding two markers changes the first.
  AddChange(page, 0, 12, Expect("one", [](CDialog& d) {
              dynamic_cast<CRichEditCtrl&>(*d.GetDlgItem(IDC_EDIT_TEXT)).SetWindowText("changed");
              d.ClickDlgItem(IDOK);
            }));
  // The selection from 0 to 12 covers the markers at 4, 5 and 11, and only the text of the first
  // one changes.
  EXPECT_STREQ(page.m_footnoteText[0], "changed");
  EXPECT_STREQ(page.m_footnoteText[1], "three");
  EXPECT_EQ(Box(page).GetWindowText(), "See 12 and 3 here");
  // Asks the window for its focus widget, which works even when the window is not the active one.
  EXPECT_EQ(page.window()->focusWidget(), page.m_edit.Get());
}

// The anchor is 11, the end of the first line. Eight steps left put the active end at 3, and one
// step right brings it back to 4. Down moves it to the second line, past the anchor, so 11 becomes
// the lower end; Up returns to 4.
TEST_F(FootnotesTest, ShiftWithArrowsSelectsFromItsAnchorInEveryProjectType) {
  for (std::int16_t type : {PROJECT_REPORT, PROJECT_NEWSLETTER, PROJECT_PERSONAL}) {
    SCOPED_TRACE(type);
    StoreText1("See 1 and 2\r\nhere", {4, 10}, {"one", "two"});
    CTextEntryPage& page = Open(ELEMENT_TEXT1, type);
    auto selection = [&] {
      CHARRANGE range;
      Box(page).GetSel(range);
      return std::pair(range.cpMin, range.cpMax);
    };
    Box(page).SetSel(11, 11);
    for (int i = 0; i < 8; ++i)
      QTest::keyClick(page.m_edit.Get(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::pair(3, 11));
    QTest::keyClick(page.m_edit.Get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::pair(4, 11)) << "shrinks from the active end";
    QTest::keyClick(page.m_edit.Get(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection().first, 11) << "crosses the anchor";
    QTest::keyClick(page.m_edit.Get(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::pair(4, 11));
    if (type == PROJECT_REPORT) {
      // Two markers selected backwards: Add/Change changes the first.
      ModalAnswers answers({Expect("one", TypeFootnote("first "))});
      page.ClickDlgItem(IDC_ADD_FOOTNOTE);
      EXPECT_STREQ(page.m_footnoteText[0], "first one");
      EXPECT_EQ(selection(), std::pair(4, 11));
    }
  }
}

TEST_F(FootnotesTest, AddingGoesAfterTheSelectedWordWithTheLowestFreeNumber) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::int32_t> marks;
    // The selection when the button is pressed; equal values are a caret.
    std::int32_t from, to;
    std::string after;
    // The position of the new marker in the finished text, not its number.
    std::int32_t marker;
  };
  // In the second row 3 is the lowest free number, so the box is briefly "3a1 b2 c4 d". Renumbered
  // from the left, 3, 1, 2, 4 become 1, 2, 3, 4. In the first row the marker goes to 3, the end of
  // the selection, and the selected word stays.
  const Case cases[] = {
      {"after the selected word", "big frog", {}, 0, 3, "big1 frog", 3},
      {"1, 2 and 4 used, renumbered at once", "a1 b2 c4 d", {1, 4, 7}, 0, 0, "1a2 b3 c4 d", 0},
      {"after a line break", "ab\r\ncd", {}, 6, 6, "ab\r\ncd1", 6},
  };
  for (const Case& c : cases) {
    CTextEntryPage& page = Prepare(c.text, c.marks);
    AddChange(page, c.from, c.to, TypeFootnote("note"));
    EXPECT_EQ(Box(page).GetWindowText(), c.after) << c.what;
    // The caret is right after the new marker, so typing goes on there.
    CHARRANGE caret;
    Box(page).GetSel(caret);
    EXPECT_EQ(caret.cpMin, c.marker + 1) << c.what;
    EXPECT_EQ(caret.cpMax, c.marker + 1) << c.what;
    EXPECT_TRUE(LooksLikeMarker(page, c.marker)) << c.what;
  }
}

TEST_F(FootnotesTest, TypingAfterANewMarkerIsNormal) {
  CTextEntryPage& page = Prepare("Frogs", {});
  AddChange(page, 5, 5, TypeFootnote("note"));
  QTest::keyClicks(page.m_edit.Get(), " jump");
  EXPECT_EQ(Box(page).GetWindowText(), "Frogs1 jump");
  EXPECT_TRUE(LooksLikeMarker(page, 5));
  // The five characters typed after the marker at 5 take up 6 to 10. If they took over its format,
  // digits typed there would become markers too.
  EXPECT_FALSE(FormatOf(Box(page), 6, 11).dwEffects & CFE_UNDERLINE);
}

TEST_F(FootnotesTest, PositionsCountBothCharactersOfALineBreak) {
  CTextEntryPage& page = Open();
  QTest::keyClicks(page.m_edit.Get(), "ab");
  QTest::keyClick(page.m_edit.Get(), Qt::Key_Return);
  QTest::keyClicks(page.m_edit.Get(), "cd");
  // The break takes up 2 and 3, so c and d are at 4 and 5 and the end is 6. Were it counted as one
  // character, the end would be 5 and the stored position would miss the marker.
  AddChange(page, 6, 6, TypeFootnote("after the break"));
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "ab\r\ncd1");
  EXPECT_EQ(Positions()[0], 6);
  EXPECT_EQ(Text(ELEMENT_TEXT1)[6], '1');
}

// No dialog may open in these cases, so AddChange returns an empty list and the prepared answer is
// never used.
TEST_F(FootnotesTest, WhereNoFootnoteFitsThePupilIsToldBeforeTheDialog) {
  const std::string full(CTextEntryPage::kTextLimit, 'w');
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::int32_t> marks;
    std::string after;
    StringId message;
  };
  // The second row shows that the renumbering comes before the refusal: 1 1 2 3 turns into 1 2 3
  // 4, although nothing is added. The last row replaces the first three letters, which keeps the
  // length at the limit.
  const Case cases[] = {
      {"four markers", "1 2 3 4 end", {0, 2, 4, 6}, "1 2 3 4 end", IDS_FOOTNOTE_LIMIT},
      {"four markers, one of them a copy", "1 1 2 3 end", {0, 2, 4, 6}, "1 2 3 4 end", IDS_FOOTNOTE_LIMIT},
      {"a full box", full, {}, full, IDS_FOOTNOTE_NO_ROOM},
      {"a full box with markers",
       "1 2" + full.substr(3),
       {0, 2},
       "1 2" + full.substr(3),
       IDS_FOOTNOTE_NO_ROOM},
  };
  for (const Case& c : cases) {
    CTextEntryPage& page = Prepare(c.text, c.marks);
    // Only what the button press reports shall count, not messages from the setup.
    messages.messages.clear();
    EXPECT_TRUE(AddChange(page, 5, 5, TypeFootnote("fifth")).empty()) << c.what;
    EXPECT_EQ(messages.messages, std::vector<std::string>{LoadResString(c.message)}) << c.what;
    EXPECT_EQ(Box(page).GetWindowText(), c.after) << c.what;
  }

  // One character less, and the marker fits: the box is full then.
  CTextEntryPage& page = Open();
  Box(page).SetWindowText(full.substr(1));
  messages.messages.clear();
  EXPECT_EQ(AddChange(page, 5, 5, TypeFootnote("last")), std::vector<int>{IDD_FOOTNOTE});
  EXPECT_EQ(Box(page).GetTextLength(), CTextEntryPage::kTextLimit);
  EXPECT_TRUE(LooksLikeMarker(page, 5));
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FootnotesTest, TheScanCoversALongTextToItsEnd) {
  std::string text(40000, 'w');
  // Puts a space at 7, 15, 23 and so on. 39990 is not one of these places, so the marker replaces
  // a letter.
  for (std::size_t i = 7; i < text.size(); i += 8)
    text[i] = ' ';
  text[39990] = '1';
  StoreText1(text, {39990}, {"late"});
  CTextEntryPage& page = Open();
  ASSERT_EQ(page.m_footnoteCount, 1);
  AddChange(page, 0, 0, TypeFootnote("early"));
  EXPECT_EQ(Box(page).GetWindowText().substr(0, 2), "1w");
  // The early marker at 0 moves the late one from 39990 to 39991. Such a position does not fit
  // into a signed 16-bit number, so it must not be narrowed on its way to the record.
  EXPECT_EQ(Box(page).GetWindowText()[39991], '2');
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Page().m_footnoteCount1, 2);
  EXPECT_EQ(Positions(), (std::array<std::int32_t, 4>{0, 39991, 0, 0}));
  EXPECT_EQ(Note(1), "early");
  EXPECT_EQ(Note(2), "late");
}

TEST_F(FootnotesTest, EmptyAndFullFootnoteTexts) {
  CTextEntryPage& page = Prepare("ab", {});
  // OK with nothing typed still adds the marker; an empty text is a valid footnote.
  AddChange(page, 1, 1, ModalAnswers::Click(IDOK));
  EXPECT_EQ(Box(page).GetWindowText(), "a1b");
  EXPECT_STREQ(page.m_footnoteText[0], "");

  AddChange(page, 3, 3, TypeFootnote(std::string(256, 'n')));
  page.ClickDlgItem(IDC_ELEMENT_OK);
  // In the record this footnote looks like an unused slot, with length 1; only the count says that
  // it exists.
  EXPECT_EQ(Note(1), "");
  EXPECT_EQ(Page().m_elementLength[ELEMENT_TEXT1_FOOTNOTE1], 1);
  // A footnote keeps 255 characters, so the last of the 256 is dropped. With the terminator the
  // length is 256.
  EXPECT_EQ(Note(2), std::string(255, 'n'));
  EXPECT_EQ(Page().m_elementLength[ELEMENT_TEXT1_FOOTNOTE2], 256);
}

TEST_F(FootnotesTest, CancelInTheDialogChangesNothing) {
  CTextEntryPage& page = Prepare("See 1", {4}, {"one"});
  auto cancel = [](CDialog& d) {
    QTest::keyClicks(d.GetDlgItem(IDC_EDIT_TEXT), "typed");
    d.ClickDlgItem(IDCANCEL);
  };
  AddChange(page, 0, 0, cancel); // adding
  AddChange(page, 4, 5, cancel); // changing
  AddChange(page, 4, 5, [](CDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
  EXPECT_EQ(Box(page).GetWindowText(), "See 1");
  EXPECT_STREQ(page.m_footnoteText[0], "one");
  // A new footnote would have got number 2, so this is the slot to which the first cancelled
  // dialog would have written.
  EXPECT_STREQ(page.m_footnoteText[1], "");
  EXPECT_TRUE(LooksLikeMarker(page, 4));
}

TEST_F(FootnotesTest, OutsideReportProjectsTheOperationsDoNothing) {
  CTextEntryPage& page = Open(ELEMENT_TEXT1, PROJECT_NEWSLETTER);
  Box(page).SetWindowText("1 2");
  Box(page).SetSel(0, 1);
  page.ApplyFootnoteFormat();
  Box(page).SetSel(0, 3);
  // Footnote numbers start at 1, so 0 stands for none.
  EXPECT_EQ(page.FootnoteAtSelection(), 0);
  EXPECT_EQ(page.FirstFreeFootnote(), 0);
  EXPECT_TRUE(AddChange(page, 0, 3, TypeFootnote("x")).empty());
}

TEST(FootnoteDialog, CopyrightButtonGoesAfterTheSelectionAndEnterIsOk) {
  CFootnoteDlg dialog;
  std::strcpy(dialog.m_text, "old");
  // The answer must be in place before DoModal, which returns only when the dialog has closed.
  ModalAnswers answers({[](CDialog& d) {
    auto& box = dynamic_cast<CRichEditCtrl&>(*d.GetDlgItem(IDC_EDIT_TEXT));
    EXPECT_EQ(box.GetWindowText(), "old");
    EXPECT_EQ(d.focusWidget(), &box);
    box.SetWindowText("abc");
    box.SetSel(0, 3);
    d.ClickDlgItem(1017);
    // The sign goes in at 3, the end of the selection, and the selected "abc" stays. The caret is
    // then at 4, behind it.
    EXPECT_EQ(box.GetWindowText(), "abc\xA9");
    CHARRANGE caret;
    box.GetSel(caret);
    EXPECT_EQ(caret.cpMin, 4);
    EXPECT_EQ(caret.cpMax, 4);
    EXPECT_EQ(d.focusWidget(), &box);
    QTest::keyClick(&box, Qt::Key_Return); // no line break: the default button
  }});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_STREQ(dialog.m_text, "abc\xA9");
  EXPECT_NE(dialog.m_bitmap, nullptr);
}

TEST_F(FootnotesTest, TheGeneratedPageLinksTheMarkersToTheFootnoteList) {
  CTextEntryPage& page = Open();
  QTest::keyClicks(page.m_edit.Get(), "Frogs jump.");
  QTest::keyClick(page.m_edit.Get(), Qt::Key_Return);
  QTest::keyClicks(page.m_edit.Get(), "Toads too.");
  AddChange(page, 10, 10, TypeFootnote("Frog book"));
  AddChange(page, 23, 23, TypeFootnote("Toad site"));
  page.ClickDlgItem(IDC_ELEMENT_OK);
  ASSERT_EQ(Text(ELEMENT_TEXT1), "Frogs jump1.\r\nToads too2.");

  // The pages are written from the project record, so this must come after OK.
  g_project->WriteAllPages(); // what View Page does after saving
  const std::string html = ReadBytes(dir / "index.htm");
  EXPECT_NE(html.find("<P>Frogs jump<SUP><A ID=\"mark1\" HREF=\"#footnote1\">1</A></SUP>.</P>"
                      "<P>Toads too<SUP><A ID=\"mark2\" HREF=\"#footnote2\">2</A></SUP>.</P>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<li id=\"footnote1\">Frog book <a class=\"back\" href=\"#mark1\""), std::string::npos)
      << html;
  EXPECT_NE(html.find("<li id=\"footnote2\">Toad site <a class=\"back\" href=\"#mark2\""), std::string::npos)
      << html;
}

} // namespace
