/*
 * Prints RTF advice documents into a PDF and reads the result back with poppler's command line
 * tools. The fixture puts its own handler in place of the print dialog, so a call to PrintAdvice
 * runs through to a file without a user. A test writes its document into the temporary folder
 * first, prints, and then looks at the page text, word positions or font names. The dialog
 * handler, the rich edit factory and the web data folder and list are global state, so a test that
 * sets the handler and factory also has to reset them.
 */
#include "project/advice_printing.h"

#include "platform/core/print_dialog.h"
#include "platform/ui/printer_services.h"
#include "platform/ui/qt_print_dc.h"
#include "platform/ui/qt_printing.h"
#include "platform/ui/rich_edit_ctrl.h"
#include "project/advice_rich_edit.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/platform_ui/qt_app.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <QPagedPaintDevice>
#include <QPrinterInfo>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Output of a poppler tool run on a PDF.
std::string Poppler(const QString& tool, QStringList args) {
  // Gives the tool up to 30 seconds. A tool that cannot be started yields an empty string, so the
  // problem shows up in the caller's checks.
  QProcess process;
  process.start(tool, args);
  process.waitForFinished(30000);
  return process.readAllStandardOutput().toStdString();
}

std::string PageText(const std::string& pdf, int page) {
  // Equal -f and -l values pick out a single page, counted from 1. The closing "-" sends the text
  // to standard output, which is what Poppler() collects.
  return Poppler("pdftotext", {"-f", QString::number(page), "-l", QString::number(page),
                               QString::fromStdString(pdf), "-"});
}

std::string Info(const std::string& pdf) {
  return Poppler("pdfinfo", {QString::fromStdString(pdf)});
}

int PageCount(const std::string& pdf) {
  std::string info = Info(pdf);
  // The 6 skips "Pages:" itself and stoi skips the blanks after it, so "Pages:   3" gives 3.
  // Output without that entry, as when there is no PDF, gives 0 instead of an exception from stoi.
  std::size_t at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search goes on behind the last match, so matches do not overlap: "aa" is found once in
  // "aaa". The text searched for must not be empty, or the position would never advance.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
    ++n;
  return n;
}

// Prints into a PDF on letter paper with a quarter-inch unprintable border,
// the way a real printer reports one.
class AdvicePrinting : public testing::Test {
protected:
  void SetUp() override {
    // Comes before the handler below, so that the test's handler is the one in force whatever this
    // call installs.
    InstallQtPrinting(nullptr);
    SetPrintDialogHandler([this](CWnd*, std::uint32_t) -> std::unique_ptr<CPrintDC> {
      // Counted before the cancel check, so a cancelled dialog counts as opened too.
      ++dialogs;
      if (cancel)
        return nullptr;
      const PrinterServices* services = LoadPrinterServices();
      if (services == nullptr)
        return nullptr;
      std::unique_ptr<QPagedPaintDevice> printer = services->pdfPrinter(QString::fromStdString(pdf));
      printer->setPageSize(QPageSize(QPageSize::Letter));
      // The margin is 18 points, so text that starts 72 points from the paper's edge starts 54
      // points inside the printable area. A mix-up of the two origins would show in the measured
      // positions.
      printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
      return std::make_unique<CQtPrintDC>(std::move(printer), services->nameDocument);
    });
    std::strcpy(g_webDataFolder, dir.Path().c_str());
    // The list names the documents while the folder is still empty; the tests write the files
    // afterwards, before they print.
    ReadWebDataList("/viewer /palette.bmp /general.rtf /finish.rtf");
  }
  void TearDown() override {
    // The handler captures this fixture, so it must not outlive it.
    SetPrintDialogHandler(nullptr);
    SetRichEditFactory(nullptr);
    ReadWebDataList("");
  }

  // Prints the finish document with text1 for the marker XXX1 and text2 for XXX2. Messages are
  // left for the caller to check.
  void PrintFinish(const std::string& rtf, const std::string& text1, const std::string& text2) {
    dir.Write("finish.rtf", rtf);
    CWebProject project;
    project.PrintAdvice(nullptr, ADVICE_FINISH, &text1, &text2);
  }

