#include "platform/ui/text_codec.h"

#include <QList>

namespace {
// Unicode of the bytes 0x80 to 0x9F; the rest match Latin-1.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ToByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c)
      return static_cast<char>(0x80 + i);
  return '?';
}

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
    auto u = static_cast<unsigned char>(b);
    text.append(QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u)));
  }
  return text;
}

std::string ToAnsi(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (char32_t c : text.toUcs4())
    bytes.push_back(ToByte(c));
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
