/*
 * Runs lists of editing steps against an open text page and compares the stored record with what
 * those edits must leave. A step is a function that takes the page, so selections, keys, buttons
 * and typing can be mixed in one table row. The fixture puts one text with three markers into the
 * record and opens the page on it; the steps then work on the page, and OK writes text, count,
 * positions and footnote texts back. Two further tests also look at the box before OK, where the
 * renumbering by Add/Change and the undo history meet.
 */
#include "resources/string_table.h"
#include "tests/wizard/text_page_fixture.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// Footnote markers cut, copied, pasted, deleted and typed over in the text
// box, with keys and with the buttons, and what the page stores on OK.
namespace {

using Step = std::function<void(CTextEntryPage&)>;

// Positions count in the box as it is when the step runs, with to exclusive. Once Select(3, 4) and
// a cut have taken marker 1 out, the end of the text is 13, no longer 14.
Step Select(std::int32_t from, std::int32_t to) {
  return [=](CTextEntryPage& page) { page.m_edit->SetSel(from, to); };
}
Step Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=](CTextEntryPage& page) { QTest::keyClick(page.m_edit.Get(), key, modifiers); };
}
Step Button(int id) {
  return [=](CTextEntryPage& page) { page.ClickDlgItem(id); };
}
// The lambda keeps the pointer, not the characters, so the text must live until the step has run.
// String literals do.
Step Type(const char* text) {
  return [=](CTextEntryPage& page) { QTest::keyClicks(page.m_edit.Get(), text); };
}

// These are built before main. That works because a step only holds its key or button id and
// touches no widget until it is given a page.
const Step kCtrlX = Key(Qt::Key_X, Qt::ControlModifier);
const Step kCtrlC = Key(Qt::Key_C, Qt::ControlModifier);
const Step kCtrlV = Key(Qt::Key_V, Qt::ControlModifier);
const Step kShiftDelete = Key(Qt::Key_Delete, Qt::ShiftModifier);
const Step kShiftInsert = Key(Qt::Key_Insert, Qt::ShiftModifier);
const Step kUndo = Key(Qt::Key_Z, Qt::ControlModifier);
const Step kRedo = Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
const Step kCutButton = Button(IDC_CUT);
const Step kCopyButton = Button(IDC_COPY);
const Step kPasteButton = Button(IDC_PASTE);

// "Ant1 Bee2 Cat3": markers 1, 2 and 3 at 3, 8 and 13.
const std::string kText = "Ant1 Bee2 Cat3";
// The record has four position slots and unused ones hold 0. A marker at the very start also has
// position 0, so only the footnote count tells the two apart.
constexpr std::array<std::int32_t, 4> kPositions{3, 8, 13, 0};

class FootnoteEditsTest : public TextPageTest {
protected:
  // The record is filled before the page opens, because the page loads its box and its footnote
  // texts from there. "fa" belongs to marker 1, "fb" to 2 and "fc" to 3, so a text that ends up
  // with the wrong marker shows by its letter.
  CTextEntryPage& OpenAntBeeCat() {
    StoreText1(kText, {3, 8, 13}, {"fa", "fb", "fc"});
    return Open();
  }

  // The stored footnote texts of the markers, in text order.
  std::vector<std::string> StoredNotes() {
    std::vector<std::string> notes;
    for (int k = 0; k < Page().m_footnoteCount1; ++k)
      notes.push_back(Text(ELEMENT_TEXT1_FOOTNOTE1 + k));
    // Slots past the count must be empty, so that no deleted footnote stays in the record. An
    // empty text has length 1, as the length includes the terminator. EXPECT is used here because
    // ASSERT does not compile in a function that returns a value.
    for (int k = Page().m_footnoteCount1; k < CTextEntryPage::kFootnoteLimit; ++k)
      EXPECT_EQ(Page().m_elementLength[static_cast<std::size_t>(ELEMENT_TEXT1_FOOTNOTE1 + k)], 1) << k;
    return notes;
  }
};

