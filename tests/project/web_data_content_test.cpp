// The WebData folder shipped with the program: every list position names a
// file of the kind its role needs.
#include "project/page_files.h"
#include "project/page_html.h"
#include "project/web_data.h"
#include "project/web_project.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

namespace {

const std::string kWebData = std::string(FOLIVO_TEST_DATA) + "/../../webdata";

// The list of names and the folder are globals, so SetUp fills them again before each test. The
// helpers take a position in that list; Bytes and IsFile work on the file found there, Entry and
// FileName on the listed name alone.
class WebDataContent : public testing::Test {
protected:
  void SetUp() override {
    ReadWebDataList(ReadBytes(kWebData + "/Web_dir.txt"));
    // A path too long for the array is cut off here rather than written past its end.
    std::snprintf(g_webDataFolder, sizeof g_webDataFolder, "%s", kWebData.c_str());
  }

  static std::string Entry(int i) { return g_webDataNames[i]; }
  static std::string Bytes(int i) { return ReadBytes(GetWebDataPath(i)); }
  static bool IsFile(int i) { return std::filesystem::is_regular_file(GetWebDataPath(i)); }
  static std::string FileName(int i) { return std::filesystem::path(Entry(i)).filename().string(); }
};

// Reads a number of up to four bytes stored lowest first, by starting at the highest: 28 00 00 00
// gives 0x28 = 40. The caller must make sure that size bytes exist from at onwards. The cast to
// unsigned char keeps a byte such as 0xFF from being extended to a negative number.
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

// Whole, valid UTF-8 sequences only (no overlong forms, surrogates or
// values past U+10FFFF).
bool IsUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The lead byte gives the length. 0 marks bytes that cannot start a sequence: 80 to BF only
    // continue one, C0 and C1 could only begin overlong forms, and F5 and up would pass U+10FFFF.
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                       : lead >= 0xE0 && lead < 0xF0 ? 3
                       : lead >= 0xF0 && lead < 0xF5 ? 4
                                                     : 0;
    // Also catches a sequence cut off by the end of the text, so the loop below stays within
    // bytes.
    if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size())
      return false;
    // The mask keeps the value bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    // For C3 A9 that leaves 3, and the next byte adds six bits: 3 << 6 | 0x29 = 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80)
        return false;
      c = c << 6 | (next & 0x3F);
    }
    // Length 2 needs no check, as its overlong forms were ruled out by the lead byte. E0 80 80 is
    // caught here: it decodes to 0, below 0x800.
    if ((length == 3 && (c < 0x800 || (c >= 0xD800 && c < 0xE000))) ||
        (length == 4 && (c < 0x10000 || c > 0x10FFFF)))
      return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

TEST_F(WebDataContent, EveryPositionHoldsAWord) {
  // Ends the test if the list is short, before the loop looks at positions that were not filled.
  ASSERT_GE(g_webDataCount, 99);
  for (int i = 0; i < 99; ++i)
    EXPECT_FALSE(Entry(i).empty()) << i;
}

TEST_F(WebDataContent, FixedRoles) {
  // The viewer program is built into the folder, not kept in it.
  EXPECT_EQ(Entry(WEBDATA_VIEWER), "/folivo-viewer");

  const std::string palette = Bytes(WEBDATA_PALETTE_PICTURE);
  // A file header of 14 bytes, an info header of 40 and 256 colours of 4 bytes. Checking this
  // first keeps the reads below within the data.
  ASSERT_GE(palette.size(), 14u + 40u + 1024u);
  EXPECT_EQ(palette.substr(0, 2), "BM");
  EXPECT_EQ(Le(palette, 14, 4), 40u); // header size
  EXPECT_EQ(Le(palette, 28, 2), 8u);  // bits per pixel
  EXPECT_EQ(Le(palette, 30, 4), 0u);  // uncompressed
  // In a bitmap with 8 bits per pixel, 0 colours used means the full 256.
  const std::uint32_t used = Le(palette, 46, 4);
  EXPECT_TRUE(used == 0 || used == 256);
  bool artColours = false;
  // At least one colour from 10 to 63 must not be black. The table starts at 14 + 40 = 54, so
  // entry 10 is at 94; three bytes are read because the fourth is no part of the colour.
  for (int entry = 10; entry <= 63; ++entry)
    artColours |= Le(palette, 54 + 4 * static_cast<std::size_t>(entry), 3) != 0;
  EXPECT_TRUE(artColours);

  // Searching backwards from position 0 can only match at the start, so this is a test for the
  // prefix.
  for (int advice : {WEBDATA_GENERAL_ADVICE, WEBDATA_FINISH_ADVICE})
    EXPECT_EQ(Bytes(advice).rfind("{\\rtf1", 0), 0u) << advice;
  const std::string finish = Bytes(WEBDATA_FINISH_ADVICE);
  EXPECT_NE(finish.find("XXX1"), std::string::npos);
  EXPECT_NE(finish.find("XXX2"), std::string::npos);
  EXPECT_GT(Bytes(WEBDATA_GENERAL_ADVICE).size(), 8000u);

  for (int example : {WEBDATA_NEWSLETTER_EXAMPLE, WEBDATA_PERSONAL_EXAMPLE, WEBDATA_REPORT_EXAMPLE}) {
    const std::string page = Bytes(example);
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u) << example;
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos) << example;
    EXPECT_TRUE(IsUtf8(page)) << example;
  }
}

