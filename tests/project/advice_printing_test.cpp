/*
 * Checks how advice documents are laid out and printed, without a printer or a real rich edit
 * control. The layout is compared with worked numbers. For the printing flow, the fixture installs
 * factories and handlers that supply a fake control and a fake printer, and both write what is
 * asked of them into one shared log. Tests compare that log, so the order of calls matters as much
 * as the calls themselves.
 */
#include "project/advice_printing.h"

#include "platform/core/message_box.h"
#include "platform/core/print_dialog.h"
#include "project/advice_rich_edit.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

struct LayoutCase {
  const char* what;
  // Printable width and height in device pixels, then the horizontal and vertical resolution in
  // dots per inch.
  int W, H, X, Y;
  // Distance from the paper's corner to the printable area, in pixels. Device coordinates start at
  // the printable area, so it is subtracted from positions measured on the paper.
  POINT offset;
  SIZE paper;
  int footerHeight;
  // The two rectangles are in twips, 1440 to the inch, while the footer and page number points are
  // in device pixels.
  AdvicePageLayout expected;
};

class AdviceLayoutCases : public testing::TestWithParam<LayoutCase> {};

TEST_P(AdviceLayoutCases, OneInchFromThePaperEdges) {
  const LayoutCase& c = GetParam();
  AdvicePageLayout got = ComputeAdviceLayout(c.W, c.H, c.X, c.Y, c.offset, c.paper, c.footerHeight);
  // As vectors, the four edges are compared in one go and printed together when they differ.
  auto rect = [](RECT r) { return std::vector<int>{r.left, r.top, r.right, r.bottom}; };
  EXPECT_EQ(rect(got.textArea), rect(c.expected.textArea)) << c.what;
  EXPECT_EQ(rect(got.page), rect(c.expected.page)) << c.what;
  EXPECT_EQ(got.footer.x, c.expected.footer.x) << c.what;
  EXPECT_EQ(got.footer.y, c.expected.footer.y) << c.what;
  EXPECT_EQ(got.pageNumber.x, c.expected.pageNumber.x) << c.what;
  EXPECT_EQ(got.pageNumber.y, c.expected.pageNumber.y) << c.what;
}

// For the letter page the left edge is 600 - 75 = 525 pixels, or 525 * 1440 / 600 = 1260 twips,
// and the right edge is 5100 - 600 - 75 = 4425 pixels, or 10620. The page width is 4950 / 600, cut
// to 8 inches, or 11520. In the last case the left edge shows where the cut falls: 7 * 1440 / 110
// gives 91, and 1440 - 91 = 1349, whereas converting the 103 pixels at once would give 1348.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdviceLayoutCases,
    testing::Values(
        LayoutCase{"letter at 600 dpi with a quarter-inch border",
                   4950,
                   6450,
                   600,
                   600,
                   {75, 75},
                   {5100, 6600},
                   100,
                   {{1260, 1260, 10620, 14220}, {0, 0, 11520, 14400}, {2475, 6350}, {4425, 6200}}},
        LayoutCase{"no border: the page rectangle is whole inches",
                   2480,
                   3508,
                   300,
                   300,
                   {0, 0},
                   {2480, 3508},
                   50,
                   {{1440, 1440, 10464, 15398}, {0, 0, 11520, 15840}, {1240, 3458}, {2180, 3383}}},
        LayoutCase{"unequal resolutions and odd offsets truncate",
                   1000,
                   2000,
                   110,
                   240,
                   {7, 13},
                   {1014, 2026},
                   33,
                   {{1349, 1362, 11742, 10638}, {0, 0, 12960, 11520}, {500, 1967}, {897, 1907}}}));

TEST(AdviceLayout, FooterFontIsArialAtTenPoints) {
  LOGFONT font = AdviceFooterFont(600);
  // Ten points at 600 dpi are 10 * 600 / 72 = 83 pixels. The minus sign asks for that height of
  // the characters, not of the whole line cell.
  EXPECT_EQ(font.lfHeight, -83);
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfWeight, 400);
  EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
  EXPECT_EQ(font.lfCharSet, ANSI_CHARSET);
  EXPECT_EQ(font.lfPitchAndFamily, FF_SWISS);
  EXPECT_EQ(font.lfFaceName, "Arial");
}

