/*
 * Exercises the page shown before the project starts, inside a full wizard sheet: its pictures,
 * its Back, Next and Exit buttons, and its Print button. Dialog answers are queued before the
 * click that opens the dialog, since the click returns only when the dialog has ended. The tests
 * share the global project record, so those that change it reset it at both ends. The print test
 * takes the page's own printout as the reference for nine advice dialogs.
 */
#include "wizard/before_start_page.h"

#include "platform/ui/static_bitmap.h"
#include "project/project_file.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/pdf_printer.h"
#include "tests/wizard/sheet_fixture.h"
#include "wizard/advice_dlg.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Measures the bitmap inside the control, not the control's own size. A missing control or one of
// another class fails the cast and gives an empty size, which matches none of the expected ones.
QSize ShownSize(CTemplateSurface& surface, int id) {
  auto* picture = dynamic_cast<CStaticBitmap*>(surface.GetDlgItem(id));
  return picture ? picture->GetBitmap().size() : QSize();
}

class BeforeYouStart : public testing::Test {
protected:
  // Activates the page on every call, so a test that has moved elsewhere comes back to it just by
  // calling this again.
  CBeforeYouStartPage& Page() { return fixture.Activate<CBeforeYouStartPage>(PAGE_BEFORE_START); }
  SheetFixture fixture;
};

TEST_F(BeforeYouStart, ShowsBannerSignboardAndTopicPicture) {
  CBeforeYouStartPage& page = Page();
  EXPECT_EQ(ShownSize(page, IDC_BANNER), QSize(446, 66));
  EXPECT_EQ(ShownSize(page, 1202), QSize(97, 67));
  EXPECT_EQ(ShownSize(page, 1203), QSize(140, 135));
}

TEST_F(BeforeYouStart, BackShowsTheWelcomePageWhicheverPageLedHere) {
  for (int from : {PAGE_NAME_PROJECT, PAGE_PROJECT_TYPE}) {
    // Makes another page the active one first, so that Back would land there if it merely returned
    // to the previous page.
    fixture.Activate<CPropertyPage>(from);
    Page().ClickDlgItem(IDC_BACK);
    EXPECT_EQ(fixture.ActiveIndex(), PAGE_WELCOME) << from;
  }
}

TEST_F(BeforeYouStart, NextShowsTheProjectType) {
  Page().ClickDlgItem(IDC_NEXT);
  EXPECT_EQ(fixture.ActiveIndex(), PAGE_PROJECT_TYPE);
}

TEST_F(BeforeYouStart, CancelEndsTheWizardOnlyAfterYesAndSavesNothing) {
  TempDir dir;
  g_project->Reset();
  g_project->m_folder = dir.Path();
  // The path points into the empty temporary folder, so a save made on the way out would leave a
  // file that the is_empty check finds.
  g_project->m_path = dir / "trip.fvw";
  CBeforeYouStartPage& page = Page();
  // Three answers for three clicks on Exit: button 2, then Esc, then button 1. The first two must
  // leave the sheet as it is, and only the third may close it.
  ModalAnswers answers({ModalAnswers::Click(2), [](CDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
                        ModalAnswers::Click(1)});
  for (int i = 0; i < 2; ++i) {
    page.ClickDlgItem(IDC_EXIT);
    EXPECT_TRUE(fixture.Sheet().isVisible());
    EXPECT_EQ(fixture.ActiveIndex(), PAGE_BEFORE_START);
  }
  page.ClickDlgItem(IDC_EXIT);
  EXPECT_FALSE(fixture.Sheet().isVisible());
  // The sheet ends with result 0 even though the exit was confirmed with button 1; the dialog's
  // answer is not passed on as the sheet's result.
  EXPECT_EQ(fixture.Sheet().result(), 0);
  EXPECT_EQ(answers.shown, std::vector<int>(3, IDD_EXIT_CONFIRM));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  // The record is global, so it must not keep pointing into a folder that belongs to this test.
  g_project->Reset();
}

// The page's Print and every advice dialog's Print print the same general
// advice document, and leave the project record and the wizard as they were.
TEST(PrintButtons, PrintTheGeneralAdviceDocument) {
  SheetFixture fixture;
  PdfPrinter printer;
  MessageRecorder messages;
  g_project->Reset();
  g_project->m_type = PROJECT_NEWSLETTER;
  g_project->m_pages[0].SetText(ELEMENT_HEADLINE, "Club news");
  // Encoded before the first print, so the comparison at the end covers the page's print and those
  // of all the dialogs.
  std::vector<std::uint8_t> record = EncodeProjectFile(*g_project);

  fixture.Activate<CBeforeYouStartPage>(PAGE_BEFORE_START).ClickDlgItem(IDC_PRINT_ADVICE);
  EXPECT_EQ(fixture.ActiveIndex(), PAGE_BEFORE_START);
  ASSERT_EQ(printer.printed, 1);
  // Printout 1 becomes the reference text. The title is looked for as well, because otherwise ten
  // equally empty printouts would also agree with one another.
  std::string general = printer.Text(1);
  EXPECT_NE(general.find("Making Your Own Web Site"), std::string::npos);

  const std::pair<int, std::function<CAdviceDlg*()>> dialogs[] = {
      {IDD_ADVICE_BUILDER, [] { return new CBuilderAdviceDlg(IDD_ADVICE_BUILDER); }},
      {IDD_ADVICE_TYPE, [] { return new CTypeAdviceDlg(IDD_ADVICE_TYPE); }},
      {IDD_ADVICE_STYLE, [] { return new CStyleAdviceDlg(IDD_ADVICE_STYLE); }},
      {IDD_ADVICE_TITLE, [] { return new CTitleAdviceDlg(IDD_ADVICE_TITLE); }},
      {IDD_ADVICE_HEADER, [] { return new CHeaderAdviceDlg(IDD_ADVICE_HEADER); }},
      {IDD_ADVICE_PICTURE, [] { return new CPictureAdviceDlg(IDD_ADVICE_PICTURE); }},
      {IDD_ADVICE_CAPTION, [] { return new CCaptionAdviceDlg(IDD_ADVICE_CAPTION); }},
      {IDD_ADVICE_FINISH, [] { return new CFinishAdviceDlg(IDD_ADVICE_FINISH); }},
      {IDD_ADVICE_TEXT, [] { return new CTextAdviceDlg(IDD_ADVICE_TEXT); }},
  };
  for (const auto& [templateId, make] : dialogs) {
    std::unique_ptr<CAdviceDlg> dialog(make());
    // Made anew for each dialog and destroyed at the end of the pass, so every dialog meets
    // exactly one fresh answer.
    ModalAnswers answers({[](CDialog& d) {
      d.ClickDlgItem(IDC_PRINT_ADVICE);
      EXPECT_TRUE(d.isVisible());
      d.ClickDlgItem(IDOK);
    }});
    EXPECT_EQ(dialog->DoModal(), IDOK) << templateId;
    // The count doubles as the number of the latest printout: the first dialog is compared as
    // printout 2, the last as printout 10.
    EXPECT_EQ(printer.Text(printer.printed), general) << templateId;
  }
  // One print from the page plus one from each of the nine dialogs.
  EXPECT_EQ(printer.printed, 10);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(EncodeProjectFile(*g_project), record);
  EXPECT_EQ(fixture.ActiveIndex(), PAGE_BEFORE_START);
  g_project->Reset();
}

} // namespace
