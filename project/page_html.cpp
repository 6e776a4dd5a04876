/*
 * Turns a template into the HTML of the current page. BuildPageHtml picks the template by type,
 * style and page, loads it whole, and lets a PageBuilder walk it once from front to back.
 * Square-bracket codes switch a block on or off, curly-brace codes do the same for an element and
 * also select it, and a question mark writes the selected element through WriteElement. Plain
 * bytes reach the page only while both switches are on. The buffer may move as it grows, so the
 * write position is a cursor that the output helpers update.
 */
#include "project/page_html.h"

#include "platform/core/file.h"
#include "project/html_output.h"
#include "project/web_data.h"
#include "project/web_project.h"

#include <memory>
#include <string>

namespace {

// Template entries by project type, style and web page.
constexpr std::int16_t kTemplateEntries[3][3][3] = {
    {{74, 75, 76}, {84, 85, 86}, {93, 94, 95}}, // Report
    {{7, 8, 9}, {21, 22, 23}, {31, 32, 33}},    // Newsletter
    {{43, 44, 45}, {51, 52, 53}, {62, 63, 64}}, // Personal
};

bool IsIndex(int value) {
  return value >= 0 && value < 3;
}

// A template read whole; throws CFileException.
struct TemplateBytes {
  explicit TemplateBytes(const std::string& path) {
    CFile file;
    file.OpenForReading(path, kMaxTemplateBytes);
    const std::uint64_t length = file.GetLength();
    // The extra byte keeps the allocation nonempty for an empty template; size holds what Read
    // delivered, not the expected length.
    bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(length) + 1);
    size = file.Read(bytes.get(), static_cast<std::size_t>(length));
    file.Close();
  }

  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
};

// Interprets one template into the current page of a project.
class PageBuilder {
public:
  // Binds to the page that is current now; WriteElement looks the current page up again, so
  // m_curPage must not change during Run.
  PageBuilder(CWebProject& project, const TemplateBytes& bytes)
      : m_project(project), m_page(project.CurrentPage()), m_bytes(bytes.bytes.get()), m_size(bytes.size) {}

  // Returns the number of bytes written.
  std::size_t Run() {
    char* const start = m_page.m_html.data();
    m_cursor = start;
    std::size_t i = 0;
    while (i < m_size) {
      if (m_block && m_element)
        i += PutBytesUntil<MarkupBytes>(m_page.m_html, &m_cursor, m_bytes + i, m_size - i);
      else
        i += FindAny<MarkupBytes>(m_bytes + i, m_size - i);
      if (i >= m_size)
        break;
      switch (m_bytes[i]) {
      case '?':
        if (m_block && m_element)
          m_project.WriteElement(&m_cursor, m_selected);
        ++i;
        break;
      case '[':
        // A code needs its letter and digit; a template cut off inside one ends the page here.
        if (m_size - i < 3)
          return Written();
        EvaluateBlockCode(m_bytes[i + 1], m_bytes[i + 2]);
        i += 3;
        break;
      case ']':
        m_block = true;
        ++i;
        break;
      case '{':
        // Inside a hidden block the code is not evaluated, so the selection and the element switch
        // stay as they were.
        if (!m_block) {
          ++i;
          break;
        }
        if (m_size - i < 3)
          return Written();
        EvaluateElementCode(m_bytes[i + 1], m_bytes[i + 2]);
        i += 3;
        break;
      default: // '}'
        m_element = true;
        ++i;
        break;
      }
    }
    return Written();
  }

private:
  // Measured from the present start of the buffer, since growth may have moved it.
  std::size_t Written() const { return static_cast<std::size_t>(m_cursor - m_page.m_html.data()); }

  bool Started(int webPage) const {
    return m_project.m_pages[static_cast<std::size_t>(webPage)].m_started != 0;
  }
  bool Present(int id) const { return m_page.IsPresent(id); }
  long long FootnoteTotal() const {
    return static_cast<long long>(m_page.m_footnoteCount1) + m_page.m_footnoteCount2;
  }

