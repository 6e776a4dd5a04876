#pragma once

#include "platform/ui/rich_edit_ctrl.h"

// A field of the header page that remembers it had the focus last, so the
// page's Cut, Copy and Paste buttons act on it after they took the focus.
class CHeaderEdit : public CRichEditCtrl {
  Q_OBJECT
public:
  using CRichEditCtrl::CRichEditCtrl;
  ~CHeaderEdit() override;

  virtual void OnSetFocus();

protected:
  void focusInEvent(QFocusEvent* event) override;
};

// The header field that last received the keyboard focus, or null.
extern CHeaderEdit* g_lastHeaderField;
