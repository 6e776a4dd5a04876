#pragma once

#include "platform/ui/dialog.h"

class CRichEditCtrl;

// "Enter a Caption": edits the caption of the picture being edited (the
// element before it), beside a small preview of the picture. OK stores the
// caption and saves the project file at once.
class CCaptionDlg : public CDialog {
  Q_OBJECT
public:
  CCaptionDlg();

  BOOL OnInitDialog() override;
  virtual void OnOkButton();
  virtual void OnCancelButton();
  virtual void OnAdvice();
  virtual void OnCut();
  virtual void OnCopy();
  virtual void OnPaste();
  virtual void OnCopyright();
  void OnPaint();

private:
  CRichEditCtrl* TextBox() const;
  // The caption element of the edited picture.
  int CaptionElement() const;
};
