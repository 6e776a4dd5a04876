/*
 * Runs the notice page that stands between the welcome page and the choice of project type. The
 * constructor binds the buttons to their handlers; Back and Next switch the page of the shared
 * sheet, and Exit ends that sheet once the pupil has confirmed. Print goes through the shared
 * project object, so both globals must be set before a button is pressed.
 */
#include "wizard/before_start_page.h"

#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/qt_printing.h"
#include "project/advice_printing.h"
#include "project/bitmap_utils.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "wizard/choice_dlg.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

CBeforeYouStartPage::CBeforeYouStartPage() : CPropertyPage(IDD_BEFORE_START) {
  MapCommand(IDC_PRINT_ADVICE, [this] { OnPrintAdvice(); });
  MapCommand(IDC_BACK, [this] { OnBack(); });
  MapCommand(IDC_NEXT, [this] { OnNext(); });
  MapCommand(IDC_EXIT, [this] { OnExit(); });
}

// The page owns its bitmaps from OnInitDialog on; handles that are still null are skipped.
CBeforeYouStartPage::~CBeforeYouStartPage() {
  for (HBITMAP bitmap : {m_bannerBitmap, m_signBitmap, m_topicBitmap})
    if (bitmap)
      DeleteObject(bitmap);
}

BOOL CBeforeYouStartPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_bannerBitmap = LoadResourceBitmap("IDB_BITMAP45");
  m_signBitmap = LoadResourceBitmap("IDB_BITMAP34");
  m_topicBitmap = LoadResourceBitmap("IDB_BITMAP44");
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_bannerBitmap));
  SetDlgItemBitmap(IDC_SIGN_PICTURE, PixmapFromBitmap(m_signBitmap));
  SetDlgItemBitmap(IDC_TOPIC_PICTURE, PixmapFromBitmap(m_topicBitmap));
  return TRUE;
}

BOOL CBeforeYouStartPage::OnSetActive() {
  return CPropertyPage::OnSetActive();
}

// Any answer but Yes leaves the sheet running on this page. The finish page's exit writes the
// project between the question and the end; this one goes straight from one to the other.
void CBeforeYouStartPage::OnExit() {
  // Nothing is saved here.
  if (ConfirmExit())
    g_sheet->EndDialog(kSheetExit);
}

void CBeforeYouStartPage::OnBack() {
  g_sheet->SetActivePage(PAGE_WELCOME);
}

void CBeforeYouStartPage::OnNext() {
  g_sheet->SetActivePage(PAGE_PROJECT_TYPE);
}

void CBeforeYouStartPage::OnPrintAdvice() {
  g_project->PrintAdvice(WindowOf(this), ADVICE_GENERAL, nullptr, nullptr);
}
