#include "platform/ui/display_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayScale, LargestScaleThatFitsTwoThirdsOfTheScreenOrTheDesktopsOwn) {
  struct Case {
    int window, available;
    double desktop, expected;
  };
  const Case cases[] = {
      {458, 1080, 1, 1.5},  // 687 of 1080 fits, 1.75 (802) does not
      {458, 800, 1, 1},     // 1.25 would take 573 of 800
      {458, 768, 1, 1},     // a small screen stays at 1, even where 1 does not fit
      {458, 2160, 1, 2},    // the largest offered
      {458, 1080, 2, 2},    // the desktop asks for more
      {458, 1440, 1.25, 2}, // 916 of 1440 fits at 2
      {400, 900, 1, 1.5},   // exactly two thirds fits
      {0, 1080, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseDisplayScale(c.window, c.available, c.desktop), c.expected)
        << c.window << " in " << c.available << " at " << c.desktop;
}

TEST(DisplayScale, OverrideTakesNumbersFromHalfToFour) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"1", 1.0},
      {"1.5", 1.5},
      {"0.5", 0.5},
      {"4", 4.0},
      {"0.4", std::nullopt},
      {"4.5", std::nullopt},
      {"", std::nullopt},
      {"2x", std::nullopt},
      {"big", std::nullopt},
      {"nan", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseScaleOverride(c.text), c.expected) << '"' << c.text << '"';
}

} // namespace
