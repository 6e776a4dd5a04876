/*
 * Checks the page on which a web page's text is typed, pasted or imported from a file. A test puts
 * text into the page record, calls Open, which sets the element and project type before activating
 * the page, works the box or a button, and then presses OK or Cancel. OK has to bring the box into
 * the record as Windows-1252 text with CR LF breaks, along with the footnote positions. Cancel has
 * to leave the record alone. The import tests go through SelectFile, which answers the file dialog
 * with a path.
 */
#include "platform/core/file.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/static_bitmap.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/wizard/text_page_fixture.h"

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The length counts one more than the characters: 11 for the first line, 2 for its break, 6 for
// the second line and 2 for its break make 21, stored as 22.
TEST_F(TextPageTest, TypedTextIsStoredWithCrLfBreaksAndSaved) {
  CTextEntryPage& page = Open(ELEMENT_TEXT1, PROJECT_NEWSLETTER);
  EXPECT_EQ(QApplication::focusWidget(), page.m_edit.Get());
  QTest::keyClicks(page.m_edit.Get(), "Frogs jump.");
  QTest::keyClick(page.m_edit.Get(), Qt::Key_Return);
  // The accented e and the euro sign take two and three bytes in UTF-8 but one byte each, E9 and
  // 80, in the stored text.
  TypeText(page.m_edit.Get(), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
  QTest::keyClick(page.m_edit.Get(), Qt::Key_Return);
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "Frogs jump.\r\nCaf\xE9 \x80\r\n");
  EXPECT_EQ(Page().m_elementLength[ELEMENT_TEXT1], 22);
  EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);
  // Stored in the project file at once, not only in the record.
  ExpectSavedRecord();
}

// An empty text has length 1, not 0. Old text is stored first, so the test also shows that OK
// replaces it.
TEST_F(TextPageTest, EmptyBoxIsStoredAsEmptyText) {
  Page().SetText(ELEMENT_TEXT1, "to be removed");
  CTextEntryPage& page = Open();
  Box(page).SetSel(0, -1);
  QTest::keyClick(page.m_edit.Get(), Qt::Key_Delete);
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Page().m_elementLength[ELEMENT_TEXT1], 1);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "");
}

TEST_F(TextPageTest, CancelStoresNothingAndTheNextActivationShowsTheStoredText) {
  Page().SetText(ELEMENT_TEXT1, "Stored");
  CTextEntryPage& page = Open();
  QTest::keyClicks(page.m_edit.Get(), "typed ");
  page.ClickDlgItem(IDC_ELEMENT_CANCEL);
  EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "Stored");
  // Cancel must not write the project file either. None has been saved in this test, so it must
  // not exist.
  EXPECT_FALSE(CFile::GetStatus(dir / "walk.fvw"));
  // Activates the same page object again, so the reference page still refers to it.
  Open();
  EXPECT_EQ(Box(page).GetWindowText(), "Stored");
  CHARRANGE caret;
  Box(page).GetSel(caret);
  EXPECT_EQ(caret.cpMin, 0);
  EXPECT_EQ(caret.cpMax, 0);
}

// Text 1 already has a footnote, yet the first one of text 2 is numbered 1. Its marker goes in at
// position 6, right after "Second", and that position is what gets stored.
TEST_F(TextPageTest, SecondTextShowsItsDiagramAndStoresItsOwnFootnotes) {
  StoreText1("one 1", {4}, {"first text's note"});
  Page().SetText(ELEMENT_TEXT2, "Second text");
  CTextEntryPage& page = Open(ELEMENT_TEXT2);
  const QImage shown =
      dynamic_cast<CStaticBitmap*>(page.GetDlgItem(IDC_CORNER_PICTURE))->GetBitmap().toImage();
  EXPECT_EQ(shown, LoadResourcePixmap("IDB_BITMAP14").toImage());
  EXPECT_EQ(AddChange(page, 6, 6, TypeFootnote("note of two")), std::vector<int>{IDD_FOOTNOTE});
  page.ClickDlgItem(IDC_ELEMENT_OK);

  EXPECT_EQ(Text(ELEMENT_TEXT2), "Second1 text");
  EXPECT_EQ(Page().m_footnoteCount2, 1);
  EXPECT_EQ(Page().m_footnotePos2[0], 6);
  EXPECT_EQ(Text(ELEMENT_TEXT2_FOOTNOTE1), "note of two");
  // The three footnotes not used are stored as empty texts, which have length 1.
  for (int e = ELEMENT_TEXT2_FOOTNOTE2; e <= ELEMENT_TEXT2_FOOTNOTE4; ++e)
    EXPECT_EQ(Page().m_elementLength[static_cast<std::size_t>(e)], 1) << e;
  // Text 1 and its footnotes are left alone.
  EXPECT_EQ(Page().m_footnoteCount1, 1);
  EXPECT_EQ(Text(ELEMENT_TEXT1_FOOTNOTE1), "first text's note");
}

