// A confirmed exit whose save fails tells what failed and asks whether to
// leave without saving: No keeps the wizard, Yes ends it, and nothing on the
// disk changes.
#include "platform/core/file.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/modal_answers.h"
#include "tests/wizard/sheet_fixture.h"
#include "tests/wizard/wizard_test_support.h"
#include "wizard/wizard_page_index.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ConfirmedExit, ThatCannotSaveLeavesOnlyWhenThePupilChoosesTo) {
  for (int index : {PAGE_PROJECT_TYPE, PAGE_STYLE, PAGE_BUILDER, PAGE_FINISH}) {
    SCOPED_TRACE(index);
    TempDir dir;
    ResetProjectIn(dir);
    g_project->m_pages[0].SetText(ELEMENT_HEADLINE, "Lava");
    SheetFixture sheet;
    CPropertyPage& page = sheet.Activate<CPropertyPage>(index);
    // The folder goes while the page is shown.
    g_project->m_folder = dir / "gone";
    g_project->m_path = dir / "gone/Volcanoes.fvw";
    const std::string question = FormatResString(
        IDS_LEAVE_WITHOUT_SAVING, CFileException::Describe(CFileException::fileNotFound, g_project->m_path));
    MessageAnswers messages({IDNO, IDYES});
    for (int answer : {IDNO, IDYES}) {
      ModalAnswers exit({ModalAnswers::Click(1)});
      page.ClickDlgItem(IDC_EXIT);
      EXPECT_EQ(exit.shown, std::vector<int>{IDD_EXIT_CONFIRM});
      ASSERT_FALSE(messages.asked.empty());
      EXPECT_EQ(messages.asked.back().first, question);
      EXPECT_EQ(messages.asked.back().second, unsigned(MB_YESNO | MB_ICONQUESTION));
      EXPECT_EQ(sheet.Sheet().isVisible(), answer == IDNO);
    }
    EXPECT_EQ(messages.asked.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
  }
}

} // namespace
