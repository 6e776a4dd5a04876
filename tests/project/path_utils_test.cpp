/*
 * Checks the helpers that take a project path apart into folder and file name and that drop a file
 * extension, using tables of inputs and expected results. The paths are plain strings and the
 * tests create no files.
 */
#include "project/path_utils.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
  const char* input;
  const char* directory;
  const char* folderWithSeparator;
};

class PathHelpers : public testing::TestWithParam<PathCase> {};

// Without an inner separator both results are empty, so putting a file name after the second one
// gives the bare name and not a path from the root.
TEST_P(PathHelpers, SplitOnTheLastInnerSeparator) {
  const PathCase& c = GetParam();
  EXPECT_EQ(GetDirectoryOf(c.input), c.directory);
  EXPECT_EQ(GetFolderWithBackslash(c.input), c.folderWithSeparator);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathHelpers,
                         testing::Values(PathCase{"/proj/x.fvw", "/proj", "/proj/"},
                                         PathCase{"/a/b/c.fvw", "/a/b", "/a/b/"}, PathCase{"x.fvw", "", ""},
                                         // A separator first or last does not count.
                                         PathCase{"/x.fvw", "", ""}, PathCase{"/proj/", "", ""},
                                         PathCase{"", "", ""}));

struct ExtensionCase {
  const char* name;
  const char* stripped;
};

class StripExtensionCases : public testing::TestWithParam<ExtensionCase> {};

// Only the last dot counts, and neither a leading nor a trailing one marks an extension: ".fvw"
// and "name." come back unchanged.
TEST_P(StripExtensionCases, DropsOnlyAnInnerLastExtension) {
  EXPECT_EQ(StripExtension(GetParam().name), GetParam().stripped);
}

INSTANTIATE_TEST_SUITE_P(Cases, StripExtensionCases,
                         testing::Values(ExtensionCase{"my.project.fvw", "my.project"},
                                         ExtensionCase{"Copy.fvw", "Copy"}, ExtensionCase{"name", "name"},
                                         ExtensionCase{".fvw", ".fvw"}, ExtensionCase{"name.", "name."}));

} // namespace