  // Members are built in this order and destroyed in reverse: the application has to exist before
  // the Qt objects, and pdf takes its path from dir.
  WithTestApp app;
  TempDir dir;
  std::string pdf = dir / "out.pdf";
  int dialogs = 0;
  bool cancel = false;
  MessageRecorder recorder;
  // Refers to the recorder's own list, so clearing it empties the recorder.
  std::vector<std::string>& messages = recorder.messages;
};

std::string NumberedLines(int count) {
  // \fs24 counts half points, which makes 12 point text. The page counts expected by the tests
  // depend on it: 120 lines fill three pages and 60 lines two.
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs24 ";
  for (int i = 1; i <= count; ++i)
    rtf += "Line " + std::to_string(i) + " of the advice.\\par ";
  return rtf + "}";
}

// Covers the whole path from PrintAdvice to paper: the title, the footer, the page numbers and the
// breaks between pages.
TEST_F(AdvicePrinting, ThreePagesCarryTheFooterAndNumbersOneToThree) {
  dir.Write("general.rtf", NumberedLines(120));
  CWebProject project;
  project.PrintAdvice(nullptr, ADVICE_GENERAL, nullptr, nullptr);
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(PageCount(pdf), 3);
  EXPECT_NE(Info(pdf).find("Title: "), std::string::npos);
  // Skips the blanks behind "Title:" and expects to land on "Advice" followed by a line end, so
  // the title is that word and nothing more.
  EXPECT_EQ(Info(pdf).find_first_not_of(' ', Info(pdf).find("Title:") + 6), Info(pdf).find("Advice\n"));
  std::string all;
  for (int page = 1; page <= 3; ++page) {
    std::string text = PageText(pdf, page);
    EXPECT_EQ(Count(text, LoadResString(IDS_PRINT_FOOTER)), 1) << "page " << page << "\n" << text;
    EXPECT_NE(text.find("\n" + std::to_string(page) + "\n"), std::string::npos) << "page " << page << "\n"
                                                                                << text;
    all += text;
  }
  // Page by page, no line is lost or printed twice.
  for (int i = 1; i <= 120; ++i)
    EXPECT_EQ(Count(all, "Line " + std::to_string(i) + " of"), 1) << i;
}

