#pragma once

class CRichEditCtrl;
class CTemplateSurface;

enum class EditCommand { Cut, Copy, Paste, CopyrightSign };

// What the Cut, Copy and Paste buttons of the element pages and the caption
// and footnote dialogs do, and their \xA9 button: field takes the focus and
// the command. The copyright sign goes after the selection, which stays
// unreplaced, and the caret after the sign. Nothing happens without a field.
void RunEditCommand(CTemplateSurface& surface, CRichEditCtrl* field, EditCommand command);
