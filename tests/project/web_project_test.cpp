/*
 * Checks what a CWebProject and its three page records hold after construction, text changes,
 * Reset and ClearPicture. Presence of an element hangs on its stored length, which includes the
 * terminator, so 1 means empty and 2 is the shortest real text. Pages own their pictures through
 * unique pointers, and a fake picture makes each release countable. The started marks are derived
 * data: they are compared only after UpdatePageStarted has run.
 */
#include "project/web_project.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Adds one to the test's counter when destroyed, which shows whether a page released its picture.
// The load and save overrides exist to make the class concrete and simply report failure.
class FakePicture : public SECPictureBase {
public:
  explicit FakePicture(int* deleted) : m_deleted(deleted) {}
  ~FakePicture() override { ++*m_deleted; }
  BOOL LoadFromMemory(std::span<const std::uint8_t>) override { return FALSE; }
  BOOL SaveToFile(const std::string&) override { return FALSE; }

protected:
  BOOL LoadFromOpenFile(CFile&) override { return FALSE; }

private:
  // Not owned; the counter is a local variable of the test.
  int* m_deleted;
};

TEST(WebProject, ConstructionGivesAnEmptyProject) {
  CWebProject project;
  EXPECT_EQ(project.m_magic, 1128);
  EXPECT_EQ(project.m_recordSize, 1100);
  EXPECT_EQ(project.m_headerType, 0);
  EXPECT_EQ(project.m_headerStyle, 0);
  for (auto byte : project.m_headerReserved)
    EXPECT_EQ(byte, 0);
  EXPECT_TRUE(project.m_name.empty() && project.m_path.empty() && project.m_folder.empty());
  EXPECT_EQ(project.m_type, 0);
  EXPECT_EQ(project.m_style, 0);
  EXPECT_EQ(project.m_curElement, 0);
  EXPECT_EQ(project.m_curPage, 0);
  EXPECT_EQ(project.m_footnoteNumber, 0);
  EXPECT_EQ(project.m_pictureChanged, 0);
  for (const PageRecord& page : project.m_pages) {
    EXPECT_EQ(page.m_started, 0);
    EXPECT_EQ(page.m_complete, 0);
    for (int id = 0; id < kElementCount; ++id) {
      // A length of 1 is the terminator alone, so a new element is an empty string and not a
      // missing one.
      EXPECT_EQ(page.m_elementLength[id], 1) << id;
      EXPECT_STREQ(page.Text(id), "") << id;
    }
    EXPECT_EQ(page.m_picture1, nullptr);
    EXPECT_EQ(page.m_picture2, nullptr);
    EXPECT_EQ(page.m_pictureKind1, 0);
    EXPECT_EQ(page.m_pictureRect2.right, 0);
    EXPECT_EQ(page.m_footnoteCount1, 0);
    EXPECT_EQ(page.m_footnoteCount2, 0);
    // The HTML length also counts its terminator, while the storage already has its full capacity.
    EXPECT_EQ(page.m_htmlLength, 1);
    EXPECT_EQ(page.m_html.size(), PageRecord::kHtmlCapacity);
  }
}

TEST(WebProject, ElementCapacities) {
  for (int id = 0; id < kElementCount; ++id)
    EXPECT_EQ(ElementCapacity(id), id == ELEMENT_TEXT1 || id == ELEMENT_TEXT2 ? 65552 : 272) << id;
  // This id lies outside the range of elements stored per page, since every id in that range has a
  // nonzero capacity above. Such ids, and negative ones, get 0.
  EXPECT_EQ(ElementCapacity(ELEMENT_PAGE1_HEADLINE), 0);
  EXPECT_EQ(ElementCapacity(-1), 0);
}

TEST(PageRecordText, SetTextStoresLengthAndNeverWritesPastTheBuffer) {
  PageRecord page;
  page.SetText(ELEMENT_TITLE1, "Hello");
  // Five characters plus the terminator.
  EXPECT_EQ(page.m_elementLength[ELEMENT_TITLE1], 6);
  EXPECT_EQ(page.TextView(ELEMENT_TITLE1), "Hello");

  // 400 characters are cut to 271, which with the terminator fill the 272 bytes of a title
  // exactly.
  std::string tooLong(400, 'x');
  page.SetText(ELEMENT_TITLE1, tooLong);
  EXPECT_EQ(page.m_elementLength[ELEMENT_TITLE1], 272);
  EXPECT_EQ(std::strlen(page.Text(ELEMENT_TITLE1)), 271u);

  page.ClearText(ELEMENT_TITLE1);
  EXPECT_EQ(page.m_elementLength[ELEMENT_TITLE1], 1);
  EXPECT_FALSE(page.IsPresent(ELEMENT_TITLE1));
}

struct StartedCase {
  const char* what;
  // -1 leaves the new project untouched; the element, length and picture fields are then ignored.
  int page;
  int element;
  std::int32_t length;
  bool picture;
  std::array<int, 3> started;
};

class UpdatePageStartedCases : public testing::TestWithParam<StartedCase> {};

TEST_P(UpdatePageStartedCases, MarksOnlyPagesWithContent) {
  const StartedCase& c = GetParam();
  CWebProject project;
  int deleted = 0;
  if (c.page >= 0) {
    PageRecord& page = project.m_pages[c.page];
    // Set directly, with no text behind it, because the mark depends on the length and SetText
    // would not be a way to store 0 or -5.
    page.m_elementLength[c.element] = c.length;
    if (c.picture)
      page.m_picture2 = std::make_unique<FakePicture>(&deleted);
  }
  project.UpdatePageStarted();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(project.m_pages[i].m_started, c.started[i]) << c.what << " page " << i;
}

