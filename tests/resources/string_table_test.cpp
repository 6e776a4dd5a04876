/*
 * Checks the table of resource strings: lookup by id, the form of the table itself, and putting an
 * argument into a text. Lookups are compared with the entries that AllResStrings lists, so a
 * changed text needs no change here, except for the title, which is spelled out.
 */
#include "resources/string_table.h"

#include "resources/string_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(StringTable, FindsEveryEntryByIdAndNothingElse) {
  for (const ResString& entry : AllResStrings())
    EXPECT_EQ(LoadResString(entry.id), entry.text) << entry.id;
  EXPECT_EQ(LoadResString(IDS_APP_TITLE), "Folivo");
  for (unsigned missing : {0u, 5111u, 5112u, 57345u})
    EXPECT_EQ(LoadResString(missing), "") << missing;
}

// ASCII as well: a control reads an entry as Windows-1252, a message with a
// path put in as UTF-8.
TEST(StringTable, EntriesAreSortedNotEmptyAndAscii) {
  const auto all = AllResStrings();
  // is_sorted fails where the comparison holds for (next, previous), so less_equal rejects equal
  // neighbours too: ids 7, 7 fail because 7 <= 7.
  EXPECT_TRUE(std::ranges::is_sorted(all, std::ranges::less_equal{}, &ResString::id)) << "ids twice";
  for (const ResString& entry : all) {
    const std::string text = entry.text;
    EXPECT_NE(text, "") << entry.id;
    EXPECT_TRUE(std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << entry.id << " is not ASCII";
  }
}

TEST(StringTable, FormatPutsTheArgumentInPlaceOfItsMarker) {
  const std::string text = LoadResString(IDS_HELP_FILE_MISSING);
  const std::size_t at = text.find("%1");
  ASSERT_NE(at, std::string::npos);
  // The argument holds the marker itself, so replacing again inside the inserted text would be
  // noticed.
  EXPECT_EQ(FormatResString(IDS_HELP_FILE_MISSING, "/a b/%1.html"),
            text.substr(0, at) + "/a b/%1.html" + text.substr(at + 2));
  EXPECT_EQ(FormatResString(IDS_APP_TITLE, "ignored"), "Folivo");
  EXPECT_EQ(FormatResString(0, "x"), "");
}

} // namespace
