/*
 * Checks how ReadViewerRequest turns a file into a path, with files written byte by byte into a
 * temporary folder. A request that cannot be read gives nullopt, which differs from a readable one
 * with an empty path.
 */
#include "viewer/viewer_request.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct RequestCase {
  const char* what;
  std::string bytes;
  std::optional<std::string> path;
};

TEST(ViewerRequest, TakesTheLengthByteThenThatManyBytes) {
  const RequestCase cases[] = {
      {"plain", "\x05/a/bc", "/a/bc"},
      {"bytes past the length are not the path's", "\x02/abc", "/a"},
      {"high-bit bytes are path bytes", "\x03/\xe9x", "/\xe9x"},
      {"longest path", std::string(1, '\xff') + std::string(255, 'p'), std::string(255, 'p')},
      {"zero length", std::string(1, '\0'), ""},
      {"shorter than its length byte", "\x09/abc", std::nullopt},
      {"empty file", "", std::nullopt},
  };
  TempDir dir;
  for (const RequestCase& c : cases) {
    std::string file = dir.Write("FolivoTemp.htm", c.bytes);
    EXPECT_EQ(ReadViewerRequest(file), c.path) << c.what;
  }
  EXPECT_EQ(ReadViewerRequest(dir / "missing"), std::nullopt);
  EXPECT_EQ(ReadViewerRequest(dir.Path()), std::nullopt);
}

TEST(ViewerRequest, LinkAtTheFileIsNotFollowed) {
  TempDir dir;
  // The target is a valid request in itself, so only the link can be the cause of nullopt.
  std::string target = dir.Write("target", "\x02/x");
  std::filesystem::create_symlink(target, dir / "FolivoTemp.htm");
  EXPECT_EQ(ReadViewerRequest(dir / "FolivoTemp.htm"), std::nullopt);
}

} // namespace