// Lengths 2 and 1 sit on either side of the limit for content. The picture case keeps its length
// at 1, so only the picture can mark that page.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdatePageStartedCases,
    testing::Values(StartedCase{"new record", -1, 0, 1, false, {0, 0, 0}},
                    StartedCase{"one element on page 3", 2, ELEMENT_CAPTION2, 2, false, {0, 0, 1}},
                    StartedCase{"a picture alone", 1, ELEMENT_TITLE1, 1, true, {0, 1, 0}},
                    StartedCase{"length 0 is absent", 0, ELEMENT_HEADLINE, 0, false, {0, 0, 0}},
                    StartedCase{"negative length is absent", 0, ELEMENT_TEXT1, -5, false, {0, 0, 0}}));

// Reset clears content but leaves the current page, the header bytes and the picture kind as they
// were. Every field is given a nonzero value first, so that a field left alone can be told from
// one that was cleared.
TEST(WebProject, ResetEmptiesTheProjectButKeepsPageAndHeader) {
  CWebProject project;
  int deleted = 0;
  project.m_name = "P";
  project.m_path = "/x/P/P.fvw";
  project.m_folder = "/x/P";
  project.m_type = PROJECT_PERSONAL;
  project.m_style = 2;
  project.m_curElement = 12;
  project.m_curPage = 2;
  project.m_headerReserved[5] = 7;
  for (PageRecord& page : project.m_pages) {
    page.SetText(ELEMENT_PICTURE1, "IMG_P1_1.jpg");
    page.SetText(ELEMENT_TEXT2, "text");
    page.m_picture1 = std::make_unique<FakePicture>(&deleted);
    page.m_picture2 = std::make_unique<FakePicture>(&deleted);
    page.m_pictureKind1 = PICTURE_GIF;
    page.m_footnoteCount1 = 2;
    // Two positions are in use here and four on the second list; Reset must zero all four slots of
    // both, whatever the counts say.
    page.m_footnotePos1 = {3, 9, 0, 0};
    page.m_footnoteCount2 = 4;
    page.m_footnotePos2 = {1, 2, 3, 4};
    page.m_htmlLength = 50;
    page.m_html[0] = '<';
  }

  EXPECT_EQ(project.Reset(), 0);

  // Three pages with two pictures each, all destroyed inside Reset and not later with the project.
  EXPECT_EQ(deleted, 6);
  EXPECT_TRUE(project.m_name.empty() && project.m_path.empty() && project.m_folder.empty());
  EXPECT_EQ(project.m_type, 0);
  EXPECT_EQ(project.m_style, 0);
  EXPECT_EQ(project.m_curElement, 0);
  EXPECT_EQ(project.m_curPage, 2);
  EXPECT_EQ(project.m_headerReserved[5], 7);
  for (const PageRecord& page : project.m_pages) {
    EXPECT_EQ(page.m_picture1, nullptr);
    EXPECT_EQ(page.m_elementLength[ELEMENT_PICTURE1], 1);
    EXPECT_EQ(page.m_elementLength[ELEMENT_TEXT2], 1);
    EXPECT_EQ(page.m_pictureKind1, PICTURE_GIF); // meaningless without a picture
    EXPECT_EQ(page.m_footnoteCount1, 0);
    EXPECT_EQ(page.m_footnoteCount2, 0);
    EXPECT_EQ(page.m_footnotePos1, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(page.m_footnotePos2, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(page.m_htmlLength, 1);
    EXPECT_EQ(page.m_html[0], '\0');
  }
  // Recomputing the marks confirms that no leftover length or picture still counts as content on
  // any page.
  project.UpdatePageStarted();
  for (const PageRecord& page : project.m_pages)
    EXPECT_EQ(page.m_started, 0);
}

TEST(WebProject, ClearPictureActsOnTheCurrentPageOnly) {
  CWebProject project;
  int deleted = 0;
  for (PageRecord& page : project.m_pages) {
    page.m_picture1 = std::make_unique<FakePicture>(&deleted);
    page.SetText(ELEMENT_PICTURE1, "IMG.jpg");
    page.SetText(ELEMENT_CAPTION1, "caption");
  }
  project.m_curPage = 1;
  project.m_pictureChanged = 1;

  // An id that is not a picture changes nothing, yet the call still returns 0, so the return value
  // does not tell whether a picture was removed.
  EXPECT_EQ(project.ClearPicture(ELEMENT_CAPTION1), 0);
  EXPECT_EQ(deleted, 0);
  EXPECT_TRUE(project.m_pages[1].IsPresent(ELEMENT_CAPTION1));

  EXPECT_EQ(project.ClearPicture(ELEMENT_PICTURE1), 0);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(project.m_pages[1].m_picture1, nullptr);
  EXPECT_EQ(project.m_pages[1].m_elementLength[ELEMENT_PICTURE1], 1);
  // The caption is a separate element and stays when its picture and the picture's file name go.
  EXPECT_EQ(project.m_pages[1].TextView(ELEMENT_CAPTION1), "caption");
  EXPECT_NE(project.m_pages[0].m_picture1, nullptr);
  EXPECT_NE(project.m_pages[2].m_picture1, nullptr);
  // ClearPicture leaves this flag at the value it had before the call.
  EXPECT_EQ(project.m_pictureChanged, 1);
}

} // namespace
