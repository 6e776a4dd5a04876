/*
 * Closes the wizard by writing the project to its folder and telling the pupil which pages are
 * there and where. WritePages is the centre: it runs when the page becomes active, before viewing
 * and after a confirmed exit, and refreshes both texts each time. It returns the failure text,
 * empty on success, which callers show or pass to the exit question. The printout takes its page
 * list and folder from the same two text builders.
 */
#include "wizard/finish_page.h"

#include "platform/core/message_box.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/command_dispatch.h"
#include "platform/ui/qt_printing.h"
#include "project/advice_printing.h"
#include "project/bitmap_utils.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "wizard/advice_dlg.h"
#include "wizard/choice_dlg.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

#include <vector>

// Joins the started pages in page order: one gives "index.htm.", two give "index.htm and
// page2.htm.", three give "index.htm, page2.htm and page3.htm.". With none started only the full
// stop remains.
std::string FinishPageListText(const CWebProject& project) {
  // Indexed like m_pages, so both must keep the same order.
  static constexpr const char* kFiles[CWebProject::kPageCount] = {"index.htm", "page2.htm", "page3.htm"};
  std::vector<const char*> started;
  for (int i = 0; i < CWebProject::kPageCount; ++i)
    if (project.m_pages[static_cast<std::size_t>(i)].m_started)
      started.push_back(kFiles[i]);
  std::string text;
  for (std::size_t i = 0; i < started.size(); ++i) {
    if (i > 0)
      text += i + 1 == started.size() ? " and " : ", ";
    text += started[i];
  }
  return text + ".";
}

std::string FinishFolderText(const CWebProject& project) {
  return project.m_folder + ".";
}

CFinishPage::CFinishPage() : CPropertyPage(IDD_FINISH) {
  MapCommand(IDC_SAVE_TO_DISKETTE, [this] { OnSaveToDiskette(); });
  MapCommand(IDC_PRINT_INFO, [this] { OnPrintInfo(); });
  MapCommand(IDC_BACK, [this] { OnBack(); });
  MapCommand(IDC_ADVICE, [this] { OnAdvice(); });
  MapCommand(IDC_VIEW_PAGE, [this] { OnViewPages(); });
  MapCommand(IDC_EXIT, [this] { OnExit(); });
}

CFinishPage::~CFinishPage() {
  for (HBITMAP bitmap : {m_banner, m_picture})
    if (bitmap)
      DeleteObject(bitmap);
}

BOOL CFinishPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_banner = LoadResourceBitmap("IDB_BITMAP10");
  m_picture = LoadResourceBitmap("IDB_BITMAP9");
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_banner));
  SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_picture));
  return TRUE;
}

// Coming back from another page writes everything again. A failure is reported but does not change
// the result, which is the base class's.
BOOL CFinishPage::OnSetActive() {
  const BOOL result = CPropertyPage::OnSetActive();
  // The page and its printout say the pages are in the folder: they are
  // written now, whatever was filled since the last View Page.
  if (const std::string failure = WritePages(); !failure.empty())
    AfxMessageBox(failure, MB_OK);
  return result;
}

std::string CFinishPage::WritePages() {
  const std::string failure = RunAndDescribeFailure([] {
    g_project->Save();
    g_project->WriteAllPages();
  });
  // Writing settles which pages are started, so the list follows it; pages
  // that could not be written are not congratulated on.
  SetDlgItemTextUtf8(IDC_TEXT3, failure.empty()
                                    ? LoadResString(IDS_FINISH_PAGES) + FinishPageListText(*g_project)
                                    : FormatResString(IDS_FINISH_NOT_SAVED, failure));
  // Set after a failure too, so the folder shown is the project's current one either way.
  SetDlgItemTextUtf8(IDC_TEXT2, LoadResString(IDS_FINISH_LOCATION) + FinishFolderText(*g_project));
  return failure;
}

// Writes first, so the pages opened match the project as it is now; after a failure nothing is
// opened.
void CFinishPage::OnViewPages() {
  if (const std::string failure = WritePages(); !failure.empty())
    AfxMessageBox(failure, MB_OK);
  else
    g_project->ViewPage(-1);
}

// Writes nothing itself: the list reflects the started flags as they stand, normally as the last
// WritePages left them.
void CFinishPage::OnPrintInfo() {
  const std::string pages = FinishPageListText(*g_project);
  const std::string folder = FinishFolderText(*g_project);
  g_project->PrintAdvice(WindowOf(this), ADVICE_FINISH, &pages, &folder);
}

void CFinishPage::OnAdvice() {
  CFinishAdviceDlg dialog(IDD_ADVICE_FINISH);
  dialog.DoModal();
}

void CFinishPage::OnBack() {
  // Chooses the page the builder opens on, the later test winning: 0 when neither of the first two
  // is started, 1 when only the first is, 2 when the second is, whatever the first says. The third
  // page's flag plays no part.
  g_project->m_curPage = 0;
  if (g_project->m_pages[0].m_started)
    g_project->m_curPage = 1;
  if (g_project->m_pages[1].m_started)
    g_project->m_curPage = 2;
  g_sheet->SetActivePage(PAGE_BUILDER);
}

void CFinishPage::OnExit() {
  // The order matters: a No stops before anything is written. After a Yes the pages are written,
  // and the sheet ends if that worked or the pupil chooses to leave regardless.
  if (ConfirmExit() && MayLeaveAfter(WritePages()))
    g_sheet->EndDialog(kSheetExit);
}
