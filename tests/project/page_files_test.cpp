/*
 * Writes pages and copies support files in a temporary folder, then checks the bytes on disk, the
 * current page and the exceptions. UseList writes the WebData list and loads it through
 * InitWebDataFor, which has to happen before the project looks up a template or support file. An
 * entry's number is its place in that list, counted from 0 after the title line. The failure tests
 * also pin down what remains: files finished before the error stay, and later ones are not
 * started.
 */
#include "project/page_files.h"

#include "platform/core/file.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The count includes the descriptor that the iterator itself holds on the directory, so only the
// difference between two calls means anything. It needs the Linux /proc file system.
int OpenFileCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

// A WebData folder with a list of the given entries and a project folder.
class PageFiles : public testing::Test {
protected:
  void UseList(const std::vector<std::string>& entries) {
    std::string list = "[Test]\n";
    for (const std::string& entry : entries)
      list += entry + "\n";
    dir.Write("WebData/Web_dir.txt", list);
    // The path only tells where to look for the WebData folder beside it; no file of that name is
    // made here.
    ASSERT_EQ(InitWebDataFor(dir / "folivo"), 0);
  }

  // Newsletter style 0 templates at 7, 8, 9 that write the headline.
  void UseNewsletterTemplates() {
    // Gives indexes 0 to 98, enough for the highest support file range, which ends at 98.
    std::vector<std::string> entries(99, "/unused");
    for (int p = 0; p < 3; ++p) {
      entries[7 + p] = "/t" + std::to_string(p + 1) + ".htm";
      dir.Write("WebData/t" + std::to_string(p + 1) + ".htm", "<h1>" + std::to_string(p + 1) + "{H3?}</h1>");
    }
    UseList(entries);
    project.m_type = PROJECT_NEWSLETTER;
    project.m_style = 0;
  }

  // Must be declared before folder, whose initialiser already writes through it.
  TempDir dir;
  std::string folder = std::filesystem::path(dir.Write("project/.keep", "")).parent_path().string();
  CWebProject project;
};

TEST_F(PageFiles, WritesAllThreePagesAndKeepsTheCurrentPage) {
  UseNewsletterTemplates();
  project.m_folder = folder;
  // Neither the first nor the last page, so an index left over from the writing loop would show.
  project.m_curPage = 1;
  project.m_pages[0].SetText(ELEMENT_HEADLINE, "Only page one");
  // Longer than the new page, so old bytes left behind its end would make the comparison fail.
  dir.Write("project/index.htm", std::string(500, 'o'));
  project.WriteAllPages();
  EXPECT_EQ(ReadBytes(folder + "/index.htm"), "<h1>1Only page one</h1>");
  EXPECT_EQ(ReadBytes(folder + "/page2.htm"), "<h1>2</h1>");
  EXPECT_EQ(ReadBytes(folder + "/page3.htm"), "<h1>3</h1>");
  EXPECT_EQ(project.m_curPage, 1);
}

TEST_F(PageFiles, APageThatCannotBeWrittenStopsTheLaterOnes) {
  UseNewsletterTemplates();
  project.m_folder = folder;
  project.m_curPage = 2;
  // A folder in the way fails even for a user who may write anywhere.
  dir.Write("project/page2.htm/x", "");
  const int openBefore = OpenFileCount();
  EXPECT_THROW(project.WriteAllPages(), CFileException);
  EXPECT_EQ(OpenFileCount(), openBefore);
  EXPECT_EQ(ReadBytes(folder + "/index.htm"), "<h1>1</h1>");
  EXPECT_FALSE(std::filesystem::exists(folder + "/page3.htm"));
  EXPECT_EQ(project.m_curPage, 2);
}

TEST_F(PageFiles, AMissingTemplateKeepsThatPagesEarlierFile) {
  UseNewsletterTemplates();
  // The template has to be read before the old page is touched; otherwise the earlier text would
  // be lost when the read fails.
  std::filesystem::remove(dir / "WebData/t2.htm");
  project.m_folder = folder;
  dir.Write("project/page2.htm", "earlier");
  EXPECT_THROW(project.WriteAllPages(), CFileException);
  EXPECT_EQ(ReadBytes(folder + "/index.htm"), "<h1>1</h1>");
  EXPECT_EQ(ReadBytes(folder + "/page2.htm"), "earlier");
  EXPECT_FALSE(std::filesystem::exists(folder + "/page3.htm"));
  EXPECT_EQ(project.m_curPage, 0);
}

TEST(SupportFiles, RangesByTypeAndStyle) {
  struct Case {
    int type, style, first, last;
  };
  // Both ends are inclusive: type 1 with style 0 covers 10 to 17, eight files.
  for (Case c :
       {Case{0, 0, 77, 80}, Case{0, 1, 87, 89}, Case{0, 2, 96, 98}, Case{1, 0, 10, 17}, Case{1, 1, 24, 27},
        Case{1, 2, 34, 39}, Case{2, 0, 46, 47}, Case{2, 1, 54, 58}, Case{2, 2, 65, 70}}) {
    SupportFileRange range = GetSupportFileRange(c.type, c.style);
    EXPECT_EQ(range.first, c.first) << c.type << c.style;
    EXPECT_EQ(range.last, c.last) << c.type << c.style;
  }
  // An unknown type gives an empty range, so a loop from first to last does not run.
  SupportFileRange none = GetSupportFileRange(3, 0);
  EXPECT_GT(none.first, none.last);
}

