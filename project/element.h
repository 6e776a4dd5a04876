#pragma once

#include <cstdint>

// Index of an element within a page record.
enum ElementId : std::int16_t {
  ELEMENT_AUTHOR = 0,
  ELEMENT_DATE = 1,
  ELEMENT_HEADLINE = 2,
  ELEMENT_TITLE1 = 3,
  ELEMENT_TEXT1 = 4,
  ELEMENT_CAPTION1 = 5,
  ELEMENT_PICTURE1 = 6,
  ELEMENT_TEXT1_FOOTNOTE1 = 7,
  ELEMENT_TEXT1_FOOTNOTE2 = 8,
  ELEMENT_TEXT1_FOOTNOTE3 = 9,
  ELEMENT_TEXT1_FOOTNOTE4 = 10,
  ELEMENT_TITLE2 = 11,
  ELEMENT_TEXT2 = 12,
  ELEMENT_CAPTION2 = 13,
  ELEMENT_PICTURE2 = 14,
  ELEMENT_TEXT2_FOOTNOTE1 = 15,
  ELEMENT_TEXT2_FOOTNOTE2 = 16,
  ELEMENT_TEXT2_FOOTNOTE3 = 17,
  ELEMENT_TEXT2_FOOTNOTE4 = 18,

  // Pseudo elements that name other web pages' texts; they have no buffers.
  ELEMENT_PAGE1_HEADLINE = 2000,
  ELEMENT_PAGE2_HEADLINE = 2001,
  ELEMENT_PAGE3_HEADLINE = 2002,
  ELEMENT_PAGE1_AUTHOR = 2003,
  ELEMENT_PAGE1_DATE = 2004,
  ELEMENT_PAGE1_TITLE = 2005,
  ELEMENT_PAGE2_TITLE = 2006,
  ELEMENT_PAGE3_TITLE = 2007,
};

inline constexpr int kElementCount = 19;
inline constexpr int kShortElementCapacity = 272;
inline constexpr int kTextElementCapacity = 65552;

// Buffer capacity of a real element, the terminating NUL included; 0 for any
// other id.
constexpr int ElementCapacity(int id) {
  if (id < 0 || id >= kElementCount)
    return 0;
  return (id == ELEMENT_TEXT1 || id == ELEMENT_TEXT2) ? kTextElementCapacity : kShortElementCapacity;
}

enum ProjectType : std::int16_t {
  PROJECT_REPORT = 0,
  PROJECT_NEWSLETTER = 1,
  PROJECT_PERSONAL = 2,
};

// One of the three styles of a project type: 0, 1 or 2.
using StyleIndex = std::int16_t;

enum PictureKind : std::int16_t {
  PICTURE_JPEG = 1,
  PICTURE_GIF = 2,
  PICTURE_BMP = 3,
};