TEST_F(AdvicePrinting, TextStaysOneInchFromThePaperEdges) {
  dir.Write("general.rtf", NumberedLines(3));
  CWebProject project;
  project.PrintAdvice(nullptr, ADVICE_GENERAL, nullptr, nullptr);
  // Letter is 612 x 792 points: the first line starts 72 points in.
  std::string box = Poppler("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
  std::size_t word = box.find(">Line<");
  ASSERT_NE(word, std::string::npos) << box;
  // In the -bbox output a word's coordinates stand in its opening tag, ahead of its text. The
  // search therefore steps back from the text to the tag and reads the attributes from there; stod
  // stops at the closing quote.
  std::size_t start = box.rfind("<word", word);
  double xMin = std::stod(box.substr(box.find("xMin=\"", start) + 6));
  double yMin = std::stod(box.substr(box.find("yMin=\"", start) + 6));
  EXPECT_NEAR(xMin, 72, 2);
  EXPECT_NEAR(yMin, 72, 6);
  // The page number ends one inch from the right edge.
  std::size_t number = box.rfind(">1<");
  ASSERT_NE(number, std::string::npos);
  double xMax = std::stod(box.substr(box.find("xMax=\"", box.rfind("<word", number)) + 6));
  EXPECT_NEAR(xMax, 612 - 72, 2);
}

TEST_F(AdvicePrinting, EmptyNoticeLinePrintsNeitherFooterNorNumbers) {
  // Drives the rich edit directly, without CWebProject, so that the footer can be changed between
  // loading and printing.
  CAdviceRichEdit edit;
  ASSERT_TRUE(edit.Create(nullptr));
  EXPECT_GT(edit.LoadRtfFile(dir.Write("doc.rtf", NumberedLines(60))), 0);
  edit.SetFooter("");
  EXPECT_TRUE(edit.Print());
  ASSERT_EQ(PageCount(pdf), 2);
  for (int page = 1; page <= 2; ++page) {
    std::string text = PageText(pdf, page);
    EXPECT_EQ(text.find(LoadResString(IDS_PRINT_FOOTER)), std::string::npos);
    EXPECT_EQ(text.find("\n" + std::to_string(page) + "\n"), std::string::npos) << text;
  }
}

struct MarkerCase {
  const char* what;
  const char* body; // the finish document's text
  const char* text1;
  // Has to appear somewhere on the first page; it need not be the whole page text.
  const char* expected;
};

class AdviceMarkers : public AdvicePrinting, public testing::WithParamInterface<MarkerCase> {};

TEST_P(AdviceMarkers, FirstOccurrenceReplacedIgnoringCase) {
  const MarkerCase& c = GetParam();
  // The second text ends in a period, so a body with a period right after XXX2 prints two of them,
  // as in "Site..".
  PrintFinish(std::string("{\\rtf1 ") + c.body + "}", c.text1, "/home/pupil/Site.");
  EXPECT_TRUE(messages.empty());
  std::string text = PageText(pdf, 1);
  EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << "\n" << text;
}

// The markers are replaced one after the other, and the search for XXX2 sees the text already put
// in for XXX1. In the last case "P: XXX1 F: XXX2" first becomes "P: see XXX2 F: XXX2", and then
// the earlier XXX2 is replaced while the later one stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdviceMarkers,
    testing::Values(MarkerCase{"marker at the first character", "XXX1 hold your site. Folder: XXX2",
                               "index.htm", "index.htm hold your site. Folder: /home/pupil/Site."},
                    MarkerCase{"no second marker", "Pages: XXX1 only", "index.htm", "Pages: index.htm only"},
                    MarkerCase{"second XXX1 stays", "A XXX1 B XXX1 C", "index.htm", "A index.htm B XXX1 C"},
                    MarkerCase{"small letters", "Pages xxx1, folder Xxx2.", "index.htm",
                               "Pages index.htm, folder /home/pupil/Site.."},
                    MarkerCase{"inside a word", "preXXX1post", "-", "pre-post"},
                    MarkerCase{"text 1 holding XXX2 takes the second replacement", "P: XXX1 F: XXX2",
                               "see XXX2", "P: see /home/pupil/Site. F: XXX2"}));

TEST_F(AdvicePrinting, ReplacementKeepsTheMarkersFormat) {
  PrintFinish("{\\rtf1 Plain {\\b XXX1} plain}", "Bold", "");
  // pdffonts lists font names, not page text, so the printed word "Bold" cannot satisfy the check
  // by itself.
  std::string fonts = Poppler("pdffonts", {QString::fromStdString(pdf)});
  EXPECT_NE(fonts.find("Bold"), std::string::npos) << fonts;
  EXPECT_NE(PageText(pdf, 1).find("Plain Bold plain"), std::string::npos);
}

