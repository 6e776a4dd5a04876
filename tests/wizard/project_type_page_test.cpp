/*
 * Checks how the project type travels between the radio buttons, the sample picture, the record in
 * g_project and the project file. Arriving copies the record's type to the buttons, a click copies
 * it back at once, and the file changes only on Next or a confirmed exit. SetUp saves an empty
 * project first, so comparing the file with EmptyProjectFile tells whether a step has saved.
 */
#include "wizard/project_type_page.h"

#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/page_test_support.h"
#include "tests/wizard/sheet_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kButtons[] = {IDC_REPORT, IDC_NEWSLETTER, IDC_PERSONAL};
// Runs parallel to kButtons, and both are indexed by the project type.
constexpr const char* kSamples[] = {"IDB_BITMAP5", "IDB_BITMAP6", "IDB_BITMAP7"};

class ProjectTypePage : public testing::Test {
protected:
  void SetUp() override {
    ResetProject();
    g_project->Save(m_dir.Path(), "P");
  }
  CProjectTypePage& Arrive(int type) {
    g_project->m_type = static_cast<std::int16_t>(type);
    m_page = &m_sheet.Activate<CProjectTypePage>(PAGE_PROJECT_TYPE);
    return *m_page;
  }
  std::string ProjectFile() const { return ReadBytes(m_dir / "P.fvw"); }
  // Gives the type when exactly one button is checked, and otherwise a negative number that
  // matches no type: -1 for none, -3 for two, -4 for three.
  int CheckedType() const {
    int checked = -1, count = 0;
    for (int t = 0; t < 3; ++t)
      if (m_page->IsDlgButtonChecked(kButtons[t]))
        checked = t, ++count;
    return count == 1 ? checked : -1 - count;
  }

  TempDir m_dir;
  SheetFixture m_sheet;
  CProjectTypePage* m_page = nullptr;
};

TEST_F(ProjectTypePage, ArrivalSelectsTheRecordsTypeAndShowsItsSample) {
  // Ends on type 0, the state that the out-of-range arrival below must leave standing.
  for (int type : {1, 2, 0}) {
    Arrive(type);
    EXPECT_EQ(CheckedType(), type);
    EXPECT_EQ(ShownImage(*m_page, IDC_TYPE_SAMPLE), ResourceImage(kSamples[type])) << type;
  }
  // A type out of range leaves buttons and picture as they were.
  Arrive(7);
  EXPECT_EQ(CheckedType(), 0);
  EXPECT_EQ(ShownImage(*m_page, IDC_TYPE_SAMPLE), ResourceImage("IDB_BITMAP5"));
  EXPECT_EQ(ShownImage(*m_page, IDC_BANNER), ResourceImage("IDB_BITMAP8"));
  for (int id : kButtons)
    EXPECT_TRUE(m_page->GetDlgItemFont(id).bold()) << id;
}

TEST_F(ProjectTypePage, AClickedTypeIsTheRecordsAtOnceButIsNotSaved) {
  Arrive(PROJECT_REPORT);
  // Each click picks a type other than the current one, so a click that did nothing would be
  // noticed.
  for (int type : {2, 1, 0, 2}) {
    m_page->ClickDlgItem(kButtons[type]);
    EXPECT_EQ(g_project->m_type, type);
    EXPECT_EQ(CheckedType(), type);
    EXPECT_EQ(ShownImage(*m_page, IDC_TYPE_SAMPLE), ResourceImage(kSamples[type])) << type;
  }
  m_page->ClickDlgItem(IDC_BACK);
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_BEFORE_START);
  EXPECT_EQ(g_project->m_type, PROJECT_PERSONAL);
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(0, 0));
}

TEST_F(ProjectTypePage, NextTakesTheButtonsTypeSavesAndGoesToTheStylePage) {
  Arrive(PROJECT_REPORT);
  ::unlink((m_dir / "P.fvw").c_str());
  // The file has just been deleted, so its return proves that Next saves even when the type is the
  // same.
  m_page->ClickDlgItem(IDC_NEXT);
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(0, 0)) << "saved although unchanged";
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_STYLE);

  Arrive(PROJECT_REPORT);
  // Setting the buttons directly runs no click handler and leaves the record at the report type,
  // so Next has to read the buttons itself.
  m_page->CheckDlgButton(IDC_REPORT, false);
  m_page->CheckDlgButton(IDC_NEWSLETTER, true);
  m_page->ClickDlgItem(IDC_NEXT);
  EXPECT_EQ(g_project->m_type, PROJECT_NEWSLETTER);
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(1, 0));
}

TEST_F(ProjectTypePage, ANextThatCannotSaveStaysOnThePage) {
  Arrive(PROJECT_NEWSLETTER);
  MessageRecorder messages;
  // The folder gone does not exist, so the file cannot be created and the save fails.
  g_project->m_path = m_dir / "gone/P.fvw";
  m_page->ClickDlgItem(IDC_NEXT);
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_PROJECT_TYPE);
}

TEST_F(ProjectTypePage, ViewExampleShowsTheSelectedTypesExampleWithoutSaving) {
  // WebData entry numbers of the examples, indexed by type.
  const std::int16_t examples[] = {71, 4, 40};
  StandInWebData viewer;
  Arrive(PROJECT_REPORT);
  for (int type : {0, 1, 2}) {
    for (int t = 0; t < 3; ++t)
      m_page->CheckDlgButton(kButtons[t], t == type);
    const std::string example = GetWebDataPath(examples[type]);
    m_page->ClickDlgItem(IDC_VIEW_EXAMPLE);
    EXPECT_EQ(g_project->m_type, type);
    EXPECT_EQ(viewer.PidsThatLogged("open " + example).size(), 1u) << viewer.Log();
  }
  EXPECT_TRUE(viewer.m_messages.empty());
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(0, 0));
}

TEST_F(ProjectTypePage, CancelSavesAndEndsOnYesOnly) {
  Arrive(PROJECT_REPORT);
  m_page->ClickDlgItem(IDC_PERSONAL);
  {
    // Answering with button 2 must leave the sheet open and the file as it was. The block ends
    // this set of answers before the next one is installed for button 1.
    ModalAnswers answers({ModalAnswers::Click(2)});
    m_page->ClickDlgItem(IDC_EXIT);
    EXPECT_EQ(answers.shown, std::vector<int>{IDD_EXIT_CONFIRM});
  }
  EXPECT_TRUE(m_sheet.Sheet().isVisible());
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(0, 0));
  ModalAnswers answers({ModalAnswers::Click(1)});
  m_page->ClickDlgItem(IDC_EXIT);
  EXPECT_FALSE(m_sheet.Sheet().isVisible());
  // The click on Personal, type 2, reaches the file only now, with the confirmed exit.
  EXPECT_EQ(ProjectFile(), EmptyProjectFile(2, 0));
}

TEST_F(ProjectTypePage, AdviceShowsTheTypeAdvice) {
  Arrive(PROJECT_REPORT);
  ModalAnswers answers({ModalAnswers::Click(IDOK)});
  m_page->ClickDlgItem(IDC_ADVICE);
  EXPECT_EQ(answers.shown, std::vector<int>{IDD_ADVICE_TYPE});
  EXPECT_EQ(m_sheet.ActiveIndex(), PAGE_PROJECT_TYPE);
}

} // namespace
