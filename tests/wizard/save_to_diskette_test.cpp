/*
 * Runs the finish page's Save to Diskette button from click to copied folder, against temporary
 * folders that stand in for removable drives. The fixture installs a drive provider that returns
 * the test's own list. Press shows the finish page, clicks the button and feeds scripted answers
 * to the dialogs that open during the click. After that the tests compare the drive's contents,
 * the recorded messages and g_project, which has to point at its own folder again after success or
 * failure alike. The project must be complete in its own folder before the copy, because the copy
 * is judged against that folder's files.
 */
#include "wizard/save_to_diskette.h"

#include "platform/core/device_context.h"
#include "platform/core/file.h"
#include "platform/core/file_replacement.h"
#include "platform/ui/eliding_combo_box.h"
#include "platform/ui/removable_drives.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/small_file_system.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/sheet_fixture.h"
#include "tests/wizard/wizard_test_support.h"
#include "wizard/finish_page.h"
#include "wizard/project_drive_dlg.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// A project whose page writing can be made to fail, and whose viewer is only
// recorded.
class TestProject : public CWebProject {
public:
  void WriteAllPages() override {
    // Throws before the base class writes a page. The path is built from m_folder at that moment,
    // so during a copy the error names the copy's folder rather than the project's own.
    if (failPages)
      throw CFileException(CFileException::diskFull, m_folder + "/index.htm");
    CWebProject::WriteAllPages();
  }
  void ViewPage(std::int16_t) override {}
  bool failPages = false;
};

// The cast to a reference throws std::bad_cast if some other dialog has opened, so a test can't go
// on reading the wrong type.
CProjectDriveDlg& Drive(CDialog& dialog) {
  return dynamic_cast<CProjectDriveDlg&>(dialog);
}

// The drives listed, by their paths.
std::vector<std::string> Items(CDialog& dialog) {
  std::vector<std::string> items;
  for (int i = 0; i < Drive(dialog).m_driveCombo.GetCount(); ++i)
    items.push_back(Drive(dialog).m_driveCombo.GetItemPath(i));
  return items;
}

// Returns the path behind the selected entry, not its visible text. The two differ when a drive's
// name holds bytes that are not UTF-8.
std::string Selected(CDialog& dialog) {
  CComboBox& combo = Drive(dialog).m_driveCombo;
  return combo.GetItemPath(combo.GetCurSel());
}

// The same drive list as a Qt widget, for what the path-based helpers don't show: visible text,
// tooltip and popup. The cast result is dereferenced at once, so IDC_DRIVE_LIST must be a combo
// box.
QComboBox& DriveBox(CDialog& dialog) {
  return *qobject_cast<QComboBox*>(dialog.GetDlgItem(IDC_DRIVE_LIST));
}

// Selects the drive, types name (UTF-8) into the name box and clicks OK.
ModalAnswers::Answer Answer(std::string drive, std::string name) {
  // Both strings are captured by value because the callable runs later, when the dialog opens,
  // after Answer has returned.
  return [drive, name](CDialog& d) {
    CComboBox& combo = Drive(d).m_driveCombo;
    // A drive that isn't in the list leaves the selection as it was, so callers must put it in
    // drives first.
    for (int i = 0; i < combo.GetCount(); ++i)
      if (combo.GetItemPath(i) == drive)
        combo.SetCurSel(i);
    QWidget* box = d.GetDlgItem(IDC_PROJECT_NAME);
    // Select the present text so that the first typed letter replaces it. An empty name types
    // nothing and therefore leaves the old text in place.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // Letters are sent as text on an unknown key, so one without a key code of its own, such as Ł,
    // reaches the box as well.
    for (QChar letter : QString::fromStdString(name))
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    // If the dialog refuses the input it stays open and control comes back here. The caller then
    // has to close it, or the modal call would not end.
    d.ClickDlgItem(IDOK);
  };
}

