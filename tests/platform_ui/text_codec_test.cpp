/*
 * Checks the conversions between Windows-1252 bytes and QString, and the choice between UTF-8 and
 * Windows-1252 when a text file is read. Both parts run from tables of cases.
 */
#include "platform/ui/text_codec.h"

#include <gtest/gtest.h>

namespace {

struct CodecCase {
  const char* what;
  std::string ansi;
  QString unicode;
};

class AnsiCodec : public testing::TestWithParam<CodecCase> {};

// Both directions are checked from one case, so a case must be free of loss. Byte 0x81 has no
// character in Windows-1252 and is kept as U+0081.
TEST_P(AnsiCodec, RoundTrips) {
  const CodecCase& c = GetParam();
  EXPECT_EQ(FromAnsi(c.ansi), c.unicode) << c.what;
  EXPECT_EQ(ToAnsi(c.unicode), c.ansi) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnsiCodec,
    testing::Values(CodecCase{"ascii with CR LF", "a\r\nb", QStringLiteral("a\r\nb")},
                    CodecCase{"copyright sign", "\xA9 2026", QStringLiteral(u"\u00A9 2026")},
                    CodecCase{"euro and quotes", "\x80\x93\x94", QStringLiteral(u"\u20AC\u201C\u201D")},
                    CodecCase{"undefined byte", "\x81", QString(QChar(0x81))},
                    CodecCase{"latin-1 letters", "\xE9\xFF", QStringLiteral(u"\u00E9\u00FF")}));

TEST(AnsiCodecLoss, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(ToAnsi(QStringLiteral(u"\u4E2D x \U0001F600")), "? x ?");
  // A pair is one character; a lone half of one (pasted from a broken
  // source) is one unknown character, and the text after it stays.
  const QChar halves[] = {QChar(0xD83D), QChar('a'), QChar(0xDE00), QChar('b'), QChar(0xD83D)};
  // The length is passed because the array has no terminator.
  EXPECT_EQ(ToAnsi(QString(halves, 5)), "?a?b?");
}

struct TextFileCase {
  const char* what;
  std::string bytes;
  // False when the bytes are only the start of a file. A sequence cut at the end is then dropped,
  // while in a whole file it makes the text invalid as UTF-8.
  bool complete;
  std::string ansi;
};

TEST(TextFileCodec, ReadsUtf8OnlyWhenTheBytesAreValidUtf8) {
  // One invalid sequence turns the whole text into Windows-1252: after C0 AF, even the valid pair
  // C3 A9 stays as two bytes.
  const TextFileCase cases[] = {
      {"UTF-8 accents", "caf\xC3\xA9 \xE2\x82\xAC", true, "caf\xE9 \x80"},
      {"Windows-1252 accents", "caf\xE9 \x80", true, "caf\xE9 \x80"},
      {"byte-order mark dropped", "\xEF\xBB\xBFplain", true, "plain"},
      {"ASCII stays", "a\r\nb", true, "a\r\nb"},
      {"overlong form is no UTF-8", "\xC0\xAF \xC3\xA9", true, "\xC0\xAF \xC3\xA9"},
      {"encoded surrogate is no UTF-8", "\xED\xA0\x80", true, "\xED\xA0\x80"},
      {"cut at the end of a whole file", "\xC3\xA9\xC3", true, "\xC3\xA9\xC3"},
      {"cut at the end of a file's start", "\xC3\xA9\xC3", false, "\xE9"},
      {"outside the code page", "\xE2\x86\x92", true, "?"},
  };
  for (const TextFileCase& c : cases)
    EXPECT_EQ(AnsiFromTextFile(c.bytes, c.complete), c.ansi) << c.what;
}

} // namespace
