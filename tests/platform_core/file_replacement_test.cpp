/*
 * Exercises CFileReplacement directly, through Begin and Commit, and indirectly through
 * WriteWholeFile, with real files in temporary folders. Folder listings serve as evidence: they
 * show which temporary files exist, and so whether a write tidied up or touched something foreign.
 */
#include "platform/core/file.h"
#include "platform/core/file_replacement.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace {

// Returns bare names without descending into subfolders. A set makes the comparisons independent
// of the order in which the directory is read, which is unspecified.
std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(FileReplacement, TemporaryNamesFollowOneShortPattern) {
  struct Case {
    const char* name;
    bool ours;
  };
  // Six letters or digits must follow the prefix: ".~fvAb3dE" has five and ".~fvAb3dE90" has
  // seven, so both fail, as does the prefix in capitals.
  const Case cases[] = {
      {".~fvAb3dE9", true},  {".~fvAb3dE", false},  {".~fvAb3dE90", false}, {".~fvAb-dE9", false},
      {"~fvAb3dE9x", false}, {".~FVAb3dE9", false}, {"index.htm", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CFileReplacement::IsTemporaryName(c.name), c.ours) << c.name;
}

// What an interrupted write leaves is removed by the next write into the
// folder; anything else, and a temporary file that a living writer holds,
// stays.
TEST(FileReplacement, TheNextWriteRemovesOnlyStaleTemporariesOfOurs) {
  TempDir dir;
  const std::set<std::string> stale = {".~fvAb3dE9", ".~fv000000", "p.fvw.~Xy12Zq"};
  const std::set<std::string> others = {".~fvAb3dE",   ".~fvAb3dE90",  "page2.htm.~Xy12Zq",
                                        "p.fvw.~Xy12", "notes.~fv123", "index.htm"};
  for (const std::string& name : stale)
    dir.Write(name, "left by a killed save");
  for (const std::string& name : others)
    dir.Write(name, "someone else's");
  CFileReplacement living;
  ASSERT_EQ(living.Begin(dir / "index.htm"), 0);
  // Listed after Begin, so the living writer's temporary file, whose name the test does not know,
  // becomes part of what must survive.
  const std::set<std::string> withLiving = NamesIn(dir.Path());

  WriteWholeFile(dir / "p.fvw", "new");

  std::set<std::string> expected = withLiving;
  for (const std::string& name : stale)
    expected.erase(name);
  expected.insert("p.fvw");
  EXPECT_EQ(NamesIn(dir.Path()), expected);
  EXPECT_EQ(living.Commit(), 0) << "the living writer's file was left alone";
  EXPECT_EQ(ReadBytes(dir / "index.htm"), "");
}

TEST(FileReplacement, AnyNameTheFileSystemTakesCanBeWritten) {
  TempDir dir;
  // 255 bytes is the usual limit for one name on Linux, so a temporary name made by lengthening
  // the target's could not be created there.
  for (std::size_t length : {1u, 245u, 255u}) {
    const std::string path = dir / std::string(length, 'n');
    WriteWholeFile(path, "old");
    WriteWholeFile(path, "new");
    EXPECT_EQ(ReadBytes(path), "new") << length;
  }
}

TEST(FileReplacement, TheNewFileKeepsTheOldOnesPermissions) {
  TempDir dir;
  const std::string kept = dir.Write("kept.htm", "old");
  ASSERT_EQ(chmod(kept.c_str(), 0640), 0);
  WriteWholeFile(kept, "new");
  WriteWholeFile(dir / "fresh.htm", "new");
  struct stat st {};
  ASSERT_EQ(stat(kept.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // The mask can be read only by setting it, so it is put back at once. With a mask of 022 the
  // fresh file must get 0644.
  const mode_t mask = umask(0);
  umask(mask);
  ASSERT_EQ(stat((dir / "fresh.htm").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

TEST(FileReplacement, WhatCannotBeWrittenInPlaceIsNotReplacedEither) {
  TempDir dir;
  dir.Write("page2.htm/inside", "");
  CFileReplacement folderInTheWay;
  EXPECT_EQ(folderInTheWay.Begin(dir / "page2.htm"), EISDIR);
  CFileReplacement noFolder;
  EXPECT_EQ(noFolder.Begin(dir / "gone/page2.htm"), ENOENT);
  // Root ignores permission bits, so the read-only file would not be refused.
  if (geteuid() != 0) {
    const std::string locked = dir.Write("locked.htm", "old");
    chmod(locked.c_str(), 0444);
    CFileReplacement readOnly;
    EXPECT_EQ(readOnly.Begin(locked), EACCES);
    EXPECT_EQ(ReadBytes(locked), "old");
  }
  EXPECT_EQ(NamesIn(dir.Path()).count("page2.htm"), 1u);
  for (const std::string& name : NamesIn(dir.Path()))
    EXPECT_FALSE(CFileReplacement::IsTemporaryName(name)) << name;
}

} // namespace