TEST_F(TextPageTest, OutsideReportProjectsFootnotesAreHiddenAndTheirDataUntouched) {
  struct Case {
    std::int16_t type;
    bool footnotes;
  };
  for (const Case& c :
       {Case{PROJECT_REPORT, true}, Case{PROJECT_NEWSLETTER, false}, Case{PROJECT_PERSONAL, false}}) {
    // Stored afresh for each type, because the pass before has changed the text and perhaps the
    // positions.
    StoreText1("A 1 and 2.", {2, 8}, {"one", "two"});
    CTextEntryPage& page = Open(ELEMENT_TEXT1, c.type);
    EXPECT_EQ(page.GetDlgItem(IDC_ADD_FOOTNOTE)->isVisible(), c.footnotes) << c.type;
    EXPECT_EQ(page.GetDlgItem(IDC_FOOTNOTE_HINT)->isVisible(), c.footnotes) << c.type;
    EXPECT_EQ(LooksLikeMarker(page, 2), c.footnotes) << c.type;
    Box(page).SetSel(0, 0);
    QTest::keyClicks(page.m_edit.Get(), "New: ");
    page.ClickDlgItem(IDC_ELEMENT_OK);
    EXPECT_EQ(Text(ELEMENT_TEXT1), "New: A 1 and 2.") << c.type;
    // A Report stores the markers where they went; other types keep what a
    // Report stored, even though the text changed.
    const std::array<std::int32_t, 4> positions =
        c.footnotes ? std::array<std::int32_t, 4>{7, 13, 0, 0} : std::array<std::int32_t, 4>{2, 8, 0, 0};
    // "New: " puts five characters in front, so in a Report the markers move from 2 and 8 to 7 and
    // 13.
    EXPECT_EQ(Page().m_footnotePos1, positions) << c.type;
    EXPECT_EQ(Page().m_footnoteCount1, 2) << c.type;
    EXPECT_EQ(Text(ELEMENT_TEXT1_FOOTNOTE2), "two") << c.type;
  }
}

// Text typed right after a marker must not take on its underline, or it would look like part of
// the marker.
TEST_F(TextPageTest, TypingAfterAMarkerIsInTheNormalFormat) {
  StoreText1("See 1", {4}, {"note"});
  CTextEntryPage& page = Open();
  ASSERT_TRUE(LooksLikeMarker(page, 4));
  Box(page).SetSel(5, 5);
  QTest::keyClicks(page.m_edit.Get(), " more");
  EXPECT_FALSE(FormatOf(Box(page), 5, 10).dwEffects & CFE_UNDERLINE);

  // An arrow key that brings the caret back beside the marker resets the
  // insertion format too.
  Box(page).SetSel(6, 6);
  // The two steps go from 6 to 5, just after the marker, and then to 4, just before it.
  QTest::keyClick(page.m_edit.Get(), Qt::Key_Left);
  QTest::keyClick(page.m_edit.Get(), Qt::Key_Left);
  CHARFORMAT next;
  // Nothing is selected here, so this reads the format that the next typed character would get.
  Box(page).GetSelectionCharFormat(next);
  EXPECT_FALSE(next.dwEffects & CFE_UNDERLINE);
  EXPECT_TRUE(next.dwEffects & CFE_AUTOCOLOR);
}