TEST_F(FootnoteEditsTest, EachFootnoteGoesWhereItsMarkerGoes) {
  // The fields stored, positions and notes describe the record after OK, when the markers are
  // numbered 1, 2, 3 in text order. The entries of notes follow that order too, and their number
  // is the expected count.
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string stored;
    std::array<std::int32_t, 4> positions;
    std::vector<std::string> notes;
  };
  // The first row in full: cutting marker 1 leaves "Ant Bee2 Cat3", and pasting at 13 gives "Ant
  // Bee2 Cat31". OK renumbers from the left, so 2, 3, 1 become 1, 2, 3 at 7, 12 and 13, and their
  // texts follow as fb, fc, fa. In the row with two cuts, the second cut replaces marker 1 on the
  // clipboard, so fa is gone for good.
  const Case cases[] = {
      {"Ctrl+X on marker 1, Ctrl+V at the end",
       {Select(3, 4), kCtrlX, Select(13, 13), kCtrlV},
       "Ant Bee1 Cat23",
       {7, 12, 13, 0},
       {"fb", "fc", "fa"}},
      {"the Cut and Paste buttons",
       {Select(3, 4), kCutButton, Select(13, 13), kPasteButton},
       "Ant Bee1 Cat23",
       {7, 12, 13, 0},
       {"fb", "fc", "fa"}},
      {"Shift+Delete and Shift+Insert",
       {Select(3, 4), kShiftDelete, Select(13, 13), kShiftInsert},
       "Ant Bee1 Cat23",
       {7, 12, 13, 0},
       {"fb", "fc", "fa"}},
      {"the last marker to the start",
       {Select(13, 14), kCtrlX, Select(0, 0), kPasteButton},
       "1Ant2 Bee3 Cat",
       {0, 4, 9, 0},
       {"fc", "fa", "fb"}},
      {"two markers in one cut",
       {Select(3, 9), kCutButton, Select(8, 8), kCtrlV},
       "Ant Cat12 Bee3",
       {7, 8, 13, 0},
       {"fc", "fa", "fb"}},
      {"one after the other: 1 to the end, then 2 to the start",
       {Select(3, 4), kCtrlX, Select(13, 13), kCtrlV, Select(7, 8), kCutButton, Select(0, 0), kShiftInsert},
       "1Ant Bee Cat23",
       {0, 12, 13, 0},
       {"fb", "fc", "fa"}},
      {"text typed between the cut and the paste",
       {Select(3, 4), kCutButton, Select(0, 0), Type("New "), Select(17, 17), kCtrlV},
       "New Ant Bee1 Cat23",
       {11, 16, 17, 0},
       {"fb", "fc", "fa"}},
      {"a cut marker pasted twice",
       {Select(3, 4), kCtrlX, Select(0, 0), kCtrlV, Select(14, 14), kPasteButton},
       "1Ant Bee2 Cat34",
       {0, 8, 13, 14},
       {"fa", "fb", "fc", "fa"}},
      {"a second cut before the paste: the first marker is deleted",
       {Select(3, 4), kCtrlX, Select(7, 8), kCtrlX, Select(12, 12), kCtrlV},
       "Ant Bee Cat12",
       {11, 12, 0, 0},
       {"fc", "fb"}},
      {"Ctrl+C and Ctrl+V: two markers with one text",
       {Select(8, 9), kCtrlC, Select(14, 14), kCtrlV},
       "Ant1 Bee2 Cat34",
       {3, 8, 13, 14},
       {"fa", "fb", "fc", "fb"}},
      {"the Copy and Paste buttons",
       {Select(13, 14), kCopyButton, Select(0, 0), kPasteButton},
       "1Ant2 Bee3 Cat4",
       {0, 4, 9, 14},
       {"fc", "fa", "fb", "fc"}},
      {"Delete on marker 2",
       {Select(8, 8), Key(Qt::Key_Delete)},
       "Ant1 Bee Cat2",
       {3, 12, 0, 0},
       {"fa", "fc"}},
      {"Backspace after marker 1",
       {Select(4, 4), Key(Qt::Key_Backspace)},
       "Ant Bee1 Cat2",
       {7, 12, 0, 0},
       {"fb", "fc"}},
      {"Delete, then Ctrl+Z",
       {Select(8, 8), Key(Qt::Key_Delete), kUndo},
       kText,
       kPositions,
       {"fa", "fb", "fc"}},
      {"Delete, Ctrl+Z, then Ctrl+Shift+Z",
       {Select(8, 8), Key(Qt::Key_Delete), kUndo, kRedo},
       "Ant1 Bee Cat2",
       {3, 12, 0, 0},
       {"fa", "fc"}},
      {"Delete, Ctrl+Z, then Ctrl+Y",
       {Select(8, 8), Key(Qt::Key_Delete), kUndo, Key(Qt::Key_Y, Qt::ControlModifier)},
       "Ant1 Bee Cat2",
       {3, 12, 0, 0},
       {"fa", "fc"}},
      {"Ctrl+X, then Ctrl+Z", {Select(3, 4), kCtrlX, kUndo}, kText, kPositions, {"fa", "fb", "fc"}},
      {"a paste, then Ctrl+Z",
       {Select(8, 9), kCopyButton, Select(14, 14), kCtrlV, kUndo},
       kText,
       kPositions,
       {"fa", "fb", "fc"}},
      {"typing over marker 1", {Select(3, 4), Type("x")}, "Antx Bee1 Cat2", {8, 13, 0, 0}, {"fb", "fc"}},
      {"typing over marker 1, then Ctrl+Z",
       {Select(3, 4), Type("x"), kUndo},
       kText,
       kPositions,
       {"fa", "fb", "fc"}},
      {"typing over two markers", {Select(3, 9), Type("y")}, "Anty Cat1", {8, 0, 0, 0}, {"fc"}},
      {"marker 1 deleted, marker 3 moved to the start",
       {Select(3, 4), Key(Qt::Key_Delete), Select(12, 13), kCtrlX, Select(0, 0), kCtrlV},
       "1Ant Bee2 Cat",
       {0, 8, 0, 0},
       {"fc", "fb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored afresh for each case, since the OK of the case before has overwritten the record.
    CTextEntryPage& page = OpenAntBeeCat();
    for (const Step& step : c.steps)
      step(page);
    page.ClickDlgItem(IDC_ELEMENT_OK);
    EXPECT_EQ(Text(ELEMENT_TEXT1), c.stored);
    EXPECT_EQ(Page().m_footnoteCount1, static_cast<std::int32_t>(c.notes.size()));
    EXPECT_EQ(Page().m_footnotePos1, c.positions);
    EXPECT_EQ(StoredNotes(), c.notes);
    // No row ends with more than four markers, so OK has nothing to delete and nothing to tell.
    EXPECT_TRUE(messages.messages.empty());
  }
}

// Texts are cleared by the renumbering, not by the deletion. The renumbering runs when Add/Change
// is pressed, before the dialog, so it stays even if the dialog is cancelled.
TEST_F(FootnoteEditsTest, AddChangeShowsTheNewNumbersAtOnceAndDropsDeletedFootnotes) {
  CTextEntryPage& page = OpenAntBeeCat();
  // Until then a deleted marker's text is kept: an undo could bring it back.
  Select(3, 4)(page);
  Key(Qt::Key_Delete)(page);
  // Marker 2 is at 7 now, as the deletion before it moved it one to the left.
  Select(7, 8)(page);
  Type("x")(page);
  EXPECT_EQ(Box(page).GetWindowText(), "Ant Beex Cat3");
  EXPECT_STREQ(page.m_footnoteText[0], "fa");

  // Changing the marker selected: it shows 1 now, and its text is fc.
  EXPECT_EQ(AddChange(page, 12, 13,
                      [](CDialog& dialog) {
                        EXPECT_EQ(dialog.GetDlgItemText(IDC_EDIT_TEXT), "fc");
                        dialog.ClickDlgItem(IDCANCEL);
                      }),
            std::vector<int>{IDD_FOOTNOTE});
  // Only the old marker 3 is left. It became 1, and fc moved from the third slot to the first,
  // over fa.
  EXPECT_EQ(Box(page).GetWindowText(), "Ant Beex Cat1");
  EXPECT_TRUE(LooksLikeMarker(page, 12));
  EXPECT_STREQ(page.m_footnoteText[0], "fc");
  EXPECT_STREQ(page.m_footnoteText[1], "");

  // A new footnote before it takes its place in the order.
  AddChange(page, 3, 3, TypeFootnote("fd"));
  // The new marker at 3 comes before the old one, which turns from 1 into 2 and moves from 12 to
  // 13. The texts swap places with the numbers: fd is first, fc second.
  EXPECT_EQ(Box(page).GetWindowText(), "Ant1 Beex Cat2");
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "Ant1 Beex Cat2");
  EXPECT_EQ(Page().m_footnotePos1, (std::array<std::int32_t, 4>{3, 13, 0, 0}));
  EXPECT_EQ(StoredNotes(), (std::vector<std::string>{"fd", "fc"}));
}

