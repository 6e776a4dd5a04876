#include "platform/ui/text_codec.h"

#include <gtest/gtest.h>

namespace {

struct CodecCase {
  const char* what;
  std::string ansi;
  QString unicode;
};

class AnsiCodec : public testing::TestWithParam<CodecCase> {};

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
}

} // namespace
