/*
 * Turns three radio buttons into g_project->m_type and back. OnSetActive checks the button of the
 * stored type; a click goes through OnTypeButton, which shows the sample and stores the type at
 * once. OnNext and OnViewExample read the buttons again through TypeFromButtons before they use
 * the type. The type is a direct index into the button, example and sample tables, so their order
 * must follow the PROJECT_ constants.
 */
#include "wizard/project_type_page.h"

#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/command_dispatch.h"
#include "project/bitmap_utils.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "wizard/advice_dlg.h"
#include "wizard/choice_dlg.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

namespace {
// Radio button and example page (WebData entry) of each project type.
constexpr int kTypeButtons[] = {IDC_REPORT, IDC_NEWSLETTER, IDC_PERSONAL};
constexpr std::int16_t kTypeExamples[] = {WEBDATA_REPORT_EXAMPLE, WEBDATA_NEWSLETTER_EXAMPLE,
                                          WEBDATA_PERSONAL_EXAMPLE};

// A stored type can lie outside this range, and indexing the three-entry tables with it would read
// beyond them.
bool IsType(int type) {
  return type >= PROJECT_REPORT && type <= PROJECT_PERSONAL;
}
} // namespace

CProjectTypePage::CProjectTypePage() : CPropertyPage(IDD_PROJECT_TYPE) {
  MapCommand(IDC_NEXT, [this] { OnNext(); });
  MapCommand(IDC_BACK, [this] { OnBack(); });
  MapCommand(IDC_EXIT, [this] { OnExit(); });
  MapCommand(IDC_ADVICE, [this] { OnAdvice(); });
  MapCommand(IDC_REPORT, [this] { OnReport(); });
  MapCommand(IDC_NEWSLETTER, [this] { OnNewsletter(); });
  MapCommand(IDC_PERSONAL, [this] { OnPersonal(); });
  MapCommand(IDC_VIEW_EXAMPLE, [this] { OnViewExample(); });
}

CProjectTypePage::~CProjectTypePage() {
  // m_reportBitmap and m_initialSampleBitmap come from the same resource but are deleted
  // separately, so each must hold a handle of its own.
  for (HBITMAP bitmap :
       {m_reportBitmap, m_newsletterBitmap, m_personalBitmap, m_bannerBitmap, m_initialSampleBitmap})
    if (bitmap)
      DeleteObject(bitmap);
}

BOOL CProjectTypePage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_radioFont = GetDlgItemFont(IDC_REPORT);
  m_radioFont.setWeight(QFont::Bold);
  for (int id : kTypeButtons)
    SetDlgItemFont(id, m_radioFont);
  m_reportBitmap = LoadResourceBitmap("IDB_BITMAP5");
  m_newsletterBitmap = LoadResourceBitmap("IDB_BITMAP6");
  m_personalBitmap = LoadResourceBitmap("IDB_BITMAP7");
  m_bannerBitmap = LoadResourceBitmap("IDB_BITMAP8");
  m_initialSampleBitmap = LoadResourceBitmap("IDB_BITMAP5");
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_bannerBitmap));
  SetDlgItemBitmap(IDC_TYPE_SAMPLE, PixmapFromBitmap(m_initialSampleBitmap));
  return TRUE;
}

BOOL CProjectTypePage::OnSetActive() {
  BOOL result = CPropertyPage::OnSetActive();
  const int type = g_project->m_type;
  // Without a valid type the buttons and the sample stay as they are, which on the first visit
  // means the sample set by OnInitDialog.
  if (IsType(type)) {
    for (int t = PROJECT_REPORT; t <= PROJECT_PERSONAL; ++t)
      CheckDlgButton(kTypeButtons[t], t == type);
    SetDlgItemBitmap(IDC_TYPE_SAMPLE, PixmapFromBitmap(SampleOf(type)));
  }
  return result;
}

HBITMAP CProjectTypePage::SampleOf(int type) const {
  const HBITMAP samples[] = {m_reportBitmap, m_newsletterBitmap, m_personalBitmap};
  return samples[type];
}

void CProjectTypePage::OnTypeButton(int type) {
  if (!IsDlgButtonChecked(kTypeButtons[type]))
    return;
  SetDlgItemBitmap(IDC_TYPE_SAMPLE, PixmapFromBitmap(SampleOf(type)));
  g_project->m_type = static_cast<std::int16_t>(type);
}

void CProjectTypePage::OnReport() {
  OnTypeButton(PROJECT_REPORT);
}
void CProjectTypePage::OnNewsletter() {
  OnTypeButton(PROJECT_NEWSLETTER);
}
void CProjectTypePage::OnPersonal() {
  OnTypeButton(PROJECT_PERSONAL);
}

void CProjectTypePage::TypeFromButtons() {
  // With no button checked, the stored type is left alone.
  for (int t = PROJECT_REPORT; t <= PROJECT_PERSONAL; ++t)
    if (IsDlgButtonChecked(kTypeButtons[t]))
      g_project->m_type = static_cast<std::int16_t>(t);
}

void CProjectTypePage::OnNext() {
  TypeFromButtons();
  g_project->Save();
  g_sheet->SetActivePage(PAGE_STYLE);
}

void CProjectTypePage::OnBack() {
  g_sheet->SetActivePage(PAGE_BEFORE_START);
}

void CProjectTypePage::OnAdvice() {
  CTypeAdviceDlg(IDD_ADVICE_TYPE).DoModal();
}

void CProjectTypePage::OnViewExample() {
  TypeFromButtons();
  // The type can still be out of range here if no button is checked; then no example opens.
  if (IsType(g_project->m_type))
    g_project->ViewPage(kTypeExamples[g_project->m_type]);
}

void CProjectTypePage::OnExit() {
  if (!ConfirmExit())
    return;
  // The buttons are not read again: the type saved is the one the clicks have already stored. The
  // sheet ends only if MayLeaveAfter accepts the outcome.
  const std::string failure = RunAndDescribeFailure([] { g_project->Save(); });
  if (MayLeaveAfter(failure))
    g_sheet->EndDialog(kSheetExit);
}
