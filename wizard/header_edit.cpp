/*
 * Keeps a global pointer to the field focused last and clears it when that field is destroyed.
 */
#include "wizard/header_edit.h"

CHeaderEdit* g_lastHeaderField = nullptr;

CHeaderEdit::~CHeaderEdit() {
  if (g_lastHeaderField == this)
    g_lastHeaderField = nullptr;
}

void CHeaderEdit::OnSetFocus() {
  g_lastHeaderField = this;
}

void CHeaderEdit::focusInEvent(QFocusEvent* event) {
  OnSetFocus();
  CRichEditCtrl::focusInEvent(event);
}
