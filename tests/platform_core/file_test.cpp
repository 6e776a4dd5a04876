/*
 * Checks CFile and the whole-file helpers against real files and pins which CFileException cause
 * each kind of failure produces. Plain reads and writes come first, then the refusal of special
 * and oversized files, then modeReplace, where new content shows under the target's name only once
 * Close has run. CauseOf reduces most failure checks to comparing one value.
 */
#include "platform/core/file.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Turns the outcome into a value: the cause of a thrown CFileException, or none when the action
// returns normally, so a missing exception shows up as a mismatch. Exceptions of other types pass
// through.
CFileException::Cause CauseOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CFileException& e) {
    return e.m_cause;
  }
  return CFileException::none;
}

TEST(File, WriteThenReadBack) {
  TempDir dir;
  std::string path = dir / "a.bin";
  {
    CFile out(path, CFile::modeCreate | CFile::modeWrite);
    out.Write("hello", 5);
    out.Close();
  }
  CFile in(path, CFile::modeRead);
  EXPECT_EQ(in.GetLength(), 5u);
  EXPECT_EQ(in.GetFileName(), "a.bin");
  // The buffer is zeroed and longer than the file, so the five bytes read are followed by a
  // terminator for the string comparison.
  char buffer[8] = {};
  EXPECT_EQ(in.Read(buffer, sizeof buffer), 5u);
  EXPECT_STREQ(buffer, "hello");
  // The cap equals the file's length, which is still accepted.
  EXPECT_EQ(ReadWholeFile(path, 5), "hello");
}

TEST(File, CreateTruncates) {
  TempDir dir;
  std::string path = dir.Write("a.txt", "long old content");
  CFile out(path, CFile::modeCreate | CFile::modeWrite);
  out.Write("new", 3);
  out.Close();
  EXPECT_EQ(ReadBytes(path), "new");
}

TEST(File, FailuresNameTheFileAndTheCause) {
  TempDir dir;
  std::string missing = dir / "missing.fvw";
  try {
    CFile file(missing, CFile::modeRead);
    FAIL();
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e.m_fileName, missing);
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
  }
  EXPECT_EQ(CauseOf([&] { CFile f(dir / "no/such/x", CFile::modeCreate | CFile::modeWrite); }),
            CFileException::fileNotFound);
  EXPECT_EQ(CauseOf([&] { CFile f(dir.Path(), CFile::modeRead); }), CFileException::accessDenied);
  EXPECT_EQ(CauseOf([&] { CFile f("", CFile::modeRead); }), CFileException::fileNotFound);
  if (geteuid() != 0) {
    std::string locked = dir / "locked";
    ASSERT_TRUE(CreateFolder(locked));
    // Mode 0500 allows listing and entering the folder but not adding to it, so creating x must
    // fail. Root would be let through, hence the check above.
    chmod(locked.c_str(), 0500);
    EXPECT_EQ(CauseOf([&] { CFile f(locked + "/x", CFile::modeCreate | CFile::modeWrite); }),
              CFileException::accessDenied);
  }
}

// Reading takes only a regular file, and never waits on what it is given:
// the process is ended by the alarm rather than hanging when a FIFO blocks.
TEST(FileReading, RefusesWhatIsNotARegularFileWithoutBlocking) {
  TempDir dir;
  const std::string fifo = dir / "pipe.jpg";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string device = dir / "zero.jpg";
  // /dev/zero never reaches an end of file, so a reader that followed the link and read to the end
  // would not finish.
  std::filesystem::create_symlink("/dev/zero", device);
  const std::string folder = dir / "folder.jpg";
  ASSERT_TRUE(CreateFolder(folder));
  const std::string linkToFolder = dir / "link.txt";
  std::filesystem::create_symlink(folder, linkToFolder);
  const std::string socket = dir / "socket.jpg";
  // Binding this descriptor is what creates the socket's entry in the file system.
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path is a small fixed array, so a long temporary folder path might not fit. Demanding
  // strictly less leaves at least one zero byte of the zeroed structure as the terminator, which
  // copy does not write.
  ASSERT_LT(socket.size(), sizeof address.sun_path);
  socket.copy(address.sun_path, socket.size());
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string linkToSocket = dir / "socket.rtf";
  std::filesystem::create_symlink(socket, linkToSocket);
  struct Case {
    const char* name;
    std::string path;
  };
  const Case cases[] = {
      {"fifo", fifo},     {"link to a device", device},
      {"folder", folder}, {"link to a folder", linkToFolder},
      {"socket", socket}, {"link to a socket", linkToSocket},
  };
  alarm(10);
  for (const Case& c : cases) {
    EXPECT_EQ(CauseOf([&] { CFile f(c.path, CFile::modeRead); }), CFileException::accessDenied) << c.name;
    EXPECT_EQ(CauseOf([&] { ReadWholeFile(c.path, 1024); }), CFileException::accessDenied) << c.name;
  }
  // Cancels the pending alarm, which would otherwise end the process during a later test.
  alarm(0);
  ::close(listening);
}

