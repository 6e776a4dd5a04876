#pragma once

#include <QFont>
#include <QRect>

// Dialog templates are laid out in dialog units of the 8-point dialog font.
// Fixed base units keep every bitmap fitting the control made for it:
// x pixels = du * 6 / 4, y pixels = du * 13 / 8, rounded to nearest.
int DialogUnitsToPixelsX(int du);
int DialogUnitsToPixelsY(int du);
QRect DialogUnitsToPixels(int x, int y, int width, int height);

// The dialog font: the first installed of "MS Sans Serif", "Liberation Sans"
// and "DejaVu Sans", at 8 points.
QFont DialogFont();