// Lists one level, subfolders included, by bare name. The set makes comparisons independent of
// directory order, and a missing folder throws instead of looking empty.
std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The project's own folder as the wizard leaves it, with a picture.
void WriteOwnProject(const TempDir& own) {
  // An ASSERT that fails in this helper ends the helper but not the test that called it.
  g_project->m_type = PROJECT_NEWSLETTER;
  g_project->m_style = 1;
  g_project->m_pages[0].SetText(ELEMENT_HEADLINE, "Volcanoes");
  // The length matters to the nearly full drive test: 30000 bytes fit into the 40 * 1024 = 40960
  // bytes left there, but the same text a second time makes 60000 and does not.
  g_project->m_pages[0].SetText(ELEMENT_TEXT1, std::string(30000, 'v'));
  const std::string red = own / "red.bmp";
  SolidImage(300, 200, Qt::red).save(QString::fromStdString(red), "BMP");
  CDC dc;
  ASSERT_EQ(g_project->LoadPicture(&dc, 0, ELEMENT_PICTURE1, red, "red.bmp", 0), 0);
  g_project->SavePicture(0, ELEMENT_PICTURE1, 1);
  // The source picture must go before the folder is listed, or tests that expect the copy to match
  // the folder would look for red.bmp in it too.
  fs::remove(red);
  g_project->Save();
  g_project->CopyStyleFiles();
  g_project->WriteAllPages();
}

class SaveToDiskette : public testing::Test {
protected:
  void SetUp() override {
    ResetProjectIn(own);
    fs::create_directory(removable / "a");
    fs::create_directory(removable / "b");
    drives = {removable / "a", removable / "b"};
    // The lambda reads drives anew at each call, so a test may assign another list after SetUp and
    // the next dialog shows it.
    m_previousDrives = SetDriveProvider([this] { return drives; });
  }
  // The provider holds a pointer to this fixture, so the previous one has to be back before the
  // fixture is destroyed.
  void TearDown() override { SetDriveProvider(m_previousDrives); }
  // Shown once: showing it writes the project.
  CFinishPage& Finish() {
    // Once the page is active it is returned as it stands. A test can therefore change the project
    // after the first call without the page writing it again.
    if (sheet.ActiveIndex() == PAGE_FINISH)
      return sheet.PageAt<CFinishPage>(PAGE_FINISH);
    return sheet.Activate<CFinishPage>(PAGE_FINISH);
  }
  // Presses Save to Diskette with the given answers; they must all be used.
  std::vector<int> Press(std::vector<ModalAnswers::Answer> list) {
    // The answers must be in place before the click, because the dialogs open and close inside it.
    // When the click returns, the copy has succeeded, failed or been cancelled.
    ModalAnswers answers(std::move(list));
    Finish().ClickDlgItem(IDC_SAVE_TO_DISKETTE);
    EXPECT_EQ(answers.unexpected, 0);
    return answers.shown;
  }

  // The order of these members counts: project exists before swap takes it, and since destruction
  // runs backwards, swap and sheet are gone before the project is.
  TestProject project;
  ProjectSwap swap{project};
  TempDir own, removable;
  std::vector<std::string> drives;
  SheetFixture sheet;
  MessageRecorder messages;

private:
  DriveProvider m_previousDrives;
};