// The format is checked twice: right after the paste, and again once the stored text has been
// loaded into the page anew.
TEST_F(TextPageTest, PastedRichTextIsStoredPlainAndShownPlainNextTime) {
  CTextEntryPage& page = Open(ELEMENT_TEXT1, PROJECT_PERSONAL);
  PutHtmlOnClipboard("<p><b><span style=\"color:#ff0000\">Loud</span></b> words</p>");
  page.ClickDlgItem(IDC_PASTE);
  EXPECT_FALSE(FormatOf(Box(page), 0, 4).dwEffects & CFE_BOLD) << "a paste keeps the text only";
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "Loud words");
  Open(ELEMENT_TEXT1, PROJECT_PERSONAL);
  const CHARFORMAT format = FormatOf(Box(page), 0, -1);
  EXPECT_FALSE(format.dwEffects & CFE_BOLD);
  EXPECT_TRUE(format.dwEffects & CFE_AUTOCOLOR);
}

// Cutting "a" from "abc" leaves "bc", copying takes "b", and pasting it at position 2 gives "bcb".
// The buttons must also hand the focus back to the box.
TEST_F(TextPageTest, CutCopyPasteAndAdvice) {
  Page().SetText(ELEMENT_TEXT1, "abc");
  CTextEntryPage& page = Open();
  Box(page).SetSel(0, 1);
  page.ClickDlgItem(IDC_CUT);
  EXPECT_EQ(QApplication::clipboard()->text(), "a");
  Box(page).SetSel(0, 1);
  page.ClickDlgItem(IDC_COPY);
  EXPECT_EQ(QApplication::clipboard()->text(), "b");
  Box(page).SetSel(2, 2);
  page.ClickDlgItem(IDC_PASTE);
  EXPECT_EQ(Box(page).GetWindowText(), "bcb");
  EXPECT_EQ(QApplication::focusWidget(), page.m_edit.Get());

  ModalAnswers answers({ModalAnswers::Click(IDOK)});
  page.ClickDlgItem(IDC_ADVICE);
  EXPECT_EQ(answers.shown, std::vector<int>{IDD_ADVICE_TEXT});
}

// One file to import: its name and bytes, and in stored the text the box must hold afterwards.
struct ImportCase {
  const char* what;
  std::string name;
  std::string bytes;
  std::string stored; // nullopt-like: "unchanged" keeps the old text
};

// Put into the record before an import, so finding it in the box afterwards shows that nothing was
// read.
const std::string kUnchanged = "old text";

// The extension decides how a file is read, whatever its case, so RTF code in a .TXT file stays as
// plain characters. Line feeds become CR LF, and one line break at the end is dropped:
// "one\ntwo\n" gives two lines, while a blank last line keeps the break before it.
TEST_F(TextPageTest, SelectFileReadsTxtAndRtfByTheExtension) {
  const std::string utf8 = ReadBytes(FOLIVO_TEST_DATA "/text_files/utf8_accents.txt");
  const std::string ansi = ReadBytes(FOLIVO_TEST_DATA "/text_files/windows1252.txt");
  // Stops here if a data file yields no bytes, before a case is built from it.
  ASSERT_FALSE(utf8.empty());
  ASSERT_FALSE(ansi.empty());
  const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Rich \\b bold\\b0\\par next}";
  const ImportCase cases[] = {
      {"UTF-8 text", "utf8.txt", utf8,
       "Caf\xE9 au lait, na\xEFve \x93quotes\x94 \x96 10 \x80\r\nSecond line ? arrow"},
      {"Windows-1252 text", "ansi.txt", ansi,
       "Caf\xE9 au lait, na\xEFve \x93quotes\x94 \x96 10 \x80\r\nSecond line"},
      {"final line feed only", "lf.txt", "one\ntwo\n", "one\r\ntwo"},
      {"a blank last line stays", "blank.txt", "one\r\n\r\n", "one\r\n"},
      {"UTF-8 with a byte-order mark", "bom.txt", "\xEF\xBB\xBFna\xC3\xAFve", "na\xEFve"},
      {"capital TXT", "LOUD.TXT", "plain {\\rtf1 braces}", "plain {\\rtf1 braces}"},
      {"Rtf in mixed case", "mixed.Rtf", rtf, "Rich bold\r\nnext"},
      {"another extension", "notes.text", "ignored", kUnchanged},
      {"no extension", "README", "ignored", kUnchanged},
  };
  for (const ImportCase& c : cases) {
    Page().SetText(ELEMENT_TEXT1, kUnchanged);
    CTextEntryPage& page = Open(ELEMENT_TEXT1, PROJECT_NEWSLETTER);
    SelectFile(page, dir.Write(c.name, c.bytes));
    EXPECT_EQ(Box(page).GetWindowText(), c.stored) << c.what;
    const CHARFORMAT format = FormatOf(Box(page), 0, -1);
    EXPECT_FALSE(format.dwEffects & CFE_BOLD) << c.what;
  }
  // Files with another extension are passed over without a message.
  EXPECT_TRUE(messages.messages.empty());
}

