/*
 * Holds the wizard's page numbering fixed from both ends: the factory must give each index the
 * page with its dialog template and null outside the range, and the sheet must report the index it
 * was last switched to.
 */
#include "wizard/page_factory.h"

#include "resources/resource_ids.h"
#include "tests/wizard/sheet_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(WizardPages, EveryIndexHasItsTemplate) {
  const int templates[kWizardPageCount] = {102, 103, 104, 105, 106, 107, 212, 213, 214, 215, 229};
  for (int i = 0; i < kWizardPageCount; ++i) {
    std::unique_ptr<CPropertyPage> page(CreateWizardPage(i));
    ASSERT_NE(page, nullptr) << i;
    EXPECT_EQ(page->GetTemplateId(), templates[i]) << i;
  }
  // The count is one past the last index, so this and -1 probe both edges of the range.
  EXPECT_EQ(CreateWizardPage(kWizardPageCount), nullptr);
  EXPECT_EQ(CreateWizardPage(-1), nullptr);
}

TEST(WizardPages, SheetSwitchesByIndex) {
  SheetFixture fixture;
  fixture.Activate<CPropertyPage>(PAGE_BUILDER);
  EXPECT_EQ(fixture.ActiveIndex(), PAGE_BUILDER);
  EXPECT_TRUE(g_sheet->SetActivePage(PAGE_FINISH));
  EXPECT_EQ(fixture.ActiveIndex(), PAGE_FINISH);
}

} // namespace
