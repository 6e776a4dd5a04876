#pragma once

#include <QRect>

// The preferred and the least useful size of the viewer's window.
inline constexpr QSize kViewerPreferredSize{900, 700};
inline constexpr QSize kViewerMinimumSize{480, 360};

// Where the viewer's window (its frame) goes on screen, the screen's free
// area: beside the wizard's frame where the screen has room for at least the
// least useful width, else over the wizard but clear of keepClear (the
// wizard's buttons, or the bottom of its frame when empty), so the pupil can
// always reach them, with or without a window manager. Always inside screen,
// at most the preferred size. Centred on screen when wizard is empty.
QRect PlaceViewer(const QRect& wizard, const QRect& keepClear, const QRect& screen);