// A path that does not exist and a cancelled dialog both leave the text as it was, without a
// message.
TEST_F(TextPageTest, SelectFileOfAMissingFileOrCancelChangesNothing) {
  Page().SetText(ELEMENT_TEXT1, kUnchanged);
  CTextEntryPage& page = Open();
  SelectFile(page, dir / "gone.txt");
  EXPECT_EQ(Box(page).GetWindowText(), kUnchanged);
  // The runner is set through a static function and outlasts this test, so the one before it is
  // put back after the click.
  CFileDialog::Runner previous = CFileDialog::SetRunner([](CFileDialog&) { return IDCANCEL; });
  page.ClickDlgItem(IDC_SELECT_FILE);
  CFileDialog::SetRunner(previous);
  EXPECT_EQ(Box(page).GetWindowText(), kUnchanged);
  EXPECT_TRUE(messages.messages.empty());
}

// Sets the address space of the process to what it uses now and room bytes
// more, as on a machine whose memory is nearly all taken, and back when it
// goes. Not under AddressSanitizer, whose allocator ends the program on a
// failed allocation instead of throwing.
class NearlyNoMemory {
public:
  // The first number in statm is the size of the process in pages. With 25600 pages of 4096 bytes
  // in use, which is 100 MiB, and a room of 16 MiB, the limit becomes 116 MiB. If a step fails,
  // the limit stays as it was and m_skip gets the reason.
  explicit NearlyNoMemory(std::size_t room) {
#if defined(__SANITIZE_ADDRESS__)
    (void)room;
    m_skip = "AddressSanitizer ends the program when memory runs out";
#else
    // Stays 0 when the file cannot be opened or read, which the check below treats as an unknown
    // size.
    std::size_t pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%zu", &pages) != 1)
        pages = 0;
      std::fclose(statm);
    }
    if (pages == 0 || getrlimit(RLIMIT_AS, &m_previous) != 0) {
      m_skip = "the process's size cannot be read";
      return;
    }
    // Works on a copy and lowers just the soft limit. The hard limit stays, so the process may
    // raise the soft one again without special rights.
    rlimit limit = m_previous;
    limit.rlim_cur = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + room;
    if (setrlimit(RLIMIT_AS, &limit) != 0)
      m_skip = "the address space cannot be limited";
    else
      m_limited = true;
#endif
  }
  // Restores only after a successful change. Otherwise m_previous may still hold zeros, and
  // setting those would leave no room at all.
  ~NearlyNoMemory() {
    if (m_limited)
      setrlimit(RLIMIT_AS, &m_previous);
  }
  // Null means that the limit is in force. Callers have to ask before relying on it.
  const char* SkipReason() const {
    return m_skip;
  }

private:
  rlimit m_previous{};
  bool m_limited = false;
  // Points at string literals, so the text stays valid after the object is gone.
  const char* m_skip = nullptr;
};

