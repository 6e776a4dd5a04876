// Every file the project writes is replaced whole or not at all: on a full
// or read-only medium the old files stay byte for byte and the message names
// the cause, and a save killed at any point leaves each file old or new.
#include "platform/core/file.h"
#include "platform/core/file_replacement.h"
#include "platform/core/sec_jpeg.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "tests/support/small_file_system.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Snapshot = std::map<std::string, std::string>;

Snapshot Files(const std::string& folder) {
  Snapshot files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = ReadBytes(entry.path().string());
  return files;
}

// The names of the files that are not the same in both, with their sizes.
std::string Differences(const Snapshot& expected, const Snapshot& actual) {
  std::string differences;
  auto describe = [&](const std::string& name) {
    auto size = [](const Snapshot& s, const std::string& n) {
      return s.contains(n) ? std::to_string(s.at(n).size()) + " bytes" : std::string("missing");
    };
    differences += name + " (" + size(expected, name) + " expected, " + size(actual, name) + ") ";
  };
  for (const auto& [name, bytes] : expected)
    if (!actual.contains(name) || actual.at(name) != bytes)
      describe(name);
  for (const auto& [name, bytes] : actual)
    if (!expected.contains(name))
      describe(name);
  return differences;
}

std::vector<std::string> Temporaries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (CFileReplacement::IsTemporaryName(entry.path().filename().string()))
      names.push_back(entry.path().filename().string());
  return names;
}

// A JPEG file of w x h in one grey.
std::string WriteJpeg(const std::string& path, int w, int h, std::uint8_t grey) {
  SECJpeg picture;
  BITMAPINFOHEADER header = MakeDib24Header(w, h);
  picture.m_bitmapInfo.assign(reinterpret_cast<std::uint8_t*>(&header),
                              reinterpret_cast<std::uint8_t*>(&header) + sizeof header);
  picture.m_bits.assign(header.biSizeImage, grey);
  EXPECT_TRUE(picture.SaveToFile(path));
  return path;
}

// A WebData folder for Newsletter style 0 (templates 7 to 9, support files
// 10 to 17) and a project in its own folder whose every file can be written
// in an old and a new version.
class WritingProject : public testing::Test {
protected:
  // The WebData folder of one version beside a program file in parent:
  // the support files differ between the versions.
  static void UseWebData(const std::string& parent, bool newer) {
    std::vector<std::string> entries(99, "/unused");
    for (int p = 0; p < 3; ++p)
      entries[static_cast<std::size_t>(7 + p)] = "/t" + std::to_string(p + 1) + ".htm";
    for (int n = 10; n <= 17; ++n)
      entries[static_cast<std::size_t>(n)] = "/s" + std::to_string(n) + ".css";
    std::string list = "[Test]\n";
    for (const std::string& entry : entries)
      list += entry + "\n";
    const std::string webData = parent + "/WebData";
    fs::create_directories(webData);
    WriteWholeFile(webData + "/Web_dir.txt", list);
    for (int p = 0; p < 3; ++p)
      WriteWholeFile(webData + "/t" + std::to_string(p + 1) + ".htm",
                     "<h1>{H3?}</h1>{B1?}{P1<img src=\"?\">}");
    for (int n = 10; n <= 17; ++n)
      WriteWholeFile(webData + "/s" + std::to_string(n) + ".css",
                     (newer ? "new style " : "old style ") + std::string(newer ? 3000 : 100, 'x'));
    ASSERT_EQ(InitWebDataFor(parent + "/folivo"), 0);
  }

  // Texts and pictures differ between the versions, and the new texts are
  // long, so that writing takes a while.
  void UseVersion(CWebProject& project, const std::string& folder, bool newer) {
    const std::string tag = newer ? "new" : "old";
    project.m_type = PROJECT_NEWSLETTER;
    project.m_style = 0;
    for (PageRecord& page : project.m_pages) {
      page.SetText(ELEMENT_HEADLINE, tag + " headline");
      page.SetText(ELEMENT_TEXT1, std::string(newer ? 20000 : 200, newer ? 'N' : 'o'));
    }
    const std::string picture =
        WriteJpeg(m_pictureSource + "/" + tag + ".jpg", newer ? 200 : 20, 20, newer ? 200 : 40);
    ASSERT_EQ(project.LoadPicture(nullptr, 0, ELEMENT_PICTURE1, picture, tag + ".jpg", 0), 0);
    project.m_folder = folder;
    project.m_name = "P";
    project.m_path = folder + "/P.fvw";
  }

  // The picture first, so that the project file and the pages name it.
  static void WriteEverything(CWebProject& project) {
    project.SavePicture(0, ELEMENT_PICTURE1, 1);
    project.Save();
    project.CopyStyleFiles();
    project.WriteAllPages();
  }

  TempDir m_dir;
  std::string m_pictureSource = fs::path(m_dir.Write("pictures/.keep", "")).parent_path().string();
  std::string m_oldProgram = m_dir / "old-program", m_newProgram = m_dir / "new-program";
};

// One write of each kind, with the file it fails on first.
struct Operation {
  const char* name;
  std::function<void(CWebProject&)> run;
  const char* file;
};

