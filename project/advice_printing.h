#pragma once

#include "platform/core/geometry.h"
#include "platform/core/print_dc.h"

#include <cstdint>

// The mode argument of CWebProject::PrintAdvice.
enum AdviceMode : std::int16_t {
  ADVICE_GENERAL = 0, // WebData entry 2, printed as it is
  ADVICE_FINISH = 1,  // WebData entry 3, "XXX1" and "XXX2" replaced
};

// The print job's name; the footer line of every page is IDS_PRINT_FOOTER.
inline constexpr const char* kAdviceDocumentName = "Advice";

// Where a printed advice page puts its text, footer and page number.
struct AdvicePageLayout {
  RECT textArea;    // twips from the printable area's corner: one inch from each paper edge
  RECT page;        // twips: the printable area in whole inches
  POINT footer;     // device units, top centre of the footer line
  POINT pageNumber; // device units, top right of the page number
};

// The layout for a printable area of W x H device units at X, Y units per
// inch, offset from the paper's corner, on paper of paperSize, with a footer
// font of footerHeight. Integer arithmetic, divisions truncating; X and Y
// must be positive.
AdvicePageLayout ComputeAdviceLayout(int W, int H, int X, int Y, POINT offset, SIZE paperSize,
                                     int footerHeight);

// Arial at 10 points for a device of Y units per inch.
LOGFONT AdviceFooterFont(int Y);
