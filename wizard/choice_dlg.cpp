/*
 * Ends a question dialog with the id of the pressed button, which the caller of DoModal reads as
 * the answer. Two helpers guard the way out of the wizard: one asks whether to exit, the other,
 * through a message box, whether to leave although saving failed.
 */
#include "wizard/choice_dlg.h"

#include "platform/core/message_box.h"
#include "resources/dialog_template.h"
#include "resources/resource_ids.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>

CChoiceDlg::CChoiceDlg(int templateId) : CDialog(templateId) {
  MapCommand(IDOK, [this] { OnButton1(); });
  MapCommand(IDCANCEL, [this] { OnButton2(); });
  // Only the questions with three answers have the third button.
  if (const DialogTemplate* tmpl = FindDialogTemplate(templateId);
      tmpl &&
      std::ranges::any_of(tmpl->controls, [](const ControlTemplate& c) { return c.id == IDC_CHOICE3; }))
    MapCommand(IDC_CHOICE3, [this] { OnButton3(); });
}

BOOL CChoiceDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  return FALSE;
}

void CChoiceDlg::OnButton1() {
  EndDialog(IDOK);
}
void CChoiceDlg::OnButton2() {
  EndDialog(IDCANCEL);
}
void CChoiceDlg::OnButton3() {
  EndDialog(IDC_CHOICE3);
}

bool ConfirmExit() {
  // Every result other than IDOK means staying, including the -1 of a dialog that could not be
  // made.
  return CChoiceDlg(IDD_EXIT_CONFIRM).DoModal() == IDOK;
}

bool MayLeaveAfter(const std::string& failure) {
  // An empty failure decides the matter at once, so no box appears after a save that worked.
  return failure.empty() || AfxMessageBox(FormatResString(IDS_LEAVE_WITHOUT_SAVING, failure),
                                          MB_YESNO | MB_ICONQUESTION) == IDYES;
}
