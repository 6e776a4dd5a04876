/*
 * Checks how a CWebProject is written to a .fvw file and read back, byte by byte where the layout
 * matters. The save tests fix the size and contents of the file, the fields that a save with a
 * folder sets, and what stays untouched when a save throws CFileException. The open tests go the
 * other way: a good file gives 0, bad contents give 1 and a message, and a file that cannot be
 * opened throws. The expected sizes build on the 481 bytes of an empty project, to which a text
 * adds one byte per character.
 */
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "project/project_file.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/support/message_recorder.h"
#include "tests/support/small_file_system.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string kRejected = LoadResString(IDS_FILE_CORRUPTED);

// Gives the four bytes of v, lowest first, as the file stores its numbers: 1128 is 0x468 and
// becomes 68 04 00 00. The shift works on the unsigned value, so a negative v gives its plain bit
// pattern.
std::string Le32(std::int32_t v) {
  std::string s(4, '\0');
  for (int k = 0; k < 4; ++k)
    s[static_cast<std::size_t>(k)] = static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * k));
  return s;
}

// The size is a header of 76 bytes (4 + 4 + 4 + 64) and three pages of 135 (19 * 5 + 40): 76 + 405
// = 481.
TEST(ProjectFileSave, AnEmptyProjectIs481Bytes) {
  TempDir dir;
  CWebProject project;
  project.m_type = PROJECT_PERSONAL;
  project.m_style = 1;
  ASSERT_EQ(project.Save(dir.Path(), "P"), 0);
  // Type and style follow as 16-bit numbers, here 2 and 1, then the 64 reserved bytes. The length
  // 4 must be given because the literal holds zero bytes, and a plain conversion would stop at the
  // first.
  std::string expected = Le32(1128) + Le32(1100) + std::string("\x02\x00\x01\x00", 4) + std::string(64, '\0');
  for (int page = 0; page < 3; ++page) {
    // An empty text still takes five bytes: its length in four, which is 1 because the closing
    // zero counts, and that zero itself.
    for (int id = 0; id < 19; ++id)
      expected += std::string("\x01\x00\x00\x00\x00", 5);
    expected += std::string(40, '\0');
  }
  ASSERT_EQ(expected.size(), 481u);
  EXPECT_EQ(ReadBytes(dir / "P.fvw"), expected);
}

TEST(ProjectFileSave, WithAFolderTheFileBecomesTheProjectsAndLaterSavesGoThere) {
  TempDir dir;
  std::filesystem::create_directory(dir / "P");
  CWebProject project;
  project.Save(dir / "P", "P");
  EXPECT_EQ(project.m_path, dir / "P/P.fvw");
  EXPECT_EQ(project.m_folder, dir / "P");
  EXPECT_EQ(project.m_name, "P");
  project.m_pages[0].SetText(ELEMENT_HEADLINE, "Later");
  project.Save();
  // The closing zero of the headline is already among the 481 bytes, so "Later" adds just its five
  // characters.
  EXPECT_EQ(ReadBytes(dir / "P/P.fvw").size(), 481u + 5);
  EXPECT_EQ(std::filesystem::directory_iterator(dir / "P")->path().filename(), "P.fvw")
      << "no file left beside it";
}

