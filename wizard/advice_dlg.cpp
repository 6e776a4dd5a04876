/*
 * Fills an advice dialog with its three pictures and runs its print button. The bitmaps are loaded
 * when the dialog is initialised, not when it is constructed, and belong to the object until it is
 * destroyed.
 */
#include "wizard/advice_dlg.h"

#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/qt_printing.h"
#include "project/advice_printing.h"
#include "project/bitmap_utils.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"

CAdviceDlg::CAdviceDlg(int templateId, std::string topicBitmap)
    : CDialog(templateId), m_topicName(std::move(topicBitmap)) {
  MapCommand(IDC_PRINT_ADVICE, [this] { OnPrintAdvice(); });
}

CAdviceDlg::~CAdviceDlg() {
  // The handles stay null until OnInitDialog runs, so a dialog that was never opened has nothing
  // to delete.
  for (HBITMAP bitmap : {m_bannerBitmap, m_signBitmap, m_topicBitmap})
    if (bitmap)
      DeleteObject(bitmap);
}

BOOL CAdviceDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_bannerBitmap = LoadResourceBitmap("IDB_BITMAP33");
  m_signBitmap = LoadResourceBitmap("IDB_BITMAP34");
  m_topicBitmap = LoadResourceBitmap(m_topicName);
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_bannerBitmap));
  SetDlgItemBitmap(IDC_CORNER_PICTURE, PixmapFromBitmap(m_signBitmap));
  SetDlgItemBitmap(IDC_ADVICE_TOPIC, PixmapFromBitmap(m_topicBitmap));
  return FALSE;
}

void CAdviceDlg::OnPrintAdvice() {
  // The two null pointers stand where the finish page passes its page list and folder.
  g_project->PrintAdvice(WindowOf(this), ADVICE_GENERAL, nullptr, nullptr);
}