// A control whose pages each take 100 characters of its text.
class FakeRichEdit : public CRichEditBase {
public:
  // The log is borrowed and must outlive the control.
  explicit FakeRichEdit(std::vector<std::string>* log) : m_log(log) {}
  void LimitText(std::int32_t limit) override { m_log->push_back("limit " + std::to_string(limit)); }
  std::int32_t GetTextLength() const override { return std::int32_t(m_text.size()); }
  // The tiny buffer forces the callback to hand over its data in many pieces: 250 bytes take at
  // least 84 calls. Reading ends at an error result or when a call delivers nothing.
  std::int32_t StreamIn(unsigned, EDITSTREAM& stream) override {
    m_text.clear();
    std::uint8_t buffer[3];
    std::int32_t got = 0;
    while (stream.pfnCallback(stream.dwCookie, buffer, sizeof buffer, &got) == 0 && got > 0)
      m_text.append(reinterpret_cast<char*>(buffer), std::size_t(got));
    return GetTextLength();
  }
  // Searches from the start of the text and ignores the flags and the range asked for. The end of
  // the match is exclusive: "XXX2" at 10 gives 10 to 14.
  std::int32_t FindText(std::uint32_t, FINDTEXTEX& find) const override {
    std::size_t at = m_text.find(find.lpstrText);
    if (at == std::string::npos)
      return -1;
    find.chrgText = {std::int32_t(at), std::int32_t(at + std::strlen(find.lpstrText))};
    return std::int32_t(at);
  }
  void SetSel(const CHARRANGE& range) override { m_sel = range; }
  void GetSel(CHARRANGE& range) const override { range = m_sel; }
  // The undoable mark goes into the log, so a replacement that can be undone does not match the
  // lines the tests expect.
  void ReplaceSel(const char* text, bool canUndo) override {
    m_text.replace(std::size_t(m_sel.cpMin), std::size_t(m_sel.cpMax - m_sel.cpMin), text);
    m_log->push_back(std::string("replace ") + (canUndo ? "undoable " : "") + m_text);
  }
  void ReplaceSelUtf8(std::string_view text) override {
    m_text.replace(std::size_t(m_sel.cpMin), std::size_t(m_sel.cpMax - m_sel.cpMin), text);
    m_log->push_back("replace " + m_text);
  }
  // Returns the first character of the next page, capped at the text length: 250 characters give
  // 100, 200 and then 250, which ends the document. A null range is the request to free what the
  // control cached for formatting.
  std::int32_t FormatRange(FORMATRANGE* range, bool display) override {
    if (range == nullptr) {
      m_log->push_back("release");
      return 0;
    }
    m_log->push_back("format " + std::to_string(range->chrg.cpMin) + (display ? "" : " measure"));
    return std::min(range->chrg.cpMin + 100, GetTextLength());
  }

private:
  std::vector<std::string>* m_log;
  std::string m_text;
  CHARRANGE m_sel;
};

// Stands for the letter page of the first layout case: 600 dpi with a border of 75 pixels, so the
// positions in the log can be compared with that case.
class RecordingDC : public CPrintDC {
public:
  explicit RecordingDC(std::vector<std::string>* log) : m_log(log) {}
  int GetDeviceCaps(int index) const override {
    return index == HORZRES                             ? 4950
           : index == VERTRES                           ? 6450
           : index == LOGPIXELSX || index == LOGPIXELSY ? 600
                                                        : 0;
  }
  POINT GetPrintingOffset() const override { return {75, 75}; }
  SIZE GetPhysicalPageSize() const override { return {5100, 6600}; }
  int SetMapMode(int) override { return MM_TEXT; }
  // Hands back the font selected before, so the caller can restore it. Only the pointer is kept,
  // so the font must live as long as it is selected.
  const LOGFONT* SelectFont(const LOGFONT* font) override { return std::exchange(m_font, font); }
  // The footer font of height -83 gives 83 + 17 = 100. Without a font it is 50, so a footer
  // measured before its font is selected would land at 6400 instead of 6350.
  int GetTextHeight() const override { return m_font ? -m_font->lfHeight + 17 : 50; }
  unsigned SetTextAlign(unsigned align) override { return std::exchange(m_align, align); }
  // Any alignment other than centre and top is logged as right, and text drawn in another font is
  // marked, which makes the comparison fail.
  bool TextOut(int x, int y, const std::string& text) override {
    m_log->push_back("text " + std::string(m_align == (TA_CENTER | TA_TOP) ? "centre " : "right ") +
                     std::to_string(x) + "," + std::to_string(y) + " " + text +
                     (m_font && m_font->lfFaceName == "Arial" ? "" : " (not the footer font)"));
    return true;
  }
  int StartDoc(const std::string& name) override {
    m_log->push_back("doc " + name);
    return 1;
  }
  int StartPage() override {
    m_log->push_back("page");
    return 1;
  }
  int EndPage() override {
    m_log->push_back("end page");
    return 1;
  }
  int EndDoc() override {
    m_log->push_back("end doc");
    return 1;
  }

private:
  std::vector<std::string>* m_log;
  const LOGFONT* m_font = nullptr;
  unsigned m_align = 0;
};