// Memory that runs out while a file is read into the box ends the import
// with the message, and the box draws again: what it holds shows and takes
// keys.
TEST_F(TextPageTest, AnImportThatRunsOutOfMemoryLeavesTheBoxDrawing) {
  // The text is 48 MiB, three times the room left below. The file is written before the limit is
  // set, so that writing it does not run out of memory.
  const std::string big = dir.Write("big.rtf", "{\\rtf1 " + std::string(48u << 20, 'a') + "}");
  Page().SetText(ELEMENT_TEXT1, kUnchanged);
  CTextEntryPage& page = Open(ELEMENT_TEXT1, PROJECT_NEWSLETTER);
  {
    // The block covers the import alone, so the limit is lifted before the checks below need
    // memory of their own.
    NearlyNoMemory memory(16u << 20);
    if (memory.SkipReason())
      GTEST_SKIP() << memory.SkipReason();
    SelectFile(page, big);
  }
  EXPECT_EQ(messages.messages, std::vector<std::string>{LoadResString(IDS_OUT_OF_MEMORY)});
  EXPECT_TRUE(Box(page).updatesEnabled());
  // The viewport is a widget of its own with its own update flag, so both have to be on for the
  // text to be drawn.
  EXPECT_TRUE(Box(page).viewport()->updatesEnabled());
  Box(page).SetSel(0, 0);
  QTest::keyClicks(&Box(page), "new ");
  EXPECT_EQ(Box(page).GetWindowText(), "new " + kUnchanged);
}

TEST_F(TextPageTest, LibreOfficeRtfIsMadePlain) {
  CTextEntryPage& page = Open();
  SelectFile(page, FOLIVO_TEST_DATA "/rtf/libreoffice_formats.rtf");
  const std::string text = Box(page).GetWindowText();
  // The parts are looked for one by one, so the test does not depend on the text between them.
  for (const char* part :
       {"Advice Heading\r\n", "Plain bold italic underline struck red big mono.",
        "Accents: caf\xE9, na\xEFve, 10 \x80, \x93quoted\x94, dash \x96 and \x97 arrow ? omega ?",
        "Last paragraph with XXX1 marker and xxx2."})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  const CHARFORMAT format = FormatOf(Box(page), 0, -1);
  EXPECT_EQ(format.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT), 0u);
  EXPECT_TRUE(format.dwEffects & CFE_AUTOCOLOR);
  // A mask bit is set for an attribute that is the same over the whole range, so these two show
  // that no mixed sizes or faces are left.
  EXPECT_TRUE(format.dwMask & CFM_SIZE) << "one size over the whole text";
  EXPECT_TRUE(format.dwMask & CFM_FACE) << "one face over the whole text";
  // Its underlined text and list numbers are no footnote markers.
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Page().m_footnoteCount1, 0);
  EXPECT_EQ(Text(ELEMENT_TEXT1), text);
}

// The import replaces the whole text, and the digits 1 and 2 in the new one are plain characters.
// OK therefore has to clear the count, the positions and the footnote texts.
TEST_F(TextPageTest, ImportingOverMarkersDropsTheFootnotes) {
  StoreText1("A 1 and 2.", {2, 8}, {"one", "two"});
  CTextEntryPage& page = Open();
  SelectFile(page, dir.Write("plain.txt", "Brand new 1 2 text"));
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Text(ELEMENT_TEXT1), "Brand new 1 2 text");
  EXPECT_EQ(Page().m_footnoteCount1, 0);
  EXPECT_EQ(Page().m_footnotePos1, (std::array<std::int32_t, 4>{}));
  for (int e = ELEMENT_TEXT1_FOOTNOTE1; e <= ELEMENT_TEXT1_FOOTNOTE4; ++e)
    EXPECT_EQ(Page().m_elementLength[static_cast<std::size_t>(e)], 1) << e;
}

// Of 70000 characters the first 65535 fit. The stored length is one more, 65536, which no longer
// fits in 16 bits.
TEST_F(TextPageTest, TheBoxTakesAtMost65535Characters) {
  CTextEntryPage& page = Open();
  SelectFile(page, dir.Write("long.txt", std::string(70000, 'w')));
  EXPECT_EQ(Box(page).GetTextLength(), 65535);
  page.ClickDlgItem(IDC_ELEMENT_OK);
  EXPECT_EQ(Page().m_elementLength[ELEMENT_TEXT1], 65536);
}

} // namespace