// Each style's templates are HTML that uses every support file of the style,
// directly or through the style's other support files.
TEST_F(WebDataContent, TemplatesAndTheirSupportFiles) {
  std::set<std::string> allSupportNames;
  for (int type = 0; type < 3; ++type) {
    for (int style = 0; style < 3; ++style) {
      // Gathers the three templates and the support files of one style, to be searched once it is
      // complete.
      std::string styleText;
      for (int page = 0; page < 3; ++page) {
        const int entry = GetPageTemplateEntry(type, style, page);
        // An ASSERT, because the checks that follow need the contents of the file.
        ASSERT_TRUE(IsFile(entry)) << entry;
        const std::string bytes = Bytes(entry);
        EXPECT_EQ(bytes.rfind("<!DOCTYPE html>", 0), 0u) << entry;
        EXPECT_NE(bytes.find("<meta charset=\"utf-8\">"), std::string::npos) << entry;
        EXPECT_TRUE(IsUtf8(bytes)) << entry;
        styleText += bytes;
      }
      const SupportFileRange range = GetSupportFileRange(type, style);
      for (int entry = range.first; entry <= range.last; ++entry) {
        ASSERT_TRUE(IsFile(entry)) << entry;
        const std::string bytes = Bytes(entry);
        EXPECT_TRUE(IsUtf8(bytes)) << entry;
        if (FileName(entry).ends_with(".css"))
          EXPECT_EQ(bytes.rfind("@charset \"utf-8\";", 0), 0u) << entry;
        styleText += bytes;
        // The set lives across all nine styles and holds names without their folders, so two files
        // of the same name clash even if they lie in different folders.
        EXPECT_TRUE(allSupportNames.insert(FileName(entry)).second) << "two styles share " << FileName(entry);
      }
      // Needs a loop of its own: a file may be mentioned only in a support file that comes later
      // in the range. The quotes in the search keep a name from matching the end of a longer one.
      for (int entry = range.first; entry <= range.last; ++entry)
        EXPECT_NE(styleText.find("\"" + FileName(entry) + "\""), std::string::npos)
            << FileName(entry) << " is not used by its style";
    }
  }
}

// Texts are written unescaped, so a caption may hold quotes and mark-up
// bytes: in every template it stays out of the picture's attributes, and the
// picture is named by it, or marked as having no text, as the pair needs.
TEST_F(WebDataContent, PicturesAreNamedByTheirCaptionsOutsideAnyAttribute) {
  // Holds what could break out of an attribute or a text: double quotes, an ampersand, tags and a
  // lone "<".
  const std::string caption = "Our dog \"Rex\" & <b>Tom</b> < 3";
  struct Case {
    bool picture, caption;
    std::string picturePart, captionPart;
  };
  // A caption without a picture is expected to leave no trace in the page, just like an empty
  // pair.
  const Case cases[] = {
      {true, true, "<img src=\"dog.jpg\" aria-labelledby=\"caption1\" data-alt=\"\">",
       "<figcaption id=\"caption1\">" + caption + "</figcaption>"},
      {true, false, "<img src=\"dog.jpg\" alt=\"\">", ""},
      {false, true, "", ""},
      {false, false, "", ""},
  };
  for (int type = 0; type < 3; ++type) {
    for (int style = 0; style < 3; ++style) {
      for (const Case& c : cases) {
        CWebProject project;
        project.m_type = static_cast<std::int16_t>(type);
        project.m_style = static_cast<std::int16_t>(style);
        if (c.picture)
          project.m_pages[0].SetText(ELEMENT_PICTURE1, "dog.jpg");
        if (c.caption)
          project.m_pages[0].SetText(ELEMENT_CAPTION1, caption);
        project.BuildPageHtml();
        const PageRecord& page = project.m_pages[0];
        const std::string html(page.m_html.data(), static_cast<std::size_t>(page.m_htmlLength));
        const std::string where = std::to_string(type) + "/" + std::to_string(style) + ": " + html;
        // Counts how often what occurs in html. The search resumes one character further on, so
        // overlapping matches would count too.
        const auto count = [&](const std::string& what) {
          std::size_t n = 0;
          for (auto at = html.find(what); at != std::string::npos; at = html.find(what, at + 1))
            ++n;
          return n;
        };
        EXPECT_EQ(count("<img"), c.picture ? 1u : 0u) << where;
        if (!c.picturePart.empty())
          EXPECT_EQ(count(c.picturePart), 1u) << where;
        // Without a caption there is no element with the id caption1, so the attribute would point
        // to nothing.
        EXPECT_EQ(count("aria-labelledby"), c.picture && c.caption ? 1u : 0u) << where;
        // The whole caption may occur once, in the figcaption; a second copy, say in an alt
        // attribute, would fail here.
        EXPECT_EQ(count(caption), c.captionPart.empty() ? 0u : 1u) << where;
        if (!c.captionPart.empty())
          EXPECT_EQ(count(c.captionPart), 1u) << where;
      }
    }
  }
}

