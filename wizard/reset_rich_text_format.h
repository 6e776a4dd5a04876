#pragma once

#include "platform/core/rich_edit_types.h"

#include <cstdint>

class CRichEditCtrl;

// The plain format every single-line element field gets when it is filled:
// taken once per run from the first field reset, so text pasted earlier
// with fonts, colours or bold shows plain the next time.
extern CHARFORMAT g_defaultCharFormat;
extern std::int16_t g_defaultCharFormatSet;

// Brings the whole text of edit into the captured plain format (every
// attribute but the character set) and keeps its selection. Call it after
// the control has received its text.
void ResetRichTextFormat(CRichEditCtrl& edit);
