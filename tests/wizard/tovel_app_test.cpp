/*
 * Checks the application object and the start of the wizard, both inside the test process and as a
 * program of its own. A CTovelApp publishes itself in g_app and its record in g_project, so the
 * tests inside the process keep the earlier g_project and put it back. One of them goes through
 * InitInstance and closes the wizard from a timer, and another replaces the help launcher to
 * record which file is opened. The others start the built program without a display and read its
 * messages from a log file.
 */
#include "wizard/tovel_app.h"

#include "platform/ui/help.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/sheet_fixture.h"
#include "wizard/before_start_page.h"
#include "wizard/tovel_main.h"
#include "wizard/welcome_page.h"

#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A CTovelApp whose record is g_project while it lives.
class ScopedApp {
  // Has to stay above app: members are initialised in the order they are declared, so this takes
  // the old record before the constructor of app publishes its own.
  CWebProject* m_saved = g_project;

public:
  ~ScopedApp() {
    // A launcher set by a test may refer to that test's local variables, so it must not stay in
    // place afterwards.
    SetHelpLauncher({});
    g_project = m_saved;
  }
  CTovelApp app;
};

// Both globals must be null once the object is gone. The earlier record is then put back for the
// tests that follow.
TEST(Application, ConstructionPublishesTheRecordAndTheApp) {
  CWebProject* saved = g_project;
  {
    CTovelApp app;
    EXPECT_EQ(g_app, &app);
    EXPECT_EQ(g_project, app.m_project);
    EXPECT_NE(app.m_project, nullptr);
    EXPECT_EQ(app.m_pszAppName, "Folivo");
    EXPECT_TRUE(app.m_startFolder.empty());
  }
  EXPECT_EQ(g_app, nullptr);
  EXPECT_EQ(g_project, nullptr);
  g_project = saved;
}

// The test program has the built WebData folder beside it, so InitInstance
// runs the whole wizard; the test closes it from inside the modal run.
TEST(Application, RunsTheWizardOnTheWelcomePageAndDeletesItsPagesAfterwards) {
  ScopedApp scoped;
  CTovelApp& app = scoped.app;
  MessageRecorder messages;
  ModalAnswers answers({ModalAnswers::Click(1)});
  // A QPointer becomes null when its object is deleted, so the deletion can be checked at the end
  // without touching a freed page.
  std::vector<QPointer<CPropertyPage>> pages;
  bool ran = false;
  // InitInstance does not return until the wizard closes, so the checks on the open sheet are
  // queued here and run from its event loop.
  QTimer::singleShot(0, [&] {
    ran = true;
    // A failed assertion leaves just this function, before the click on Exit. The later timer then
    // ends the run.
    ASSERT_NE(g_sheet, nullptr);
    EXPECT_EQ(g_sheet, app.m_sheet);
    EXPECT_TRUE(g_sheet->isVisible());
    // Listed in the order of the page indexes, because the loop compares entry i with page i of
    // the sheet.
    CPropertyPage* fields[] = {app.m_welcomePage, app.m_namePage,    app.m_typePage,       app.m_finishPage,
                               app.m_builderPage, app.m_textPage,    app.m_stylePage,      app.m_headerPage,
                               app.m_titlePage,   app.m_picturePage, app.m_beforeStartPage};
    ASSERT_EQ(g_sheet->GetPageCount(), kWizardPageCount);
    for (int i = 0; i < kWizardPageCount; ++i) {
      EXPECT_EQ(g_sheet->GetPage(i), fields[i]) << i;
      pages.emplace_back(fields[i]);
    }
    EXPECT_NE(dynamic_cast<CWelcomePage*>(app.m_welcomePage), nullptr);
    EXPECT_NE(dynamic_cast<CBeforeYouStartPage*>(app.m_beforeStartPage), nullptr);
    EXPECT_EQ(g_sheet->GetActiveIndex(), PAGE_WELCOME);
    EXPECT_EQ(app.m_startFolder, fs::current_path().string());
    app.m_welcomePage->ClickDlgItem(IDC_EXIT);
  });
  // Whatever happens above, the modal run ends.
  QTimer::singleShot(20000, [] {
    // The wizard may have closed long before this fires, and g_sheet is null by then.
    if (g_sheet)
      g_sheet->EndDialog(0);
  });
  EXPECT_EQ(app.InitInstance(), FALSE);
  // Without this, a run that ended before the first timer fired would skip the checks inside it
  // unnoticed.
  EXPECT_TRUE(ran);
  EXPECT_EQ(answers.shown, std::vector<int>{IDD_EXIT_CONFIRM});
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(g_sheet, nullptr);
  EXPECT_EQ(app.m_sheet, nullptr);
  EXPECT_EQ(app.m_welcomePage, nullptr);
  EXPECT_EQ(app.m_beforeStartPage, nullptr);
  ASSERT_EQ(pages.size(), std::size_t(kWizardPageCount));
  for (const QPointer<CPropertyPage>& page : pages)
    EXPECT_TRUE(page.isNull());
}