TEST_F(AdvicePrinting, MissingDocumentAndCancelledDialog) {
  CWebProject project;
  // No document has been written yet. The message has to come before the print dialog, which the
  // count of zero confirms.
  project.PrintAdvice(nullptr, ADVICE_GENERAL, nullptr, nullptr);
  EXPECT_EQ(messages, std::vector<std::string>{LoadResString(IDS_ADVICE_FILE_MISSING)});
  EXPECT_EQ(dialogs, 0);

  messages.clear();
  // A \* group is skipped by readers that do not know it, so this file loads but leaves no text to
  // print.
  dir.Write("general.rtf", "{\\rtf1 {\\*\\generator only}}");
  project.PrintAdvice(nullptr, ADVICE_GENERAL, nullptr, nullptr);
  EXPECT_EQ(messages, std::vector<std::string>{LoadResString(IDS_ADVICE_FILE_MISSING)})
      << "a document without text";

  messages.clear();
  dir.Write("general.rtf", NumberedLines(2));
  cancel = true;
  project.PrintAdvice(nullptr, ADVICE_GENERAL, nullptr, nullptr);
  EXPECT_EQ(messages, std::vector<std::string>{LoadResString(IDS_PRINT_FAILED)});
  // Only this third attempt reached the dialog, so the document without text was turned down
  // before it as well.
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(AdvicePrinting, WordProcessorFormattingReachesThePaper) {
  std::filesystem::copy_file(FOLIVO_TEST_DATA "/rtf/libreoffice_formats.rtf", dir / "general.rtf");
  CWebProject project;
  project.PrintAdvice(nullptr, ADVICE_GENERAL, nullptr, nullptr);
  ASSERT_TRUE(messages.empty());
  std::string text = PageText(pdf, 1);
  // The escaped bytes are UTF-8, the encoding in which the page text is compared.
  for (const char* expected : {"Advice Heading", "Plain bold italic underline struck red", "big mono.",
                               "First item", "2.", "Centred", "caf\xC3\xA9", "\xE2\x82\xAC"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  std::string fonts = Poppler("pdffonts", {QString::fromStdString(pdf)});
  EXPECT_NE(fonts.find("Bold"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("Italic"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("Mono"), std::string::npos) << "Courier New or its stand-in\n" << fonts;
}

// The advice documents of the built WebData folder, where it exists.
TEST_F(AdvicePrinting, WebDataAdviceDocumentsPrint) {
  const std::filesystem::path webData = FOLIVO_WEBDATA_DIR;
  int printed = 0;
  for (const char* name : {"general.rtf", "finish.rtf"})
    std::filesystem::remove(dir / name);
  if (std::filesystem::is_directory(webData))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(webData)) {
      if (entry.path().extension() != ".rtf")
        continue;
      // Each document takes the place of general.rtf, so it prints through the same call whatever
      // its own name. Overwriting is needed from the second one on, as copy_file otherwise fails
      // on an existing target.
      std::filesystem::copy_file(entry.path(), dir / "general.rtf",
                                 std::filesystem::copy_options::overwrite_existing);
      CWebProject project;
      project.PrintAdvice(nullptr, ADVICE_GENERAL, nullptr, nullptr);
      EXPECT_TRUE(messages.empty()) << entry.path();
      EXPECT_GE(PageCount(pdf), 1) << entry.path();
      EXPECT_NE(PageText(pdf, 1).find(LoadResString(IDS_PRINT_FOOTER)), std::string::npos) << entry.path();
      ++printed;
    }
  // Without this a run that found no documents would count as passed.
  if (printed == 0)
    GTEST_SKIP() << "no advice documents in " << webData;
}

TEST(QtPrinting, ControlIsMadeOverTheParentsClientArea) {
  WithTestApp app;
  QWidget parent;
  parent.resize(320, 240);
  InstallQtPrinting();
  // Declared after the parent and so destroyed before it, while the widget holding its control
  // still exists.
  CAdviceRichEdit edit;
  ASSERT_TRUE(edit.Create(WindowOf(&parent)));
  auto* control = dynamic_cast<CRichEditCtrl*>(edit.Control());
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->parentWidget(), &parent);
  EXPECT_EQ(control->geometry(), QRect(0, 0, 320, 240));
  EXPECT_EQ(control->GetDlgCtrlID(), 999u);
  EXPECT_TRUE(control->isReadOnly());
  EXPECT_TRUE(control->isHidden());
  // There is no fixture here to reset the global hooks, so the test does it.
  SetRichEditFactory(nullptr);
  SetPrintDialogHandler(nullptr);
}

TEST(QtPrinting, NoPrinterNoDialog) {
  WithTestApp app;
  // With a printer present the dialog could open and wait for a user.
  if (!QPrinterInfo::availablePrinterNames().isEmpty())
    GTEST_SKIP() << "this machine has printers";
  EXPECT_EQ(RunQtPrintDialog(nullptr, PD_NOPAGENUMS), nullptr);
}

} // namespace