// Sends the program's data folder to a temporary one and routes control creation, the print dialog
// and message boxes into the log. The flags cancel and failCreate are read when a handler runs, so
// a test can change them between prints.
class PrintAdviceFlow : public testing::Test {
protected:
  void SetUp() override {
    std::strcpy(g_webDataFolder, dir.Path().c_str());
    // The list names the files, and the tests then write general.rtf and finish.rtf into the
    // folder as they need them.
    ReadWebDataList("/viewer /palette.bmp /general.rtf /finish.rtf");
    m_oldFactory = SetRichEditFactory([this](std::uint32_t style, const RECT* rect, CWnd*, unsigned id) {
      log.push_back("create " + std::to_string(style) + (rect ? " rect" : " client") + " " +
                    std::to_string(id));
      // A null control plays a window that could not be created.
      return failCreate ? nullptr : std::make_unique<FakeRichEdit>(&log);
    });
    m_oldDialog = SetPrintDialogHandler([this](CWnd*, std::uint32_t flags) -> std::unique_ptr<CPrintDC> {
      log.push_back("dialog " + std::to_string(flags));
      if (cancel)
        return nullptr;
      return std::make_unique<RecordingDC>(&log);
    });
    m_oldBox = SetMessageBoxHandler([this](const std::string& text, unsigned) {
      log.push_back("message " + text);
      return IDOK;
    });
  }
  // The handlers hold a pointer to this fixture, so they have to be replaced before it is
  // destroyed.
  void TearDown() override {
    SetRichEditFactory(m_oldFactory);
    SetPrintDialogHandler(m_oldDialog);
    SetMessageBoxHandler(m_oldBox);
    ReadWebDataList("");
  }

  std::vector<std::string> Print(std::int16_t mode, const std::string* t1 = nullptr,
                                 const std::string* t2 = nullptr) {
    // Clearing first means the returned copy holds the calls of this one print, even when a test
    // prints several times.
    log.clear();
    CWebProject project;
    project.PrintAdvice(nullptr, mode, t1, t2);
    return log;
  }

  TempDir dir;
  std::vector<std::string> log;
  bool cancel = false;
  bool failCreate = false;

private:
  RichEditFactory m_oldFactory;
  PrintDialogHandler m_oldDialog;
  MessageBoxHandler m_oldBox;
};

// The control is created without a rectangle, hence the word client, and with the id 999.
const std::string kCreate = "create " + std::to_string(WS_CHILD | ES_MULTILINE | ES_READONLY) + " client 999";
const std::string kDialog = "dialog " + std::to_string(PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                                       PD_HIDEPRINTTOFILE | PD_NOSELECTION | PD_RETURNDC);

