#include "platform/ui/rich_edit_ctrl.h"

#include "tests/platform_ui/qt_app.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class RichEdit : public testing::Test {
protected:
  CHARRANGE Sel() const {
    CHARRANGE r;
    edit.GetSel(r);
    return r;
  }

  CHARFORMAT Format(std::int32_t from, std::int32_t to) {
    edit.SetSel(from, to);
    CHARFORMAT cf;
    edit.GetSelectionCharFormat(cf);
    return cf;
  }

  void Apply(std::int32_t from, std::int32_t to, std::uint32_t mask, std::uint32_t effects,
             std::uint32_t color = 0) {
    edit.SetSel(from, to);
    CHARFORMAT cf;
    cf.dwMask = mask;
    cf.dwEffects = effects;
    cf.crTextColor = color;
    edit.SetSelectionCharFormat(cf);
  }

  WithTestApp app;
  CRichEditCtrl edit;
};

// Serves a string through the stream callback in chunks of at most 7 bytes.
struct Source {
  std::string data;
  std::size_t pos = 0;
  int calls = 0;
};

std::uint32_t ReadSource(std::uintptr_t cookie, std::uint8_t* buffer, std::int32_t count,
                         std::int32_t* done) {
  auto* source = reinterpret_cast<Source*>(cookie);
  ++source->calls;
  std::size_t n = std::min<std::size_t>({std::size_t(count), 7, source->data.size() - source->pos});
  std::memcpy(buffer, source->data.data() + source->pos, n);
  source->pos += n;
  *done = std::int32_t(n);
  return 0;
}

std::int32_t Stream(CRichEditCtrl& edit, unsigned format, const std::string& data, Source* out = nullptr,
                    std::uint32_t* error = nullptr) {
  Source source{data};
  EDITSTREAM stream{reinterpret_cast<std::uintptr_t>(&source), 0, ReadSource};
  std::int32_t n = edit.StreamIn(format, stream);
  if (out)
    *out = source;
  if (error)
    *error = stream.dwError;
  return n;
}

TEST_F(RichEdit, LineBreaksCountTwoInPositionsAndLengths) {
  edit.SetWindowText("ab\r\ncd\nef\rg");
  EXPECT_EQ(edit.GetWindowText(), "ab\r\ncd\r\nef\r\ng");
  EXPECT_EQ(edit.GetTextLength(), 13);
  edit.SetSel(4, 6);
  EXPECT_EQ(edit.GetSelText(), "cd");
  EXPECT_EQ(Sel().cpMin, 4);
  EXPECT_EQ(Sel().cpMax, 6);
  edit.SetSel(1, 5);
  EXPECT_EQ(edit.GetSelText(), "b\r\nc");
  edit.SetSel(0, -1);
  EXPECT_EQ(Sel().cpMax, 13);
  edit.SetSel(3, 3); // between CR and LF: before the break
  EXPECT_EQ(Sel().cpMin, 2);
  edit.SetSel(100, 100);
  EXPECT_EQ(Sel().cpMin, 13);

  edit.SetSel(6, 6);
  edit.ReplaceSel("X\r\nY");
  EXPECT_EQ(edit.GetWindowText(), "ab\r\ncdX\r\nY\r\nef\r\ng");
  EXPECT_EQ(Sel().cpMin, 10) << "caret after the replacement";
  EXPECT_EQ(Sel().cpMax, 10);

  edit.SetSel(2, 4);
  edit.Clear();
  EXPECT_EQ(edit.GetWindowText(), "abcdX\r\nY\r\nef\r\ng");
}

TEST_F(RichEdit, TextCrossesAsWindows1252) {
  edit.SetWindowText("\xA9 caf\xE9 \x80");
  EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("© café €"));
  edit.setPlainText(QString::fromUtf8("a\U0001F600b\u4E2D"));
  EXPECT_EQ(edit.GetWindowText(), "a?b?");
  EXPECT_EQ(edit.GetTextLength(), 4);
  edit.SetSel(2, 3);
  EXPECT_EQ(edit.GetSelText(), "b");
  EXPECT_EQ(Sel().cpMin, 2);
  EXPECT_EQ(Sel().cpMax, 3);
}

