#pragma once

#include <QFont>
#include <QRect>

// Dialog templates are laid out in dialog units of the 8-point dialog font.
// Fixed base units keep every bitmap fitting the control made for it:
// x pixels = du * 6 / 4, y pixels = du * 13 / 8, rounded to nearest.
int DialogUnitsToPixelsX(int du);
int DialogUnitsToPixelsY(int du);
// A rectangle's edges are rounded, not its size: a control that ends where
// the template or another control ends ends on the same pixel, inside its
// window, where its frame can be seen.
QRect DialogUnitsToPixels(int x, int y, int width, int height);

// The margin a wizard sheet leaves around its pages, on every side.
inline constexpr int kWizardMarginDu = 7;

// The dialog font: the first installed of "MS Sans Serif", "Liberation Sans"
// and "DejaVu Sans", as high as 8 points were on the 96-dpi screens the
// layout was made for. It is sized in pixels, as the layout is: a font that
// grew with the screen's dpi would no longer fit its rectangles.
QFont DialogFont();