// A save that fails, wherever it fails (creating, writing or renaming the
// file into place), leaves the record naming the old file with the old
// header, and the old file as it was.
TEST(ProjectFileSave, AFailedSaveKeepsTheRecordAndTheOldFile) {
  // Made once, outside the loop, because the last case captures it by reference.
  SmallFileSystem medium(256 * 1024);
  struct Case {
    const char* name;
    std::function<std::string(const std::string& dir)> prepare; // gives the folder to save into
    // Null selects longName, which is built below.
    const char* newName;
    CFileException::Cause cause;
  };
  const Case cases[] = {
      {"folder missing", [](const std::string& dir) { return dir + "/missing"; }, "New",
       CFileException::fileNotFound},
      // The folder's name fits; with ".fvw" the file's does not.
      {"name too long", [](const std::string& dir) { return dir; }, nullptr, CFileException::badPath},
      {"a folder in the file's place",
       [](const std::string& dir) {
         // A file cannot be renamed onto a folder, so New.fvw can't be put in place.
         std::filesystem::create_directory(dir + "/New.fvw");
         return dir;
       },
       "New", CFileException::accessDenied},
      {"medium full",
       [&medium](const std::string&) {
         // Made before Fill, since a full medium may have no room for another folder.
         std::filesystem::create_directory(medium / "New");
         EXPECT_TRUE(medium.Fill());
         return medium / "New";
       },
       "New", CFileException::diskFull},
  };
  // With ".fvw" this makes 256 characters, one more than a file name may have.
  const std::string longName(252, 'n');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.cause == CFileException::diskFull && !medium.Mounted()) {
      std::printf("skipped the full medium: %s\n", medium.SkipReason().c_str());
      continue;
    }
    TempDir dir;
    CWebProject project;
    project.Save(dir.Path(), "Old");
    const std::string oldFile = ReadBytes(dir / "Old.fvw");
    // Changed after the good save, so that the current fields differ from the header last written.
    // Otherwise a failed save that had already updated the header fields would go unnoticed.
    project.m_type = PROJECT_PERSONAL;
    project.m_style = 2;
    project.m_pages[0].SetText(ELEMENT_HEADLINE, std::string(271, 'h'));
    const std::string folder = c.prepare(dir.Path());
    try {
      project.Save(folder, c.newName ? c.newName : longName);
      ADD_FAILURE() << "saved";
    } catch (const CFileException& error) {
      EXPECT_EQ(error.m_cause, c.cause) << error.what();
    }
    EXPECT_EQ(project.m_path, dir / "Old.fvw");
    EXPECT_EQ(project.m_folder, dir.Path());
    EXPECT_EQ(project.m_name, "Old");
    EXPECT_EQ(project.m_headerType, PROJECT_REPORT);
    EXPECT_EQ(project.m_headerStyle, 0);
    EXPECT_EQ(ReadBytes(dir / "Old.fvw"), oldFile);
    // The next save in place still goes to the old file.
    project.Save();
    // The headline set before the failure is still in the project, so this save brings the old
    // file to 481 + 271 = 752 bytes.
    EXPECT_EQ(ReadBytes(dir / "Old.fvw").size(), 481u + 271);
  }
}

TEST(ProjectFileSave, AFailedSaveLeavesNoCutFileBehind) {
  TempDir dir;
  CWebProject project;
  project.Save(dir.Path(), "P");
  // A save that cannot complete (here: the target turned into a folder)
  // must not leave a cut file behind.
  std::filesystem::remove(dir / "P.fvw");
  std::filesystem::create_directory(dir / "P.fvw");
  EXPECT_THROW(project.Save(), CFileException);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "P.fvw"));
  // The one entry is the folder P.fvw itself; a partly written file under another name would make
  // it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(ProjectFileSave, ANameAsLongAsTheFileSystemTakesIsSaved) {
  TempDir dir;
  // The file names come to 249 and 255 characters. A save that first wrote to a longer name, made
  // by adding to the final one, could fail here although the final name fits.
  for (std::size_t length : {245u, 251u}) { // 251 + ".fvw" is the longest name
    const std::string name(length, 'p');
    CWebProject project;
    ASSERT_NO_THROW(project.Save(dir.Path(), name)) << length;
    EXPECT_EQ(ReadBytes(dir / (name + ".fvw")).size(), 481u) << length;
  }
}

