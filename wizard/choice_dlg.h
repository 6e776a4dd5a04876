#pragma once

#include "platform/ui/dialog.h"

#include <string>

// A question of the wizard: the template carries the caption, the text and
// the buttons; DoModal returns the id of the button that ended it (IDOK,
// IDCANCEL or IDC_CHOICE3; Esc and the close box give IDCANCEL), or -1 when
// it cannot be made.
class CChoiceDlg : public CDialog {
  Q_OBJECT
public:
  explicit CChoiceDlg(int templateId);

  BOOL OnInitDialog() override;
  virtual void OnButton1();
  virtual void OnButton2();
  virtual void OnButton3();
};

// Asks the exit question; true when the answer was Yes.
bool ConfirmExit();

// After a confirmed exit's save: true when nothing failed (failure empty),
// or when the pupil, told what failed, chooses to leave without saving.
bool MayLeaveAfter(const std::string& failure);
