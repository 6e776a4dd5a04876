/*
 * Drives the name-project page inside a live sheet: a click on the folder picture opens a file
 * dialog, whose scripted answer names the folder to create. The tests then compare the disk, the
 * global g_project, the recorded messages and the state of Next. Two kinds of failure are kept
 * apart: a folder that can't be made is reported and asked for again, while a project file that
 * can't be written is reported once and leaves the earlier project in force. SetUp must run first,
 * because it fills the record with values that a reset visibly changes.
 */
#include "wizard/name_project_page.h"

#include "platform/core/file.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/page_test_support.h"
#include "tests/wizard/sheet_fixture.h"

#include <QFileDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Takes the expected text from the string table, so the tests follow a change of its wording.
std::string CouldNotCreate(const std::string& path) {
  return FormatResString(IDS_NEW_FOLDER_FAILED, path);
}

// The members are destroyed in reverse order: the sheet goes while the message recorder and the
// temporary folder still exist, and the guard made before SetUp changes the current folder goes
// last.
class NameProjectPage : public testing::Test {
protected:
  // Type, style and title get values unlike those of a new project before the page is activated,
  // so a test can tell a reset record from an untouched one.
  void SetUp() override {
    ResetProject();
    g_project->m_type = PROJECT_PERSONAL;
    g_project->m_style = 2;
    g_project->m_pages[0].SetText(ELEMENT_TITLE1, "Old project");
    fs::current_path(m_dir.Path());
    m_page = &m_sheet.Activate<CNameProjectPage>(PAGE_NAME_PROJECT);
  }
  // A release over the folder picture.
  void ClickFolder() {
    RECT r = m_page->GetDlgItemClientRect(IDC_FOLDER_PICTURE);
    ClickAt(m_page, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  // Next stands for the page's verdict that this visit has produced a usable project.
  bool NextEnabled() const { return m_page->GetDlgItem(IDC_NEXT)->isEnabled(); }

  CurrentFolderGuard m_cwd;
  TempDir m_dir;
  MessageRecorder m_messages;
  SheetFixture m_sheet;
  CNameProjectPage* m_page = nullptr;
};

// One folder name as typed, with the project name and file name expected from it.
struct NameCase {
  const char* typed;
  const char* projectName;
  const char* fileName;
};

// The folder keeps the whole typed name, but the project name stops at the dot: "Space.Trip" gives
// a folder "Space.Trip" holding "Space.fvw", and ".trip" gives an empty name and the file ".fvw".
// The last row takes UTF-8 bytes through unchanged.
TEST_F(NameProjectPage, ANewFolderHoldsTheResetProjectUnderItsTitle) {
  const NameCase cases[] = {
      {"Space Trip", "Space Trip", "Space Trip.fvw"},
      {"Space.Trip", "Space", "Space.fvw"},
      {".trip", "", ".fvw"},
      {"\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k", "\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k",
       "\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k.fvw"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // Activating the page again disables the Next that the previous row enabled, which the
    // assertion below relies on.
    m_sheet.Sheet().SetActivePage(PAGE_NAME_PROJECT);
    // Set anew for each row, since the row before has already reset the type to PROJECT_REPORT.
    g_project->m_type = PROJECT_NEWSLETTER;
    const std::string folder = m_dir / c.typed;
    FileDialogAnswers dialogs({FileDialogAnswers::Name(folder)});
    ASSERT_FALSE(NextEnabled());
    ClickFolder();
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ(g_project->m_folder, folder);
    EXPECT_EQ(g_project->m_name, c.projectName);
    EXPECT_EQ(g_project->m_path, folder + "/" + c.fileName);
    EXPECT_EQ(g_project->m_type, PROJECT_REPORT);
    EXPECT_FALSE(g_project->m_pages[0].IsPresent(ELEMENT_TITLE1));
    EXPECT_EQ(ReadBytes(folder + "/" + c.fileName), EmptyProjectFile(0, 0));
    // Just the project file is there: naming the project writes no web pages yet.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
  EXPECT_TRUE(m_messages.messages.empty());
}

TEST_F(NameProjectPage, TheDialogIsASaveDialogRelabelledForAFolderStartingInTheCurrentFolder) {
  // Set inside the callback, so that the test fails if no dialog opens and the expectations in it
  // never run.
  bool checked = false;
  FileDialogAnswers dialogs({[&](CFileDialog& dialog) {
    QFileDialog* common = dialog.GetCommonDialog();
    EXPECT_EQ(common->windowTitle(), "Create Folder");
    EXPECT_EQ(common->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.m_flags, unsigned(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY));
    EXPECT_FALSE(common->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_TRUE(dialog.GetCommonDialogItem(1089)->isHidden());
    EXPECT_TRUE(dialog.GetCommonDialogItem(1136)->isHidden());
    EXPECT_EQ(qobject_cast<QLabel*>(dialog.GetCommonDialogItem(1090))->text(), "Folder Name:");
    checked = true;
    return static_cast<int>(IDCANCEL);
  }});
  ClickFolder();
  EXPECT_TRUE(checked);
  // The start folder is compared in canonical form, because the path of the temporary folder may
  // run through a symbolic link.
  EXPECT_EQ(dialogs.folders, std::vector<std::string>{fs::canonical(m_dir.Path()).string()});
}

TEST_F(NameProjectPage, CancelInTheDialogCreatesNothing) {
  FileDialogAnswers dialogs({FileDialogAnswers::Cancel()});
  ClickFolder();
  // One dialog: unlike a refused name, a cancel does not bring the question back.
  EXPECT_EQ(dialogs.folders.size(), 1u);
  EXPECT_TRUE(fs::is_empty(m_dir.Path()));
  EXPECT_FALSE(NextEnabled());
  EXPECT_EQ(g_project->m_type, PROJECT_PERSONAL) << "the record is not reset";
  EXPECT_TRUE(m_messages.messages.empty());
}

// The picture's rectangle is half open: left and top belong to it, right and bottom do not. The
// last click, on the top left pixel, proves that the silence before it came from the positions and
// not from a page that ignores clicks.
TEST_F(NameProjectPage, AReleaseBesideThePictureOpensNoDialog) {
  FileDialogAnswers dialogs({});
  RECT r = m_page->GetDlgItemClientRect(IDC_FOLDER_PICTURE);
  ClickAt(m_page, {r.right, r.top});
  ClickAt(m_page, {r.left, r.bottom});
  ClickAt(m_page, {r.left - 1, r.top + 5});
  EXPECT_TRUE(dialogs.folders.empty());
  ClickAt(m_page, {r.left, r.top});
  EXPECT_EQ(dialogs.folders.size(), 1u);
}

// The names fail for different reasons: a file has the name, a folder has it, "." is the folder
// itself, the parent is missing, 300 characters exceed the usual 255-byte limit, and an existing
// folder's non-ASCII name must come back intact in the message.
TEST_F(NameProjectPage, AFolderThatCannotBeMadeIsReportedAndAskedForAgain) {
  m_dir.Write("taken", "keep me");
  fs::create_directory(m_dir / "existing");
  fs::create_directory(m_dir / "\xC5\x81\xC3\xB3\x64\xC5\xBA");
  const std::string refused[] = {m_dir / "taken",
                                 m_dir / "existing",
                                 m_dir / ".",
                                 m_dir / "missing/inner",
                                 m_dir / std::string(300, 'x'),
                                 m_dir / "\xC5\x81\xC3\xB3\x64\xC5\xBA"};
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    m_messages.messages.clear();
    // Puts each row back in the same start folder, wherever the dialogs of the row before ended.
    fs::current_path(m_dir.Path());
    // The second answer is needed to end the loop: the refused name brings up another dialog, and
    // Cancel leaves it.
    FileDialogAnswers dialogs({FileDialogAnswers::Name(path), FileDialogAnswers::Cancel()});
    ClickFolder();
    EXPECT_EQ(m_messages.messages, std::vector<std::string>{CouldNotCreate(path)});
    EXPECT_EQ(dialogs.folders.size(), 2u);
    EXPECT_FALSE(NextEnabled());
    // The record is still the old one, so the reset comes after the folder has been made, not
    // before.
    EXPECT_EQ(g_project->m_type, PROJECT_PERSONAL);
  }
  // The refusals leave what was there alone, and a missing parent is not created on the way to
  // "inner".
  EXPECT_EQ(ReadBytes(m_dir / "taken"), "keep me");
  EXPECT_TRUE(fs::is_empty(m_dir / "existing"));
  EXPECT_FALSE(fs::exists(m_dir / "missing"));
}

// Runs the real dialog: types name into its name box and presses Enter.
FileDialogAnswers::Answer TypeIntoTheDialog(const QString& name) {
  return [name](CFileDialog& dialog) {
    QFileDialog* common = dialog.GetCommonDialog();
    // exec() below blocks, so the typing is queued first and runs inside the dialog's own event
    // loop once that starts.
    QTimer::singleShot(0, common, [&dialog, name] {
      QWidget* edit = dialog.GetCommonDialogItem(1152);
      QTest::keyClicks(edit, name);
      QTest::keyClick(edit, Qt::Key_Return);
    });
    // Enter on an existing folder's name that opened it leaves the dialog
    // open; then it is ended from outside.
    QTimer::singleShot(2000, common, [common] { common->reject(); });
    if (common->exec() != QDialog::Accepted)
      return static_cast<int>(IDCANCEL);
    // The chosen path is turned into the bytes the file system uses; value(0) gives an empty
    // string if nothing is selected.
    dialog.Accept(QFile::encodeName(common->selectedFiles().value(0)).toStdString());
    return static_cast<int>(IDOK);
  };
}

TEST_F(NameProjectPage, TheTypedNameOfAFolderThatIsThereIsReturnedNotOpened) {
  fs::create_directory(m_dir / "existing");
  FileDialogAnswers dialogs({TypeIntoTheDialog("existing"), FileDialogAnswers::Cancel()});
  ClickFolder();
  // The dialog completes the typed name from its current folder, so the expected path is built
  // from the canonical folder and not from m_dir.
  const std::string path = (fs::canonical(m_dir.Path()) / "existing").string();
  EXPECT_EQ(m_messages.messages, std::vector<std::string>{CouldNotCreate(path)});
  EXPECT_TRUE(fs::is_empty(m_dir / "existing"));
  EXPECT_FALSE(NextEnabled());

  // A new name is made, and Enter then goes on from Next.
  FileDialogAnswers more({TypeIntoTheDialog("fresh")});
  ClickFolder();
  EXPECT_TRUE(fs::is_regular_file(m_dir / "fresh/fresh.fvw"));
  EXPECT_EQ(m_page->focusWidget(), m_page->GetDlgItem(IDC_NEXT));
}

// With 252 characters the folder stays under the usual 255-byte limit, while ".fvw" brings the
// file name to 256. So the folder is made and the write fails after it.
TEST_F(NameProjectPage, AProjectFileThatCannotBeWrittenKeepsNextDisabled) {
  // The folder's name fits; with ".fvw" the file's name is too long.
  const std::string folder = m_dir / std::string(252, 'x');
  FileDialogAnswers dialogs({FileDialogAnswers::Name(folder)});
  ClickFolder();
  EXPECT_EQ(dialogs.folders.size(), 1u) << "no second dialog";
  ASSERT_EQ(m_messages.messages.size(), 1u);
  EXPECT_NE(m_messages.messages[0].find(std::string(252, 'x') + ".fvw"), std::string::npos)
      << m_messages.messages[0];
  EXPECT_FALSE(NextEnabled());
  // The new folder is left behind, empty, when the write fails.
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
}

// Path, folder and name must stay together on the first project when the second fails; a mix of
// the two would make later saves go to the wrong place.
TEST_F(NameProjectPage, AFailedSecondProjectLeavesTheFirstAndNextLeadsOnWithIt) {
  {
    FileDialogAnswers dialogs({FileDialogAnswers::Name(m_dir / "Good")});
    ClickFolder();
  }
  ASSERT_TRUE(NextEnabled());
  const std::string tooLong = m_dir / std::string(252, 'x');
  {
    FileDialogAnswers dialogs({FileDialogAnswers::Name(tooLong)});
    ClickFolder();
  }
  // This compares the full list, so it also shows that making "Good" reported nothing.
  EXPECT_EQ(m_messages.messages,
            std::vector<std::string>{CFileException::Describe(
                CFileException::badPath, tooLong + "/" + std::string(252, 'x') + ".fvw")});
  EXPECT_EQ(g_project->m_path, m_dir / "Good/Good.fvw");
  EXPECT_EQ(g_project->m_folder, m_dir / "Good");
  EXPECT_EQ(g_project->m_name, "Good");
  EXPECT_TRUE(NextEnabled());
  // The road goes on with Good: the project type page saves it in place.
  m_page->ClickDlgItem(IDC_NEXT);
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_BEFORE_START);
  // Leads from the before-you-start page to the project type page, whose own Next is the following
  // click.
  m_sheet.Sheet().GetActivePage()->ClickDlgItem(IDC_NEXT);
  m_sheet.Sheet().GetActivePage()->ClickDlgItem(IDC_NEXT);
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_STYLE);
  // Still the one message from before, so the save on the way raised none.
  EXPECT_EQ(m_messages.messages.size(), 1u) << m_messages.messages.back();
  EXPECT_EQ(ReadBytes(m_dir / "Good/Good.fvw"), EmptyProjectFile(0, 0));
}

// "a/b" exists, so the first answer is refused and a second dialog follows. It starts in "a", the
// parent of the refused name, and not in the folder the page began with.
TEST_F(NameProjectPage, TheSecondDialogStartsWhereTheFirstEnded) {
  fs::create_directories(m_dir / "a/b");
  FileDialogAnswers dialogs({FileDialogAnswers::Name(m_dir / "a/b"), FileDialogAnswers::Name(m_dir / "a/c")});
  ClickFolder();
  ASSERT_EQ(dialogs.folders.size(), 2u);
  EXPECT_EQ(dialogs.folders[1], fs::canonical(m_dir / "a").string());
  EXPECT_EQ(ReadBytes(m_dir / "a/c/c.fvw"), EmptyProjectFile(0, 0));
  EXPECT_TRUE(NextEnabled());
}

TEST_F(NameProjectPage, ASecondFolderStartsAnotherProjectAndLeavesTheFirst) {
  {
    FileDialogAnswers dialogs({FileDialogAnswers::Name(m_dir / "One")});
    ClickFolder();
  }
  // These edits stay in memory. They would show in One.fvw if starting a second project saved the
  // first, and in Two.fvw if the record were not reset.
  g_project->m_type = PROJECT_NEWSLETTER;
  g_project->m_pages[1].SetText(ELEMENT_TEXT1, "typed later");
  FileDialogAnswers dialogs({FileDialogAnswers::Name(m_dir / "Two")});
  ClickFolder();
  EXPECT_EQ(ReadBytes(m_dir / "One/One.fvw"), EmptyProjectFile(0, 0));
  EXPECT_EQ(ReadBytes(m_dir / "Two/Two.fvw"), EmptyProjectFile(0, 0));
  EXPECT_EQ(g_project->m_path, m_dir / "Two/Two.fvw");
  EXPECT_TRUE(NextEnabled());
}

// A project made on an earlier visit does not count: after Back and a return, Next is disabled and
// clicking it leaves the page in place until another folder is made.
TEST_F(NameProjectPage, NextIsEnabledOnlyForTheVisitThatMadeAFolder) {
  {
    FileDialogAnswers dialogs({FileDialogAnswers::Name(m_dir / "P")});
    ClickFolder();
  }
  ASSERT_TRUE(NextEnabled());
  m_page->ClickDlgItem(IDC_BACK);
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_WELCOME);
  m_sheet.Sheet().SetActivePage(PAGE_NAME_PROJECT);
  EXPECT_FALSE(NextEnabled());
  m_page->ClickDlgItem(IDC_NEXT);
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_NAME_PROJECT);
  {
    FileDialogAnswers dialogs({FileDialogAnswers::Name(m_dir / "Q")});
    ClickFolder();
  }
  m_page->ClickDlgItem(IDC_NEXT);
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_BEFORE_START);
}

