#include "wizard/choice_dlg.h"

#include "resources/resource_ids.h"

CChoiceDlg::CChoiceDlg(int templateId) : CDialog(templateId) {
  MapCommand(1, [this] { OnButton1(); });
  MapCommand(2, [this] { OnButton2(); });
  MapCommand(3, [this] { OnButton3(); });
}

BOOL CChoiceDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  return FALSE;
}

void CChoiceDlg::OnButton1() {
  EndDialog(1);
}
void CChoiceDlg::OnButton2() {
  EndDialog(2);
}
void CChoiceDlg::OnButton3() {
  EndDialog(3);
}

bool ConfirmExit() {
  return CChoiceDlg(IDD_EXIT_CONFIRM).DoModal() == 1;
}
