/*
 * Tests the last wizard page, which writes the web pages and the project file when it is shown,
 * again on View Pages and again on a confirmed Close. The fixture swaps in a project that records
 * view requests, and the tests edit its record directly, then activate the page and look at the
 * controls, the files in a temporary folder and the messages. Failures are provoked by pointing
 * the project at a folder that does not exist. To have the page shown afresh, a test first moves
 * the sheet to the builder page.
 */
#include "wizard/finish_page.h"

#include "platform/core/file.h"
#include "resources/resource_ids.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/pdf_printer.h"
#include "tests/wizard/sheet_fixture.h"
#include "tests/wizard/wizard_test_support.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>

namespace {

// The names in page order. The tests expect all three files to be written, also for pages that
// have not been started.
const char* const kPageFiles[] = {"index.htm", "page2.htm", "page3.htm"};

// Every file of folder by name, with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  // A map sorts by name, so two snapshots compare equal whatever order the directory iterator
  // delivers.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = ReadBytes(entry.path().string());
  return files;
}

// A project whose viewer is only recorded.
class ViewRecordingProject : public CWebProject {
public:
  // Only notes the argument, so no viewer opens and a test can tell both how often and with what
  // value it was asked.
  void ViewPage(std::int16_t which) override { viewed.push_back(which); }
  std::vector<std::int16_t> viewed;
};

class FinishPage : public testing::Test {
protected:
  // Runs after the members are constructed, so the swap is already in force when the project is
  // reset into the folder.
  void SetUp() override { ResetProjectIn(dir); }
  // Pages with a title are started, as writing them finds.
  void Start(bool p1, bool p2, bool p3) {
    const bool started[] = {p1, p2, p3};
    for (int i = 0; i < 3; ++i) {
      PageRecord& page = g_project->m_pages[static_cast<std::size_t>(i)];
      if (started[i])
        page.SetText(ELEMENT_TITLE1, "Lava");
      else
        page.ClearText(ELEMENT_TITLE1);
      // Set in both directions, so a page started by an earlier case in the same test does not
      // stay started.
      page.m_started = started[i];
    }
  }
  CFinishPage& Open() { return sheet.Activate<CFinishPage>(PAGE_FINISH); }
  bool Written(const char* name) { return std::filesystem::exists(dir / name); }

  // Declared before the swap on purpose: members are destroyed in reverse order, so the swap is
  // undone while this object still exists.
  ViewRecordingProject project;
  ProjectSwap swap{project};
  TempDir dir;
  SheetFixture sheet;
  MessageRecorder messages;
};

