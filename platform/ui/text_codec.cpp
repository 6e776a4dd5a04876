#include "platform/ui/text_codec.h"

#include "platform/core/code_page.h"

namespace {
// Length of the valid UTF-8 sequence at the start of s (1 to 4), 0 when it
// is invalid, or -1 when s ends inside an otherwise valid sequence.
int Utf8SequenceLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  int length = 0;
  unsigned char low = 0x80, high = 0xBF; // the range of the second byte
  if (lead < 0x80)
    return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0)
      low = 0xA0; // no overlong forms
    if (lead == 0xED)
      high = 0x9F; // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0)
      low = 0x90;
    if (lead == 0xF4)
      high = 0x8F; // nothing past U+10FFFF
  } else {
    return 0;
  }
  for (int i = 1; i < length; ++i) {
    if (static_cast<std::size_t>(i) >= s.size())
      return -1;
    const auto c = static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
    if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
      return 0;
  }
  return length;
}
} // namespace

QString FromAnsi(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char b : bytes) {
    text.append(QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(b)))));
  }
  return text;
}

std::string ToAnsi(QStringView text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // One pass over the UTF-16 units (a text box holds tens of thousands):
  // a pair is one character, a lone half none the code page has.
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    char32_t c = unit;
    if (QChar::isSurrogate(unit)) {
      if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        c = QChar::surrogateToUcs4(unit, text[++i].unicode());
      else
        c = QChar::ReplacementCharacter;
    }
    bytes.push_back(UnicodeToCp1252(c));
  }
  return bytes;
}

std::string AnsiFromTextFile(std::string_view bytes, bool complete) {
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  const bool bom = bytes.substr(0, kBom.size()) == kBom;
  bool nonAscii = false;
  std::size_t i = bom ? kBom.size() : 0;
  std::size_t end = bytes.size();
  while (i < end) {
    const int length = Utf8SequenceLength(bytes.substr(i));
    if (length == -1 && !complete) {
      end = i; // cut off where the file's start was taken
      break;
    }
    if (length <= 0)
      return std::string(bytes);
    nonAscii = nonAscii || length > 1;
    i += static_cast<std::size_t>(length);
  }
  if (!bom && !nonAscii)
    return std::string(bytes.substr(0, end));
  const std::size_t start = bom ? kBom.size() : 0;
  return ToAnsi(QString::fromUtf8(bytes.data() + start, static_cast<qsizetype>(end - start)));
}
