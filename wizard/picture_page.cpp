/*
 * Edits one of the two picture slots of the current web page. A chosen file and a pasted bitmap
 * both end in LoadIntoSlot; the paste first goes through a temporary BMP file, because the project
 * is given pictures by path. Changes go into g_project at once, so OnSetActive keeps the element's
 * text and length, and OnCancelButton writes them back before it reloads the picture. This needs
 * m_curPage and m_curElement to stay the same from activation to OK or Cancel. OnPaint draws the
 * preview and stores the frame rectangle that RedrawPreview repaints.
 */
#include "wizard/picture_page.h"

#include "platform/core/device_context.h"
#include "platform/core/file.h"
#include "platform/core/global_memory.h"
#include "platform/core/message_box.h"
#include "platform/core/scope_exit.h"
#include "platform/core/temp_folder.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/wait_cursor.h"
#include "project/bitmap_utils.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "wizard/advice_dlg.h"
#include "wizard/caption_dlg.h"
#include "wizard/picture_number.h"
#include "wizard/picture_preview.h"
#include "wizard/tovel_main.h"
#include "wizard/wizard_page_index.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {
bool IsPictureElement(int element) {
  return element == ELEMENT_PICTURE1 || element == ELEMENT_PICTURE2;
}

// Seconds within the minute plus milliseconds of the current UTC time.
unsigned TimeSeed() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  // At 12.345 seconds past a minute this gives 12 + 345 = 357; the result lies between 0 and 1058.
  return static_cast<unsigned>((ms / 1000) % 60 + ms % 1000);
}

// Writes the packed DIB as "Image" + the next picture number + ".bmp" into
// the private temporary folder, over any file of that name; SaveDibAsBmp's
// result. File errors throw CFileException.
int WriteTemporaryBmp(const std::vector<std::uint8_t>& dib, std::string* path, std::string* name) {
  char folder[256];
  const std::uint32_t length = GetTempPath(sizeof folder, folder);
  char fileName[32];
  // The precision pads with zeros, so number 7 gives Image00007.bmp. The name is built before the
  // folder is checked because the exception carries it.
  std::snprintf(fileName, sizeof fileName, "Image%.5d.bmp", NextPictureNumber());
  // GetTempPath returns 0 on failure and the needed size when the buffer is too small, so in both
  // cases folder holds no usable path.
  if (length == 0 || length >= sizeof folder)
    throw CFileException(CFileException::badPath, fileName);
  CFile file(std::string(folder) + fileName, CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
  HGLOBAL block = GlobalAlloc(0, dib.size());
  std::memcpy(GlobalLock(block), dib.data(), dib.size());
  GlobalUnlock(block);
  ScopeExit release([block] { GlobalFree(block); });
  const int written = SaveDibAsBmp(block, &file);
  *path = file.GetFilePath();
  *name = file.GetFileName();
  file.Close();
  return written;
}
} // namespace

CPicturePage::CPicturePage() : CPropertyPage(IDD_PICTURE_PAGE) {
  SeedPictureNumbers(TimeSeed());
  MapPaint([this] { OnPaint(); });
  MapCommand(IDC_ELEMENT_OK, [this] { OnOkButton(); });
  MapCommand(IDC_ELEMENT_CANCEL, [this] { OnCancelButton(); });
  MapCommand(IDC_ADVICE, [this] { OnAdvice(); });
  MapCommand(IDC_SELECT_PICTURE, [this] { OnSelectFile(); });
  MapCommand(IDC_ENTER_CAPTION, [this] { OnEnterCaption(); });
  MapCommand(IDC_PASTE_PICTURE, [this] { OnPasteImage(); });
  MapCommand(IDC_CLEAR_PICTURE, [this] { OnClear(); });
}

CPicturePage::~CPicturePage() {
  // m_diagramBitmap and m_picture1DiagramBitmap come from the same resource but are deleted
  // separately, so each must hold a handle of its own. The handles are still null if OnInitDialog
  // never ran.
  for (HBITMAP bitmap : {m_bannerBitmap, m_diagramBitmap, m_picture1DiagramBitmap, m_picture2DiagramBitmap})
    if (bitmap)
      DeleteObject(bitmap);
}

BOOL CPicturePage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_bannerBitmap = LoadResourceBitmap("IDB_BITMAP27");
  m_diagramBitmap = LoadResourceBitmap("IDB_BITMAP28");
  m_picture1DiagramBitmap = LoadResourceBitmap("IDB_BITMAP28");
  m_picture2DiagramBitmap = LoadResourceBitmap("IDB_BITMAP29");
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_bannerBitmap));
  SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_diagramBitmap));
  return TRUE;
}

