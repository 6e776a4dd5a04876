#include "wizard/text_entry_edit.h"

#include "wizard/text_entry_page.h"

#include <QKeyEvent>

CTextEntryEdit::CTextEntryEdit(CTextEntryPage& page) : m_page(page) {}

CTextEntryEdit::~CTextEntryEdit() = default;

void CTextEntryEdit::OnKeyDown(unsigned, unsigned, unsigned) {
  if (m_page.m_footnotesEnabled == 0)
    return;
  // Kept as a cursor, not as a range: its anchor and active end stay, so
  // that Shift with an arrow key goes on extending from the same anchor.
  const QTextCursor selection = textCursor();
  if (!selection.hasSelection()) {
    m_page.ApplyNormalFormat();
    return;
  }
  SetRedraw(false);
  CHARRANGE range;
  GetSel(range);
  SetSel(range.cpMin, range.cpMin);
  m_page.ApplyNormalFormat();
  SetSel(range.cpMax, range.cpMax);
  m_page.ApplyNormalFormat();
  setTextCursor(selection);
  SetRedraw(true);
}

void CTextEntryEdit::keyPressEvent(QKeyEvent* event) {
  OnKeyDown(static_cast<unsigned>(event->key()), event->isAutoRepeat() ? 2u : 1u, event->nativeScanCode());
  CRichEditCtrl::keyPressEvent(event);
}