TEST_F(PageFiles, CopiesAStylesFilesUpToTheFirstMissingOne) {
  std::vector<std::string> entries(99, "/unused");
  for (int n = 10; n <= 17; ++n) {
    entries[n] = "/styles/s" + std::to_string(n) + ".css";
    if (n != 13)
      dir.Write("WebData/styles/s" + std::to_string(n) + ".css", "css " + std::to_string(n));
  }
  UseList(entries);
  project.m_type = PROJECT_NEWSLETTER;
  project.m_folder = folder;
  // Files 10 to 12 are copied and stay; 14 to 17 are not reached although their sources exist. The
  // copies drop the styles folder from their path.
  EXPECT_THROW(project.CopyStyleFiles(), CFileException);
  for (int n = 10; n <= 17; ++n) {
    const std::string copy = folder + "/s" + std::to_string(n) + ".css";
    if (n < 13)
      EXPECT_EQ(ReadBytes(copy), "css " + std::to_string(n)) << n;
    else
      EXPECT_FALSE(std::filesystem::exists(copy)) << n;
  }
}

TEST_F(PageFiles, CopiesIntoTheProjectFolderItselfUnchanged) {
  // The length is given because the text starts with a zero byte, where a plain C string would
  // end.
  const std::string bytes("\x00\xff\r\nGIF89a", 10);
  dir.Write("WebData/deep/sub/ornament.gif", bytes);
  dir.Write("WebData/empty.css", "");
  UseList({"/viewer", "/deep/sub/ornament.gif", "/empty.css"});
  project.m_folder = folder;
  dir.Write("project/ornament.gif", "a longer earlier file of that name");
  project.CopyDataFile(1);
  project.CopyDataFile(2);
  EXPECT_EQ(ReadBytes(folder + "/ornament.gif"), bytes);
  EXPECT_TRUE(std::filesystem::exists(folder + "/empty.css"));
  EXPECT_EQ(ReadBytes(folder + "/empty.css"), "");
}

TEST_F(PageFiles, AnEntryTheListLacksFailsBeforeAnyTargetIsMade) {
  UseList({"/viewer"});
  project.m_folder = folder;
  try {
    project.CopyDataFile(40);
    FAIL() << "a missing entry was copied";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    // The message names the entry number and the list file, not a target, since without the entry
    // there is no file name to copy to.
    EXPECT_EQ(std::string(e.what()),
              FormatResString(IDS_FILE_NOT_FOUND,
                              FormatResString(IDS_WEBDATA_ENTRY, "40") + " " + dir / "WebData/Web_dir.txt"));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1); // only .keep
}

// A project with no folder (never saved, or reset by a rejected file) writes
// nothing, and above all nothing at the root of the file system.
TEST_F(PageFiles, AProjectWithoutAFolderWritesNothing) {
  UseNewsletterTemplates();
  project.m_folder.clear();
  // The machine may already have such a file, so the test compares before and after instead of
  // expecting none.
  const bool rootHadIndex = std::filesystem::exists("/index.htm");
  struct Case {
    const char* name;
    std::function<void()> write;
    const char* file;
  };
  const Case cases[] = {
      {"WriteAllPages", [&] { project.WriteAllPages(); }, "index.htm"},
      {"CopyDataFile", [&] { project.CopyDataFile(7); }, "t1.htm"},
  };
  for (const Case& c : cases) {
    try {
      c.write();
      ADD_FAILURE() << c.name << " wrote without a folder";
    } catch (const CFileException& e) {
      EXPECT_EQ(e.m_cause, CFileException::badPath) << c.name;
      EXPECT_EQ(e.m_fileName, c.file) << c.name;
    }
  }
  EXPECT_EQ(std::filesystem::exists("/index.htm"), rootHadIndex);
  EXPECT_FALSE(std::filesystem::exists("/t1.htm"));
}

TEST_F(PageFiles, CopyFailuresCloseBothFiles) {
  const std::string source = dir.Write("source.css", "body");
  const int openBefore = OpenFileCount();
  // Here the source exists and the target cannot be made, so an open source would raise the count.
  // In the next call the source is missing, and no target may appear.
  EXPECT_THROW(CopyFileContents(source, dir / "no-such-folder/copy.css"), CFileException);
  EXPECT_THROW(CopyFileContents(dir / "missing.css", dir / "copy.css"), CFileException);
  EXPECT_EQ(OpenFileCount(), openBefore);
  EXPECT_FALSE(std::filesystem::exists(dir / "copy.css"));
}

TEST_F(PageFiles, CopyingAFileOntoItselfKeepsItsBytes) {
  const std::string source = dir.Write("same.css", "p { color: navy }");
  // Emptying the target before the source has been read would destroy the content, as both are the
  // same file.
  CopyFileContents(source, source);
  EXPECT_EQ(ReadBytes(source), "p { color: navy }");
}

} // namespace
