/*
 * Checks how the text of a list file becomes numbered entries and how those entries become paths.
 * The list tests hand text straight to ReadWebDataList, while the folder tests write a list under
 * a temporary directory and go through InitWebDataFor. Both ways end in the globals g_webDataNames
 * and g_webDataCount, which outlive a single test, so a test that checks entries loads its own
 * list first. The path functions then join an entry to the folder found beside the program.
 */
#include "project/web_data.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Entries() {
  // Neither pointer converts to a string, so the braces select the iterator-pair constructor and
  // copy the first g_webDataCount names.
  return {g_webDataNames, g_webDataNames + g_webDataCount};
}

struct ListCase {
  const char* what;
  const char* text;
  std::vector<std::string> entries;
};

class ListReading : public testing::TestWithParam<ListCase> {};

TEST_P(ListReading, StoresWordsByPosition) {
  ReadWebDataList(GetParam().text);
  EXPECT_EQ(Entries(), GetParam().entries) << GetParam().what;
}

// A word starting with a bracket is skipped, but headings are not parsed as a unit: in "[Two
// words]" only "[Two" goes, and "words]" becomes entry 0. Only the first backslash of a word turns
// into a slash, so "\x\y" is stored as "/x\y".
INSTANTIATE_TEST_SUITE_P(
    Cases, ListReading,
    testing::Values(
        ListCase{"heading then viewer", "[Viewer]\n/viewer\n[Palette]\n/pal.bmp\n", {"/viewer", "/pal.bmp"}},
        ListCase{"heading of two words shifts entries", "[Two words]\n/a /b", {"words]", "/a", "/b"}},
        ListCase{
            "several words on a line, blank lines", "  /a\t/b \r\n\n\n /c\f\v/d  ", {"/a", "/b", "/c", "/d"}},
        ListCase{"empty file", "", {}},
        ListCase{"leading backslash reads as separator", "\\viewer.exe \\x\\y", {"/viewer.exe", "/x\\y"}}));

TEST(ListReadingLimits, ATooLongWordKeepsItsPositionEmpty) {
  // 127 characters is the longest word that fits; at 128 the entry is left empty but still
  // counted, so "/c" stays at position 2.
  std::string text = "/a " + std::string(128, 'x') + " /c " + std::string(127, 'y');
  ReadWebDataList(text);
  ASSERT_EQ(g_webDataCount, 4);
  EXPECT_STREQ(g_webDataNames[1], "");
  EXPECT_STREQ(g_webDataNames[2], "/c");
  EXPECT_EQ(std::string(g_webDataNames[3]), std::string(127, 'y'));
}

TEST(ListReadingLimits, WordsPastTheLastEntryAreDropped) {
  std::string text;
  for (int i = 0; i < 300; ++i)
    text += "/e" + std::to_string(i) + " ";
  ReadWebDataList(text);
  EXPECT_EQ(g_webDataCount, 256);
  EXPECT_STREQ(g_webDataNames[255], "/e255");
}

class WebDataFolder : public testing::Test {
protected:
  TempDir dir;
  // Nothing creates this file; only the directory part of the path matters here.
  std::string program = dir / "folivo";
};

TEST_F(WebDataFolder, FolderBesideTheProgramAndEntryPaths) {
  dir.Write("WebData/Web_dir.txt", "[Viewer] \\viewer.exe\n/palette.bmp");
  ASSERT_EQ(InitWebDataFor(program), 0);
  EXPECT_EQ(std::string(g_webDataFolder), dir / "WebData");
  EXPECT_EQ(std::string(GetListFilePath(0)), dir / "WebData/Web_dir.txt");
  EXPECT_EQ(std::string(GetWebDataPath(0)), dir / "WebData/viewer.exe");
  // Entries past the count name the folder alone.
  EXPECT_EQ(std::string(GetWebDataPath(2)), dir / "WebData");
  // The list above has two entries, so 2 is the first index past the count, 255 the last slot of
  // the table and -1 lies below it.
  EXPECT_EQ(std::string(GetWebDataPath(255)), dir / "WebData");
  EXPECT_EQ(std::string(GetWebDataPath(-1)), dir / "WebData");
}

// A missing list returns 1, whereas an empty or unreadable one returns 0; the count is 0 in all
// three cases.
TEST_F(WebDataFolder, MissingListFileEndsStartUp) {
  EXPECT_EQ(InitWebDataFor(program), 1);
  EXPECT_EQ(g_webDataCount, 0);
}

TEST_F(WebDataFolder, EmptyListFileContinues) {
  dir.Write("WebData/Web_dir.txt", "");
  EXPECT_EQ(InitWebDataFor(program), 0);
  EXPECT_EQ(g_webDataCount, 0);
}

TEST_F(WebDataFolder, UnreadableListFileGivesAnEmptyList) {
  // A folder in place of the list file exists but cannot be read as one.
  dir.Write("WebData/Web_dir.txt/x", "");
  EXPECT_EQ(InitWebDataFor(program), 0);
  EXPECT_EQ(g_webDataCount, 0);
}

TEST_F(WebDataFolder, OverlongProgramPathCannotNameTheFolder) {
  EXPECT_EQ(InitWebDataFor("/" + std::string(250, 'p') + "/folivo"), 1);
}

TEST_F(WebDataFolder, JoinedPathTooLongGivesTheFolderAlone) {
  // With one separator added by dir, the folder path has 201 + 8 = 209 characters. The first entry
  // then has 47, for a total of 256, and the second has 46, for 255, which leaves room for the
  // terminator. The temporary path must not exceed 200 characters, or this unsigned subtraction
  // wraps.
  std::string deep(200 - dir.Path().size(), 'd');
  std::string folderPath = dir / deep + "/WebData";
  // 256 bytes in all: one too many for the buffer.
  std::string entry = "/" + std::string(256 - folderPath.size() - 1, 'n');
  // Keeps the entry under the word limit, so that only the length of the joined path can be the
  // cause of the result.
  ASSERT_LT(entry.size(), 128u);
  dir.Write(deep + "/WebData/Web_dir.txt", entry + " " + entry.substr(0, entry.size() - 1));
  ASSERT_EQ(InitWebDataFor(dir / deep + "/folivo"), 0);
  EXPECT_EQ(std::string(GetWebDataPath(0)), folderPath);
  EXPECT_EQ(std::string(GetWebDataPath(1)), folderPath + entry.substr(0, entry.size() - 1));
}

TEST(WebDataFormatters, FixedTablesAndTheSharedBuffer) {
  EXPECT_STREQ(GetPageFileName(0), "/index.htm");
  EXPECT_STREQ(GetPageFileName(2), "/page3.htm");
  EXPECT_STREQ(GetPageFileName(3), "");
  EXPECT_STREQ(GetPlaceholderText(1), "Page 2 Headline");
  EXPECT_STREQ(GetPlaceholderText(5), "Page 3 Title 1");
  const char* first = GetPlaceholderText(0);
  const char* second = GetPageFileName(1);
  // This compares addresses, not text: both functions return the same buffer, so the second call
  // has replaced what first pointed to.
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "/page2.htm");
}

} // namespace