TEST_F(SaveToDiskette, DriveListIsSortedWithTheFirstDriveSelected) {
  struct Case {
    std::vector<std::string> drives;
    std::vector<std::string> items;
    std::string selected;
  };
  const std::string a = removable / "a", b = removable / "b";
  // The selected drive is the first one the provider names, not the first in the sorted list: {b,
  // a} is listed as a, b with b selected. With no drives at all the list still offers
  // /media/floppy.
  const Case cases[] = {
      {{}, {"/media/floppy"}, "/media/floppy"},
      {{a, b}, {a, b}, a},
      {{b, a}, {a, b}, b},
  };
  for (const Case& c : cases) {
    drives = c.drives;
    Press({[&](CDialog& d) {
      EXPECT_EQ(Items(d), c.items);
      EXPECT_EQ(Selected(d), c.selected);
      EXPECT_EQ(d.GetDlgItemText(IDC_PROJECT_NAME), "");
      EXPECT_EQ(d.focusWidget(), d.GetDlgItem(IDC_PROJECT_NAME));
      d.ClickDlgItem(IDCANCEL);
    }});
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SaveToDiskette, OkIsEnabledOnlyWithAName) {
  Press({[&](CDialog& d) {
    QWidget* ok = d.GetDlgItem(IDOK);
    EXPECT_FALSE(ok->isEnabled());
    // A single space is enough to enable OK. The button tells an empty box from a filled one and
    // does not judge whether the name can be used.
    QTest::keyClicks(d.GetDlgItem(IDC_PROJECT_NAME), " ");
    EXPECT_TRUE(ok->isEnabled());
    QTest::keyClick(d.GetDlgItem(IDC_PROJECT_NAME), Qt::Key_Backspace);
    EXPECT_FALSE(ok->isEnabled());
    SaveScreenshot(d, "drive_dialog");
    QTest::keyClick(&d, Qt::Key_Escape);
  }});
  EXPECT_TRUE(FilesIn(removable / "a").empty());
}

TEST_F(SaveToDiskette, RefusedFoldersKeepTheDialogOpen) {
  // A plain file offered as a drive. The path exists, so the expected message is not the one for
  // an inaccessible drive, but no folder can be made beneath it.
  const std::string file = removable.Write("no-medium", "");
  fs::create_directory(removable / "a/Taken");
  drives = {removable / "a", removable / "missing", file};
  struct Case {
    std::string drive, name, message;
  };
  const std::string a = removable / "a";
  // A missing drive is reported by the drive's path, the other cases by the full path of the
  // folder that could not be made. Taken and .. already exist, and x/y has no parent folder x.
  const Case cases[] = {
      {removable / "missing", "Volcanoes", FormatResString(IDS_DRIVE_INACCESSIBLE, removable / "missing")},
      {file, "Volcanoes", FormatResString(IDS_PROJECT_FOLDER_FAILED, file + "/Volcanoes")},
      {a, "Taken", FormatResString(IDS_PROJECT_FOLDER_FAILED, a + "/Taken")},
      {a, "..", FormatResString(IDS_PROJECT_FOLDER_FAILED, a + "/..")},
      {a, "x/y", FormatResString(IDS_PROJECT_FOLDER_FAILED, a + "/x/y")},
  };
  for (const Case& c : cases) {
    messages.messages.clear();
    Press({[&](CDialog& d) {
      // The answer returns with the dialog still open after the refusal, so its state can be
      // checked before it is cancelled.
      Answer(c.drive, c.name)(d);
      EXPECT_TRUE(d.isVisible()) << c.name;
      EXPECT_EQ(d.GetDlgItemText(IDC_PROJECT_NAME), c.name);
      d.ClickDlgItem(IDCANCEL);
    }});
    EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
  }
  // Shows that the refusals left no trace: x was not created on the way to x/y, and the folder
  // that was already there got no files.
  EXPECT_EQ(FilesIn(a), std::set<std::string>{"Taken"});
  EXPECT_TRUE(fs::is_empty(removable / "a/Taken"));
  // Only what showing the finish page wrote.
  EXPECT_EQ(FilesIn(own.Path()),
            (std::set<std::string>{"Volcanoes.fvw", "index.htm", "page2.htm", "page3.htm"}));
}

TEST_F(SaveToDiskette, FolderTakenAfterTheDialogAsksAgain) {
  const std::string target = removable / "b/Volcanoes";
  // The first answer goes on working after OK was accepted but before the click handler gets
  // control back. That is the gap between the dialog's check and the copy, and the folder created
  // there makes the copy fail. The second answer serves the dialog that then opens again.
  const auto shown = Press({[&](CDialog& d) {
                              Answer(removable / "b", "Volcanoes")(d);
                              EXPECT_EQ(Drive(d).m_projectFolder, target);
                              EXPECT_FALSE(fs::exists(target)) << "the dialog leaves nothing behind";
                              // Someone else takes the name before the copy starts.
                              fs::create_directory(target);
                            },
                            [](CDialog& d) {
                              EXPECT_EQ(d.GetDlgItemText(IDC_PROJECT_NAME), "");
                              d.ClickDlgItem(IDCANCEL);
                            }});
  EXPECT_EQ(shown, (std::vector<int>{IDD_PROJECT_DRIVE, IDD_PROJECT_DRIVE}));
  EXPECT_EQ(messages.messages, std::vector<std::string>{FormatResString(IDS_COPY_FOLDER_FAILED, target)});
  // The failed copy must not clean up a folder it did not make. If it had removed this one,
  // is_empty would throw.
  EXPECT_TRUE(fs::is_empty(target));
}

TEST_F(SaveToDiskette, CopiesTheWholeProjectAndKeepsItsOwnFolder) {
  for (bool pictures : {true, false}) {
    ResetProjectIn(own);
    // The second round uses the same name, and a folder that already exists would be refused.
    fs::remove_all(removable / "b/Copy");
    // Without this the pictures of the first round would still lie in the folder and turn up in
    // the listing of the round without pictures.
    for (const auto& entry : fs::directory_iterator(own.Path()))
      fs::remove_all(entry.path());
    g_project->m_type = PROJECT_NEWSLETTER;
    g_project->m_style = 1;
    g_project->m_pages[0].SetText(ELEMENT_HEADLINE, "Volcanoes");
    g_project->m_pages[0].m_started = 1;
    if (pictures) {
      const std::string red = own / "red.bmp", blue = own / "blue.bmp";
      SolidImage(300, 200, Qt::red).save(QString::fromStdString(red), "BMP");
      SolidImage(40, 30, Qt::blue).save(QString::fromStdString(blue), "BMP");
      CDC dc; // fitted, so stored as JPEG
      ASSERT_EQ(g_project->LoadPicture(&dc, 0, ELEMENT_PICTURE1, red, "red.bmp", 0), 0);
      // A picture in the second slot of the third page, so that more than the first page and first
      // slot is covered.
      ASSERT_EQ(g_project->LoadPicture(&dc, 2, ELEMENT_PICTURE2, blue, "blue.bmp", 0), 0);
      g_project->SavePicture(0, ELEMENT_PICTURE1, 1);
      g_project->SavePicture(2, ELEMENT_PICTURE2, 1);
      fs::remove(red);
      fs::remove(blue);
    }
    // The project's own folder as the wizard leaves it.
    g_project->Save();
    g_project->CopyStyleFiles();
    g_project->WriteAllPages();
    // Taken before Press. In the first round the comparison below therefore also covers the write
    // that showing the finish page does; in the second round the page is already active.
    const std::string ownFile = ReadBytes(own / "Volcanoes.fvw");

    Press({Answer(removable / "b", "Copy")});
    EXPECT_TRUE(messages.messages.empty());
    const std::string copy = removable / "b/Copy";
    // The copy should hold the same files as the own folder, except that the project file takes
    // the name of the new folder: Volcanoes.fvw becomes Copy.fvw.
    std::set<std::string> expected = FilesIn(own.Path());
    expected.erase("Volcanoes.fvw");
    expected.insert("Copy.fvw");
    EXPECT_EQ(FilesIn(copy), expected);
    // Checks the expectation itself: without it, a project folder lacking its picture would match
    // a copy lacking it too.
    EXPECT_EQ(expected.count("IMG_P1_1.jpg"), pictures ? 1u : 0u);
    for (const std::string& name : expected) {
      if (name != "Copy.fvw") {
        EXPECT_EQ(ReadBytes(copy + "/" + name), ReadBytes(own / name)) << name;
      }
    }

    // Folder, name and path have to be those of the own project again, or the next save would go
    // to the drive.
    EXPECT_EQ(g_project->m_folder, own.Path());
    EXPECT_EQ(g_project->m_name, "Volcanoes");
    EXPECT_EQ(g_project->m_path, own / "Volcanoes.fvw");
    EXPECT_EQ(ReadBytes(own / "Volcanoes.fvw"), ownFile);

    // A separate project object reads the copy back, which shows that the copy can be opened from
    // its own folder while g_project stays as it is.
    CWebProject reopened;
    ASSERT_EQ(reopened.Open(copy + "/Copy.fvw"), 0);
    EXPECT_EQ(reopened.m_folder, copy);
    EXPECT_EQ(reopened.m_pages[0].TextView(ELEMENT_HEADLINE), "Volcanoes");
    EXPECT_EQ(reopened.m_pages[0].m_picture1 != nullptr, pictures);
    EXPECT_EQ(reopened.m_pages[2].m_picture2 != nullptr, pictures);
    EXPECT_TRUE(messages.messages.empty());
  }
  // The finish page still shows the project's own folder.
  EXPECT_EQ(Finish().GetDlgItemText(IDC_TEXT2), LoadResString(IDS_FINISH_LOCATION) + own.Path() + ".");
}

// A medium named with letters outside Windows-1252, or with a byte that is
// no UTF-8, is listed by its name as far as it has letters and takes a whole
// copy, under a name typed with such letters too; the project file there is
// the own one byte for byte. A message about it names it as it is.
TEST_F(SaveToDiskette, AMediumNamedBeyondWindows1252TakesTheWholeCopy) {
  // Pairs the bytes of the folder name with the text the list shows. The lone byte FC is not valid
  // UTF-8, so it appears as the replacement character U+FFFD while the path keeps the byte.
  const std::pair<std::string, QString> media[] = {
      {"\xC5\x81\xC3\xB3\x64\xC5\xBA pendrive", QStringLiteral(u"\u0141\u00F3d\u017A pendrive")},
      {"M\xFCller", QStringLiteral(u"M\uFFFDller")},
  };
  const std::string name = "Zo\xC3\xAB \xC5\x81ukasz"; // Zoë Łukasz
  WriteOwnProject(own);
  for (const auto& [medium, shown] : media) {
    // The round before ends with a refusal message, which would otherwise count against this one.
    messages.messages.clear();
    const std::string stick = removable / medium;
    fs::create_directory(stick);
    drives = {stick, removable / "a"};
    Press({[&](CDialog& d) {
      EXPECT_EQ(Selected(d), stick);
      EXPECT_EQ(DriveBox(d).currentText(), QString::fromStdString(removable.Path() + "/") + shown);
      SaveScreenshot(d, "drive_dialog_letters");
      Answer(stick, name)(d);
    }});
    EXPECT_TRUE(messages.messages.empty());
    const std::string copy = stick + "/" + name;
    std::set<std::string> expected = FilesIn(own.Path());
    expected.erase("Volcanoes.fvw");
    expected.insert(name + ".fvw");
    EXPECT_EQ(FilesIn(copy), expected);
    EXPECT_EQ(expected.count("IMG_P1_1.jpg"), 1u);
    for (const std::string& file : expected)
      EXPECT_EQ(ReadBytes(copy + "/" + file),
                ReadBytes(own / (file == name + ".fvw" ? "Volcanoes.fvw" : file)))
          << file;
    CWebProject reopened;
    ASSERT_EQ(reopened.Open(copy + "/" + name + ".fvw"), 0);
    EXPECT_EQ(reopened.m_folder, copy);
    EXPECT_EQ(reopened.m_name, name);
    EXPECT_NE(reopened.m_pages[0].m_picture1, nullptr);

    // The same name once more. The folder now exists, so the dialog refuses it, which brings up a
    // message containing the medium's name.
    Press({[&](CDialog& d) {
      Answer(stick, name)(d);
      EXPECT_TRUE(d.isVisible());
      d.ClickDlgItem(IDCANCEL);
    }});
    // The message carries the original bytes of the path, not the replacement character from the
    // list.
    EXPECT_EQ(messages.messages, std::vector<std::string>{FormatResString(IDS_PROJECT_FOLDER_FAILED, copy)});
  }
}

// A drive name too long for the closed box ends in an ellipsis and shows
// whole in its tooltip and in the open list; one that fits shows whole with
// no tooltip.
TEST_F(SaveToDiskette, ALongDriveNameEndsInAnEllipsis) {
  const std::string longName = removable / "Cl\xC3\xA9 USB de Fran\xC3\xA7oise Lef\xC3\xA8vre-Dubois";
  const std::string shortName = "/media/ann";
  drives = {longName, shortName};
  Press({[&](CDialog& d) {
    auto* box = dynamic_cast<ElidingComboBox*>(&DriveBox(d));
    ASSERT_NE(box, nullptr);
    const QString whole = QString::fromStdString(longName);
    ASSERT_EQ(box->currentText(), whole);
    const QString shown = box->ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // With the ellipsis cut off, the rest must be the beginning of the full name. This rules out a
    // name shortened in the middle or at the front.
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
    // The text has to stay more than 20 pixels narrower than the box: in a box 200 wide it must be
    // under 180.
    EXPECT_LT(box->fontMetrics().horizontalAdvance(shown), box->width() - 20);
    EXPECT_EQ(box->toolTip(), whole);
    SaveScreenshot(d, "drive_dialog_long_name");

    // The popup has to be open before its width is measured. The list may be wider than the closed
    // box, and must be wide enough for the whole name.
    box->showPopup();
    QWidget* list = box->view()->window();
    EXPECT_TRUE(list->isVisible());
    EXPECT_GE(box->view()->viewport()->width(), box->fontMetrics().horizontalAdvance(whole));
    box->hidePopup();

    box->setCurrentIndex(box->findText(QString::fromStdString(shortName)));
    EXPECT_EQ(box->ShownText(), QString::fromStdString(shortName));
    EXPECT_TRUE(box->toolTip().isEmpty());
    d.ClickDlgItem(IDCANCEL);
  }});
}

TEST_F(SaveToDiskette, FailedCopyLeavesTheProjectInItsOwnFolder) {
  // The page has to be shown before failPages is set. Showing it writes the project, and the
  // failure is meant for the copy, not for that write.
  Finish();
  project.failPages = true;
  Press({Answer(removable / "a", "Broken")});
  ASSERT_EQ(messages.messages.size(), 1u);
  // The path in the message comes from m_folder, so it shows that the project was pointed at the
  // new folder while its pages were written. The checks after it show that it was pointed back
  // despite the exception.
  EXPECT_NE(messages.messages[0].find(removable / "a/Broken/index.htm"), std::string::npos);
  EXPECT_EQ(g_project->m_folder, own.Path());
  EXPECT_EQ(g_project->m_name, "Volcanoes");
  EXPECT_EQ(g_project->m_path, own / "Volcanoes.fvw");

  // The project file it wrote goes again with the folder it made.
  EXPECT_TRUE(fs::is_empty(removable / "a"));

  // Later saves land in the project's own folder, not on the removable drive.
  project.failPages = false;
  Finish().ClickDlgItem(IDC_VIEW_PAGE);
  EXPECT_TRUE(fs::exists(own / "Volcanoes.fvw"));
  EXPECT_TRUE(fs::exists(own / "index.htm"));
  EXPECT_TRUE(fs::is_empty(removable / "a"));
}

// A copy that was killed left its temporary files in its own folder, which
// no later write touches: the next copy onto that drive takes them away,
// but not the files of the half copy, nor a temporary file a living write
// holds.
TEST_F(SaveToDiskette, ACopyTakesAwayTheTemporaryFilesAKilledCopyLeft) {
  Finish();
  const std::string killed = removable / "a/Killed";
  fs::create_directories(killed);
  WriteWholeFile(killed + "/index.htm", "half a copy");
  { std::ofstream(killed + "/.~fvAbC123") << "cut"; }
  fs::create_directories(removable / "a/Busy");
  // Begin opens a write that is still unfinished while the copy runs, since living lasts to the
  // end of the test. Its temporary file is therefore in use, unlike the one in Killed.
  CFileReplacement living;
  ASSERT_EQ(living.Begin(removable / "a/Busy/index.htm"), 0);
  Press({Answer(removable / "a", "New")});
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(FilesIn(killed), std::set<std::string>{"index.htm"});
  // The one file is the temporary file of the open write; index.htm does not exist there because
  // the replacement has not been completed.
  EXPECT_EQ(FilesIn(removable / "a/Busy").size(), 1u);
  EXPECT_TRUE(fs::exists(removable / "a/New/New.fvw"));
}

// A stick with too little room: the copy stops with the message for its
// cause and takes back the folder it made with every file it did write, an
// earlier copy on the stick is untouched and the project stays in its own
// folder.
TEST_F(SaveToDiskette, ANearlyFullDriveGetsOnlyWholeFiles) {
  SmallFileSystem stick(1024 * 1024);
  if (!stick.Mounted())
    GTEST_SKIP() << "no small file system to stand for a full stick: " << stick.SkipReason();
  WriteOwnProject(own);
  // The earlier copy has to be written before Fill takes up the free space.
  fs::create_directory(stick / "Earlier");
  WriteWholeFile(stick / "Earlier/index.htm", "an earlier copy");
  drives = {stick.Path()};
  ASSERT_TRUE(stick.Fill(40 * 1024)); // room for the project file, not for the pages

  Press({Answer(stick.Path(), "Copy")});
  const std::string copy = stick / "Copy";
  ASSERT_EQ(messages.messages.size(), 1u);
  const std::string diskFull = LoadResString(IDS_DISK_FULL);
  // Compares the message up to its %1 placeholder, followed by the copy's folder and a slash. The
  // file name after that is left open, because which file runs out of room is not fixed.
  EXPECT_TRUE(messages.messages[0].starts_with(diskFull.substr(0, diskFull.find("%1")) + copy + "/"))
      << messages.messages[0];
  // The filler file belongs to the test's setup. Copy must be missing altogether, including the
  // project file that still had room.
  EXPECT_EQ(FilesIn(stick.Path()), (std::set<std::string>{"Earlier", "filler"}));
  EXPECT_EQ(ReadBytes(stick / "Earlier/index.htm"), "an earlier copy");
  EXPECT_EQ(g_project->m_folder, own.Path());
  EXPECT_EQ(g_project->m_path, own / "Volcanoes.fvw");
}

TEST_F(SaveToDiskette, AWriteProtectedDriveIsRefusedByTheDialog) {
  SmallFileSystem stick(256 * 1024);
  if (!stick.Mounted())
    GTEST_SKIP() << "no small file system to stand for a write-protected stick: " << stick.SkipReason();
  WriteOwnProject(own);
  fs::create_directory(stick / "Earlier");
  WriteWholeFile(stick / "Earlier/index.htm", "an earlier copy");
  drives = {stick.Path()};
  // From here on nothing can be written to the stick, so the earlier copy had to be in place
  // first.
  ASSERT_TRUE(stick.MakeReadOnly());

  Press({[&](CDialog& d) {
    Answer(stick.Path(), "Copy")(d);
    EXPECT_TRUE(d.isVisible());
    d.ClickDlgItem(IDCANCEL);
  }});
  // A read-only drive can be reached, so the message is about the folder that could not be made
  // and not about an inaccessible drive.
  EXPECT_EQ(messages.messages,
            std::vector<std::string>{FormatResString(IDS_PROJECT_FOLDER_FAILED, stick / "Copy")});
  EXPECT_EQ(FilesIn(stick.Path()), (std::set<std::string>{"Earlier"}));
  EXPECT_EQ(ReadBytes(stick / "Earlier/index.htm"), "an earlier copy");
}

TEST(IsPathAccessible, TellsWhetherAPathIsThere) {
  TempDir dir;
  const std::string file = dir.Write("file", "");
  // Files count as accessible just like folders, and a trailing slash makes no difference to a
  // folder. An empty path is not accessible.
  const std::pair<std::string, BOOL> cases[] = {
      {dir.Path(), TRUE}, {dir.Path() + "/", TRUE}, {file, TRUE}, {dir / "missing", FALSE}, {"", FALSE},
      {"/", TRUE},
  };
  for (const auto& [path, accessible] : cases)
    EXPECT_EQ(IsPathAccessible(path), accessible) << path;
}

} // namespace
