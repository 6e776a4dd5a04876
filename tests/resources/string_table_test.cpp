#include "resources/string_table.h"

#include <gtest/gtest.h>

namespace {

TEST(StringTable, FindsIdsAcrossTheTableAndNothingElse) {
  EXPECT_EQ(LoadResString(507), "They are located in: ");
  EXPECT_EQ(LoadResString(4002), "Folivo Help");
  EXPECT_EQ(LoadResString(5113),
            "Sorry, you can only have four footnotes in this text area. Some footnotes were removed.");
  EXPECT_EQ(LoadResString(57344), "Folivo");
  for (unsigned missing : {0u, 5111u, 5112u, 57345u})
    EXPECT_EQ(LoadResString(missing), "") << missing;
}

} // namespace
