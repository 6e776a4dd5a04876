/*
 * Gives the field the focus, then carries out the chosen command on it.
 */
#include "wizard/edit_commands.h"

#include "platform/ui/rich_edit_ctrl.h"
#include "platform/ui/template_surface.h"

void RunEditCommand(CTemplateSurface& surface, CRichEditCtrl* field, EditCommand command) {
  if (!field)
    return;
  surface.GotoDlgCtrl(field);
  switch (command) {
  case EditCommand::Cut:
    field->Cut();
    break;
  case EditCommand::Copy:
    field->Copy();
    break;
  case EditCommand::Paste:
    field->Paste();
    break;
  case EditCommand::CopyrightSign: {
    CHARRANGE selection{};
    field->GetSel(selection);
    // An empty selection makes ReplaceSel insert: with 3 to 7 selected, the sign goes in at 7 and
    // the selected text stays.
    field->SetSel(selection.cpMax, selection.cpMax);
    field->ReplaceSel("\xA9", false);
    break;
  }
  }
}
