#pragma once

#include "platform/core/geometry.h"

#include <cstdint>
#include <string>

// GetDeviceCaps indexes.
enum : int { HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90 };
// Text alignment flags.
enum : unsigned { TA_LEFT = 0, TA_TOP = 0, TA_RIGHT = 2, TA_CENTER = 6 };
enum : int { MM_TEXT = 1 };
enum : std::uint8_t { ANSI_CHARSET = 0, FF_SWISS = 0x20, DEFAULT_PITCH = 0 };
enum : std::int32_t { FW_NORMAL = 400, FW_BOLD = 700 };

// A font as the program asks for it. A negative height is the character
// height in device units.
struct LOGFONT {
  std::int32_t lfHeight = 0;
  std::int32_t lfWidth = 0;
  std::int32_t lfWeight = FW_NORMAL;
  bool lfItalic = false;
  bool lfUnderline = false;
  bool lfStrikeOut = false;
  std::uint8_t lfCharSet = ANSI_CHARSET;
  std::uint8_t lfPitchAndFamily = DEFAULT_PITCH;
  std::string lfFaceName;
};

// The device context of a printer, handed out by the print dialog. Units are
// the printer's pixels; the origin is the printable area's top-left corner.
// Failures of the job itself are reported by the results, which callers may
// ignore.
class CPrintDC {
public:
  virtual ~CPrintDC() = default;

  // HORZRES, VERTRES (the printable area), LOGPIXELSX, LOGPIXELSY; 0 for
  // other indexes.
  virtual int GetDeviceCaps(int index) const = 0;
  // The printable area's offset from the paper's corner (GETPRINTINGOFFSET).
  virtual POINT GetPrintingOffset() const = 0;
  // The whole paper (GETPHYSPAGESIZE).
  virtual SIZE GetPhysicalPageSize() const = 0;
  virtual int SetMapMode(int mode) = 0;

  // Selects font, or the device's own font for nullptr; returns the font
  // selected before (nullptr for the device's own). The font must outlive
  // its selection.
  virtual const LOGFONT* SelectFont(const LOGFONT* font) = 0;
  // The height of the selected font (tmHeight).
  virtual int GetTextHeight() const = 0;
  // Returns the previous alignment.
  virtual unsigned SetTextAlign(unsigned align) = 0;
  // Draws Windows-1252 text with its reference point at x, y.
  virtual bool TextOut(int x, int y, const std::string& text) = 0;

  // A print job named docName; positive on success.
  virtual int StartDoc(const std::string& docName) = 0;
  virtual int StartPage() = 0;
  virtual int EndPage() = 0;
  virtual int EndDoc() = 0;
};
