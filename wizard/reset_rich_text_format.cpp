/*
 * Captures the character format of the first control it is given and applies it to the whole text
 * of each control passed in. The two globals carry the format from call to call.
 */
#include "wizard/reset_rich_text_format.h"

#include "platform/core/scope_exit.h"
#include "platform/ui/rich_edit_ctrl.h"

CHARFORMAT g_defaultCharFormat;
std::int16_t g_defaultCharFormatSet = 0;

namespace {
constexpr std::uint32_t kPlainMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED |
                                     CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET;
} // namespace

void ResetRichTextFormat(CRichEditCtrl& edit) {
  if (g_defaultCharFormatSet == 0) {
    // Every caller has just put plain text in, so this is the plain format.
    edit.GetSelectionCharFormat(g_defaultCharFormat);
    g_defaultCharFormatSet = 1;
  }
  edit.SetRedraw(false);
  // Drawing resumes only after the selection is back, so selecting everything does not show.
  ScopeExit redraw([&edit] { edit.SetRedraw(true); });
  CHARRANGE selection;
  edit.GetSel(selection);
  edit.SetSel(0, -1);
  g_defaultCharFormat.dwMask = kPlainMask;
  edit.SetSelectionCharFormat(g_defaultCharFormat);
  edit.SetSel(selection);
}
