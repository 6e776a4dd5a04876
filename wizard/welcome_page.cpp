/*
 * Runs the wizard's first page, where two pictures act as buttons. Six bitmaps are loaded through
 * the palette held by g_sheet, shown when the dialog starts, and reloaded on activation and on the
 * first paint of the run. Mouse handlers swap between the up and down images, and a release over a
 * picture either moves the sheet to the naming page or browses for a project and opens it. g_sheet
 * must exist before the dialog starts, because loading the pictures uses it.
 */
#include "wizard/welcome_page.h"

#include "platform/core/message_box.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/file_dialog.h"
#include "project/bitmap_utils.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "wizard/choice_dlg.h"
#include "wizard/tovel_app.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

std::uint16_t g_welcomePainted = 0;

namespace {
// Order matters: LoadAndShowPictures pairs these names with the bitmap members by index, so entry
// 4, WELCOME02D, fills m_newDownBitmap. Keep both lists the same length and order.
constexpr std::string_view kPictureNames[] = {"IDB_BITMAP2", "IDB_BITMAP1", "Welcome02U",
                                              "Welcome03U",  "WELCOME02D",  "WELCOME03D"};
} // namespace

std::span<const std::string_view> CWelcomePage::PictureNames() {
  return kPictureNames;
}

CWelcomePage::CWelcomePage() : CPropertyPage(IDD_WELCOME) {
  MapCommand(IDC_EXIT, [this] { OnExit(); });
  MapPaint([this] { OnPaint(); });
  MapLButtonDown([this](unsigned flags, POINT point) { OnLButtonDown(flags, point); });
  MapLButtonUp([this](unsigned flags, POINT point) { OnLButtonUp(flags, point); });
}

CWelcomePage::~CWelcomePage() {
  DeleteBitmaps();
}

// Clearing the handles lets this run again, or before anything is loaded, without deleting a
// bitmap twice.
void CWelcomePage::DeleteBitmaps() {
  for (HBITMAP* bitmap : {&m_bannerBitmap, &m_cornerBitmap, &m_newUpBitmap, &m_modifyUpBitmap,
                          &m_newDownBitmap, &m_modifyDownBitmap}) {
    if (*bitmap)
      DeleteObject(*bitmap);
    *bitmap = nullptr;
  }
}

// Overwrites the handles without freeing them, so call it while they are null or after
// DeleteBitmaps. The palette is set up before the bitmaps are loaded.
void CWelcomePage::LoadAndShowPictures() {
  g_sheet->EnsurePalette();
  g_sheet->RealizeWizardPalette(this);
  HBITMAP* bitmaps[] = {&m_bannerBitmap,   &m_cornerBitmap,  &m_newUpBitmap,
                        &m_modifyUpBitmap, &m_newDownBitmap, &m_modifyDownBitmap};
  for (std::size_t i = 0; i < std::size(bitmaps); ++i)
    *bitmaps[i] = LoadResourceBitmap(kPictureNames[i]);
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_bannerBitmap));
  SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_cornerBitmap));
  SetDlgItemBitmap(IDC_NEW_PROJECT_PICTURE, PixmapFromBitmap(m_newUpBitmap));
  SetDlgItemBitmap(IDC_MODIFY_PROJECT_PICTURE, PixmapFromBitmap(m_modifyUpBitmap));
}

void CWelcomePage::RefreshPictures() {
  DeleteBitmaps();
  LoadAndShowPictures();
}

BOOL CWelcomePage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_captionFont = GetDlgItemFont(IDC_NEW_PROJECT_CAPTION);
  m_captionFont.setBold(true);
  SetDlgItemFont(IDC_NEW_PROJECT_CAPTION, m_captionFont);
  SetDlgItemFont(IDC_MODIFY_PROJECT_CAPTION, m_captionFont);
  LoadAndShowPictures();
  return TRUE;
}

BOOL CWelcomePage::OnSetActive() {
  BOOL result = CPropertyPage::OnSetActive();
  RefreshPictures();
  return result;
}

void CWelcomePage::OnPaint() {
  if (g_welcomePainted == 0) {
    // Set before the refresh, so a paint caused by changing the pictures does not start another
    // one.
    g_welcomePainted = 1;
    RefreshPictures();
  }
}

void CWelcomePage::OnLButtonDown(unsigned, POINT point) {
  if (GetDlgItemClientRect(IDC_NEW_PROJECT_PICTURE).Contains(point))
    SetDlgItemBitmap(IDC_NEW_PROJECT_PICTURE, PixmapFromBitmap(m_newDownBitmap));
  if (GetDlgItemClientRect(IDC_MODIFY_PROJECT_PICTURE).Contains(point))
    SetDlgItemBitmap(IDC_MODIFY_PROJECT_PICTURE, PixmapFromBitmap(m_modifyDownBitmap));
}

// Both pictures go back to their up images wherever the release lands. The press is not
// remembered: pressing on New and releasing on Modify runs OnModifyProject.
void CWelcomePage::OnLButtonUp(unsigned, POINT point) {
  SetDlgItemBitmap(IDC_NEW_PROJECT_PICTURE, PixmapFromBitmap(m_newUpBitmap));
  SetDlgItemBitmap(IDC_MODIFY_PROJECT_PICTURE, PixmapFromBitmap(m_modifyUpBitmap));
  RECT newRect = GetDlgItemClientRect(IDC_NEW_PROJECT_PICTURE);
  RECT modifyRect = GetDlgItemClientRect(IDC_MODIFY_PROJECT_PICTURE);
  // Qt's repaint draws at once, so the up images are requested before an action changes page or
  // opens a dialog.
  repaint(newRect.left, newRect.top, newRect.Width(), newRect.Height());
  repaint(modifyRect.left, modifyRect.top, modifyRect.Width(), modifyRect.Height());
  if (newRect.Contains(point))
    OnNewProject();
  if (modifyRect.Contains(point))
    OnModifyProject();
}

void CWelcomePage::OnNewProject() {
  g_sheet->SetActivePage(PAGE_NAME_PROJECT);
}

void CWelcomePage::OnModifyProject() {
  std::string path;
  if (BrowseForProjectFile(this, path) == 0)
    return;
  // Open returns 0 on success; with another result the welcome page stays active.
  if (g_project->Open(std::string(path)) == 0)
    g_sheet->SetActivePage(PAGE_PROJECT_TYPE);
}

void CWelcomePage::OnExit() {
  if (ConfirmExit())
    g_sheet->EndDialog(kSheetExit);
}

std::int16_t BrowseForProjectFile(QWidget* owner, std::string& path) {
  CFileDialog dialog(TRUE, "fvw", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_LONGNAMES,
                     LoadResString(IDS_PROJECT_FILTER).c_str(), owner);
  // Without an application object the dialog gets no initial folder from here.
  if (g_app)
    dialog.SetInitialFolder(g_app->m_startFolder);
  if (dialog.DoModal() != IDOK)
    return 0;
  path = dialog.GetPathName();
  return 1;
}