TEST(ProjectFileRoundTrip, GivesBackEveryStoredField) {
  TempDir dir;
  CWebProject saved;
  saved.m_type = PROJECT_NEWSLETTER;
  saved.m_style = 2;
  // The values run from 200 down to 137 without repeating, so shifted or swapped bytes show.
  for (std::size_t i = 0; i < 64; ++i)
    saved.m_headerReserved[i] = static_cast<std::uint8_t>(200 - i);
  for (int p = 0; p < 3; ++p) {
    PageRecord& page = saved.m_pages[static_cast<std::size_t>(p)];
    // Page 0 fills an element to one below its capacity, and pages 1 and 2 stay one and two
    // characters shorter. With a letter of its own per element, a mix-up of pages or elements
    // changes the result.
    for (int id = 0; id < kElementCount; ++id)
      page.SetText(id, std::string(static_cast<std::size_t>(ElementCapacity(id) - 1 - p),
                                   static_cast<char>('A' + id)));
    // Has to follow the loop, which would overwrite it. The bytes above 0x7F and the CR LF must
    // come back unchanged, so the file may undergo no character set or line end conversion.
    page.SetText(ELEMENT_CAPTION1, "caf\xE9 \xA9\r\nline");
    // Picture names are checked against the folder on opening; they have
    // their own tests.
    page.ClearText(ELEMENT_PICTURE1);
    page.ClearText(ELEMENT_PICTURE2);
    page.m_footnoteCount1 = 4;
    // 65000 is too big for a signed 16-bit number and the -1 below needs a sign; both must
    // survive.
    page.m_footnotePos1 = {1, 2, 3, 65000};
    page.m_footnoteCount2 = p;
    page.m_footnotePos2 = {-1, 0, 7, p};
  }
  saved.Save(dir.Path(), "Full");

  CWebProject opened;
  ASSERT_EQ(opened.Open(dir / "Full.fvw"), 0);
  EXPECT_EQ(opened.m_type, PROJECT_NEWSLETTER);
  EXPECT_EQ(opened.m_style, 2);
  EXPECT_EQ(opened.m_headerReserved, saved.m_headerReserved);
  for (std::size_t p = 0; p < 3; ++p)
    for (int id = 0; id < kElementCount; ++id) {
      EXPECT_EQ(opened.m_pages[p].m_elementLength[id], saved.m_pages[p].m_elementLength[id]);
      EXPECT_EQ(opened.m_pages[p].TextView(id), saved.m_pages[p].TextView(id));
    }
  EXPECT_EQ(opened.m_pages[2].m_footnotePos1, saved.m_pages[2].m_footnotePos1);
  EXPECT_EQ(opened.m_pages[2].m_footnoteCount2, 2);
  EXPECT_EQ(opened.m_pages[1].m_footnotePos2, saved.m_pages[1].m_footnotePos2);
  opened.Save();
  // Encoding the first project afresh also covers what was not compared field by field above.
  std::vector<std::uint8_t> expected = EncodeProjectFile(saved);
  EXPECT_EQ(ReadBytes(dir / "Full.fvw"), std::string(expected.begin(), expected.end()));
}

// Each case is a folder with a project file and the word "accepted" or
// "rejected".
class ProjectFileCases : public testing::TestWithParam<std::string> {};

TEST_P(ProjectFileCases, AreAcceptedOrRejectedWithTheMessage) {
  const std::string folder = std::string(FOLIVO_TEST_DATA) + "/project_file/" + GetParam();
  const bool accepted = ReadBytes(folder + "/expected").starts_with("accepted");
  MessageRecorder messages;
  CWebProject project;
  // Leftovers of earlier use: whether the file is accepted or not, opening keeps the page and sets
  // the element back to 0.
  project.m_name = "Before";
  project.m_curPage = 2;
  project.m_curElement = 5;
  std::int16_t result = project.Open(folder + "/project.fvw");
  EXPECT_EQ(project.m_curPage, 2);
  EXPECT_EQ(project.m_curElement, 0);
  if (accepted) {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(project.m_name, "project");
    EXPECT_EQ(project.m_folder, folder);
    EXPECT_EQ(project.m_type, PROJECT_NEWSLETTER);
    EXPECT_EQ(project.m_style, 2);
    // An accepted file may still raise other messages, so only the refusal is looked for. A
    // rejected one must raise the refusal and nothing else.
    EXPECT_TRUE(std::ranges::find(messages.messages, kRejected) == messages.messages.end());
    return;
  }
  EXPECT_EQ(result, 1);
  EXPECT_EQ(messages.messages, std::vector<std::string>{kRejected});
  EXPECT_TRUE(project.m_name.empty() && project.m_path.empty() && project.m_folder.empty());
  EXPECT_EQ(project.m_type, 0);
  EXPECT_EQ(project.m_style, 0);
  for (const PageRecord& page : project.m_pages) {
    for (int id = 0; id < kElementCount; ++id)
      EXPECT_EQ(page.m_elementLength[id], 1) << id;
    EXPECT_EQ(page.m_footnoteCount1, 0);
  }
}

// Directory order is unspecified, so the names are sorted to keep the test order stable. A folder
// added to the test data becomes a case without a change here.
std::vector<std::string> CaseFolders() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(FOLIVO_TEST_DATA) + "/project_file"))
    names.push_back(entry.path().filename().string());
  std::ranges::sort(names);
  return names;
}

