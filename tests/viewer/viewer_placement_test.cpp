/*
 * Checks where PlaceViewer puts the viewer for several screens and wizard positions. Each case
 * states only whether the viewer goes beside the wizard or over it, and one parameterised test
 * checks the rules that follow: inside the screen, within the size limits, and off the wizard's
 * buttons. The exact position is checked only where there is no wizard.
 */
#include "viewer/viewer_placement.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase {
  const char* name;
  QRect screen;
  QRect wizard;
  QRect keepClear;
  bool beside; // else over the wizard, clear of keepClear
};

// The wizard's band of buttons, 40 pixels high at the bottom of its frame.
QRect Buttons(const QRect& wizard) {
  // QRect's bottom() is the last row inside: with top 337 and height 406 it is 742, so 41 rows
  // from 702 end exactly with the frame.
  return QRect(wizard.left(), wizard.bottom() - 40, wizard.width(), 41);
}

class ViewerPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(ViewerPlacement, FitsTheScreenAndLeavesTheWizardReachable) {
  const PlacementCase& c = GetParam();
  QRect placed = PlaceViewer(c.wizard, c.keepClear, c.screen);
  EXPECT_TRUE(c.screen.contains(placed)) << c.name;
  EXPECT_LE(placed.width(), kViewerPreferredSize.width());
  EXPECT_LE(placed.height(), kViewerPreferredSize.height());
  if (c.beside) {
    EXPECT_FALSE(placed.intersects(c.wizard)) << c.name;
    // The minimum width is required only beside the wizard; the minimum height below holds for
    // both placements.
    EXPECT_GE(placed.width(), kViewerMinimumSize.width()) << c.name;
  } else {
    EXPECT_TRUE(placed.intersects(c.wizard)) << c.name;
  }
  // With no known buttons the lowest 48 rows of the wizard must stay free instead: for top 309 and
  // height 406 these are rows 667 to 714.
  QRect clear = c.keepClear.isEmpty() ? QRect(c.wizard.left(), c.wizard.bottom() - 47, c.wizard.width(), 48)
                                      : c.keepClear;
  EXPECT_FALSE(placed.intersects(clear)) << c.name;
  EXPECT_GE(placed.height(), kViewerMinimumSize.height()) << c.name;
}

const QRect kWide(0, 0, 1920, 1080);
const QRect kSchool(0, 0, 1280, 1024);
const QRect kSmall(0, 0, 800, 600);

// The room at the sides decides what is expected: a centred wizard 570 wide leaves 675 pixels on
// each side of a 1920 screen, but only 355 on a 1280 one.
INSTANTIATE_TEST_SUITE_P(
    Screens, ViewerPlacement,
    testing::Values(PlacementCase{"wide screen, centred wizard: to its right", kWide,
                                  QRect(675, 337, 570, 406), Buttons(QRect(675, 337, 570, 406)), true},
                    PlacementCase{"wizard at the right edge: to its left", kWide, QRect(1350, 100, 570, 406),
                                  Buttons(QRect(1350, 100, 570, 406)), true},
                    PlacementCase{"second screen left of the first", QRect(-1280, 0, 1280, 1024),
                                  QRect(-1280, 0, 570, 406), Buttons(QRect(-1280, 0, 570, 406)), true},
                    PlacementCase{"no room beside: over it, above its buttons", kSchool,
                                  QRect(355, 309, 570, 406), Buttons(QRect(355, 309, 570, 406)), false},
                    PlacementCase{"scaled wizard filling the screen", kSchool, QRect(70, 106, 1140, 812),
                                  Buttons(QRect(70, 106, 1140, 812)), false},
                    PlacementCase{"small screen", kSmall, QRect(115, 97, 570, 406),
                                  Buttons(QRect(115, 97, 570, 406)), false},
                    PlacementCase{"buttons not known", kSchool, QRect(355, 309, 570, 406), QRect(), false}));

TEST(ViewerPlacementWithoutWizard, IsCentredAtItsPreferredSize) {
  // The corner is that of a centred 900 x 700 window: (1920 - 900) / 2 = 510 and (1080 - 700) / 2
  // = 190. The small screen below cannot hold that size, so the viewer takes all of it.
  EXPECT_EQ(PlaceViewer(QRect(), QRect(), kWide), QRect(QPoint(510, 190), kViewerPreferredSize));
  EXPECT_EQ(PlaceViewer(QRect(), QRect(), kSmall).size(), QSize(800, 600));
}

} // namespace
