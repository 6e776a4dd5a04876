#pragma once

class CRichEditCtrl;
class CTemplateSurface;

enum class EditCommand { Cut, Copy, Paste };

// What the Cut, Copy and Paste buttons of the element pages and the caption
// and footnote dialogs do: field takes the focus and the command. Nothing
// happens without a field.
void RunEditCommand(CTemplateSurface& surface, CRichEditCtrl* field, EditCommand command);
