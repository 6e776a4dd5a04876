/*
 * Shows three style pictures for the project's type and turns a click on one into
 * g_project->m_style. OnSetActive loads a plain and a selected bitmap for each style afresh,
 * because the type can change between visits. ShowPictures chooses among them, and OnLButtonUp
 * calls it again once the style has changed. A click changes the project in memory only; OnNext
 * and OnExit save it.
 */
#include "wizard/style_page.h"

#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/command_dispatch.h"
#include "project/bitmap_utils.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "wizard/advice_dlg.h"
#include "wizard/choice_dlg.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

#include <string>

namespace {
// The picture controls of styles 0, 1 and 2.
constexpr int kStyleControls[] = {IDC_STYLE1, IDC_STYLE2, IDC_STYLE3};
// Letter of each project type in its style pictures' names.
constexpr char kTypeLetters[] = {'R', 'N', 'P'};
} // namespace

CStylePage::CStylePage() : CPropertyPage(IDD_STYLE) {
  MapCommand(IDC_NEXT, [this] { OnNext(); });
  MapCommand(IDC_BACK, [this] { OnBack(); });
  MapCommand(IDC_EXIT, [this] { OnExit(); });
  MapCommand(IDC_ADVICE, [this] { OnAdvice(); });
  MapLButtonUp([this](unsigned flags, POINT point) { OnLButtonUp(flags, point); });
}

CStylePage::~CStylePage() {
  DeleteStylePictures();
  if (m_banner)
    DeleteObject(m_banner);
}

void CStylePage::DeleteStylePictures() {
  // Goes through pointers to the members so that each can be set to null; otherwise the next
  // activation or the destructor would delete the same handle twice.
  for (HBITMAP* bitmap : {&m_stylePicture1, &m_stylePicture2, &m_stylePicture3, &m_selectedPicture1,
                          &m_selectedPicture2, &m_selectedPicture3}) {
    if (*bitmap)
      DeleteObject(*bitmap);
    *bitmap = nullptr;
  }
}

BOOL CStylePage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_banner = LoadResourceBitmap("IDB_BITMAP18");
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_banner));
  return TRUE;
}

BOOL CStylePage::OnSetActive() {
  BOOL result = CPropertyPage::OnSetActive();
  DeleteStylePictures();
  // A type out of range has no pictures: the controls then show nothing.
  const int type = g_project->m_type;
  if (type >= PROJECT_REPORT && type <= PROJECT_PERSONAL) {
    // A type with index 1 gives the letter N, so style 0 loads IDB_BITMAPN1 as its plain picture
    // and IDB_BITMAPN1X as its selected one.
    const std::string prefix = std::string("IDB_BITMAP") + kTypeLetters[type];
    m_stylePicture1 = LoadResourceBitmap(prefix + "1");
    m_stylePicture2 = LoadResourceBitmap(prefix + "2");
    m_stylePicture3 = LoadResourceBitmap(prefix + "3");
    m_selectedPicture1 = LoadResourceBitmap(prefix + "1X");
    m_selectedPicture2 = LoadResourceBitmap(prefix + "2X");
    m_selectedPicture3 = LoadResourceBitmap(prefix + "3X");
  }
  ShowPictures();
  return result;
}

void CStylePage::ShowPictures() {
  const StyleIndex style = g_project->m_style;
  const HBITMAP plain[] = {m_stylePicture1, m_stylePicture2, m_stylePicture3};
  const HBITMAP selected[] = {m_selectedPicture1, m_selectedPicture2, m_selectedPicture3};
  // A style outside 0 to 2 matches no control, and all three show their plain picture.
  for (int s = 0; s < 3; ++s)
    SetDlgItemBitmap(kStyleControls[s], PixmapFromBitmap(style == s ? selected[s] : plain[s]));
}

void CStylePage::OnLButtonUp(unsigned, POINT point) {
  // Holds the style plus one, so that 0 can mean a click beside the pictures: the second picture
  // gives 2, stored as style 1.
  int hit = 0;
  for (int s = 0; s < 3; ++s)
    if (GetDlgItemClientRect(kStyleControls[s]).Contains(point))
      hit = s + 1;
  if (hit == 0)
    return;
  g_project->m_style = static_cast<StyleIndex>(hit - 1);
  ShowPictures();
}

void CStylePage::OnNext() {
  g_project->Save();
  g_project->CopyStyleFiles();
  // Set before the page changes, so the builder opens on the first web page.
  g_project->m_curPage = 0;
  g_sheet->SetActivePage(PAGE_BUILDER);
}

void CStylePage::OnBack() {
  g_sheet->SetActivePage(PAGE_PROJECT_TYPE);
}

void CStylePage::OnAdvice() {
  CStyleAdviceDlg(IDD_ADVICE_STYLE).DoModal();
}

void CStylePage::OnExit() {
  if (!ConfirmExit())
    return;
  const std::string failure = RunAndDescribeFailure([] { g_project->Save(); });
  if (MayLeaveAfter(failure))
    g_sheet->EndDialog(kSheetExit);
}
