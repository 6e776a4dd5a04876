/*
 * Drives the welcome page with mouse events, direct calls and button clicks, then checks its
 * pictures, the active page and the project record. Dialogs never wait for a user: FileDialogs
 * takes over the file dialog's runner and ModalAnswers supplies the exit answers. A press shows a
 * pressed picture, the release picks the action, and opening a file ends either on the project
 * type page or back on the welcome page with a message. Tests that alter g_project reset it, as
 * the record is shared by the whole test program.
 */
#include "wizard/welcome_page.h"

#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/static_bitmap.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/app_fixture.h"
#include "tests/wizard/modal_answers.h"

#include <QFileDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Gives a null image when the control is missing or isn't a CStaticBitmap, so a size check then
// fails instead of crashing.
QImage Shown(CWelcomePage& page, int id) {
  auto* picture = dynamic_cast<CStaticBitmap*>(page.GetDlgItem(id));
  return picture ? picture->GetBitmap().toImage() : QImage();
}

QImage Image(HBITMAP bitmap) {
  return PixmapFromBitmap(bitmap).toImage();
}

// The middle of a control in the page's client coordinates, which is what the mouse events sent to
// the page expect. Edges at 10 and 101 give 55, rounded down.
QPoint Centre(CWelcomePage& page, int id) {
  RECT r = page.GetDlgItemClientRect(id);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Answers every open dialog with the runner given, recording what it showed.
class FileDialogs {
public:
  // The default answer cancels, which suits tests that only count dialogs. The runner captures
  // this, so the object has to stay in place until its destructor restores the previous runner.
  explicit FileDialogs(std::function<int(CFileDialog&)> answer = [](CFileDialog&) { return IDCANCEL; }) {
    m_previous = CFileDialog::SetRunner([this, answer](CFileDialog& dialog) {
      ++shown;
      flags = dialog.m_flags;
      open = dialog.m_bOpenFileDialog;
      // The folder and filters are read before the answer runs, so they show how the dialog was
      // opened and not where the answer moved it.
      folder = dialog.GetCommonDialog()->directory().absolutePath().toStdString();
      filters = dialog.GetCommonDialog()->nameFilters();
      return answer(dialog);
    });
  }
  ~FileDialogs() { CFileDialog::SetRunner(m_previous); }
  int shown = 0;
  unsigned flags = 0;
  BOOL open = FALSE;
  std::string folder;
  QStringList filters;

private:
  CFileDialog::Runner m_previous;
};

class WelcomePage : public testing::Test {
protected:
  CWelcomePage& Page() { return fixture.Activate<CWelcomePage>(PAGE_WELCOME); }
  AppFixture fixture;
};

TEST_F(WelcomePage, ShowsItsPicturesAndBoldCaptions) {
  CWelcomePage& page = Page();
  EXPECT_EQ(Shown(page, IDC_BANNER).size(), QSize(446, 66));
  EXPECT_EQ(Shown(page, IDC_CORNER_PICTURE).size(), QSize(97, 94));
  EXPECT_EQ(Shown(page, IDC_NEW_PROJECT_PICTURE), Image(page.m_newUpBitmap));
  EXPECT_EQ(Shown(page, IDC_MODIFY_PROJECT_PICTURE), Image(page.m_modifyUpBitmap));
  EXPECT_EQ(Shown(page, IDC_NEW_PROJECT_PICTURE).size(), QSize(90, 81));
  // Two null bitmaps would give equal images, so the pressed ones are checked for existence before
  // the comparison that follows.
  for (HBITMAP bitmap : {page.m_newDownBitmap, page.m_modifyDownBitmap})
    EXPECT_NE(bitmap, nullptr);
  EXPECT_NE(Image(page.m_newUpBitmap), Image(page.m_newDownBitmap));
  EXPECT_TRUE(page.GetDlgItemFont(IDC_NEW_PROJECT_CAPTION).bold());
  EXPECT_TRUE(page.GetDlgItemFont(IDC_MODIFY_PROJECT_CAPTION).bold());
  EXPECT_FALSE(page.GetDlgItemFont(1102).bold());
}

enum Where { kOnNew, kOnModify, kElsewhere, kOffWindow };

struct PressCase {
  const char* what;
  Where press;
  Where release;
  int page;        // active page afterwards
  int dialogs;     // open dialogs shown
  bool newPressed; // the new-project picture still shows its pressed image
};

class WelcomePressRelease : public WelcomePage, public testing::WithParamInterface<PressCase> {};

TEST_P(WelcomePressRelease, TheReleaseDecides) {
  const PressCase& c = GetParam();
  CWelcomePage& page = Page();
  // Turns a named place into a point on the page. The off-window case leaves the switch and gets a
  // point with negative coordinates, outside the page.
  auto at = [&](Where where) {
    switch (where) {
    case kOnNew:
      return Centre(page, IDC_NEW_PROJECT_PICTURE);
    case kOnModify:
      return Centre(page, IDC_MODIFY_PROJECT_PICTURE);
    case kElsewhere:
      return QPoint(5, 200);
    case kOffWindow:
      break;
    }
    return QPoint(-20, -20);
  };
  FileDialogs dialogs;
  QTest::mousePress(&page, Qt::LeftButton, {}, at(c.press));
  // The pressed picture must appear at the press, before any release.
  if (c.press == kOnNew) {
    EXPECT_EQ(Shown(page, IDC_NEW_PROJECT_PICTURE), Image(page.m_newDownBitmap));
  }
  if (c.press == kOnModify) {
    EXPECT_EQ(Shown(page, IDC_MODIFY_PROJECT_PICTURE), Image(page.m_modifyDownBitmap));
  }
  // The outcome depends on where this lands and not on where the press was, so a press on one
  // picture can start the other one's action.
  QTest::mouseRelease(&page, Qt::LeftButton, {}, at(c.release));
  EXPECT_EQ(fixture.ActiveIndex(), c.page) << c.what;
  EXPECT_EQ(dialogs.shown, c.dialogs) << c.what;
  // A release off the window is the one case that leaves the new-project picture pressed. The
  // modify picture is normal again in all the cases.
  EXPECT_EQ(Shown(page, IDC_NEW_PROJECT_PICTURE),
            Image(c.newPressed ? page.m_newDownBitmap : page.m_newUpBitmap))
      << c.what;
  EXPECT_EQ(Shown(page, IDC_MODIFY_PROJECT_PICTURE), Image(page.m_modifyUpBitmap)) << c.what;
}

// In the first case the press is on new but the release on modify opens the file dialog. The
// default answer cancels it, so the count is 1 and the welcome page stays active. In the second, a
// release on new moves on although nothing was pressed there.
INSTANTIATE_TEST_SUITE_P(
    Cases, WelcomePressRelease,
    testing::Values(
        PressCase{"press new, release on modify", kOnNew, kOnModify, PAGE_WELCOME, 1, false},
        PressCase{"press elsewhere, release on new", kElsewhere, kOnNew, PAGE_NAME_PROJECT, 0, false},
        PressCase{"press new, release off the window", kOnNew, kOffWindow, PAGE_WELCOME, 0, true},
        PressCase{"press modify, release elsewhere", kOnModify, kElsewhere, PAGE_WELCOME, 0, false},
        PressCase{"press and release on modify", kOnModify, kOnModify, PAGE_WELCOME, 1, false}));

TEST_F(WelcomePage, ActivationAndTheFirstPaintShowTheNormalImagesAgain) {
  CWelcomePage& page = Page();
  QTest::mousePress(&page, Qt::LeftButton, {}, Centre(page, IDC_NEW_PROJECT_PICTURE));
  ASSERT_EQ(Shown(page, IDC_NEW_PROJECT_PICTURE), Image(page.m_newDownBitmap));
  // Zero makes the next paint count as the first one, which is the paint that puts the normal
  // pictures back.
  g_welcomePainted = 0;
  // Grabbing renders the page at once, so the test needn't wait for a paint event.
  page.grab();
  EXPECT_EQ(g_welcomePainted, 1);
  EXPECT_EQ(Shown(page, IDC_NEW_PROJECT_PICTURE), Image(page.m_newUpBitmap));

  // Later paints leave a pressed image alone; the next activation does not.
  QTest::mousePress(&page, Qt::LeftButton, {}, Centre(page, IDC_NEW_PROJECT_PICTURE));
  page.grab();
  EXPECT_EQ(Shown(page, IDC_NEW_PROJECT_PICTURE), Image(page.m_newDownBitmap));
  // Going to another page and back forces a new activation of the welcome page.
  g_sheet->SetActivePage(PAGE_BEFORE_START);
  g_sheet->SetActivePage(PAGE_WELCOME);
  EXPECT_EQ(Shown(page, IDC_NEW_PROJECT_PICTURE), Image(page.m_newUpBitmap));
}

TEST_F(WelcomePage, OpenDialogStartsInTheStartFolderEveryTime) {
  CWelcomePage& page = Page();
  TempDir elsewhere;
  // Remembered to show that browsing in the dialog doesn't move the process's current folder.
  std::string before = GetCurrentFolder();
  FileDialogs dialogs([&](CFileDialog& dialog) {
    // The pupil browses elsewhere and cancels.
    dialog.GetCommonDialog()->setDirectory(QString::fromStdString(elsewhere.Path()));
    return IDCANCEL;
  });
  // The first round ends with the dialog in another folder. The second proves that this choice
  // isn't carried over to the next opening.
  for (int i = 0; i < 2; ++i) {
    page.OnModifyProject();
    EXPECT_EQ(dialogs.folder, fixture.App().m_startFolder);
  }
  EXPECT_EQ(dialogs.shown, 2);
  EXPECT_TRUE(dialogs.open);
  EXPECT_EQ(dialogs.flags, unsigned(OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_LONGNAMES));
  EXPECT_EQ(dialogs.filters, QStringList{"Folivo documents (*.fvw)"});
  EXPECT_EQ(GetCurrentFolder(), before);
  EXPECT_EQ(fixture.ActiveIndex(), PAGE_WELCOME);
}

// One name to open and its outcome. An empty message means that no message box is expected.
struct OpenCase {
  const char* what;
  const char* typed;   // name typed into the dialog, in the test folder
  std::string message; // expected message, with {} for the folder
  int page;
};

class WelcomeOpen : public WelcomePage, public testing::WithParamInterface<OpenCase> {};

TEST_P(WelcomeOpen, OpensTheChosenProjectFile) {
  const OpenCase& c = GetParam();
  TempDir dir;
  CWebProject& project = *g_project;
  // A stored Personal project, and a file that is none.
  project.Reset();
  project.m_type = PROJECT_PERSONAL;
  project.m_style = 2;
  project.m_pages[0].SetText(ELEMENT_HEADLINE, "My pets");
  project.Save(dir.Path(), "pets");
  // The file exists but its 200 equal bytes are no project record, so it reaches the loader and is
  // rejected there.
  dir.Write("broken.fvw", std::string(200, 'x'));
  std::string stored = ReadBytes(dir / "pets.fvw");
  project.Reset();
  // The record in memory gets a type that neither outcome leaves behind: success gives Personal
  // from the file and failure gives Report from the reset. A record left untouched would therefore
  // fail both checks.
  project.m_type = PROJECT_NEWSLETTER;

  CWelcomePage& page = Page();
  MessageRecorder messages;
  FileDialogs dialogs([&](CFileDialog& dialog) {
    // The name goes in exactly as typed. For "missing", the expected message names missing.fvw, so
    // the extension has to be added on the way.
    dialog.Accept(dir / c.typed);
    return IDOK;
  });
  QTest::mouseClick(&page, Qt::LeftButton, {}, Centre(page, IDC_MODIFY_PROJECT_PICTURE));

  EXPECT_EQ(fixture.ActiveIndex(), c.page) << c.what;
  std::vector<std::string> expected;
  if (!c.message.empty()) {
    std::string text = c.message;
    // The folder differs from run to run and is unknown when the cases are built, so {} stands in
    // for it until now.
    if (std::size_t at = text.find("{}"); at != std::string::npos)
      text.replace(at, 2, dir.Path());
    expected.push_back(text);
  }
  EXPECT_EQ(messages.messages, expected) << c.what;
  if (c.page == PAGE_PROJECT_TYPE) {
    EXPECT_EQ(project.m_type, PROJECT_PERSONAL);
    EXPECT_EQ(project.m_style, 2);
    EXPECT_EQ(project.m_path, dir / "pets.fvw");
    EXPECT_EQ(project.m_pages[0].TextView(ELEMENT_HEADLINE), "My pets");
  } else {
    // A failed open leaves a blank record, not the newsletter that was there before.
    EXPECT_EQ(project.m_type, PROJECT_REPORT) << "the record is reset";
    EXPECT_TRUE(project.m_path.empty());
  }
  // Opening writes nothing.
  EXPECT_EQ(ReadBytes(dir / "pets.fvw"), stored);
  EXPECT_FALSE(fs::exists(dir / "missing.fvw"));
  project.Reset();
}

// Covers success, a file that exists but is rejected, and a name with no file. Both failures keep
// the welcome page active, each with its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, WelcomeOpen,
    testing::Values(OpenCase{"a valid project file", "pets.fvw", "", PAGE_PROJECT_TYPE},
                    OpenCase{"a rejected file", "broken.fvw", LoadResString(IDS_FILE_CORRUPTED),
                             PAGE_WELCOME},
                    OpenCase{"a typed name that does not exist, given the extension", "missing",
                             FormatResString(IDS_FILE_NOT_FOUND, "{}/missing.fvw"), PAGE_WELCOME}));

TEST_F(WelcomePage, CloseEndsTheWizardOnlyAfterYes) {
  TempDir dir;
  g_project->Reset();
  g_project->m_folder = dir.Path();
  // With a path set, a save on exit would leave a file in dir, which the check for an empty folder
  // would catch.
  g_project->m_path = dir / "trip.fvw";
  CWelcomePage& page = Page();
  // Answers are used in order: No for the first click on the exit button, Yes for the second.
  ModalAnswers answers({ModalAnswers::Click(2), ModalAnswers::Click(1)});
  page.ClickDlgItem(IDC_EXIT);
  EXPECT_TRUE(fixture.Sheet().isVisible());
  EXPECT_EQ(fixture.ActiveIndex(), PAGE_WELCOME);
  page.ClickDlgItem(IDC_EXIT);
  EXPECT_FALSE(fixture.Sheet().isVisible());
  EXPECT_EQ(fixture.Sheet().result(), 0);
  EXPECT_EQ(answers.shown, (std::vector<int>{IDD_EXIT_CONFIRM, IDD_EXIT_CONFIRM}));
  EXPECT_TRUE(fs::is_empty(dir.Path()));
  g_project->Reset();
}

} // namespace
