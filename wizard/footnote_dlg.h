#pragma once

#include "platform/core/bitmap.h"
#include "platform/ui/dialog.h"

class CRichEditCtrl;

// Asks for the text of one footnote, at most 255 characters, with a button
// that inserts the copyright sign. The caller sets m_text before DoModal
// and reads it after IDOK; Cancel leaves it as it was.
class CFootnoteDlg : public CDialog {
  Q_OBJECT
public:
  CFootnoteDlg();
  ~CFootnoteDlg() override;

  BOOL OnInitDialog() override;

  virtual void OnOkButton();
  virtual void OnCancelButton();
  virtual void OnCut();
  virtual void OnCopy();
  virtual void OnPaste();
  virtual void OnCopyright();

  HBITMAP m_bitmap = nullptr;
  char m_text[256] = {};

private:
  CRichEditCtrl& Box() const;
};
