#pragma once

#include "platform/ui/rich_edit_ctrl.h"

class CTextEntryPage;

// The text box of the text page: every key press first puts the insertion
// format back to normal, so typing right after a footnote marker does not
// continue its underline and colour. Markers cut, pasted or deleted keep
// their digits until the page renumbers them (Add/Change Footnote and OK),
// so that a cut marker pasted back finds its footnote text again.
class CTextEntryEdit : public CRichEditCtrl {
  Q_OBJECT
public:
  explicit CTextEntryEdit(CTextEntryPage& page);
  ~CTextEntryEdit() override;

  // Runs before the key's own handling.
  void OnKeyDown(unsigned key, unsigned repeat, unsigned flags);

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  CTextEntryPage& m_page;
};
