/*
 * Turns RTF bytes into paragraphs of formatted runs in one forward pass. Read sends each byte to
 * group handling, control parsing or Byte, and the destination in the current State decides
 * whether text reaches the document, the font table, the colour table or nothing. An opening brace
 * saves that state and the closing one restores it, so formatting and destination end with their
 * group. Fonts stay numbers until Finish looks them up, while colours are looked up at once and so
 * must be defined before use. Once the signature matches, input that breaks off early still yields
 * what was read.
 */
#include "platform/core/rtf_reader.h"

#include "platform/core/code_page.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>

namespace {

// Nesting beyond this is read as if the extra braces were not there, so a
// hostile file cannot grow the state stack without bound.
constexpr std::size_t kMaxDepth = 512;
// Small enough that one more decimal digit cannot overflow long long, and that the result fits an
// int with either sign.
constexpr int kMaxParam = 1'000'000'000;
// Further \tx words in the same paragraph format are ignored.
constexpr std::size_t kMaxTabStops = 64;

enum class Dest { body, skip, fontTable, colorTable };

// What a group saves and restores. Tables, the fallback count and a waiting surrogate live in
// Reader instead, because they do not follow the nesting.
struct State {
  Dest dest = Dest::body;
  RtfCharFormat chr;
  RtfParaFormat para;
  int uc = 1; // fallback characters after \uN
};

struct Font {
  std::string name;
  int charset = 0;
};

// An entry without \red, \green or \blue keeps set false and means no explicit colour, as with the
// lone ';' that often opens a colour table.
struct Color {
  bool set = false;
  std::uint32_t rgb = 0;
};

// Destinations whose content is not body text.
bool IsSkippedDestination(std::string_view word) {
  // Matched exactly, including case. Text of a destination that is neither listed here nor marked
  // with \* ends up in the body.
  static constexpr std::string_view kSkipped[] = {"aftncn",
                                                  "aftnsep",
                                                  "aftnsepc",
                                                  "annotation",
                                                  "atnauthor",
                                                  "atnid",
                                                  "bkmkend",
                                                  "bkmkstart",
                                                  "colorschememapping",
                                                  "datastore",
                                                  "do",
                                                  "docvar",
                                                  "falt",
                                                  "filetbl",
                                                  "fldinst",
                                                  "footer",
                                                  "footerf",
                                                  "footerl",
                                                  "footerr",
                                                  "footnote",
                                                  "ftncn",
                                                  "ftnsep",
                                                  "ftnsepc",
                                                  "generator",
                                                  "header",
                                                  "headerf",
                                                  "headerl",
                                                  "headerr",
                                                  "info",
                                                  "latentstyles",
                                                  "listoverridetable",
                                                  "listtable",
                                                  "mmathPr",
                                                  "nonshppict",
                                                  "object",
                                                  "panose",
                                                  "pgdsctbl",
                                                  "pict",
                                                  "pn",
                                                  "revtbl",
                                                  "rsidtbl",
                                                  "rxe",
                                                  "shp",
                                                  "stylesheet",
                                                  "tc",
                                                  "template",
                                                  "themedata",
                                                  "txe",
                                                  "userprops",
                                                  "xe",
                                                  "xmlnstbl"};
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// Serves a single Read, which moves the document out. It keeps only a view of the input, so the
// bytes must outlive it.
class Reader {
public:
  explicit Reader(std::string_view data) : m_data(data) {}

  RtfDocument Read() {
    // Emit and Paragraph use paragraphs.back(), so the list must never be empty.
    m_doc.paragraphs.emplace_back();
    while (m_pos < m_data.size() && !m_done) {
      char c = m_data[m_pos++];
      switch (c) {
      case '{':
        OpenGroup();
        break;
      case '}':
        CloseGroup();
        break;
      case '\\':
        Control();
        break;
      case '\r':
      // Raw line breaks are only layout of the source: they add no text and use up no fallback
      // character.
      case '\n':
        break;
      default:
        Byte(static_cast<unsigned char>(c));
      }
    }
    Finish();
    return std::move(m_doc);
  }

private:
  void OpenGroup() {
    m_fallback = 0;
    if (m_stack.size() >= kMaxDepth) {
      ++m_excess;
      return;
    }
    m_stack.push_back(m_state);
  }

  void CloseGroup() {
    m_fallback = 0;
    // The uncounted braces are the innermost ones, so they close first and leave the saved states
    // paired with their own groups.
    if (m_excess > 0) {
      --m_excess;
      return;
    }
    if (m_stack.empty()) {
      m_done = true;
      return;
    }
    // The paragraph format in force at a \par belongs to that paragraph;
    // a group closing only restores the state for what follows.
    m_state = m_stack.back();
    m_stack.pop_back();
    // The outermost group is closed; whatever follows it in the data is not read.
    if (m_stack.empty())
      m_done = true;
  }

  // Reads what follows a backslash: a word of letters with an optional signed number, or a single
  // symbol. For "\fs24 Hi" the word is "fs", the parameter 24, and the text goes on with "Hi".
  void Control() {
    if (m_pos >= m_data.size())
      return;
    char c = m_data[m_pos];
    if (IsLetter(c)) {
      std::size_t start = m_pos;
      while (m_pos < m_data.size() && IsLetter(m_data[m_pos]))
        ++m_pos;
      // Only the name is cut to 32 letters; m_pos has already passed the whole word, so the rest
      // does not turn into text.
      std::string_view word = m_data.substr(start, std::min<std::size_t>(m_pos - start, 32));
      bool negative = false;
      bool hasParam = false;
      long long param = 0;
      // A minus without a digit after it is not part of the word and stays as text.
      if (m_pos + 1 < m_data.size() && m_data[m_pos] == '-' && IsDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
      }
      while (m_pos < m_data.size() && IsDigit(m_data[m_pos])) {
        hasParam = true;
        // Capped at each digit rather than at the end, so a long row of digits cannot overflow.
        param = std::min<long long>(param * 10 + (m_data[m_pos] - '0'), kMaxParam);
        ++m_pos;
      }
      // One space belongs to the control word; a second one is text.
      if (m_pos < m_data.size() && m_data[m_pos] == ' ')
        ++m_pos;
      Word(word, hasParam, static_cast<int>(negative ? -param : param));
      return;
    }
    // Must come before Symbol, which reads the hex digits of \' from m_pos.
    ++m_pos;
    Symbol(c);
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static int HexValue(char c) {
    if (c >= '0' && c <= '9')
      return c - '0';
    if (c >= 'a' && c <= 'f')
      return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
      return c - 'A' + 10;
    return -1;
  }

  // True when the next character is a fallback of the last \uN and is
  // therefore dropped.
  bool EatFallback() {
    if (m_fallback <= 0)
      return false;
    --m_fallback;
    return true;
  }

  void Symbol(char c) {
    switch (c) {
    case '\\':
    case '{':
    case '}':
      Byte(static_cast<unsigned char>(c));
      return;
    case '\'': {
      // \'e9 gives 14 * 16 + 9 = 233. If either digit is missing or invalid, nothing is consumed
      // and the characters that follow are read normally.
      int high = m_pos < m_data.size() ? HexValue(m_data[m_pos]) : -1;
      int low = m_pos + 1 < m_data.size() ? HexValue(m_data[m_pos + 1]) : -1;
      if (high < 0 || low < 0)
        return;
      m_pos += 2;
      Byte(static_cast<unsigned char>(high * 16 + low));
      return;
    }
    case '*':
      // Skips the rest of the group unless a following word, such as \fonttbl, sets a destination
      // of its own. The closing brace ends the skipping.
      m_state.dest = Dest::skip;
      return;
    // A backslash before a line break means the same as \par.
    case '\r':
    case '\n':
      if (!EatFallback())
        Paragraph();
      return;
    case '~':
      if (!EatFallback())
        Emit(0xA0);
      return;
    case '_':
      if (!EatFallback())
        Emit(0x2011);
      return;
    default: // \- optional hyphen, \| \: and others add nothing
      // Adds no text, yet still counts as one fallback character.
      EatFallback();
      return;
    }
  }

  void Word(std::string_view w, bool hasParam, int param) {
    // \b and \b1 switch a property on, \b0 switches it off.
    bool on = !hasParam || param != 0;
    RtfCharFormat& chr = m_state.chr;
    RtfParaFormat& para = m_state.para;
    if (w == "u") {
      Unicode(param);
      m_fallback = m_state.uc;
      return;
    }
    if (w == "bin") {
      // Binary data may contain braces and backslashes, so it is jumped over unparsed. A length
      // beyond the input stops at its end, and a negative one skips nothing.
      m_pos += std::min<std::size_t>(static_cast<std::size_t>(std::max(param, 0)), m_data.size() - m_pos);
      return;
    }
    if (w == "uc") {
      m_state.uc = std::clamp(param, 0, 16);
      return;
    }
    // Any other control word counts as one fallback character and is dropped whole, without its
    // effect.
    if (EatFallback())
      return;
    if (w == "fonttbl")
      m_state.dest = Dest::fontTable;
    else if (w == "colortbl")
      m_state.dest = Dest::colorTable;
    else if (IsSkippedDestination(w))
      m_state.dest = Dest::skip;
    else if (w == "par" || w == "line" || w == "sect" || w == "page" || w == "row")
      Paragraph();
    else if (w == "tab" || w == "cell")
      Emit('\t');
    else if (w == "emdash")
      Emit(0x2014);
    else if (w == "endash")
      Emit(0x2013);
    else if (w == "bullet")
      Emit(0x2022);
    else if (w == "lquote")
      Emit(0x2018);
    else if (w == "rquote")
      Emit(0x2019);
    else if (w == "ldblquote")
      Emit(0x201C);
    else if (w == "rdblquote")
      Emit(0x201D);
    else if (w == "enspace")
      Emit(0x2002);
    else if (w == "emspace")
      Emit(0x2003);
    else if (w == "deff")
      m_defaultFont = param;
    else if (w == "plain")
      chr = RtfCharFormat{};
    else if (w == "pard")
      para = RtfParaFormat{};
    else if (w == "b")
      chr.bold = on;
    else if (w == "i")
      chr.italic = on;
    else if (w == "strike" || w == "striked")
      chr.strike = on;
    else if (w == "ul")
      chr.underline = on;
    else if (w == "ulnone")
      chr.underline = false;
    else if (w == "uld" || w == "uldb" || w == "ulw" || w == "ulwave" || w == "uldash" || w == "ulth" ||
             w == "uldashd" || w == "uldashdd" || w == "ulhwave" || w == "ulldash" || w == "ulthd")
      chr.underline = on;
    else if (w == "fs")
      chr.halfPoints = param > 0 ? std::min(param, 3276) : 24;
    else if (w == "super")
      chr.offset = 6;
    else if (w == "sub")
      chr.offset = -6;
    else if (w == "nosupersub")
      chr.offset = 0;
    else if (w == "up")
      chr.offset = hasParam ? std::clamp(param, -3276, 3276) : 6;
    else if (w == "dn")
      chr.offset = -(hasParam ? std::clamp(param, -3276, 3276) : 6);
    else if (w == "f")
      FontWord(param);
    else if (w == "fcharset") {
      // Applies to the font whose \f came last in the table.
      if (m_state.dest == Dest::fontTable)
        m_fonts[m_tableFont].charset = param;
    } else if (w == "cf")
      ColorWord(param);
    else if (w == "red" || w == "green" || w == "blue") {
      // Each word replaces only its own byte, so their order is free: \red255\green128\blue0 gives
      // 0xFF8000.
      int shift = w == "red" ? 16 : w == "green" ? 8 : 0;
      m_color.set = true;
      m_color.rgb = (m_color.rgb & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(param & 0xFF) << shift);
    } else if (w == "ql")
      para.align = RtfAlign::left;
    else if (w == "qc")
      para.align = RtfAlign::center;
    else if (w == "qr")
      para.align = RtfAlign::right;
    else if (w == "qj")
      para.align = RtfAlign::justify;
    else if (w == "li")
      para.leftIndent = Twips(param);
    else if (w == "ri")
      para.rightIndent = Twips(param);
    else if (w == "fi")
      para.firstIndent = Twips(param);
    else if (w == "sb")
      para.spaceBefore = Twips(param);
    else if (w == "sa")
      para.spaceAfter = Twips(param);
    else if (w == "tx" && para.tabStops.size() < kMaxTabStops)
      para.tabStops.push_back(Twips(param));
  }

  // Limits a measure to 22 inches either way (22 * 1440 = 31680).
  static int Twips(int value) { return std::clamp(value, -31680, 31680); }

  // Inside the font table \f starts a definition; elsewhere it selects a font, which need not be
  // defined yet.
  void FontWord(int number) {
    if (m_state.dest == Dest::fontTable) {
      m_tableFont = number;
      // Without this, a number defined twice would join both names.
      m_fonts[number].name.clear();
    } else {
      m_state.chr.font = number;
    }
  }

  // After the table ";\red255\green0\blue0;", entry 0 is unset and entry 1 is 0xFF0000. So \cf1
  // sets red, while \cf0, a negative index or one past the end removes the colour.
  void ColorWord(int index) {
    RtfCharFormat& chr = m_state.chr;
    bool known = index > 0 && static_cast<std::size_t>(index) < m_colors.size() && m_colors[index].set;
    chr.hasColor = known;
    chr.rgb = known ? m_colors[index].rgb : 0;
  }

  void Unicode(int value) {
    // The parameter is a signed 16-bit value, so units above 32767 arrive negative: -10179 becomes
    // 55357 (0xD83D).
    auto unit = static_cast<char32_t>(value < 0 ? value + 65536 : value) & 0xFFFF;
    if (unit >= 0xD800 && unit < 0xDC00) {
      // The first half of a pair gives no text yet. Fallback characters between the halves never
      // reach Emit, so it survives until the second half.
      m_highSurrogate = unit;
      return;
    }
    if (unit >= 0xDC00 && unit < 0xE000) {
      // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A second half without
      // a first is dropped.
      if (m_highSurrogate != 0)
        Emit(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
      m_highSurrogate = 0;
      return;
    }
    Emit(unit);
  }

  void Byte(unsigned char byte) {
    if (EatFallback())
      return;
    switch (m_state.dest) {
    case Dest::body:
      Emit(Cp1252ToUnicode(byte));
      break;
    case Dest::fontTable:
      // Font names gather byte by byte, at most 64 bytes and without code page conversion; the ';'
      // ends the name.
      if (byte == ';')
        m_fonts[m_tableFont].name = Trimmed(m_fonts[m_tableFont].name);
      else if (m_fonts[m_tableFont].name.size() < 64)
        m_fonts[m_tableFont].name.push_back(static_cast<char>(byte));
      break;
    case Dest::colorTable:
      // Only the ';' matters here, since the components come from control words. It also stores
      // entries without components, which keeps the indexes in step with \cf.
      if (byte == ';') {
        m_colors.push_back(m_color);
        // Otherwise an empty entry would inherit the colour before it.
        m_color = Color{};
      }
      break;
    case Dest::skip:
      break;
    }
  }

  static std::string Trimmed(const std::string& s) {
    std::size_t b = s.find_first_not_of(' ');
    std::size_t e = s.find_last_not_of(' ');
    // A string of spaces alone becomes empty.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
  }

  // The single way text enters the document, so the destination check here also covers characters
  // produced by control words.
  void Emit(char32_t c) {
    if (m_state.dest != Dest::body)
      return;
    // Line and paragraph separators are paragraphs; other control
    // characters are no text.
    if (c == 0x2028 || c == 0x2029) {
      Paragraph();
      return;
    }
    if (c < 0x20 && c != '\t')
      return;
    // Text after an unpaired first half discards it, so it cannot join a later second half.
    m_highSurrogate = 0;
    std::vector<RtfRun>& runs = m_doc.paragraphs.back().runs;
    // Formats are compared only when a character arrives, so "a\b\b0 b" stays one run, "ab", and
    // no run is empty.
    if (runs.empty() || !(runs.back().format == m_state.chr))
      runs.push_back(RtfRun{{}, m_state.chr});
    runs.back().text.push_back(c);
  }

  void Paragraph() {
    if (m_state.dest != Dest::body)
      return;
    // The format is taken at the end of the paragraph, so a \qc placed after the text but before
    // \par still centres it.
    m_doc.paragraphs.back().format = m_state.para;
    m_doc.paragraphs.emplace_back();
  }

  // The last \par ends the last paragraph rather than opening an empty one.
  // Fonts are named once the whole table is known.
  void Finish() {
    auto& paragraphs = m_doc.paragraphs;
    // The size check keeps the one empty paragraph of a document without text.
    if (paragraphs.size() > 1 && paragraphs.back().runs.empty())
      paragraphs.pop_back();
    else
      paragraphs.back().format = m_state.para;
    for (RtfParagraph& paragraph : paragraphs)
      for (RtfRun& run : paragraph.runs) {
        RtfCharFormat& format = run.format;
        // A negative number takes the \deff font. A number missing from the table leaves face and
        // charset unchanged.
        if (format.font < 0)
          format.font = m_defaultFont;
        auto it = m_fonts.find(format.font);
        if (it != m_fonts.end()) {
          format.face = it->second.name;
          format.charset = it->second.charset;
        }
      }
  }

  std::string_view m_data;
  // Never passes m_data.size(); the subtraction for \bin relies on this.
  std::size_t m_pos = 0;
  bool m_done = false;
  std::vector<State> m_stack;
  // Open braces beyond kMaxDepth, for which no state was saved.
  std::size_t m_excess = 0;
  State m_state;
  int m_fallback = 0;
  // First half of a surrogate pair waiting for its second; 0 when there is none.
  char32_t m_highSurrogate = 0;
  int m_defaultFont = 0;
  // The font number that name bytes and \fcharset in the font table apply to.
  int m_tableFont = 0;
  std::map<int, Font> m_fonts;
  std::vector<Color> m_colors;
  // Collects components until the next ';' stores it in m_colors.
  Color m_color;
  RtfDocument m_doc;
};

} // namespace

// White space before the signature is tolerated. Only "{\rtf" is compared, so the version number
// after it is not checked.
std::optional<RtfDocument> ReadRtf(std::string_view data) {
  std::size_t start = data.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || data.substr(start, 5) != "{\\rtf")
    return std::nullopt;
  return Reader(data.substr(start)).Read();
}
