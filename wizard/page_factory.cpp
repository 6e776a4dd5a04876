#include "wizard/page_factory.h"

#include "platform/ui/property_page.h"
#include "resources/resource_ids.h"
#include "wizard/before_start_page.h"
#include "wizard/welcome_page.h"
#include "wizard/name_project_page.h"
#include "wizard/page_builder_page.h"
#include "wizard/project_type_page.h"
#include "wizard/style_page.h"
#include "wizard/finish_page.h"
#include "wizard/picture_page.h"

namespace {
// Dialog template of each page, by index.
constexpr int kPageTemplates[kWizardPageCount] = {
    IDD_WELCOME, IDD_NAME_PROJECT, IDD_PROJECT_TYPE, IDD_FINISH,       IDD_PAGE_BUILDER, IDD_TEXT_PAGE,
    IDD_STYLE,   IDD_HEADER_PAGE,  IDD_TITLE_PAGE,   IDD_PICTURE_PAGE, IDD_BEFORE_START,
};
} // namespace

CPropertyPage* CreateWizardPage(int index) {
  if (index < 0 || index >= kWizardPageCount)
    return nullptr;
  switch (index) {
  case PAGE_WELCOME:
    return new CWelcomePage;
  case PAGE_BEFORE_START:
    return new CBeforeYouStartPage;
  case PAGE_NAME_PROJECT:
    return new CNameProjectPage;
  case PAGE_PROJECT_TYPE:
    return new CProjectTypePage;
  case PAGE_BUILDER:
    return new CPageBuilderPage;
  case PAGE_STYLE:
    return new CStylePage;
  case PAGE_FINISH:
    return new CFinishPage;
  case PAGE_PICTURE:
    return new CPicturePage;
  default:
    // A page not built yet shows its template without behaviour.
    return new CPropertyPage(kPageTemplates[index]);
  }
}