TEST_F(RichEdit, BufferFormsNeverWritePastTheBuffer) {
  edit.SetWindowText("hello\r\nworld");
  char small[6];
  std::memset(small, 'x', sizeof small);
  EXPECT_EQ(edit.GetWindowText(small, sizeof small), 5);
  EXPECT_STREQ(small, "hello");
  edit.SetSel(3, 9);
  char sel[4];
  EXPECT_EQ(edit.GetSelText(sel, sizeof sel), 3);
  EXPECT_STREQ(sel, "lo\r");
  EXPECT_EQ(edit.GetSelText(nullptr, 10), 0);
}

struct LimitCase {
  const char* what;
  std::int32_t limit;
  std::string before;   // content first, caret at its end
  std::string added;    // typed, pasted, replaced or streamed in
  std::string expected; // what the box then holds
};

class RichEditLimits : public RichEdit, public testing::WithParamInterface<LimitCase> {};

TEST_P(RichEditLimits, HoldForEveryWayInAndNeverSplitABreak) {
  const LimitCase& c = GetParam();
  const std::string full = c.before + c.added;
  auto prepare = [&] {
    edit.LimitText(c.limit);
    edit.SetWindowText(c.before);
    edit.SetSel(-1, -1);
  };

  prepare();
  edit.ReplaceSel(c.added.c_str());
  EXPECT_EQ(edit.GetWindowText(), c.expected) << c.what << ": replace";

  prepare();
  QApplication::clipboard()->setText(QString::fromLatin1(c.added.c_str()).replace("\r\n", "\n"));
  edit.Paste();
  EXPECT_EQ(edit.GetWindowText(), c.expected) << c.what << ": paste";

  prepare();
  for (char ch : c.added)
    if (ch == '\n')
      QTest::keyClick(&edit, Qt::Key_Return);
    else if (ch != '\r')
      QTest::keyClick(&edit, ch);
  EXPECT_EQ(edit.GetWindowText(), c.expected) << c.what << ": typed";

  edit.LimitText(c.limit);
  EXPECT_EQ(Stream(edit, SF_TEXT, full), std::int32_t(c.expected.size())) << c.what;
  EXPECT_EQ(edit.GetWindowText(), c.expected) << c.what << ": streamed as text";

  Stream(edit, SF_RTF,
         "{\\rtf1 " + QString::fromLatin1(full.c_str()).replace("\r\n", "\\par ").toStdString() + "}");
  EXPECT_EQ(edit.GetWindowText(), c.expected) << c.what << ": streamed as rich text";

  edit.SetWindowText(full);
  EXPECT_EQ(edit.GetWindowText(), c.expected) << c.what << ": set";
}

INSTANTIATE_TEST_SUITE_P(Cases, RichEditLimits,
                         testing::Values(LimitCase{"fits", 10, "abc", "def", "abcdef"},
                                         LimitCase{"cut at the limit", 5, "abc", "defg", "abcde"},
                                         LimitCase{"full box takes nothing", 3, "abc", "d", "abc"},
                                         LimitCase{"a break counts two", 5, "ab", "c\r\nd", "abc\r\n"},
                                         LimitCase{"a break that does not fit", 4, "abc", "\r\n", "abc"}));

TEST_F(RichEdit, DefaultLimitAndRaisedLimit) {
  EXPECT_EQ(edit.GetLimitText(), 32767);
  edit.SetWindowText(std::string(40000, 'a'));
  EXPECT_EQ(edit.GetTextLength(), 32767);
  edit.LimitText(2000000);
  edit.SetWindowText(std::string(40000, 'a'));
  EXPECT_EQ(edit.GetTextLength(), 40000);
  edit.LimitText(0);
  EXPECT_EQ(edit.GetLimitText(), 32767);
}

