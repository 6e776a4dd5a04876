// Every id a page or dialog binds a handler to is a control of its template
// (IDCANCEL also stands for Esc and the close box); a handler bound to an id
// the template lacks is a button the pupil can never press.
#include "platform/ui/property_page.h"
#include "resources/dialog_template.h"
#include "resources/resource_ids.h"
#include "wizard/advice_dlg.h"
#include "wizard/caption_dlg.h"
#include "wizard/choice_dlg.h"
#include "wizard/footnote_dlg.h"
#include "wizard/page_factory.h"
#include "wizard/project_drive_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Collects the ids the surface maps that no control of its template carries, in the order
// GetMappedIds gives them. A template that can't be found yields {-1} rather than an empty list,
// so the callers' comparison with an empty vector fails instead of passing with nothing checked.
std::vector<int> MissingFromTemplate(const CTemplateSurface& surface) {
  const DialogTemplate* tmpl = FindDialogTemplate(surface.GetTemplateId());
  if (!tmpl)
    return {-1};
  std::vector<int> missing;
  for (int id : surface.GetMappedIds())
    if (id != IDCANCEL &&
        std::ranges::none_of(tmpl->controls, [id](const ControlTemplate& c) { return c.id == id; }))
      missing.push_back(id);
  return missing;
}

// Builds the pages by index through the factory, without a sheet, so the check needs no page to be
// shown.
TEST(MappedIds, EveryPageMapsOnlyControlsOfItsTemplate) {
  for (int i = 0; i < kWizardPageCount; ++i) {
    std::unique_ptr<CPropertyPage> page(CreateWizardPage(i));
    // An assertion that stops the test, because the next lines dereference the page.
    ASSERT_NE(page, nullptr) << i;
    // A page with no mapped ids would pass the template check with nothing compared, so an empty
    // map fails here.
    EXPECT_FALSE(page->GetMappedIds().empty()) << "page " << i;
    EXPECT_EQ(MissingFromTemplate(*page), std::vector<int>{}) << "page " << i;
  }
}

TEST(MappedIds, EveryDialogMapsOnlyControlsOfItsTemplate) {
  std::vector<std::unique_ptr<CDialog>> dialogs;
  dialogs.push_back(std::make_unique<CCaptionDlg>());
  dialogs.push_back(std::make_unique<CFootnoteDlg>());
  dialogs.push_back(std::make_unique<CProjectDriveDlg>("/"));
  // CChoiceDlg takes its template as an argument, so each of these nine templates needs an
  // instance of its own to be compared with the mapped ids.
  for (int id : {IDD_PAGE1_EMPTY, IDD_PAGE1_PARTIAL, IDD_PAGE1_COMPLETE, IDD_PAGE2_COMPLETE,
                 IDD_PAGE2_PARTIAL, IDD_PAGE2_EMPTY, IDD_PAGE3_PARTIAL, IDD_PAGE3_EMPTY, IDD_EXIT_CONFIRM})
    dialogs.push_back(std::make_unique<CChoiceDlg>(id));
  dialogs.push_back(std::make_unique<CBuilderAdviceDlg>(IDD_ADVICE_BUILDER));
  dialogs.push_back(std::make_unique<CTypeAdviceDlg>(IDD_ADVICE_TYPE));
  dialogs.push_back(std::make_unique<CStyleAdviceDlg>(IDD_ADVICE_STYLE));
  dialogs.push_back(std::make_unique<CTitleAdviceDlg>(IDD_ADVICE_TITLE));
  dialogs.push_back(std::make_unique<CHeaderAdviceDlg>(IDD_ADVICE_HEADER));
  dialogs.push_back(std::make_unique<CPictureAdviceDlg>(IDD_ADVICE_PICTURE));
  dialogs.push_back(std::make_unique<CCaptionAdviceDlg>(IDD_ADVICE_CAPTION));
  dialogs.push_back(std::make_unique<CFinishAdviceDlg>(IDD_ADVICE_FINISH));
  dialogs.push_back(std::make_unique<CTextAdviceDlg>(IDD_ADVICE_TEXT));
  // The template id in the message tells apart failures of dialogs that share one class.
  for (const auto& dialog : dialogs)
    EXPECT_EQ(MissingFromTemplate(*dialog), std::vector<int>{}) << "template " << dialog->GetTemplateId();
}

} // namespace
