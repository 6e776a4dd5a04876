#include "wizard/text_entry_edit.h"

#include "wizard/text_entry_page.h"

#include <QKeyEvent>

CTextEntryEdit::CTextEntryEdit(CTextEntryPage& page) : m_page(page) {}

CTextEntryEdit::~CTextEntryEdit() = default;

void CTextEntryEdit::OnKeyDown(unsigned, unsigned, unsigned) {
  if (m_page.m_footnotesEnabled == 0)
    return;
  CHARRANGE selection;
  GetSel(selection);
  if (selection.cpMin == selection.cpMax) {
    m_page.ApplyNormalFormat();
    return;
  }
  SetRedraw(false);
  SetSel(selection.cpMin, selection.cpMin);
  m_page.ApplyNormalFormat();
  SetSel(selection.cpMax, selection.cpMax);
  m_page.ApplyNormalFormat();
  SetSel(selection);
  SetRedraw(true);
}

void CTextEntryEdit::keyPressEvent(QKeyEvent* event) {
  OnKeyDown(static_cast<unsigned>(event->key()), event->isAutoRepeat() ? 2u : 1u, event->nativeScanCode());
  CRichEditCtrl::keyPressEvent(event);
}