TEST_F(RichEdit, SelectionFormatsAndMasks) {
  edit.SetWindowText("plain bold");
  Apply(6, 10, CFM_BOLD | CFM_COLOR | CFM_SIZE, CFE_BOLD, 0x00FF0000);
  CHARFORMAT bold = Format(6, 10);
  EXPECT_EQ(bold.dwMask & (CFM_BOLD | CFM_COLOR | CFM_SIZE | CFM_FACE),
            CFM_BOLD | CFM_COLOR | CFM_SIZE | CFM_FACE);
  EXPECT_TRUE(bold.dwEffects & CFE_BOLD);
  EXPECT_FALSE(bold.dwEffects & CFE_AUTOCOLOR);
  EXPECT_EQ(bold.crTextColor, 0x00FF0000u);
  EXPECT_EQ(bold.cbSize, 60u);

  CHARFORMAT plain = Format(0, 5);
  EXPECT_FALSE(plain.dwEffects & CFE_BOLD);
  EXPECT_TRUE(plain.dwEffects & CFE_AUTOCOLOR);
  EXPECT_EQ(plain.yHeight, bold.yHeight) << "a zero height leaves the size alone";
  EXPECT_STRNE(plain.szFaceName, "");

  CHARFORMAT mixed = Format(4, 8);
  EXPECT_FALSE(mixed.dwMask & CFM_BOLD);
  EXPECT_FALSE(mixed.dwMask & CFM_COLOR);
  EXPECT_TRUE(mixed.dwMask & CFM_ITALIC);
  EXPECT_TRUE(mixed.dwMask & CFM_FACE);

  // Only the masked attributes change; the rest stay as they were.
  Apply(0, -1, CFM_UNDERLINE | CFM_ITALIC | CFM_PROTECTED | CFM_STRIKEOUT | CFM_OFFSET,
        CFE_UNDERLINE | CFE_PROTECTED);
  CHARFORMAT after = Format(6, 10);
  EXPECT_EQ(after.dwEffects & (CFE_BOLD | CFE_UNDERLINE | CFE_ITALIC | CFE_PROTECTED | CFE_STRIKEOUT),
            CFE_BOLD | CFE_UNDERLINE | CFE_PROTECTED);
  EXPECT_EQ(after.crTextColor, 0x00FF0000u);

  CHARFORMAT face;
  face.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR;
  face.dwEffects = CFE_AUTOCOLOR;
  face.yHeight = 280;
  std::strcpy(face.szFaceName, "Courier New");
  edit.SetSel(0, -1);
  edit.SetSelectionCharFormat(face);
  CHARFORMAT read = Format(0, -1);
  EXPECT_STREQ(read.szFaceName, "Courier New");
  EXPECT_EQ(read.yHeight, 280);
  EXPECT_TRUE(read.dwEffects & CFE_AUTOCOLOR);
  EXPECT_TRUE(read.dwMask & CFM_COLOR);
}

TEST_F(RichEdit, FormatAtAnEmptySelectionGoesToTheTextTypedNext) {
  edit.SetWindowText("ab");
  edit.SetSel(2, 2);
  CHARFORMAT marker;
  marker.dwMask = CFM_UNDERLINE | CFM_COLOR;
  marker.dwEffects = CFE_UNDERLINE;
  marker.crTextColor = 0x00FF0000;
  edit.SetSelectionCharFormat(marker);
  CHARFORMAT caret;
  edit.GetSelectionCharFormat(caret);
  EXPECT_TRUE(caret.dwEffects & CFE_UNDERLINE);
  QTest::keyClick(&edit, '1');
  edit.ReplaceSel("2");
  EXPECT_EQ(edit.GetWindowText(), "ab12");
  EXPECT_TRUE(Format(2, 4).dwEffects & CFE_UNDERLINE);
  EXPECT_TRUE(Format(2, 4).dwMask & CFM_UNDERLINE);
  EXPECT_FALSE(Format(1, 2).dwEffects & CFE_UNDERLINE);
}

TEST_F(RichEdit, ReplacementTakesTheFormatOfTheReplacedText) {
  edit.SetWindowText("a XXX1 b");
  Apply(2, 6, CFM_BOLD, CFE_BOLD);
  edit.SetSel(2, 6);
  edit.ReplaceSel("pages");
  EXPECT_EQ(edit.GetWindowText(), "a pages b");
  CHARFORMAT cf = Format(2, 7);
  EXPECT_TRUE((cf.dwMask & CFM_BOLD) && (cf.dwEffects & CFE_BOLD));
  EXPECT_FALSE(Format(7, 9).dwEffects & CFE_BOLD);
}

