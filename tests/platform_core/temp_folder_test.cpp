/*
 * Checks which folder GetPrivateFolder and GetTempPath choose, that it has mode 0700, and when
 * they refuse. The fixture points XDG_RUNTIME_DIR and TMPDIR at folders of its own, so the tests
 * can unset the first, or prepare something under the expected name, before making the call.
 */
#include "platform/core/temp_folder.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TempFolder : public testing::Test {
protected:
  void SetUp() override {
    m_runtime = m_dir / "run";
    ::mkdir(m_runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    m_tmp = m_dir / "tmp";
    ::mkdir(m_tmp.c_str(), 0777);
    ::setenv("TMPDIR", m_tmp.c_str(), 1);
  }
  // The environment belongs to the whole process and would outlast the fixture.
  void TearDown() override { ::unsetenv("TMPDIR"); }

  // lstat looks at a link itself and not at its target. The mask keeps the permission and special
  // bits without the file type, and a missing path gives 0.
  static mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
  }

  TempDir m_dir;
  std::string m_runtime;
  std::string m_tmp;
};

TEST_F(TempFolder, IsAPrivateFolderInTheRuntimeDirectory) {
  char buffer[256];
  std::uint32_t length = GetTempPath(sizeof buffer, buffer);
  std::string expected = m_runtime + "/folivo/";
  EXPECT_EQ(std::string(buffer), expected);
  // On success the ending null is not counted; when the buffer is too small it is, hence the + 1
  // in the next test.
  EXPECT_EQ(length, expected.size());
  EXPECT_EQ(ModeOf(m_runtime + "/folivo"), 0700u);
}

TEST_F(TempFolder, TooSmallBufferIsLeftAloneAndTheNeededSizeReturned) {
  char buffer[8] = "intact";
  std::string expected = m_runtime + "/folivo/";
  EXPECT_EQ(GetTempPath(sizeof buffer, buffer), expected.size() + 1);
  EXPECT_STREQ(buffer, "intact");
}

// The chmod is needed because the umask may take bits away from the mode given to mkdir.
TEST_F(TempFolder, LooseModeOfOurOwnFolderIsTightened) {
  ::mkdir((m_runtime + "/folivo").c_str(), 0777);
  ::chmod((m_runtime + "/folivo").c_str(), 0777);
  EXPECT_EQ(GetPrivateFolder(), m_runtime + "/folivo");
  EXPECT_EQ(ModeOf(m_runtime + "/folivo"), 0700u);
}

TEST_F(TempFolder, WithoutARuntimeDirectoryThePerUserFolderInTmpIsUsed) {
  ::unsetenv("XDG_RUNTIME_DIR");
  std::string expected = m_tmp + "/folivo-" + std::to_string(::geteuid());
  EXPECT_EQ(GetPrivateFolder(), expected);
  EXPECT_EQ(ModeOf(expected), 0700u);
}

// Both possible places hold a link, so there is nothing to fall back on. The target is a private
// folder of the same user, which leaves the link itself as the reason to refuse.
TEST_F(TempFolder, LinkPlantedAtTheNameIsRefused) {
  std::string elsewhere = m_dir / "elsewhere";
  ::mkdir(elsewhere.c_str(), 0700);
  std::filesystem::create_directory_symlink(elsewhere, m_runtime + "/folivo");
  std::filesystem::create_directory_symlink(elsewhere, m_tmp + "/folivo-" + std::to_string(::geteuid()));
  EXPECT_EQ(GetPrivateFolder(), "");
  char buffer[256];
  EXPECT_EQ(GetTempPath(sizeof buffer, buffer), 0u);
}

TEST_F(TempFolder, FolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "needs root to give a folder away";
  ::unsetenv("XDG_RUNTIME_DIR");
  std::string planted = m_tmp + "/folivo-" + std::to_string(::geteuid());
  ::mkdir(planted.c_str(), 0777);
  ASSERT_EQ(::chown(planted.c_str(), 65534, 65534), 0);
  EXPECT_EQ(GetPrivateFolder(), "");
}

TEST_F(TempFolder, SubfolderIsPrivateToo) {
  EXPECT_EQ(GetPrivateSubfolder("windows"), m_runtime + "/folivo/windows");
  EXPECT_EQ(ModeOf(m_runtime + "/folivo/windows"), 0700u);
}

} // namespace
