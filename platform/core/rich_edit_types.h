#pragma once

#include "platform/core/geometry.h"

#include <cstdint>

class CPrintDC;

// Records and flags that callers pass to the rich-edit control.

// A range of character positions; a line break counts two (CR LF).
// {0, -1} is the whole text, {n, n} a caret at n.
struct CHARRANGE {
  std::int32_t cpMin = 0;
  std::int32_t cpMax = 0;
};

// Character format mask bits: which members of CHARFORMAT count.
enum : std::uint32_t {
  CFM_BOLD = 0x00000001,
  CFM_ITALIC = 0x00000002,
  CFM_UNDERLINE = 0x00000004,
  CFM_STRIKEOUT = 0x00000008,
  CFM_PROTECTED = 0x00000010,
  CFM_CHARSET = 0x08000000,
  CFM_OFFSET = 0x10000000,
  CFM_FACE = 0x20000000,
  CFM_COLOR = 0x40000000,
  CFM_SIZE = 0x80000000,
  CFM_ALL = 0xF800001F,
};

// Character effect bits.
enum : std::uint32_t {
  CFE_BOLD = 0x0001,
  CFE_ITALIC = 0x0002,
  CFE_UNDERLINE = 0x0004,
  CFE_STRIKEOUT = 0x0008,
  CFE_PROTECTED = 0x0010,
  CFE_AUTOCOLOR = 0x40000000, // the text colour of the system, not crTextColor
};

// A character format; heights and offsets in twips (1/1440 inch).
struct CHARFORMAT {
  std::uint32_t cbSize = 60;
  std::uint32_t dwMask = 0;
  std::uint32_t dwEffects = 0;
  std::int32_t yHeight = 0;
  std::int32_t yOffset = 0;      // raised above 0, lowered below
  std::uint32_t crTextColor = 0; // 0x00BBGGRR
  std::uint8_t bCharSet = 0;
  std::uint8_t bPitchAndFamily = 0;
  char szFaceName[32] = {};
};

// EM_SETCHARFORMAT / EM_GETCHARFORMAT target.
enum : unsigned { SCF_DEFAULT = 0x0000, SCF_SELECTION = 0x0001 };

// Stream-in formats.
enum : unsigned { SF_TEXT = 0x0001, SF_RTF = 0x0002 };

// Called until it delivers 0 bytes or returns non-zero: fills up to cb bytes
// of buffer and stores how many in *pcb.
using EDITSTREAMCALLBACK = std::uint32_t (*)(std::uintptr_t dwCookie, std::uint8_t* pbBuff, std::int32_t cb,
                                             std::int32_t* pcb);

struct EDITSTREAM {
  std::uintptr_t dwCookie = 0;
  std::uint32_t dwError = 0; // non-zero when the callback failed or the data was refused
  EDITSTREAMCALLBACK pfnCallback = nullptr;
};

struct FINDTEXTEX {
  CHARRANGE chrg;                  // where to search; cpMax -1 is the end
  const char* lpstrText = nullptr; // Windows-1252, NUL-terminated
  CHARRANGE chrgText;              // the match, or {-1, -1}
};

// A range of text laid out into rc on hdc; rectangles in twips.
struct FORMATRANGE {
  CPrintDC* hdc = nullptr;
  CPrintDC* hdcTarget = nullptr;
  RECT rc;
  RECT rcPage;
  CHARRANGE chrg;
};

// Window and edit styles the control understands.
enum : std::uint32_t {
  ES_MULTILINE = 0x0004,
  ES_AUTOVSCROLL = 0x0040,
  ES_AUTOHSCROLL = 0x0080,
  ES_READONLY = 0x0800,
  ES_WANTRETURN = 0x1000,
  WS_TABSTOP = 0x00010000,
  WS_HSCROLL = 0x00100000,
  WS_VSCROLL = 0x00200000,
  WS_BORDER = 0x00800000,
  WS_VISIBLE = 0x10000000,
  WS_CHILD = 0x40000000,
};