TEST_F(PrintAdviceFlow, PrintsEveryPageWithFooterAndNumber) {
  dir.Write("general.rtf", std::string(250, 'g'));
  // Footer y: 6450 - (83 + 17); number one inch from the right paper edge,
  // a quarter inch above the footer.
  const std::string footer = std::string("text centre 2475,6350 ") + LoadResString(IDS_PRINT_FOOTER);
  // With 100 characters to a page, 250 make three pages. The cached formatting is released once,
  // after the last page and before the document ends.
  EXPECT_EQ(Print(ADVICE_GENERAL), (std::vector<std::string>{kCreate,
                                                             "limit 2000000",
                                                             kDialog,
                                                             "doc Advice",
                                                             "page",
                                                             "format 0",
                                                             footer,
                                                             "text right 4425,6200 1",
                                                             "end page",
                                                             "page",
                                                             "format 100",
                                                             footer,
                                                             "text right 4425,6200 2",
                                                             "end page",
                                                             "page",
                                                             "format 200",
                                                             footer,
                                                             "text right 4425,6200 3",
                                                             "end page",
                                                             "release",
                                                             "end doc"}));
}

TEST_F(PrintAdviceFlow, EmptyFooterPrintsNeitherFooterNorNumbers) {
  const std::string path = dir.Write("doc.rtf", std::string(150, 'x'));
  CAdviceRichEdit edit;
  ASSERT_TRUE(edit.Create(nullptr));
  EXPECT_EQ(edit.LoadRtfFile(path), 150);
  edit.SetFooter("");
  EXPECT_TRUE(edit.Print());
  // Searching backwards from position 0 can only match at the start, so this asks whether the line
  // begins with "text".
  for (const std::string& line : log)
    EXPECT_NE(line.rfind("text", 0), 0u) << line;
  // Shows that the second page was formatted, so the missing text lines do not come from printing
  // that stopped early.
  EXPECT_NE(std::find(log.begin(), log.end(), "format 100"), log.end());
}

TEST_F(PrintAdviceFlow, FinishModeReplacesTheFirstOfEachMarker) {
  dir.Write("finish.rtf", "XXX1 then XXX2 and XXX1");
  const std::string pages = "index.htm, page2.htm";
  const std::string folder = "/home/pupil/Site.";
  std::vector<std::string> got = Print(ADVICE_FINISH, &pages, &folder);
  // Entries 0 and 1 are the creation and the text limit. The markers are replaced after loading
  // and before the dialog opens, and the second XXX1 stays because just the first match is taken.
  EXPECT_EQ(got[2], "replace index.htm, page2.htm then XXX2 and XXX1");
  EXPECT_EQ(got[3], "replace index.htm, page2.htm then /home/pupil/Site. and XXX1");
  EXPECT_EQ(got[4], kDialog);
}

TEST_F(PrintAdviceFlow, GeneralModeReplacesNothing) {
  dir.Write("general.rtf", "XXX1");
  for (const std::string& line : Print(ADVICE_GENERAL))
    EXPECT_NE(line.rfind("replace", 0), 0u);
}

TEST_F(PrintAdviceFlow, Failures) {
  // Missing document: the message, no dialog.
  EXPECT_EQ(
      Print(ADVICE_GENERAL),
      (std::vector<std::string>{kCreate, std::string("message ") + LoadResString(IDS_ADVICE_FILE_MISSING)}));
  // A document without text counts as missing.
  dir.Write("general.rtf", "");
  EXPECT_EQ(Print(ADVICE_GENERAL).back(), std::string("message ") + LoadResString(IDS_ADVICE_FILE_MISSING));
  // A folder in place of the document.
  std::filesystem::create_directory(dir / "finish.rtf");
  EXPECT_EQ(Print(ADVICE_FINISH).back(), std::string("message ") + LoadResString(IDS_ADVICE_FILE_MISSING));

  dir.Write("general.rtf", "text");
  cancel = true;
  // A cancelled dialog ends in the message for failed printing, with no document started.
  EXPECT_EQ(Print(ADVICE_GENERAL),
            (std::vector<std::string>{kCreate, "limit 2000000", kDialog,
                                      std::string("message ") + LoadResString(IDS_PRINT_FAILED)}));

  failCreate = true;
  // Without a control there is neither a message nor a dialog.
  EXPECT_EQ(Print(ADVICE_GENERAL), (std::vector<std::string>{kCreate}));

  failCreate = false;
  // Modes other than the two known ones do nothing, not even create the control.
  EXPECT_TRUE(Print(2).empty());
  EXPECT_TRUE(Print(-1).empty());
}

} // namespace