BOOL CPicturePage::OnSetActive() {
  const BOOL result = CPropertyPage::OnSetActive();
  const int element = g_project->m_curElement;
  if (IsPictureElement(element)) {
    SetDlgItemBitmap(
        IDC_CORNER_PICTURE,
        PixmapFromBitmap(element == ELEMENT_PICTURE1 ? m_picture1DiagramBitmap : m_picture2DiagramBitmap));
    const PageRecord& page = g_project->CurrentPage();
    m_savedName = std::string(page.TextView(element));
    m_savedLength = page.m_elementLength[static_cast<std::size_t>(element)];
  }
  // OnOkButton writes the picture only if this has become 1 since activation.
  g_project->m_pictureChanged = 0;
  return result;
}

void CPicturePage::OnPaint() {
  // Measured anew at each paint, so RedrawPreview works with the frame as last painted; before the
  // first paint it is empty.
  m_frameRect = GetDlgItemClientRect(IDC_PICTURE_FRAME);
  DrawPicturePreview(GetPaintPainter(), m_frameRect,
                     GetPictureSlot(g_project->CurrentPage(), g_project->m_curElement), 4);
}

void CPicturePage::RedrawPreview() {
  // QRect takes a width and height where RECT holds edges: left 20 and right 220 become a width of
  // 200.
  const QRect frame(m_frameRect.left, m_frameRect.top, m_frameRect.right - m_frameRect.left,
                    m_frameRect.bottom - m_frameRect.top);
  update(frame);
  // update only queues a paint, while repaint paints a visible widget before it returns.
  repaint(frame);
}

bool CPicturePage::LoadIntoSlot(const std::string& path, const std::string& name) {
  CDC* dc = GetDC(nullptr);
  ScopeExit release([dc] { ReleaseDC(nullptr, dc); });
  return g_project->LoadPicture(dc, g_project->m_curPage, g_project->m_curElement, path, name, 1) == 0;
}

void CPicturePage::OnSelectFile() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     LoadResString(IDS_PICTURE_FILTER).c_str());
  if (dialog.DoModal() != IDOK)
    return;
  CWaitCursor wait; // a large photo takes a moment to read and fit
  if (LoadIntoSlot(dialog.GetPathName(), dialog.GetFileName()))
    RedrawPreview();
}

void CPicturePage::OnPasteImage() {
  Clipboard& clipboard = GetClipboard();
  if (!clipboard.HasDib()) {
    AfxMessageBox(LoadResString(IDS_NO_CLIPBOARD_IMAGE), MB_OK);
    return;
  }
  if (!clipboard.Open())
    return;
  CWaitCursor wait;
  std::vector<std::uint8_t> dib;
  std::string path, name;
  int written = 0;
  {
    // The bitmap is written out while the clipboard is still open.
    ScopeExit close([&clipboard] { clipboard.Close(); });
    dib = clipboard.GetDib();
    if (!dib.empty())
      written = WriteTemporaryBmp(dib, &path, &name);
  }
  // The messages wait until the clipboard is closed, so a modal box does not keep it from other
  // programs.
  if (dib.empty()) {
    AfxMessageBox(
        LoadResString(clipboard.DibTooLarge() ? IDS_CLIPBOARD_IMAGE_TOO_LARGE : IDS_NO_CLIPBOARD_IMAGE),
        MB_OK);
    return;
  }
  if (written == 0) {
    AfxMessageBox(LoadResString(IDS_CLIPBOARD_CONVERT_FAILED), MB_OK);
    return;
  }
  if (LoadIntoSlot(path, name))
    RedrawPreview();
}

void CPicturePage::OnClear() {
  g_project->ClearPicture(g_project->m_curElement);
  RedrawPreview();
}

void CPicturePage::OnEnterCaption() {
  CCaptionDlg dialog;
  dialog.DoModal();
}

void CPicturePage::OnAdvice() {
  CPictureAdviceDlg dialog(IDD_ADVICE_PICTURE);
  dialog.DoModal();
}

void CPicturePage::OnOkButton() {
  if (g_project->m_pictureChanged == 1)
    g_project->SavePicture(g_project->m_curPage, g_project->m_curElement, 1);
  // The picture is written before the project file, and the page changes last, so an exception
  // from either save leaves this page open.
  g_project->Save();
  g_sheet->SetActivePage(PAGE_BUILDER);
}

void CPicturePage::OnCancelButton() {
  const int element = g_project->m_curElement;
  if (IsPictureElement(element)) {
    PageRecord& page = g_project->CurrentPage();
    page.SetText(element, m_savedName);
    page.m_elementLength[static_cast<std::size_t>(element)] = m_savedLength;
  }
  // Runs after the record's text and length are back, so the reload meets them as they were on
  // activation. Nothing is saved to the project file here.
  g_project->ReloadPicture(g_project->m_curPage, static_cast<std::int16_t>(element));
  g_sheet->SetActivePage(PAGE_BUILDER);
}
