/*
 * Maps a sheet index to a newly allocated wizard page. The named constants decide which class is
 * made, so the order of the cases is free. A new kind of page needs its include and its case here.
 */
#include "wizard/page_factory.h"

#include "wizard/before_start_page.h"
#include "wizard/finish_page.h"
#include "wizard/header_page.h"
#include "wizard/name_project_page.h"
#include "wizard/page_builder_page.h"
#include "wizard/picture_page.h"
#include "wizard/project_type_page.h"
#include "wizard/style_page.h"
#include "wizard/text_entry_page.h"
#include "wizard/title_page.h"
#include "wizard/welcome_page.h"

CPropertyPage* CreateWizardPage(int index) {
  switch (index) {
  case PAGE_WELCOME:
    return new CWelcomePage;
  case PAGE_NAME_PROJECT:
    return new CNameProjectPage;
  case PAGE_PROJECT_TYPE:
    return new CProjectTypePage;
  case PAGE_FINISH:
    return new CFinishPage;
  case PAGE_BUILDER:
    return new CPageBuilderPage;
  case PAGE_TEXT:
    return new CTextEntryPage;
  case PAGE_STYLE:
    return new CStylePage;
  case PAGE_HEADER:
    return new CHeaderPage;
  case PAGE_TITLE:
    return new CTitlePage;
  case PAGE_PICTURE:
    return new CPicturePage;
  case PAGE_BEFORE_START:
    return new CBeforeYouStartPage;
  default:
    // Callers must test for null before they use the result.
    return nullptr;
  }
}