TEST(FileReading, AFileLongerThanItsCapIsRefusedBeforeItIsRead) {
  TempDir dir;
  const std::string path = dir.Write("list.txt", "0123456789");
  // A sparse file far larger than memory is refused as quickly.
  const std::string huge = dir / "huge.jpg";
  { std::ofstream(huge).flush(); }
  // 64 << 30 is 64 GiB, against a cap of 1 << 20, or 1 MiB, below. The wide type keeps the shift
  // from overflowing an int.
  std::filesystem::resize_file(huge, std::uintmax_t{64} << 30);
  EXPECT_EQ(ReadWholeFile(path, 10), "0123456789");
  // The file holds ten bytes, so a cap of 9 is one too few, while the cap of 10 above is just
  // enough.
  EXPECT_EQ(CauseOf([&] { ReadWholeFile(path, 9); }), CFileException::tooLarge);
  EXPECT_EQ(CauseOf([&] { ReadWholeFile(huge, 1u << 20); }), CFileException::tooLarge);
  try {
    CFile file;
    file.OpenForReading(huge, 1u << 20);
    FAIL();
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::tooLarge);
    EXPECT_STREQ(e.what(), FormatResString(IDS_FILE_TOO_LARGE, huge).c_str());
  }
  CFile file;
  file.OpenForReading(path, 10);
  // Four of the ten bytes are skipped, so a request for eight returns the remaining six, and the
  // zeroed buffer ends the string.
  file.Seek(4);
  char rest[8] = {};
  EXPECT_EQ(file.Read(rest, sizeof rest), 6u);
  EXPECT_STREQ(rest, "456789");
}

TEST(File, FullDiskIsReportedNotSwallowed) {
  if (!CFile::GetStatus("/dev/full"))
    GTEST_SKIP() << "no /dev/full";
  EXPECT_EQ(CauseOf([] {
              // Writes to /dev/full fail with "no space left on device". Close is not called here,
              // so the error has to surface without it.
              CFile f("/dev/full", CFile::modeWrite);
              f.Write("x", 1);
            }),
            CFileException::diskFull);
}

TEST(FileReplace, OldContentStaysUntilClose) {
  TempDir dir;
  std::string path = dir.Write("p.fvw", "old");
  {
    CFile out(path, CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
    out.Write("new content", 11);
    EXPECT_EQ(ReadBytes(path), "old");
    out.Close();
  }
  EXPECT_EQ(ReadBytes(path), "new content");
  // A count of one proves that the temporary file has become the target instead of staying beside
  // it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(FileReplace, AnAbandonedWriteLeavesTheOldFileAndNoLeftovers) {
  TempDir dir;
  std::string path = dir.Write("p.fvw", "old");
  {
    CFile out(path, CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
    out.Write("half", 4);
  } // destroyed without Close, as when a write throws
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(FileReplace, MissingFolderThrowsBeforeAnythingIsWritten) {
  TempDir dir;
  EXPECT_EQ(CauseOf([&] {
              CFile f(dir / "gone/p.fvw", CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
            }),
            CFileException::fileNotFound);
}

TEST(FileSystem, StatusFolderCreationAndProgramPath) {
  TempDir dir;
  EXPECT_TRUE(CFile::GetStatus(dir.Path()));
  EXPECT_FALSE(CFile::GetStatus(dir / "nothing"));
  EXPECT_FALSE(CFile::GetStatus(""));
  EXPECT_TRUE(CreateFolder(dir / "new"));
  EXPECT_FALSE(CreateFolder(dir / "new"));
  // Just one level is created: the parent "a" does not exist, so "a/b" fails. An existing folder
  // also gives false, as the line above shows.
  EXPECT_FALSE(CreateFolder(dir / "a/b"));
  std::string self = GetProgramFilePath();
  // Ties the test to the name of its executable, so renaming the test target means changing this
  // string.
  EXPECT_EQ(std::filesystem::path(self).filename(), "platform_core_tests");
}

} // namespace