// The folder's name becomes the test's name, so GoogleTest allows only letters, digits and
// underscores in it.
INSTANTIATE_TEST_SUITE_P(Files, ProjectFileCases, testing::ValuesIn(CaseFolders()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The second number is 1101 where a saved project has 1100, and the file is refused. The header
// fields keep the values read, while m_type is 0 although the file says 1.
TEST(ProjectFileOpen, TheHeaderBlockKeepsWhatWasRead) {
  TempDir dir;
  std::string bytes = Le32(1128) + Le32(1101) + std::string("\x01\x00\x02\x00", 4) + std::string(64, '\x07');
  MessageRecorder messages;
  CWebProject project;
  EXPECT_EQ(project.Open(dir.Write("bad.fvw", bytes)), 1);
  EXPECT_EQ(project.m_recordSize, 1101);
  EXPECT_EQ(project.m_headerReserved[63], 7);
  EXPECT_EQ(project.m_type, 0);
}

TEST(ProjectFileOpen, NameAndFolderComeFromThePath) {
  TempDir dir;
  std::filesystem::create_directories(dir / "My.Project");
  std::filesystem::create_directories(dir / "Other");
  CWebProject project;
  project.Save(dir / "My.Project", "My.Project");
  // The copy's file name differs from the name it was saved under, which shows that the name is
  // not taken from the contents.
  std::filesystem::copy_file(dir / "My.Project/My.Project.fvw", dir / "Other/Copy.fvw");

  CWebProject opened;
  ASSERT_EQ(opened.Open(dir / "My.Project/My.Project.fvw"), 0);
  // Only the last extension is cut off; the dot within the name stays.
  EXPECT_EQ(opened.m_name, "My.Project");
  EXPECT_EQ(opened.m_folder, dir / "My.Project");
  ASSERT_EQ(opened.Open(dir / "Other/Copy.fvw"), 0);
  EXPECT_EQ(opened.m_name, "Copy");
  EXPECT_EQ(opened.m_folder, dir / "Other");
  opened.m_pages[1].SetText(ELEMENT_TITLE1, "T");
  opened.Save();
  EXPECT_EQ(ReadBytes(dir / "Other/Copy.fvw").size(), 482u);
  EXPECT_EQ(ReadBytes(dir / "My.Project/My.Project.fvw").size(), 481u);
}

// A project opened by a path without a folder part, as a program started in
// the project's folder may give it, still has its folder.
TEST(ProjectFileOpen, ARelativePathIsTakenFromTheCurrentFolder) {
  TempDir dir;
  std::filesystem::create_directories(dir / "sub");
  CWebProject().Save(dir.Path(), "good");
  CWebProject().Save(dir / "sub", "deep");
  // Restores the current folder even when an ASSERT leaves the test early. Being declared after
  // dir, it is destroyed first, so the process has left the folder before dir goes.
  struct BackToTheCurrentFolder {
    std::filesystem::path previous = std::filesystem::current_path();
    ~BackToTheCurrentFolder() { std::filesystem::current_path(previous); }
  } back;
  std::filesystem::current_path(dir.Path());
  // Asked back from the system, since the temporary path may lead through a symbolic link and then
  // reads differently.
  const std::string here = std::filesystem::current_path().string();
  struct Case {
    const char* path;
    std::string folder;
    const char* name;
  };
  const Case cases[] = {
      {"good.fvw", here, "good"}, {"./good.fvw", here, "good"}, {"sub/deep.fvw", here + "/sub", "deep"}};
  for (const Case& c : cases) {
    CWebProject project;
    ASSERT_EQ(project.Open(c.path), 0) << c.path;
    EXPECT_EQ(project.m_folder, c.folder) << c.path;
    EXPECT_EQ(project.m_path, c.folder + "/" + c.name + ".fvw") << c.path;
    EXPECT_EQ(project.m_name, c.name) << c.path;
  }
}

// Unlike bad contents, a missing file throws instead of returning 1. The old name and texts are
// gone all the same, because the reset comes before the file is opened.
TEST(ProjectFileOpen, AFileThatCannotBeOpenedRaisesAfterTheReset) {
  TempDir dir;
  CWebProject project;
  project.m_name = "Kept?";
  project.m_pages[0].SetText(ELEMENT_TITLE1, "old");
  EXPECT_THROW(project.Open(dir / "missing.fvw"), CFileException);
  EXPECT_TRUE(project.m_name.empty());
  EXPECT_FALSE(project.m_pages[0].IsPresent(ELEMENT_TITLE1));
}

} // namespace
