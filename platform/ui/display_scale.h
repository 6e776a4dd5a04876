#pragma once

#include <optional>
#include <string_view>

// The wizard is laid out in pixels of a 96-dpi screen. On larger screens the
// whole program is drawn larger by one factor, so dialog units, fonts,
// bitmaps and mouse positions scale together and the program itself keeps
// working in those pixels.

// The scales the wizard is offered at, smallest first.
inline constexpr double kDisplayScales[] = {1.0, 1.25, 1.5, 1.75, 2.0};

// The largest offered scale at which a window windowHeight pixels high (at
// scale 1) fits in two thirds of availableHeight device pixels; the
// desktop's own scale where that is larger. At least 1.
double ChooseDisplayScale(int windowHeight, int availableHeight, double desktopScale);

// The value of FOLIVO_SCALE when it is a number from 0.5 to 4, else nothing.
std::optional<double> ParseScaleOverride(std::string_view text);

// Leaves the program's own the only scale: the desktop's is switched off
// before the application object is made. A QT_SCALE_FACTOR the user set is
// left alone, and so is everything else then.
void PrepareDisplayScale();

// Once the application object exists and before any window does: chooses
// the scale for the primary screen (FOLIVO_SCALE overrides it) and hands it
// to Qt, through the application's own connection to the display.
void ApplyDisplayScale();