TEST_F(FootnoteEditsTest, UndoKeepsWhatTheBoxWasGivenAndWhatNoRenumberingChanged) {
  CTextEntryPage& page = OpenAntBeeCat();
  // Nothing of the loading is undone: the markers stay markers.
  kUndo(page);
  EXPECT_EQ(Box(page).GetWindowText(), kText);
  for (std::int32_t i : {3, 8, 13})
    EXPECT_TRUE(LooksLikeMarker(page, i)) << i;

  // A renumbering that changes no number leaves the undo to the pupil.
  Select(0, 0)(page);
  Type("Big ")(page);
  // The numbers are already 1, 2, 3 in text order, so this press must leave the undo history
  // alone. The cancelled dialog adds nothing either.
  AddChange(page, 4, 4, ModalAnswers::Click(IDCANCEL));
  // One undo takes back all four typed characters, and one redo brings them back.
  kUndo(page);
  EXPECT_EQ(Box(page).GetWindowText(), kText);
  kRedo(page);
  EXPECT_EQ(Box(page).GetWindowText(), "Big " + kText);

  // Nor does an undo take a new marker's format away.
  AddChange(page, 18, 18, TypeFootnote("fd"));
  // The text is 18 characters long before the new marker, which therefore is 4 at 18. The undo
  // must leave both the digit and its format, because a digit without the format is no marker.
  kUndo(page);
  EXPECT_EQ(Box(page).GetWindowText(), "Big " + kText + "4");
  EXPECT_TRUE(LooksLikeMarker(page, 18));
}

} // namespace
