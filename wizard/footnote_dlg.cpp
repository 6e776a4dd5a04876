/*
 * Edits one footnote text in a modal dialog. Opening copies m_text into a rich edit box, OK copies
 * the box back, and the edit buttons all run RunEditCommand on that same box.
 */
#include "wizard/footnote_dlg.h"

#include "platform/core/message_box.h"
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/rich_edit_ctrl.h"
#include "project/bitmap_utils.h"
#include "resources/resource_ids.h"
#include "wizard/edit_commands.h"
#include "wizard/reset_rich_text_format.h"

#include <cstring>
#include <string_view>

namespace {
// One less than the size of m_text, which leaves room for the terminating zero; the two must
// change together.
constexpr std::int32_t kFootnoteLimit = 255;
} // namespace

CFootnoteDlg::CFootnoteDlg() : CDialog(IDD_FOOTNOTE) {
  MapCommand(IDOK, [this] { OnOkButton(); });
  MapCommand(IDCANCEL, [this] { OnCancelButton(); });
  MapCommand(IDC_CUT, [this] { OnCut(); });
  MapCommand(IDC_COPY, [this] { OnCopy(); });
  MapCommand(IDC_PASTE, [this] { OnPaste(); });
  MapCommand(IDC_COPYRIGHT, [this] { OnCopyright(); });
}

CFootnoteDlg::~CFootnoteDlg() {
  if (m_bitmap)
    DeleteObject(m_bitmap);
}

CRichEditCtrl& CFootnoteDlg::Box() const {
  return *dynamic_cast<CRichEditCtrl*>(GetDlgItem(IDC_EDIT_TEXT));
}

BOOL CFootnoteDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRichEditCtrl& box = Box();
  box.LimitText(kFootnoteLimit);
  // The length stops at 255 even if m_text holds no terminating zero.
  box.SetWindowText(std::string_view(m_text, strnlen(m_text, sizeof m_text - 1)));
  ResetRichTextFormat(box);
  GotoDlgCtrl(&box);
  m_bitmap = LoadResourceBitmap("IDB_BITMAP11");
  SetDlgItemBitmap(IDC_BANNER, PixmapFromBitmap(m_bitmap));
  // By the MFC convention FALSE keeps the focus just put in the box, while TRUE would let the
  // dialog choose the control.
  return FALSE;
}

void CFootnoteDlg::OnOkButton() {
  // Copied before the dialog ends, so the text is there when DoModal returns.
  Box().GetWindowText(m_text, static_cast<int>(sizeof m_text));
  CDialog::OnOK();
}

void CFootnoteDlg::OnCancelButton() {
  CDialog::OnCancel();
}

void CFootnoteDlg::OnCut() {
  RunEditCommand(*this, &Box(), EditCommand::Cut);
}

void CFootnoteDlg::OnCopy() {
  RunEditCommand(*this, &Box(), EditCommand::Copy);
}

void CFootnoteDlg::OnPaste() {
  RunEditCommand(*this, &Box(), EditCommand::Paste);
}

void CFootnoteDlg::OnCopyright() {
  RunEditCommand(*this, &Box(), EditCommand::CopyrightSign);
}
