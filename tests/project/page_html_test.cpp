/*
 * Checks how a project turns a page template and a page record into HTML. The folder-driven cases
 * each bring a template, a record script and the expected page: ReadRecord fills a CWebProject
 * from the script, BuildPageHtml writes the current page's buffer, and the result is compared byte
 * for byte. Templates are found through the WebData list, which lives outside the project object,
 * so InitWebDataFor has to run before BuildPageHtml. The other tests make their input in code and
 * cover entry numbers, footnote numbering, buffer growth, the page limit and a template that is
 * not there.
 */
#include "project/page_html.h"

#include "platform/core/file.h"
#include "project/html_output.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kCases = std::string(FOLIVO_TEST_DATA) + "/page_html";

// Text with \r, \n, \\ and \xHH escapes made into bytes.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing to escape and is copied as it is.
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    char c = text[++i];
    if (c == 'r')
      out += '\r';
    else if (c == 'n')
      out += '\n';
    else if (c == 'x') {
      // Takes exactly two digits after the x: "\x41" gives one byte, 'A'. The index then rests on
      // the second digit and the loop steps past it. Two characters that are no hex digits make
      // std::stoi throw.
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else
      out += c;
  }
  return out;
}

// A WebData folder whose every position names the one template file.
class OneTemplateWebData {
public:
  explicit OneTemplateWebData(const std::string& templateBytes) {
    std::string list;
    // The highest entry checked in this file is 95, so 99 lines reach it.
    for (int i = 0; i < 99; ++i)
      list += "/template.htm\n";
    m_dir.Write("WebData/Web_dir.txt", list);
    m_dir.Write("WebData/template.htm", templateBytes);
    // Throws because a constructor cannot use the ASSERT macros, which return from the function
    // they stand in.
    if (InitWebDataFor(m_dir / "folivo") != 0)
      throw std::runtime_error("no WebData list");
  }

private:
  TempDir m_dir;
};

// Fills a record from the lines of a case's record.txt:
//   type N | style N | page N            project fields
//   text PAGE ID ESCAPED-TEXT            an element of page record PAGE
//   marks PAGE TEXT COUNT POS...         footnote marks of text 1 or 2
//   anchors N                            expected anchor count afterwards
int ReadRecord(const std::string& path, CWebProject& project) {
  // Stays -1 when the script has no anchors line; the caller then leaves the count unchecked.
  int anchors = -1;
  std::istringstream lines(ReadBytes(path));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "type")
      words >> project.m_type;
    else if (key == "style")
      words >> project.m_style;
    else if (key == "page")
      words >> project.m_curPage;
    else if (key == "anchors")
      words >> anchors;
    else if (key == "text") {
      int page = 0, id = 0;
      words >> page >> id;
      std::string rest;
      // Blanks before the text are dropped and those inside it are kept, so a text that begins
      // with a blank must write it as \x20.
      std::getline(words >> std::ws, rest);
      project.m_pages[page].SetText(id, Unescape(rest));
    } else if (key == "marks") {
      int page = 0, text = 0, count = 0;
      words >> page >> text >> count;
      PageRecord& record = project.m_pages[page];
      auto& positions = text == 1 ? record.m_footnotePos1 : record.m_footnotePos2;
      (text == 1 ? record.m_footnoteCount1 : record.m_footnoteCount2) = count;
      // Fills the whole array, not just COUNT places. Once a number is missing the stream has
      // failed, so the remaining positions become 0: "marks 0 1 2 5 9" gives count 2 and positions
      // 5, 9, 0 and so on.
      for (int& position : positions) {
        if (!(words >> position))
          position = 0;
      }
    } else if (!key.empty() && key[0] != '#')
      throw std::runtime_error("unknown record line: " + line);
  }
  return anchors;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kCases))
    names.push_back(entry.path().filename().string());
  // A directory iterator promises no order; sorting keeps the order of the tests the same on each
  // run.
  std::sort(names.begin(), names.end());
  return names;
}

class PageTemplateCase : public testing::TestWithParam<std::string> {};

TEST_P(PageTemplateCase, WritesTheExpectedBytes) {
  const std::string folder = kCases + "/" + GetParam();
  OneTemplateWebData webData(ReadBytes(folder + "/template.htm"));
  CWebProject project;
  const int anchors = ReadRecord(folder + "/record.txt", project);
  project.BuildPageHtml();

  const PageRecord& page = project.CurrentPage();
  const std::string expected = ReadBytes(folder + "/expected.htm");
  // A negative length would become a huge size in the cast below, so the test stops here.
  ASSERT_GE(page.m_htmlLength, 0);
  EXPECT_EQ(std::string(page.m_html.data(), static_cast<std::size_t>(page.m_htmlLength)), expected);
  if (anchors >= 0) {
    EXPECT_EQ(project.m_footnoteNumber, anchors);
  }
}