TEST_F(FinishPage, TextsAndBackFollowTheStartedPages) {
  struct Case {
    bool p1, p2, p3;
    const char* pages;
    // The page Back selects in the builder: 2 if the second page is started, otherwise 1 if the
    // first is, otherwise 0. The third page has no influence, so pages 1 and 3 give 1, while pages
    // 2 and 3 give 2.
    std::int16_t backTo;
  };
  // The rows cover each form of the list: one name, two joined by "and", three with a comma, and
  // none, where only the full stop is left.
  const Case cases[] = {
      {true, false, false, "index.htm.", 1},
      {true, true, false, "index.htm and page2.htm.", 2},
      {true, true, true, "index.htm, page2.htm and page3.htm.", 2},
      {true, false, true, "index.htm and page3.htm.", 1},
      {false, false, false, ".", 0},
      {false, true, true, "page2.htm and page3.htm.", 2},
  };
  for (const Case& c : cases) {
    Start(c.p1, c.p2, c.p3);
    CFinishPage& page = Open();
    EXPECT_EQ(page.GetDlgItemText(IDC_TEXT3), LoadResString(IDS_FINISH_PAGES) + c.pages) << c.pages;
    EXPECT_EQ(page.GetDlgItemText(IDC_TEXT2), LoadResString(IDS_FINISH_LOCATION) + dir.Path() + ".");
    page.ClickDlgItem(IDC_BACK);
    EXPECT_EQ(sheet.ActiveIndex(), PAGE_BUILDER) << c.pages;
    EXPECT_EQ(g_project->m_curPage, c.backTo) << c.pages;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FinishPage, ShowingItWritesThePagesAndTheProjectItNames) {
  Start(true, true, false);
  // Put straight into the record and written by nothing so far, so finding it on disk proves that
  // showing the page wrote it.
  g_project->m_pages[1].SetText(ELEMENT_HEADLINE, "Filled after the last View Page");
  Open();
  EXPECT_NE(ReadBytes(dir / "page2.htm").find("Filled after the last View Page"), std::string::npos);
  EXPECT_NE(ReadBytes(dir / "index.htm").find("page2.htm"), std::string::npos) << "the link to page 2";
  // Reads the project file into an object of its own, since the record in memory holds the
  // headline in either case.
  CWebProject saved;
  ASSERT_EQ(saved.Open(dir / "Volcanoes.fvw"), 0);
  EXPECT_EQ(saved.m_pages[1].TextView(ELEMENT_HEADLINE), "Filled after the last View Page");
  EXPECT_TRUE(messages.messages.empty());

  // A folder that is gone gets the file message, and the page still shows.
  g_project->m_folder = dir / "gone";
  // Folder and path are separate fields and must be moved together, or the project file would
  // still go to the old place.
  g_project->m_path = dir / "gone/Volcanoes.fvw";
  // Leaves the page first; the write under test happens when the page is shown again.
  sheet.Sheet().SetActivePage(PAGE_BUILDER);
  CFinishPage& page = Open();
  // One message only, naming the project file, although the web pages have the same missing
  // folder.
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_NE(messages.messages[0].find(dir / "gone/Volcanoes.fvw"), std::string::npos) << messages.messages[0];
  EXPECT_EQ(sheet.ActiveIndex(), PAGE_FINISH);
  EXPECT_EQ(page.GetDlgItemText(IDC_TEXT2), LoadResString(IDS_FINISH_LOCATION) + dir / "gone" + ".");
}

TEST_F(FinishPage, ViewPagesWritesFreshPagesAndShowsTheFirst) {
  Start(true, false, false);
  g_project->m_pages[0].SetText(ELEMENT_HEADLINE, "Old headline");
  Open().ClickDlgItem(IDC_VIEW_PAGE);
  EXPECT_NE(ReadBytes(dir / "index.htm").find("Old headline"), std::string::npos);

  // Back, an edit in the builder, and Finish again.
  Open().ClickDlgItem(IDC_BACK);
  g_project->m_pages[0].SetText(ELEMENT_HEADLINE, "New headline");
  // Set to the second page so that the last check can show View Pages leaves the current page
  // alone while it shows the first.
  g_project->m_curPage = 1;
  Open().ClickDlgItem(IDC_VIEW_PAGE);
  const std::string index = ReadBytes(dir / "index.htm");
  EXPECT_NE(index.find("New headline"), std::string::npos);
  // The old headline must be gone: the file is replaced, not added to.
  EXPECT_EQ(index.find("Old headline"), std::string::npos);
  for (const char* file : kPageFiles)
    EXPECT_TRUE(Written(file)) << file;
  EXPECT_TRUE(Written("Volcanoes.fvw"));
  // Each click asks for -1, not for the current page index, which is 1 at the second click.
  EXPECT_EQ(project.viewed, (std::vector<std::int16_t>{-1, -1}));
  EXPECT_EQ(g_project->m_curPage, 1);
}

TEST_F(FinishPage, CloseWritesEverythingOnlyOnYes) {
  Start(true, true, false);
  {
    // The block limits the life of the queued answer, so it is gone before the next one is
    // installed.
    ModalAnswers answers({ModalAnswers::Click(2)});
    Open().ClickDlgItem(IDC_EXIT);
    EXPECT_EQ(answers.shown, std::vector<int>{IDD_EXIT_CONFIRM});
  }
  EXPECT_TRUE(sheet.Sheet().isVisible());
  // Showing the page has already written these files. They are removed so that the checks after
  // Yes find only files written since then.
  for (const char* file : {"Volcanoes.fvw", "index.htm", "page2.htm", "page3.htm"})
    std::filesystem::remove(dir / file);
  {
    ModalAnswers answers({ModalAnswers::Click(1)});
    Open().ClickDlgItem(IDC_EXIT);
  }
  EXPECT_TRUE(Written("Volcanoes.fvw"));
  for (const char* file : kPageFiles)
    EXPECT_TRUE(Written(file)) << file;
  EXPECT_FALSE(sheet.Sheet().isVisible());
  // Closing writes the pages but does not show them.
  EXPECT_TRUE(project.viewed.empty());
}

// Pages that cannot be written are not congratulated on: the page says what
// failed, View Pages shows nothing, and Close asks whether to leave without
// saving, leaving the wizard only on Yes and the files as they were.
TEST_F(FinishPage, PagesThatCannotBeWrittenAreNotCongratulatedAndCloseAsksToLeave) {
  Start(true, false, false);
  Open();
  // Taken after a successful write and before the folder is changed, so the later comparison
  // reveals any file added, altered or deleted by the failed attempts.
  const auto before = FolderFiles(dir.Path());
  const std::string kept = g_project->m_folder;
  g_project->m_folder = dir / "gone";
  g_project->m_path = dir / "gone/Volcanoes.fvw";
  // The text for the project file's path. It is expected three times: in the message box, in the
  // page's own text and inside the leave question.
  const std::string failure =
      CFileException::Describe(CFileException::fileNotFound, dir / "gone/Volcanoes.fvw");

  sheet.Sheet().SetActivePage(PAGE_BUILDER);
  CFinishPage& page = Open();
  EXPECT_EQ(messages.messages, std::vector<std::string>{failure});
  EXPECT_EQ(page.GetDlgItemText(IDC_TEXT3), FormatResString(IDS_FINISH_NOT_SAVED, failure));
  EXPECT_EQ(page.GetDlgItemText(IDC_TEXT3).find("Congratulations"), std::string::npos);
  page.ClickDlgItem(IDC_VIEW_PAGE);
  // The click tried to write and failed, so the viewer must not be asked to show pages that are
  // out of date.
  EXPECT_TRUE(project.viewed.empty());

  // Two questions follow each other on Close: the exit dialog, confirmed both times by button 1,
  // and then this message box, answered No the first time and Yes the second.
  MessageAnswers answers({IDNO, IDYES});
  const std::pair<std::string, unsigned> question{FormatResString(IDS_LEAVE_WITHOUT_SAVING, failure),
                                                  MB_YESNO | MB_ICONQUESTION};
  {
    ModalAnswers exit({ModalAnswers::Click(1)});
    page.ClickDlgItem(IDC_EXIT);
  }
  EXPECT_EQ(answers.asked, (std::vector{question}));
  EXPECT_TRUE(sheet.Sheet().isVisible()) << "No stays";
  {
    ModalAnswers exit({ModalAnswers::Click(1)});
    page.ClickDlgItem(IDC_EXIT);
  }
  // The second Close asks the same question again; the earlier No is not remembered.
  EXPECT_EQ(answers.asked, (std::vector{question, question}));
  EXPECT_FALSE(sheet.Sheet().isVisible()) << "Yes leaves";
  EXPECT_EQ(FolderFiles(dir.Path()), before);

  // Once the folder is there again, View Pages writes and congratulates.
  g_project->m_folder = kept;
  g_project->m_path = kept + "/Volcanoes.fvw";
  // Works on the page object although the sheet is already hidden, and without activating it
  // again, so the new text comes from the click itself.
  page.ClickDlgItem(IDC_VIEW_PAGE);
  EXPECT_EQ(page.GetDlgItemText(IDC_TEXT3), LoadResString(IDS_FINISH_PAGES) + "index.htm.");
  // A single entry: the earlier click, made while the folder was missing, added none.
  EXPECT_EQ(project.viewed, std::vector<std::int16_t>{-1});
}

TEST_F(FinishPage, AdviceOpensTheFinishAdvice) {
  ModalAnswers answers({ModalAnswers::Click(IDOK)});
  Open().ClickDlgItem(IDC_ADVICE);
  EXPECT_EQ(answers.shown, std::vector<int>{IDD_ADVICE_FINISH});
}

TEST_F(FinishPage, PrintThisInformationFillsInThePagesAndTheFolder) {
  PdfPrinter printer;
  Start(true, true, true);
  CFinishPage& page = Open();
  // Changed only after the page was shown, so its files went to the temporary folder. The printout
  // must name this folder, which shows that the record is read at the click and not when the page
  // opens.
  g_project->m_folder = "/home/ann/Volcanoes";
  page.ClickDlgItem(IDC_PRINT_INFO);
  ASSERT_EQ(printer.printed, 1);

  // Lines wrap anywhere; compared without white space.
  auto squeeze = [](std::string s) {
    // The cast matters for bytes above 7F: where char is signed they would be negative, and
    // isspace is undefined for such values.
    std::erase_if(s, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    return s;
  };
  const std::string text = squeeze(printer.Text(1));
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_NE(text.find(squeeze("index.htm, page2.htm and page3.htm.")), std::string::npos) << text;
  EXPECT_NE(text.find(squeeze("/home/ann/Volcanoes.")), std::string::npos) << text;
  // No run of XXX may be left where the page names and the folder are filled in.
  EXPECT_EQ(text.find("XXX"), std::string::npos);
  // The printed document has wording of its own; the sentences used on the screen must not turn up
  // in it.
  EXPECT_EQ(text.find(squeeze(LoadResString(IDS_FINISH_PAGES))), std::string::npos);
  EXPECT_EQ(text.find(squeeze(LoadResString(IDS_FINISH_LOCATION))), std::string::npos);
}

// The folder's letters, not the bytes of its UTF-8 name, on the page and on
// paper, also those outside Windows-1252.
TEST_F(FinishPage, AFolderWithAccentedLettersShowsAndPrintsAsNamed) {
  // The second name has letters that Windows-1252 lacks, and also a slash, so it makes a folder
  // within a folder.
  for (const std::string name : {"M\xC3\xBCller Caf\xC3\xA9", "\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k/Projekt"}) {
    const std::string folder = dir / name;
    std::filesystem::create_directories(folder);
    // A new printer for each name, so the count and the printout number start at 1 again.
    PdfPrinter printer;
    g_project->m_folder = folder;
    Start(true, false, false);
    CFinishPage& page = Open();
    // Reads the label's Unicode text directly, so the comparison is made on letters and not on
    // converted bytes.
    EXPECT_EQ(qobject_cast<QLabel*>(page.GetDlgItem(IDC_TEXT2))->text(),
              QString::fromStdString(LoadResString(IDS_FINISH_LOCATION) + folder + "."));
    EXPECT_TRUE(std::filesystem::exists(folder + "/index.htm"));
    page.ClickDlgItem(IDC_PRINT_INFO);
    ASSERT_EQ(printer.printed, 1);
    // The name may wrap at its space.
    std::string text = printer.Text(1);
    std::erase_if(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    std::string squeezed = name + ".";
    // The printed text has lost all its white space, so the spaces within the name must go too
    // before it is searched for.
    std::erase(squeezed, ' ');
    EXPECT_NE(text.find(squeezed), std::string::npos) << text;
    // C3 83 is what the byte C3 becomes when UTF-8 is read as Windows-1252 and encoded again: ü,
    // stored as C3 BC, would come out as C3 83 C2 BC.
    EXPECT_EQ(text.find("\xC3\x83"), std::string::npos) << text;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(FinishPage, Screenshot) {
  Start(true, true, false);
  SaveScreenshot(Open(), "finish_page");
}

} // namespace
