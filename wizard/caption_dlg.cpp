/*
 * Edits one caption of the project's current page in a rich-edit box. The project's current
 * element decides both which caption is loaded and stored and which picture the preview paints, so
 * it must not change while the dialog is open. The text stays in the box until OK copies it to the
 * page and saves; Cancel leaves the page as it was.
 */
#include "wizard/caption_dlg.h"

#include "platform/core/message_box.h"
#include "platform/core/scope_exit.h"
#include "platform/ui/rich_edit_ctrl.h"
#include "project/web_project.h"
#include "resources/resource_ids.h"
#include "wizard/advice_dlg.h"
#include "wizard/edit_commands.h"
#include "wizard/picture_preview.h"

namespace {
// Limits what the box accepts and sizes the buffer OnOkButton reads into, which has one more byte
// for the NUL.
constexpr int kCaptionLimit = 255;
} // namespace

CCaptionDlg::CCaptionDlg() : CDialog(IDD_CAPTION) {
  MapPaint([this] { OnPaint(); });
  MapCommand(IDOK, [this] { OnOkButton(); });
  MapCommand(IDCANCEL, [this] { OnCancelButton(); });
  MapCommand(IDC_ADVICE, [this] { OnAdvice(); });
  MapCommand(IDC_CUT, [this] { OnCut(); });
  MapCommand(IDC_COPY, [this] { OnCopy(); });
  MapCommand(IDC_PASTE, [this] { OnPaste(); });
  MapCommand(IDC_COPYRIGHT, [this] { OnCopyright(); });
}

// Null when the control is absent or of another type. Callers test for that or pass it to
// RunEditCommand, which accepts null.
CRichEditCtrl* CCaptionDlg::TextBox() const {
  return dynamic_cast<CRichEditCtrl*>(GetDlgItem(IDC_EDIT_TEXT));
}

// Anything but the second picture counts as the first.
int CCaptionDlg::CaptionElement() const {
  return g_project->m_curElement == ELEMENT_PICTURE2 ? ELEMENT_CAPTION2 : ELEMENT_CAPTION1;
}

BOOL CCaptionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CRichEditCtrl* box = TextBox();
  if (box == nullptr)
    return TRUE;
  {
    box->SetRedraw(false);
    // Turns drawing back on at the end of this block, even if filling the box throws.
    ScopeExit redraw([box] { box->SetRedraw(true); });
    box->LimitText(kCaptionLimit);
    // With everything selected, ReplaceSel swaps the whole content instead of inserting into it;
    // the caret then goes to the start.
    box->SetSel(0, -1);
    box->ReplaceSel(g_project->CurrentPage().Text(CaptionElement()), false);
    box->SetSel(0, 0);
  }
  // Otherwise an undo could take the loaded caption out again.
  box->EmptyUndoBuffer();
  GotoDlgCtrl(box);
  return FALSE;
}

void CCaptionDlg::OnOkButton() {
  if (CRichEditCtrl* box = TextBox()) {
    char text[kCaptionLimit + 1];
    const int n = box->GetWindowText(text, sizeof text);
    // The count from GetWindowText bounds the view, so an empty box stores an empty caption.
    g_project->CurrentPage().SetText(CaptionElement(), std::string_view(text, static_cast<std::size_t>(n)));
  }
  g_project->Save();
  CDialog::OnOK();
}

void CCaptionDlg::OnCancelButton() {
  CDialog::OnCancel();
}

void CCaptionDlg::OnAdvice() {
  CCaptionAdviceDlg dialog(IDD_ADVICE_CAPTION);
  dialog.DoModal();
}

void CCaptionDlg::OnCut() {
  RunEditCommand(*this, TextBox(), EditCommand::Cut);
}

void CCaptionDlg::OnCopy() {
  RunEditCommand(*this, TextBox(), EditCommand::Copy);
}

void CCaptionDlg::OnPaste() {
  RunEditCommand(*this, TextBox(), EditCommand::Paste);
}

void CCaptionDlg::OnCopyright() {
  RunEditCommand(*this, TextBox(), EditCommand::CopyrightSign);
}

void CCaptionDlg::OnPaint() {
  const RECT frame = GetDlgItemClientRect(IDC_CAPTION_FRAME);
  DrawPicturePreview(GetPaintPainter(), frame,
                     GetPictureSlot(g_project->CurrentPage(), g_project->m_curElement), 2);
}
