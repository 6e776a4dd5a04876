/*
 * Creates the folder of a new project and saves a fresh project into it. A click on the folder
 * picture runs the naming loop, and its result decides whether Next is enabled. The enabled state
 * of Next is also the page's record that a project was made on this visit, so other code must not
 * switch it on for another reason.
 */
#include "wizard/name_project_page.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/bitmap_adapter.h"
#include "project/bitmap_utils.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "wizard/choice_dlg.h"
#include "wizard/create_folder_dlg.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

CNameProjectPage::CNameProjectPage() : CPropertyPage(IDD_NAME_PROJECT) {
  MapLButtonUp([this](unsigned flags, POINT point) { OnLButtonUp(flags, point); });
  MapCommand(IDC_NEXT, [this] { OnNext(); });
  MapCommand(IDC_BACK, [this] { OnBack(); });
  MapCommand(IDC_EXIT, [this] { OnExit(); });
}

CNameProjectPage::~CNameProjectPage() {
  for (HBITMAP bitmap : {m_bannerBitmap, m_cornerBitmap, m_folderBitmap})
    if (bitmap)
      DeleteObject(bitmap);
}

BOOL CNameProjectPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_bannerBitmap = LoadResourceBitmap("IDB_BITMAP4");
  m_cornerBitmap = LoadResourceBitmap("IDB_BITMAP3");
  m_folderBitmap = LoadResourceBitmap("NameYourProject02U");
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_bannerBitmap));
  SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_cornerBitmap));
  SetDlgItemBitmap(IDC_FOLDER_PICTURE, PixmapFromBitmap(m_folderBitmap));
  return TRUE;
}

BOOL CNameProjectPage::OnSetActive() {
  BOOL result = CPropertyPage::OnSetActive();
  // Each activation starts with Next off, so a project made on an earlier visit does not count as
  // made on this one.
  EnableDlgItem(IDC_NEXT, false);
  return result;
}

void CNameProjectPage::OnLButtonUp(unsigned, POINT point) {
  RECT picture = GetDlgItemClientRect(IDC_FOLDER_PICTURE);
  if (picture.Contains(point))
    OnCreateFolder();
}

void CNameProjectPage::OnCreateFolder() {
  std::string folder, name;
  while (BrowseForNewFolder(this, folder, name)) {
    if (!CreateFolder(folder)) {
      AfxMessageBox(FormatResString(IDS_NEW_FOLDER_FAILED, folder), MB_OK);
      // A folder that cannot be created leaves the current project untouched and asks again.
      continue;
    }
    // Next is on while the record names the empty project made on this
    // visit. A save that fails goes back to that project (the reset record
    // is the one saved there) or, without one, to no file and Next off.
    const bool made = GetDlgItem(IDC_NEXT)->isEnabled();
    // Copied before Reset and Save, which can change these fields; the catch block needs the old
    // values.
    const std::string madePath = g_project->m_path, madeFolder = g_project->m_folder,
                      madeName = g_project->m_name;
    // Off while the outcome is open: a nonzero result from Save leaves it off, and the loop still
    // ends.
    EnableDlgItem(IDC_NEXT, false);
    g_project->Reset();
    try {
      if (g_project->Save(folder, name) == 0) {
        EnableDlgItem(IDC_NEXT, true);
        // The folder is made: Enter now goes on, never back.
        GotoDlgCtrl(GetDlgItem(IDC_NEXT));
      }
    } catch (...) {
      // Path, folder and name go back together, so that they name one and the same project again.
      if (made) {
        g_project->m_path = madePath;
        g_project->m_folder = madeFolder;
        g_project->m_name = madeName;
        EnableDlgItem(IDC_NEXT, true);
      }
      // Passed on once the state is restored, so the failure is left to the caller to report.
      throw;
    }
    return;
  }
}

void CNameProjectPage::OnNext() {
  g_sheet->SetActivePage(PAGE_BEFORE_START);
}

void CNameProjectPage::OnBack() {
  g_sheet->SetActivePage(PAGE_WELCOME);
}

void CNameProjectPage::OnExit() {
  if (ConfirmExit())
    g_sheet->EndDialog(kSheetExit);
}