// A UTF-8 replacement keeps letters outside Windows-1252; each is one
// position, as the stored text's '?' would be.
TEST_F(RichEdit, Utf8ReplacementKeepsItsLetters) {
  edit.SetWindowText("in XXX2 now");
  Apply(3, 7, CFM_BOLD, CFE_BOLD);
  edit.SetSel(3, 7);
  edit.ReplaceSelUtf8("/home/\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k.");
  EXPECT_EQ(edit.toPlainText(), QStringLiteral(u"in /home/\u0141ukasz Dvo\u0159\u00E1k. now"));
  EXPECT_EQ(edit.GetWindowText(), "in /home/?ukasz Dvo?\xE1k. now");
  EXPECT_EQ(edit.GetTextLength(), 27);
  EXPECT_TRUE(Format(3, 23).dwEffects & CFE_BOLD);
  EXPECT_FALSE(Format(23, 27).dwEffects & CFE_BOLD);
  EXPECT_FALSE(edit.CanUndo());
}

TEST_F(RichEdit, ReplaceWithoutUndoCannotBeUndone) {
  edit.SetWindowText("abc");
  edit.SetSel(3, 3);
  edit.ReplaceSel("d", true);
  EXPECT_TRUE(edit.CanUndo());
  edit.ReplaceSel("e", false);
  EXPECT_FALSE(edit.CanUndo());
  edit.undo();
  EXPECT_EQ(edit.GetWindowText(), "abcde");

  QTest::keyClick(&edit, 'f');
  EXPECT_TRUE(edit.CanUndo());
  edit.EmptyUndoBuffer();
  EXPECT_FALSE(edit.CanUndo());
}