TEST_F(NameProjectPage, CancelEndsTheWizardOnlyOnYesAndSavesNothing) {
  {
    FileDialogAnswers dialogs({FileDialogAnswers::Name(m_dir / "P")});
    ClickFolder();
  }
  // Changed after the file was written, so a save on exit would show in the last comparison.
  g_project->m_pages[0].SetText(ELEMENT_TITLE1, "unsaved");
  {
    // Button 2 declines and button 1 below confirms. The block ends this object, which restores
    // the previous hook, before the second one installs its own.
    ModalAnswers answers({ModalAnswers::Click(2)});
    m_page->ClickDlgItem(IDC_EXIT);
    EXPECT_EQ(answers.shown, std::vector<int>{IDD_EXIT_CONFIRM});
    EXPECT_TRUE(m_sheet.Sheet().isVisible());
  }
  ModalAnswers answers({ModalAnswers::Click(1)});
  m_page->ClickDlgItem(IDC_EXIT);
  EXPECT_FALSE(m_sheet.Sheet().isVisible());
  EXPECT_EQ(m_sheet.Sheet().result(), 0);
  EXPECT_EQ(ReadBytes(m_dir / "P/P.fvw"), EmptyProjectFile(0, 0));
}

TEST_F(NameProjectPage, ShowsItsThreePictures) {
  EXPECT_EQ(ShownImage(*m_page, IDC_BANNER), ResourceImage("IDB_BITMAP4"));
  EXPECT_EQ(ShownImage(*m_page, IDC_CORNER_PICTURE), ResourceImage("IDB_BITMAP3"));
  EXPECT_EQ(ShownImage(*m_page, IDC_FOLDER_PICTURE), ResourceImage("NameYourProject02U"));
}

} // namespace