// A page has one h1 that is not hidden, the first: the headline, or without
// it title 1, or the page's name; the others are stand-ins that the style
// sheet hides.
TEST_F(WebDataContent, TheFirstH1IsTheHeadlineOrWhatStandsForIt) {
  struct Case {
    const char* headline;
    const char* title;
    std::string firstH1;
  };
  const Case cases[] = {
      {"Bees", "How bees live", "<h1>Bees</h1>"},
      {"", "How bees live", "<h1 class=\"fallback-headline\">How bees live</h1>"},
      {"", "", "<h1 class=\"fallback-headline\">Page 2</h1>"},
  };
  const std::string standIn = "<h1 class=\"fallback-headline\">";
  for (int type = 0; type < 3; ++type) {
    for (int style = 0; style < 3; ++style) {
      for (const Case& c : cases) {
        CWebProject project;
        project.m_type = static_cast<std::int16_t>(type);
        project.m_style = static_cast<std::int16_t>(style);
        // BuildPageHtml works on the current page. Index 1 is the second page, hence "Page 2" in
        // the last case, where headline and title are both empty.
        project.m_curPage = 1;
        project.m_pages[1].SetText(ELEMENT_HEADLINE, c.headline);
        project.m_pages[1].SetText(ELEMENT_TITLE1, c.title);
        project.BuildPageHtml();
        const PageRecord& page = project.m_pages[1];
        const std::string html(page.m_html.data(), static_cast<std::size_t>(page.m_htmlLength));
        const std::string where = std::to_string(type) + "/" + std::to_string(style) + ": " + html;
        const std::size_t first = html.find("<h1");
        // Must end the test on failure, since compare throws when its start lies past the end of
        // the text.
        ASSERT_NE(first, std::string::npos) << where;
        EXPECT_EQ(html.compare(first, c.firstH1.size(), c.firstH1), 0) << where;
        // Looks only at the h1 elements after the first; any of them without the fallback class
        // would be a second visible headline.
        for (auto at = html.find("<h1", first + 1); at != std::string::npos; at = html.find("<h1", at + 1))
          EXPECT_EQ(html.compare(at, standIn.size(), standIn), 0) << where;
      }
    }
  }
}

// Each footnote's way back leads to its own mark, over both texts.
TEST_F(WebDataContent, FootnotesLeadBackToTheirOwnMarks) {
  for (int style = 0; style < 3; ++style) {
    CWebProject project;
    project.m_type = PROJECT_REPORT;
    project.m_style = static_cast<std::int16_t>(style);
    PageRecord& page = project.m_pages[0];
    page.SetText(ELEMENT_TEXT1, "Bees1 fly2.");
    page.m_footnoteCount1 = 2;
    // The positions are the indexes of the digits in the text: in "Bees1 fly2." the 1 is at 4 and
    // the 2 at 9. With a count of 2, the last two places are unused.
    page.m_footnotePos1 = {4, 9, 0, 0};
    page.SetText(ELEMENT_TEXT2, "Wax3.");
    page.m_footnoteCount2 = 1;
    page.m_footnotePos2 = {3, 0, 0, 0};
    // The notes share the same words, so only their numbers can tell them apart below.
    for (int id : {ELEMENT_TEXT1_FOOTNOTE1, ELEMENT_TEXT1_FOOTNOTE2, ELEMENT_TEXT2_FOOTNOTE1})
      page.SetText(id, "A book.");
    project.BuildPageHtml();
    const std::string html(page.m_html.data(), static_cast<std::size_t>(page.m_htmlLength));
    // Numbering runs on from the first text into the second: the only note of text 2 is number 3.
    for (int n = 1; n <= 3; ++n) {
      const std::string mark =
          "<SUP><A ID=\"mark" + std::to_string(n) + "\" HREF=\"#footnote" + std::to_string(n);
      const std::string note = "<li id=\"footnote" + std::to_string(n) +
                               "\">A book. <a class=\"back\" href=\"#mark" + std::to_string(n) + "\">";
      EXPECT_NE(html.find(mark), std::string::npos) << style << ": " << html;
      EXPECT_NE(html.find(note), std::string::npos) << style << ": " << html;
    }
  }
}

} // namespace