TEST_F(RichEdit, ACharacterReplacedInPlaceKeepsItsFormatAndTheSelection) {
  // The digit is character 3 of the document and 4 of the stored text,
  // after a line break.
  struct Case {
    const char* what;
    int anchor, position; // in the document
  };
  const Case cases[] = {
      {"the character selected", 3, 4}, {"selected backwards", 4, 3}, {"a selection ending before it", 0, 3},
      {"a selection after it", 4, 6},   {"a caret before it", 3, 3},  {"a caret after it", 4, 4},
  };
  for (const Case& c : cases) {
    edit.SetWindowText("ab\r\n1cd");
    Apply(4, 5, CFM_UNDERLINE, CFE_UNDERLINE);
    edit.SetSel(0, 1);
    edit.ReplaceSel("A", true);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(c.anchor);
    cursor.setPosition(c.position, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    edit.ReplaceChar(4, '2');
    EXPECT_EQ(edit.GetWindowText(), "Ab\r\n2cd") << c.what;
    EXPECT_EQ(edit.textCursor().anchor(), c.anchor) << c.what;
    EXPECT_EQ(edit.textCursor().position(), c.position) << c.what;
    EXPECT_FALSE(edit.CanUndo()) << c.what << ": not undoable";
    EXPECT_TRUE(Format(4, 5).dwEffects & CFE_UNDERLINE) << c.what;
    EXPECT_FALSE(Format(5, 6).dwEffects & CFE_UNDERLINE) << c.what;
  }
  edit.ReplaceChar(7, 'x'); // beyond the end: nothing
  edit.ReplaceChar(-1, 'x');
  EXPECT_EQ(edit.GetWindowText(), "Ab\r\n2cd");
}

TEST_F(RichEdit, ModifyFlagAndRedraw) {
  edit.SetModify(true);
  EXPECT_TRUE(edit.GetModify());
  edit.SetModify(false);
  EXPECT_FALSE(edit.GetModify());
  edit.SetRedraw(false);
  EXPECT_FALSE(edit.updatesEnabled());
  edit.SetRedraw(true);
  EXPECT_TRUE(edit.updatesEnabled());
}

struct FindCase {
  const char* what;
  const char* needle;
  CHARRANGE range;
  std::int32_t at;
};

class RichEditFind : public RichEdit, public testing::WithParamInterface<FindCase> {};

TEST_P(RichEditFind, ForwardIgnoringCase) {
  const FindCase& c = GetParam();
  edit.SetWindowText("Go to XXX1\r\nthen xxx1 and caf\xC9.");
  FINDTEXTEX find{c.range, c.needle, {}};
  EXPECT_EQ(edit.FindText(0, find), c.at) << c.what;
  if (c.at >= 0) {
    EXPECT_EQ(find.chrgText.cpMin, c.at) << c.what;
    EXPECT_EQ(find.chrgText.cpMax, c.at + std::int32_t(std::strlen(c.needle))) << c.what;
  } else {
    EXPECT_EQ(find.chrgText.cpMin, -1) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RichEditFind,
                         testing::Values(FindCase{"first match", "xxx1", {0, -1}, 6},
                                         FindCase{"from a later start", "XXX1", {7, -1}, 17},
                                         FindCase{"inside a word", "hen", {0, -1}, 13},
                                         FindCase{"across a break", "1\r\nthen", {0, -1}, 9},
                                         FindCase{"accented letters ignore case", "CAF\xE9", {0, -1}, 26},
                                         FindCase{"match must end in the range", "xxx1", {7, 20}, -1},
                                         FindCase{"absent", "XXX2", {0, -1}, -1},
                                         FindCase{"empty text", "", {0, -1}, -1}));

TEST_F(RichEdit, StreamsInPlainAndRichText) {
  edit.SetWindowText("old");
  Source source;
  EXPECT_EQ(Stream(edit, SF_TEXT, "one\r\ntwo three four five", &source), 24);
  EXPECT_EQ(edit.GetWindowText(), "one\r\ntwo three four five");
  EXPECT_EQ(source.calls, 5) << "asked until a call delivers nothing";

  std::uint32_t error = 1;
  Stream(edit, SF_RTF, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 a {\\b bold}\\par {\\i it}\\u8364?}", nullptr,
         &error);
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(edit.GetWindowText(), "a bold\r\nit\x80");
  CHARFORMAT b = Format(2, 6);
  EXPECT_TRUE((b.dwMask & CFM_BOLD) && (b.dwEffects & CFE_BOLD));
  EXPECT_STREQ(b.szFaceName, "Arial");
  EXPECT_TRUE(Format(8, 10).dwEffects & CFE_ITALIC);
  EXPECT_FALSE(Format(0, 2).dwEffects & CFE_BOLD);

  Stream(edit, SF_RTF, "not rich text", nullptr, &error);
  EXPECT_NE(error, 0u);
  EXPECT_EQ(edit.GetTextLength(), 0);
}

// A bullet paragraph of a word processor: the bullet in the hanging indent,
// a tab, then text whose wrapped lines start where its first line's text
// does.
TEST_F(RichEdit, TextAfterABulletAndItsTabLinesUpWithTheWrappedLines) {
  Stream(edit, SF_RTF,
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\fi-360\\li720\\f0 \\'95\\tab Open the folder and "
         "double-click index.htm. Your first page opens in the web browser, and the links take you to your "
         "other pages.\\par}");
  QTextDocument* document = edit.document();
  document->setTextWidth(300);
  document->documentLayout();
  QTextLayout* layout = document->begin().layout();
  ASSERT_GE(layout->lineCount(), 2);
  const QTextLine first = layout->lineAt(0), second = layout->lineAt(1);
  EXPECT_LT(first.cursorToX(0), second.cursorToX(second.textStart())) << "the bullet hangs";
  EXPECT_NEAR(first.cursorToX(2), second.cursorToX(second.textStart()), 0.5);
}

TEST_F(RichEdit, CopyAndPasteKeepRichFormats) {
  edit.SetWindowText("plain bold");
  Apply(6, 10, CFM_BOLD, CFE_BOLD);
  edit.SetSel(6, 10);
  edit.Copy();
  edit.SetSel(0, 0);
  edit.Paste();
  EXPECT_EQ(edit.GetWindowText(), "boldplain bold");
  EXPECT_TRUE(Format(0, 4).dwEffects & CFE_BOLD);
  EXPECT_FALSE(Format(4, 9).dwEffects & CFE_BOLD);
  edit.SetSel(0, 4);
  edit.Cut();
  EXPECT_EQ(edit.GetWindowText(), "plain bold");
  EXPECT_EQ(QApplication::clipboard()->text(), "bold");
}

struct PasteCase {
  const char* what;
  const char* type; // the clipboard's format
  std::string data;
  std::string expected;
  std::int32_t limit = CRichEditCtrl::kDefaultLimit;
};

TEST_F(RichEdit, PastedHtmlAndRichTextKeepTheirTextOnly) {
  const PasteCase cases[] = {
      {"a web page's paragraph, table, picture and list", "text/html",
       "<meta charset='utf-8'><p><b>Frogs</b> live in ponds.</p><table><tr><th>Name</th><th>Size</th></tr>"
       "<tr><td>Toad<img "
       "src=\"toad.png\"></td><td>5&nbsp;cm</td></tr></table><ul><li>one</li><li>two</li></ul>",
       "Frogs live in ponds.\r\nName Size\r\nToad 5 cm\r\none\r\ntwo"},
      {"line breaks", "text/html", "<p>a<br>b</p><p>c</p>", "a\r\nb\r\nc"},
      {"a picture alone", "text/html", "<img src=\"file:///etc/passwd\"><object data=\"x\"></object>", ""},
      {"within the limit", "text/html", "<p>abcdef</p><p>ghij</p>", "abcdef", 7},
      {"rich text with a table", "text/rtf",
       "{\\rtf1\\ansi Frogs\\par\\trowd\\intbl Name\\cell Size\\cell\\row{\\pict\\pngblip 89504e47}\\par}",
       "Frogs\r\nName Size"},
      {"rich text as another program names it", "application/rtf", "{\\rtf1 \\i one\\i0\\line two}",
       "one\r\ntwo"},
      {"an unclosed group", "text/rtf", "{\\rtf1 unclosed", "unclosed"},
  };
  for (const PasteCase& c : cases) {
    edit.LimitText(c.limit);
    edit.SetWindowText("");
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(c.type), QByteArray::fromStdString(c.data));
    QApplication::clipboard()->setMimeData(data);
    edit.Paste();
    EXPECT_EQ(edit.GetWindowText(), c.expected) << c.what;
    if (!c.expected.empty()) {
      const CHARFORMAT format = Format(0, -1);
      EXPECT_FALSE(format.dwEffects & (CFE_BOLD | CFE_ITALIC)) << c.what;
    }
  }
}