// The folder name becomes part of the test name, so a new case folder may use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PageTemplateCase, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(PageTemplate, EntriesByTypeStyleAndPage) {
  EXPECT_EQ(GetPageTemplateEntry(PROJECT_REPORT, 0, 0), 74);
  EXPECT_EQ(GetPageTemplateEntry(PROJECT_REPORT, 2, 2), 95);
  EXPECT_EQ(GetPageTemplateEntry(PROJECT_NEWSLETTER, 1, 1), 22);
  EXPECT_EQ(GetPageTemplateEntry(PROJECT_PERSONAL, 2, 0), 62);
  // A type or style outside the table gives -1 instead of an entry.
  EXPECT_EQ(GetPageTemplateEntry(3, 0, 0), -1);
  EXPECT_EQ(GetPageTemplateEntry(0, -1, 0), -1);
}

TEST(PageTemplate, FootnoteElementOverBothTexts) {
  CWebProject project;
  PageRecord& page = project.CurrentPage();
  page.m_footnoteCount1 = 1;
  page.m_footnoteCount2 = 2;
  struct Case {
    std::int16_t n;
    std::int16_t element;
  };
  // Numbers run through text 1 first and go on in text 2, whose elements start at 7 and 15. With
  // one mark in text 1, n = 3 is the second of text 2: 15 + 1 = 16. The count of text 2 is no
  // limit: n = 5 still gives its fourth element, 18, and 0 comes after that.
  for (Case c : {Case{1, 7}, Case{2, 15}, Case{3, 16}, Case{5, 18}, Case{6, 0}, Case{0, 0}, Case{-1, 0}})
    EXPECT_EQ(project.FootnoteElement(c.n), c.element) << c.n;
  page.m_footnoteCount1 = 4;
  EXPECT_EQ(project.FootnoteElement(4), 10);
  EXPECT_EQ(project.FootnoteElement(8), 18);
  EXPECT_EQ(project.FootnoteElement(9), 0);
}

// A page needing more than the first buffer grows it; nothing is cut.
TEST(PageTemplate, ALongPageGrowsTheBuffer) {
  OneTemplateWebData webData("<html>{B1?}{B2?}</html>");
  CWebProject project;
  PageRecord& page = project.CurrentPage();
  // Each \r becomes the seven bytes "</P><P>", and this is what drives the page past its first
  // buffer.
  const std::string breaks(kTextElementCapacity - 1, '\r');
  const std::string letters(kTextElementCapacity - 1, 'x');
  page.SetText(ELEMENT_TEXT1, breaks);
  page.SetText(ELEMENT_TEXT2, letters);
  page.m_footnoteCount2 = 1;
  // The index of the last letter. The anchor takes that letter's place, so the expected text is
  // one letter short.
  page.m_footnotePos2[0] = kTextElementCapacity - 2;
  project.BuildPageHtml();

  std::string expected = "<html><P>";
  for (std::size_t i = 0; i < breaks.size(); ++i)
    expected += "</P><P>";
  expected += "</P><P>" + letters.substr(0, letters.size() - 1) +
              "<SUP><A ID=\"mark1\" HREF=\"#footnote1\">1</A></SUP></P></html>";
  // Guards the test itself: if the capacity rose above this page's size, the buffer would no
  // longer have to grow.
  ASSERT_GT(expected.size(), PageRecord::kHtmlCapacity);
  ASSERT_EQ(page.m_htmlLength, static_cast<std::int32_t>(expected.size()));
  EXPECT_EQ(std::string(page.m_html.data(), expected.size()), expected);
}

TEST(PageTemplate, OutputStopsAtThePageLimit) {
  ByteBuffer html(16);
  char* cursor = html.data();
  const std::string chunk(1 << 20, 'a');
  // Asks for 20 MiB in all. The buffer and the cursor must both end exactly at the limit, and the
  // cursor must still point into the buffer after it has grown.
  for (int i = 0; i < 20; ++i)
    PutBytes(html, &cursor, chunk);
  EXPECT_EQ(html.size(), kMaxPageBytes);
  EXPECT_EQ(static_cast<std::size_t>(cursor - html.data()), kMaxPageBytes);
}

TEST(PageTemplate, AMissingTemplateLeavesThePageAsItWas) {
  TempDir dir;
  std::string list;
  for (int i = 0; i < 99; ++i)
    list += "/missing.htm ";
  dir.Write("WebData/Web_dir.txt", list);
  ASSERT_EQ(InitWebDataFor(dir / "folivo"), 0);
  CWebProject project;
  PageRecord& page = project.CurrentPage();
  std::memcpy(page.m_html.data(), "old", 3);
  page.m_htmlLength = 3;
  // Values a fresh project would not have, so a reset made before the template is read would show
  // up.
  project.m_footnoteNumber = 5;
  EXPECT_THROW(project.BuildPageHtml(), CFileException);
  EXPECT_EQ(page.m_htmlLength, 3);
  EXPECT_EQ(std::string(page.m_html.data(), 3), "old");
  EXPECT_EQ(project.m_footnoteNumber, 5);
}

} // namespace
