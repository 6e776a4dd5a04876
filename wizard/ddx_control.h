#pragma once

class CRichEditCtrl;
class CTemplateSurface;

// Puts control in the place of the template's rich-edit control id, with
// that control's style, so that its messages reach control's own handlers.
// Once attached, later calls do nothing. False when the template has no
// rich-edit control with that id.
bool DDX_Control(CTemplateSurface& surface, int id, CRichEditCtrl& control);