  // Codes not listed leave m_block as it is. F ignores its digit, so [F1 and [F2 test the same
  // counts.
  void EvaluateBlockCode(char letter, char digit) {
    switch (letter) {
    case 'F':
      m_block = m_page.m_footnoteCount1 > 0 || m_page.m_footnoteCount2 > 0;
      break;
    case 'L':
      if (digit == '1')
        m_block = Started(1) || Started(2);
      break;
    case 'M':
      if (digit == '1')
        m_block = Present(ELEMENT_CAPTION1) && Present(ELEMENT_PICTURE1);
      else if (digit == '2')
        m_block = Present(ELEMENT_CAPTION2) && Present(ELEMENT_PICTURE2);
      break;
    case 'P':
      if (digit == '1')
        m_block = Present(ELEMENT_CAPTION1) || Present(ELEMENT_PICTURE1);
      else if (digit == '2')
        m_block = Present(ELEMENT_CAPTION2) || Present(ELEMENT_PICTURE2);
      break;
    default:
      break;
    }
  }

  // The id is stored even when the condition fails; m_element then keeps it from being written
  // until a closing brace turns the switch on again.
  void Select(bool condition, std::int16_t id) {
    m_element = condition;
    m_selected = id;
  }

  // Codes that pick element one or two of the current page (B, C, P, T).
  void SelectOfTwo(char digit, int first, int second) {
    if (digit == '1')
      Select(Present(first), static_cast<std::int16_t>(first));
    else if (digit == '2')
      Select(Present(second), static_cast<std::int16_t>(second));
  }

  void EvaluateElementCode(char letter, char digit) {
    const int n = digit - '0';
    const bool oneToThree = n >= 1 && n <= 3;
    switch (letter) {
    case 'B':
      SelectOfTwo(digit, ELEMENT_TEXT1, ELEMENT_TEXT2);
      break;
    case 'C':
      SelectOfTwo(digit, ELEMENT_CAPTION1, ELEMENT_CAPTION2);
      break;
    case 'P':
      SelectOfTwo(digit, ELEMENT_PICTURE1, ELEMENT_PICTURE2);
      break;
    case 'T':
      SelectOfTwo(digit, ELEMENT_TITLE1, ELEMENT_TITLE2);
      break;
    case 'F':
      // With counts 2 and 3, {F4 passes as 5 >= 4, and FootnoteElement(4) gives 16, the second
      // footnote of text 2. Digits outside 1 to 8 hide the element.
      if (n >= 1 && n <= 8)
        Select(FootnoteTotal() >= n, m_project.FootnoteElement(static_cast<std::int16_t>(n)));
      else
        m_element = false;
      break;
    case 'H':
      if (n == 1)
        Select(m_project.m_pages[0].IsPresent(ELEMENT_AUTHOR), ELEMENT_PAGE1_AUTHOR);
      else if (n == 2)
        Select(m_project.m_pages[0].IsPresent(ELEMENT_DATE), ELEMENT_PAGE1_DATE);
      else if (n == 3)
        Select(Present(ELEMENT_HEADLINE), ELEMENT_HEADLINE);
      break;
    // {K2 tests page index 1 and selects 2005 + 1 = 2006.
    case 'K':
      if (oneToThree)
        Select(Started(n - 1), static_cast<std::int16_t>(ELEMENT_PAGE1_TITLE + n - 1));
      break;
    case 'L':
      if (oneToThree)
        Select(Started(n - 1), static_cast<std::int16_t>(ELEMENT_PAGE1_HEADLINE + n - 1));
      break;
    default:
      break;
    }
  }

  CWebProject& m_project;
  PageRecord& m_page;
  const char* m_bytes;
  std::size_t m_size;
  char* m_cursor = nullptr;
  // Both switches start true, so text ahead of the first code is written.
  bool m_block = true;
  bool m_element = true;
  std::int16_t m_selected = ELEMENT_AUTHOR;
};

} // namespace

std::int16_t GetPageTemplateEntry(int type, int style, int page) {
  if (!IsIndex(type) || !IsIndex(style) || !IsIndex(page))
    return -1;
  return kTemplateEntries[type][style][page];
}

void CWebProject::BuildPageHtml() {
  UpdatePageStarted();
  const std::string path = GetWebDataFilePath(GetPageTemplateEntry(m_type, m_style, m_curPage));
  const TemplateBytes bytes(path);
  // Numbering restarts for each page and then runs on through both texts.
  m_footnoteNumber = 0;
  PageBuilder builder(*this, bytes);
  CurrentPage().m_htmlLength = static_cast<std::int32_t>(builder.Run());
}