// The help file of the test program is the wizard's help page copied beside
// it as wizard_tests.html.
TEST(Application, HelpCommandSystemMenuItemAndF1OpenTheSameHelpFile) {
  ScopedApp scoped;
  std::vector<std::string> opened;
  SetHelpLauncher([&](const std::string& file) {
    opened.push_back(file);
    return true;
  });
  SheetFixture fixture;
  fixture.Activate<CPropertyPage>(PAGE_BEFORE_START);
  EXPECT_TRUE(scoped.app.OnCommand(ID_HELP));
  fixture.Sheet().OnSysCommand(CTovelMain::kHelpCommand, 0);
  // The low four bits of a system command belong to the system.
  fixture.Sheet().OnSysCommand(CTovelMain::kHelpCommand | 0x3, 0);
  QTest::keyClick(&fixture.Sheet(), Qt::Key_F1);
  std::string expected = GetDefaultHelpFile();
  // Four openings are expected: one from the command, two from the system menu and one from F1.
  EXPECT_EQ(opened, std::vector<std::string>(4, expected));
  EXPECT_EQ(fs::path(expected).filename(), "wizard_tests.html");
  EXPECT_EQ(fixture.ActiveIndex(), PAGE_BEFORE_START);
}

TEST(Application, CurrentFolderIsTheProcessCurrentFolder) {
  EXPECT_EQ(GetCurrentFolder(), fs::current_path().string());
}

// The real program, copied alone into a folder: there is no WebData list
// beside it.
struct MissingListCase {
  const char* what;
  bool makeFolder;
};

class ProgramWithoutList : public testing::TestWithParam<MissingListCase> {};

TEST_P(ProgramWithoutList, ShowsOnlyTheMessageAndEnds) {
  TempDir dir;
  fs::copy_file(FOLIVO_BUILD_DIR "/folivo", dir / "folivo");
  if (GetParam().makeFolder)
    dir.Write("WebData/palette.bmp", "BM");
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Lets the program run on a machine without a display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("FOLIVO_MESSAGE_LOG", QString::fromStdString(dir / "messages.txt"));
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(QString::fromStdString(dir.Path()));
  program.start(QString::fromStdString(dir / "folivo"), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  // False after 30 seconds means that the program is still running. It is then killed, so that it
  // does not outlive the test.
  bool ended = program.waitForFinished(30000);
  if (!ended)
    program.kill();
  EXPECT_TRUE(ended) << GetParam().what;
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(ReadBytes(dir / "messages.txt"), LoadResString(IDS_WEBDATA_MISSING) + "\n");
  // Nothing else was written.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    names.push_back(entry.path().filename().string());
  // A folder is listed in no fixed order, so the names are sorted. Capitals sort before small
  // letters, which is why WebData comes first below.
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = {"folivo", "messages.txt"};
  if (GetParam().makeFolder)
    expected = {"WebData", "folivo", "messages.txt"};
  EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramWithoutList,
                         testing::Values(MissingListCase{"no WebData folder", false},
                                         MissingListCase{"WebData folder without its list", true}));

// Passes when the program is still running after three seconds and has written no message log.
TEST(Program, WithItsWebDataKeepsRunningWithoutAMessage) {
  TempDir dir;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("FOLIVO_MESSAGE_LOG", QString::fromStdString(dir / "messages.txt"));
  program.setProcessEnvironment(env);
  program.start(FOLIVO_BUILD_DIR "/folivo", {});
  ASSERT_TRUE(program.waitForStarted(10000));
  // The wizard waits for the pupil.
  EXPECT_FALSE(program.waitForFinished(3000));
  // The program would not end by itself. Waiting for its end afterwards means that the log is
  // looked for once it can write no more.
  program.kill();
  program.waitForFinished(10000);
  EXPECT_FALSE(fs::exists(dir / "messages.txt"));
}

} // namespace
