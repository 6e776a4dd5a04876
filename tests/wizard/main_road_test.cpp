// A new project from the welcome page to the preview of its first web page,
// through the real pages, with the files on disk checked at the end.
#include "project/page_files.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "tests/support/temp_dir.h"
#include "tests/wizard/page_test_support.h"
#include "tests/wizard/sheet_fixture.h"
#include "wizard/name_project_page.h"
#include "wizard/page_builder_page.h"
#include "wizard/project_type_page.h"
#include "wizard/style_page.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(MainRoad, ANewProjectNamedTypedStyledAndPreviewed) {
  CurrentFolderGuard cwd;
  StandInWebData viewer;
  TempDir dir;
  fs::current_path(dir.Path());
  ResetProject();
  SheetFixture sheet;
  sheet.Activate<CPropertyPage>(PAGE_WELCOME);

  // "Make a New Project" on the welcome page.
  g_sheet->SetActivePage(PAGE_NAME_PROJECT);
  auto& name = sheet.PageAt<CNameProjectPage>(PAGE_NAME_PROJECT);
  const std::string folder = dir / "Space Trip";
  {
    FileDialogAnswers dialogs({FileDialogAnswers::Name(folder)});
    const RECT r = name.GetDlgItemClientRect(IDC_FOLDER_PICTURE);
    ClickAt(&name, {r.left + 30, r.top + 30});
  }
  name.ClickDlgItem(IDC_NEXT);
  ASSERT_EQ(sheet.ActiveIndex(), PAGE_BEFORE_START);

  // Next on the before-you-start page.
  g_sheet->SetActivePage(PAGE_PROJECT_TYPE);
  auto& type = sheet.PageAt<CProjectTypePage>(PAGE_PROJECT_TYPE);
  EXPECT_TRUE(type.IsDlgButtonChecked(IDC_REPORT));
  type.ClickDlgItem(IDC_PERSONAL);
  type.ClickDlgItem(IDC_NEXT);
  ASSERT_EQ(sheet.ActiveIndex(), PAGE_STYLE);

  auto& style = sheet.PageAt<CStylePage>(PAGE_STYLE);
  const RECT third = style.GetDlgItemClientRect(1204);
  ClickAt(&style, {third.left + 40, third.top + 40});
  style.ClickDlgItem(IDC_NEXT);
  ASSERT_EQ(sheet.ActiveIndex(), PAGE_BUILDER);

  // The title page stores title 1 and returns to the builder.
  auto& builder = sheet.PageAt<CPageBuilderPage>(PAGE_BUILDER);
  const RECT diagram = builder.GetDlgItemClientRect(1202);
  ClickAt(&builder, {diagram.left + 100, diagram.top + 70});
  ASSERT_EQ(sheet.ActiveIndex(), PAGE_TITLE);
  EXPECT_EQ(g_project->m_curElement, ELEMENT_TITLE1);
  g_project->CurrentPage().SetText(ELEMENT_TITLE1, "To the Moon");
  g_sheet->SetActivePage(PAGE_BUILDER);
  builder.ClickDlgItem(IDC_VIEW_PAGE);

  std::string project = EmptyProjectFile(PROJECT_PERSONAL, 2);
  // Title 1 of web page 1: its length, then its text with the NUL.
  project.replace(76 + 3 * 5, 5, std::string("\x0C\x00\x00\x00To the Moon\x00", 16));
  EXPECT_EQ(ReadBytes(folder + "/Space Trip.fvw"), project);
  EXPECT_EQ(ReadPageFiles(folder), ExpectedPages(*g_project));
  const SupportFileRange range = GetSupportFileRange(PROJECT_PERSONAL, 2);
  ASSERT_LE(range.first, range.last);
  for (int entry = range.first; entry <= range.last; ++entry) {
    const std::string source = GetWebDataPath(static_cast<std::int16_t>(entry));
    EXPECT_EQ(ReadBytes(folder + "/" + fs::path(source).filename().string()), ReadBytes(source)) << source;
  }
  EXPECT_EQ(viewer.PidsThatLogged("open " + folder + "/index.htm").size(), 1u) << viewer.Log();
  EXPECT_TRUE(viewer.m_messages.empty());
}

} // namespace
