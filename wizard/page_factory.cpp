#include "wizard/page_factory.h"

#include "platform/ui/property_page.h"
#include "resources/resource_ids.h"
#include "wizard/header_page.h"
#include "wizard/text_entry_page.h"
#include "wizard/title_page.h"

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
  case PAGE_TEXT:
    return new CTextEntryPage;
  case PAGE_HEADER:
    return new CHeaderPage;
  case PAGE_TITLE:
    return new CTitlePage;
  default:
    // A page not built yet shows its template without behaviour.
    return new CPropertyPage(kPageTemplates[index]);
  }
}