std::vector<Operation> Operations() {
  return {
      {"SavePicture", [](CWebProject& p) { p.SavePicture(0, ELEMENT_PICTURE1, 1); }, "IMG_P1_1.jpg"},
      {"Save", [](CWebProject& p) { p.Save(); }, "P.fvw"},
      {"WriteAllPages", [](CWebProject& p) { p.WriteAllPages(); }, "index.htm"},
      {"CopyStyleFiles", [](CWebProject& p) { p.CopyStyleFiles(); }, "s10.css"},
  };
}

// Runs every operation on the project and checks that each fails with the
// cause and message, leaving the folder exactly as it was.
void ExpectEveryWriteRefused(CWebProject& project, const std::string& folder, CFileException::Cause cause) {
  const Snapshot before = Files(folder);
  for (const Operation& op : Operations()) {
    const std::string target = folder + "/" + op.file;
    try {
      op.run(project);
      ADD_FAILURE() << op.name << " passed for written";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, cause) << op.name << ": " << e.what();
      EXPECT_EQ(std::string(e.what()), CFileException::Describe(cause, target)) << op.name;
    }
    EXPECT_EQ(Differences(before, Files(folder)), "") << op.name << " changed a file or left one behind";
  }
}

TEST_F(WritingProject, AFullMediumKeepsEveryOldFileWhole) {
  SmallFileSystem medium(512 * 1024);
  if (!medium.Mounted())
    GTEST_SKIP() << "no small file system to fill: " << medium.SkipReason();
  const std::string folder = medium / "P";
  fs::create_directory(folder);
  CWebProject project;
  UseWebData(m_oldProgram, false);
  UseVersion(project, folder, false);
  WriteEverything(project);
  UseWebData(m_newProgram, true);
  UseVersion(project, folder, true);
  ASSERT_TRUE(medium.Fill());
  ExpectEveryWriteRefused(project, folder, CFileException::diskFull);
}

TEST_F(WritingProject, AReadOnlyMediumKeepsEveryOldFileWhole) {
  SmallFileSystem medium(512 * 1024);
  if (!medium.Mounted())
    GTEST_SKIP() << "no small file system to mount read-only: " << medium.SkipReason();
  const std::string folder = medium / "P";
  fs::create_directory(folder);
  CWebProject project;
  UseWebData(m_oldProgram, false);
  UseVersion(project, folder, false);
  WriteEverything(project);
  UseWebData(m_newProgram, true);
  UseVersion(project, folder, true);
  ASSERT_TRUE(medium.MakeReadOnly());
  ExpectEveryWriteRefused(project, folder, CFileException::accessDenied);
}

// A child writes the new version over and over and is killed at random
// points; every file is then the old or the new one, and the next write
// leaves no temporary file.
TEST_F(WritingProject, AKilledWriteLeavesEveryFileOldOrNew) {
  // On a tmpfs where one can be mounted: syncing costs nothing there, so
  // more rounds fit in the time.
  SmallFileSystem fast(16 * 1024 * 1024);
  const std::string base = fast.Mounted() ? fast.Path() : m_dir.Path();
  const std::string folder = base + "/project", reference = base + "/new";
  fs::create_directory(folder);
  fs::create_directory(reference);

  CWebProject newer;
  UseWebData(m_newProgram, true);
  UseVersion(newer, reference, true);
  const auto start = std::chrono::steady_clock::now();
  WriteEverything(newer);
  const auto oneWrite = std::chrono::steady_clock::now() - start;
  const Snapshot newFiles = Files(reference);
  newer.m_folder = folder;
  newer.m_path = folder + "/P.fvw";

  CWebProject older;
  UseWebData(m_oldProgram, false);
  UseVersion(older, folder, false);
  WriteEverything(older);
  const Snapshot oldFiles = Files(folder);
  ASSERT_EQ(oldFiles.size(), newFiles.size());

  std::mt19937 random(12345);
  std::uniform_int_distribution<long> delay(
      0, std::chrono::duration_cast<std::chrono::microseconds>(oneWrite).count() * 2);
  int rounds = 0, roundsWithLeftovers = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  while (rounds < 300 && std::chrono::steady_clock::now() < deadline) {
    ++rounds;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        InitWebDataFor(m_newProgram + "/folivo");
        for (;;)
          WriteEverything(newer);
      } catch (...) {
      }
      _exit(1);
    }
    usleep(static_cast<useconds_t>(delay(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << rounds;

    for (const auto& [name, bytes] : Files(folder)) {
      if (CFileReplacement::IsTemporaryName(name))
        continue;
      ASSERT_TRUE(oldFiles.contains(name)) << name << " in round " << rounds;
      ASSERT_TRUE(bytes == oldFiles.at(name) || bytes == newFiles.at(name))
          << name << " is neither old nor new in round " << rounds << " (" << bytes.size() << " bytes)";
    }
    if (!Temporaries(folder).empty())
      ++roundsWithLeftovers;

    WriteEverything(older);
    ASSERT_EQ(Temporaries(folder), std::vector<std::string>{}) << "after the next write, round " << rounds;
    ASSERT_EQ(Differences(oldFiles, Files(folder)), "") << "round " << rounds;
  }
  RecordProperty("rounds", rounds);
  RecordProperty("roundsWithLeftovers", roundsWithLeftovers);
}

} // namespace
