/*
 * Writes one selected element into the current page's HTML. WriteElement sorts by id: the two long
 * texts become paragraphs with footnote anchors, other stored elements are converted directly, and
 * the pseudo ids read from a fixed page's record, headlines and titles with a placeholder when
 * that text is empty. All output goes through the caller's cursor, which moves along when the
 * buffer grows. Footnote numbers come from m_footnoteNumber, so the order of calls decides the
 * numbering within a page.
 */
#include "project/html_output.h"
#include "project/web_data.h"
#include "project/web_project.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// The element's stored bytes: its length minus the NUL, never more than its
// buffer holds.
std::string_view ElementBytes(const PageRecord& page, int id) {
  // A length of 6 gives 5 bytes; 1 or less gives none.
  const long long length = page.m_elementLength[static_cast<std::size_t>(id)];
  const long long size = std::clamp(length - 1, 0LL, static_cast<long long>(ElementCapacity(id) - 1));
  return {page.Text(id), static_cast<std::size_t>(size)};
}

// The anchor for footnote number n; numbers past 8 take the same form. Its
// id is where the footnote's way back leads.
void WriteAnchor(ByteBuffer& html, char** cursor, int n) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  const std::string_view number(digits, static_cast<std::size_t>(end - digits));
  PutBytes(html, cursor, "<SUP><A ID=\"mark");
  PutBytes(html, cursor, number);
  PutBytes(html, cursor, "\" HREF=\"#footnote");
  PutBytes(html, cursor, number);
  PutBytes(html, cursor, "\">");
  PutBytes(html, cursor, number);
  PutBytes(html, cursor, "</A></SUP>");
}

// Texts 1 and 2: a paragraph per line, each footnote mark replaced by its
// anchor. Marks are matched in stored order; a mark that lies behind the
// read position, or past the text, is never reached and ends the matching.
void WriteParagraphs(CWebProject& project, char** cursor, int id) {
  PageRecord& page = project.CurrentPage();
  const bool first = id == ELEMENT_TEXT1;
  // The position arrays have four entries, so a larger count must not be followed.
  const int count = std::clamp(first ? page.m_footnoteCount1 : page.m_footnoteCount2, 0, 4);
  const auto& marks = first ? page.m_footnotePos1 : page.m_footnotePos2;
  const std::string_view text = ElementBytes(page, id);

  project.WriteParaOpen(cursor);
  std::size_t i = 0;
  int k = 0;
  for (;;) {
    std::size_t stop = text.size();
    // A mark counts only at or after i, so the read position never moves back and no text is
    // written twice.
    const bool mark = k < count && marks[k] >= 0 && static_cast<std::size_t>(marks[k]) >= i &&
                      static_cast<std::size_t>(marks[k]) < text.size();
    if (mark)
      stop = static_cast<std::size_t>(marks[k]);
    while (i < stop) {
      // Ordinary runs are copied in bulk up to a byte that needs handling. A carriage return
      // starts a new paragraph, so a, CR, LF, b becomes two paragraphs, while a lone line feed is
      // dropped.
      i += PutBytesUntil<LineBreakOrHighBytes>(page.m_html, cursor, text.data() + i, stop - i);
      if (i >= stop)
        break;
      if (HighBytes::Contains(text[i])) {
        PutAnsiByte(page.m_html, cursor, text[i]);
      } else if (text[i] == '\r') {
        project.WriteParaClose(cursor);
        project.WriteParaOpen(cursor);
        // The line feed of a CR LF pair writes nothing either.
        if (i + 1 < stop && text[i + 1] == '\n')
          ++i;
      }
      ++i;
    }
    if (!mark)
      break;
    const int number = project.m_footnoteNumber + 1;
    WriteAnchor(page.m_html, cursor, number);
    project.m_footnoteNumber = static_cast<std::int16_t>(number);
    ++k;
    // The marked byte itself is skipped: with a mark at 2, "ab*c" gives ab, the anchor, then c.
    i = stop + 1;
  }
  project.WriteParaClose(cursor);
}

} // namespace

void CWebProject::WriteParaOpen(char** cursor) {
  PutBytes(CurrentPage().m_html, cursor, "<P>");
}

void CWebProject::WriteParaClose(char** cursor) {
  PutBytes(CurrentPage().m_html, cursor, "</P>");
}

void CWebProject::WriteElement(char** cursor, std::int16_t id) {
  ByteBuffer& html = CurrentPage().m_html;
  if (id == ELEMENT_TEXT1 || id == ELEMENT_TEXT2) {
    WriteParagraphs(*this, cursor, id);
    return;
  }
  if (id >= 0 && id < kElementCount) {
    PutAnsiText(html, cursor, ElementBytes(CurrentPage(), id));
    return;
  }
  switch (id) {
  case ELEMENT_PAGE1_HEADLINE:
  case ELEMENT_PAGE2_HEADLINE:
  case ELEMENT_PAGE3_HEADLINE: {
    const int page = id - ELEMENT_PAGE1_HEADLINE;
    const PageRecord& other = m_pages[static_cast<std::size_t>(page)];
    PutAnsiText(html, cursor,
                other.IsPresent(ELEMENT_HEADLINE) ? ElementBytes(other, ELEMENT_HEADLINE)
                                                  : GetPlaceholderText(page));
    break;
  }
  case ELEMENT_PAGE1_AUTHOR:
    PutAnsiText(html, cursor, ElementBytes(m_pages[0], ELEMENT_AUTHOR));
    break;
  case ELEMENT_PAGE1_DATE:
    PutAnsiText(html, cursor, ElementBytes(m_pages[0], ELEMENT_DATE));
    break;
  case ELEMENT_PAGE1_TITLE:
  case ELEMENT_PAGE2_TITLE:
  case ELEMENT_PAGE3_TITLE: {
    // Title placeholders follow the three for headlines, so page index 1 uses text 4.
    const int page = id - ELEMENT_PAGE1_TITLE;
    const PageRecord& other = m_pages[static_cast<std::size_t>(page)];
    PutAnsiText(html, cursor,
                other.IsPresent(ELEMENT_TITLE1) ? ElementBytes(other, ELEMENT_TITLE1)
                                                : GetPlaceholderText(3 + page));
    break;
  }
  default:
    break;
  }
}

// Maps a running footnote number to its element, text 1 first. With two footnotes in text 1, n = 3
// leaves rest = 1 and gives 14 + 1 = 15. A number that fits neither text gives 0, which is also
// ELEMENT_AUTHOR, so the caller has to check the count itself.
std::int16_t CWebProject::FootnoteElement(std::int16_t n) {
  const long long c1 = CurrentPage().m_footnoteCount1;
  if (n >= 1 && n <= 4 && n <= c1)
    return static_cast<std::int16_t>(ELEMENT_TEXT1_FOOTNOTE1 - 1 + n);
  const long long rest = n - c1;
  if (n > c1 && rest >= 1 && rest <= 4)
    return static_cast<std::int16_t>(ELEMENT_TEXT2_FOOTNOTE1 - 1 + rest);
  return 0;
}