TEST_F(RichEdit, SingleLineBoxTakesTheFirstLineOfAPaste) {
  edit.SetStyle(WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL);
  QApplication::clipboard()->setText("first\nsecond");
  edit.Paste();
  EXPECT_EQ(edit.GetWindowText(), "first");
  edit.SetWindowText("");
  QMimeData* html = new QMimeData;
  html->setHtml("<table><tr><td>one</td><td>cell</td></tr><tr><td>next</td></tr></table>");
  QApplication::clipboard()->setMimeData(html);
  edit.Paste();
  EXPECT_EQ(edit.GetWindowText(), "one cell");
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(edit.GetWindowText(), "one cell");
}

TEST_F(RichEdit, CreateAppliesStyleGeometryAndId) {
  QWidget parent;
  parent.resize(300, 200);
  auto* child = new CRichEditCtrl;
  child->Create(WS_CHILD | ES_MULTILINE | ES_READONLY, RECT{0, 0, 300, 200}, &parent, 999);
  EXPECT_EQ(child->parentWidget(), &parent);
  EXPECT_EQ(child->GetDlgCtrlID(), 999u);
  EXPECT_TRUE(child->isReadOnly());
  EXPECT_TRUE(child->isHidden());
  EXPECT_EQ(child->geometry(), QRect(0, 0, 300, 200));
}

} // namespace
