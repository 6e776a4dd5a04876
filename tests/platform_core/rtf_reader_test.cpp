/*
 * Feeds short RTF strings, and one stored file, to ReadRtf and checks the text, character formats
 * and paragraph formats that come back. Read turns a refusal into a test failure yet still hands
 * on a document, PlainText joins the paragraphs for one comparison, and FindRun picks out the run
 * whose format a test looks at. The table covers text alone; the separate tests cover refusal,
 * formats, colours, deep nesting, a complete file and the code page conversion beneath the hex
 * characters.
 */
#include "platform/core/rtf_reader.h"

#include "platform/core/code_page.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u32string ParagraphText(const RtfParagraph& paragraph) {
  std::u32string text;
  for (const RtfRun& run : paragraph.runs)
    text += run.text;
  return text;
}

// Joins with a newline before every paragraph but the first, so a trailing newline in the result
// means an extra empty paragraph. A line break inside a paragraph is also U"\n", so this text
// alone cannot tell the two apart.
std::u32string PlainText(const RtfDocument& doc) {
  std::u32string text;
  for (std::size_t i = 0; i < doc.paragraphs.size(); ++i)
    text += (i ? U"\n" : U"") + ParagraphText(doc.paragraphs[i]);
  return text;
}

// Uses EXPECT because the ASSERT macros return without a value and do not compile here. After a
// refusal the caller gets one empty paragraph.
RtfDocument Read(std::string_view rtf) {
  auto doc = ReadRtf(rtf);
  EXPECT_TRUE(doc.has_value()) << rtf;
  return doc.value_or(RtfDocument{{RtfParagraph{}}});
}

// The run holding the first occurrence of text.
const RtfRun* FindRun(const RtfDocument& doc, std::u32string_view text) {
  // Goes in document order and matches part of a run, so a short search text must not occur in an
  // earlier run. The pointer leads into doc and is valid only as long as doc is.
  for (const RtfParagraph& paragraph : doc.paragraphs)
    for (const RtfRun& run : paragraph.runs)
      if (run.text.find(text) != std::u32string::npos)
        return &run;
  return nullptr;
}

struct TextCase {
  const char* what;
  // Read as a null-terminated string, so a row cannot carry a zero byte.
  const char* rtf;
  // Written as PlainText gives it, with a newline between paragraphs.
  std::u32string text;
};

class RtfTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(RtfTextCases, GivesTheBodyText) {
  EXPECT_EQ(PlainText(Read(GetParam().rtf)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfTextCases,
    testing::Values(
        TextCase{"plain text", R"({\rtf1 Hello world})", U"Hello world"},
        TextCase{"delimiting space is eaten", R"({\rtf1\b  two})", U" two"},
        TextCase{"paragraphs, last par closes", R"({\rtf1 one\par two\par})", U"one\ntwo"},
        TextCase{"line break and tab", R"({\rtf1 a\line b\tab c})", U"a\nb\tc"},
        TextCase{"escaped braces and backslash", R"({\rtf1 \{x\}\\})", U"{x}\\"},
        TextCase{"hex characters are Windows-1252", R"({\rtf1 caf\'e9 \'80\'93})", U"caf\u00e9 \u20ac\u201c"},
        TextCase{"unicode with fallback skipped", R"({\rtf1 \u937?\u8594\'3f!})", U"\u03a9\u2192!"},
        TextCase{"uc0 has no fallback", R"({\rtf1\uc0 \u937 x})", U"\u03a9x"},
        TextCase{"uc2 skips two", R"({\rtf1\uc2 \u937 ab!})", U"\u03a9!"},
        TextCase{"negative unicode and surrogates", R"({\rtf1 \u-3??\u-10179?\u-8701?})",
                 U"\uFFFD?\U0001F603"},
        TextCase{"named punctuation",
                 R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  \endash\emdash\bullet})",
                 U"\u2018a\u2019 \u201cb\u201d \u2013\u2014\u2022"},
        TextCase{"starred unknown destination skipped", R"({\rtf1 a{\*\unknownthing {nested} text}b})",
                 U"ab"},
        TextCase{
            "known destinations skipped",
            R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}}{\pict\pngblip 89504e47}{\header H}a{\footnote F}b})",
            U"ab"},
        TextCase{"field result kept, instruction skipped",
                 R"({\rtf1 {\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", U"link"},
        TextCase{"unknown control words ignored", R"({\rtf1\frobnicate12 a\zz-5 b})", U"ab"},
        TextCase{"binary data skipped", "{\\rtf1 a\\bin4 {}\\\\b}", U"ab"},
        TextCase{"raw line breaks ignored, escaped ones are paragraphs", "{\\rtf1 a\r\nb\\\nc}", U"ab\nc"},
        TextCase{"text after the document ignored", R"({\rtf1 in} out)", U"in"},
        TextCase{"unclosed groups end with the data", R"({\rtf1 a{\b b{\i c)", U"abc"},
        TextCase{"control characters dropped, separators are paragraphs",
                 R"({\rtf1 a\'0d\u10?\u0?b\u8232?c\u8233?d})", U"ab\nc\nd"},
        TextCase{"nbsp and nonbreaking hyphen", R"({\rtf1 a\~b\_c\-d})", U"a\u00a0b\u2011cd"}));

TEST(RtfReader, RefusesWhatIsNotRtf) {
  EXPECT_FALSE(ReadRtf(""));
  EXPECT_FALSE(ReadRtf("Hello"));
  EXPECT_FALSE(ReadRtf("{\\rt"));
  // White space ahead of the opening brace is accepted.
  EXPECT_TRUE(ReadRtf("\r\n {\\rtf1}"));
  // A document without text still has one paragraph.
  EXPECT_EQ(ReadRtf("{\\rtf1}")->paragraphs.size(), 1u);
}

TEST(RtfReader, CharacterFormatsFollowGroups) {
  // \deff1 makes font 1 the default. The colour table begins with a bare semicolon, which fills
  // entry 0, so \cf1 is red and \cf2 blue. \cf1 stands outside any group and therefore holds until
  // \plain.
  RtfDocument doc =
      Read(R"({\rtf1\deff1{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman Times New Roman;}})"
           R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})"
           R"(n{\b b{\i bi}}{\ul u\ulnone x}{\strike s}{\fs40 big}{\f0 face}{\cf2 blue}{\super up}\cf1 red)"
           R"(\plain zq})");
  // This run comes before any formatting, so it also serves as the reference for the text after
  // \plain.
  const RtfRun* n = FindRun(doc, U"n");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->format, (RtfCharFormat{.font = 1, .face = "Times New Roman"}));
  EXPECT_TRUE(FindRun(doc, U"b")->format.bold);
  // The first run containing b is the outer group's own, since it comes before bi, big and blue.
  EXPECT_FALSE(FindRun(doc, U"b")->format.italic);
  EXPECT_TRUE(FindRun(doc, U"bi")->format.bold && FindRun(doc, U"bi")->format.italic);
  EXPECT_TRUE(FindRun(doc, U"u")->format.underline);
  EXPECT_FALSE(FindRun(doc, U"x")->format.underline);
  EXPECT_TRUE(FindRun(doc, U"s")->format.strike);
  EXPECT_EQ(FindRun(doc, U"big")->format.halfPoints, 40);
  EXPECT_EQ(FindRun(doc, U"face")->format.face, "Arial");
  // Red sits in the highest byte and blue in the lowest.
  EXPECT_EQ(FindRun(doc, U"blue")->format.rgb, 0x0000FFu);
  EXPECT_TRUE(FindRun(doc, U"blue")->format.hasColor);
  EXPECT_GT(FindRun(doc, U"up")->format.offset, 0);
  EXPECT_EQ(FindRun(doc, U"red")->format.rgb, 0xFF0000u);
  // The bold group closed earlier, so its format must not reach this later one.
  EXPECT_FALSE(FindRun(doc, U"up")->format.bold);
  EXPECT_EQ(FindRun(doc, U"zq")->format, n->format) << "plain returns to the default font";
}

TEST(RtfReader, ColourZeroAndUnknownColoursAreAutomatic) {
  // Entry 0 is the empty one before the first semicolon, entry 1 is 1, 2, 3, and entry 9 lies past
  // the end of the table.
  RtfDocument doc = Read(R"({\rtf1{\colortbl;\red1\green2\blue3;}{\cf0 a}{\cf1 b}{\cf9 c}})");
  EXPECT_FALSE(FindRun(doc, U"a")->format.hasColor);
  EXPECT_EQ(FindRun(doc, U"b")->format.rgb, 0x010203u);
  EXPECT_FALSE(FindRun(doc, U"c")->format.hasColor);
}

TEST(RtfReader, ParagraphFormatsBelongToTheParagraphTheyEnd) {
  RtfDocument doc =
      Read(R"({\rtf1\qc\li720\fi-360\sb120\sa240\tx720\tx1440 one\par\pard\qr two\par\pard three})");
  ASSERT_EQ(doc.paragraphs.size(), 3u);
  // The values are in twips, 720 being half an inch. The third one stays 0 because no control word
  // in the input sets it.
  EXPECT_EQ(doc.paragraphs[0].format, (RtfParaFormat{RtfAlign::center, 720, 0, -360, 120, 240, {720, 1440}}));
  EXPECT_EQ(doc.paragraphs[1].format.align, RtfAlign::right);
  // Ends with the closing brace, not with \par, and is still kept; \pard has cleared the right
  // alignment before it.
  EXPECT_EQ(doc.paragraphs[2].format, RtfParaFormat{});
}

// A reader that called itself for each group could run out of stack at this depth. Each closing
// brace must also bring back the format saved at its opening.
TEST(RtfReader, DeepNestingNeitherCrashesNorLosesText) {
  std::string rtf = "{\\rtf1 ";
  for (int i = 0; i < 100000; ++i)
    rtf += "{\\b ";
  rtf += "deep";
  for (int i = 0; i < 100000; ++i)
    rtf += "}";
  rtf += "after}";
  RtfDocument doc = Read(rtf);
  EXPECT_EQ(PlainText(doc), U"deepafter");
  EXPECT_TRUE(FindRun(doc, U"deep")->format.bold);
  EXPECT_FALSE(FindRun(doc, U"after")->format.bold);
}

TEST(RtfReader, ReadsWhatLibreOfficeWrites) {
  // The macro has to expand to a string literal, because the path is joined to it by placing the
  // two side by side.
  RtfDocument doc = Read(ReadBytes(FOLIVO_TEST_DATA "/rtf/libreoffice_formats.rtf"));
  EXPECT_EQ(PlainText(doc),
            U"Advice Heading\n"
            U"Plain bold italic underline struck red big mono.\n"
            U"Accents: caf\u00e9, na\u00efve, 10 \u20ac, \u201cquoted\u201d, dash \u2013 and \u2014 "
            U"arrow \u2192 omega \u03a9.\n"
            U"Before tab after tab\nsecond line\n"
            U"\u2022\tFirst item\n\u2022\tSecond item\n"
            U" 1.\tOne\n 2.\tTwo\n"
            U"Centred\n"
            U"Last paragraph with XXX1 marker and xxx2.");
  const RtfRun* heading = FindRun(doc, U"Advice Heading");
  EXPECT_TRUE(heading->format.bold);
  EXPECT_EQ(heading->format.halfPoints, 48);
  EXPECT_EQ(heading->format.face, "Liberation Sans Unicode MS");
  const RtfRun* plain = FindRun(doc, U"Plain");
  EXPECT_FALSE(plain->format.bold);
  EXPECT_EQ(plain->format.face, "Liberation Serif") << "the falt destination is not part of the name";
  EXPECT_TRUE(FindRun(doc, U"bold")->format.bold);
  EXPECT_TRUE(FindRun(doc, U"italic")->format.italic);
  EXPECT_TRUE(FindRun(doc, U"underline")->format.underline);
  EXPECT_TRUE(FindRun(doc, U"struck")->format.strike);
  EXPECT_EQ(FindRun(doc, U"red")->format.rgb, 0xFF0000u);
  EXPECT_EQ(FindRun(doc, U"big")->format.halfPoints, 40);
  EXPECT_EQ(FindRun(doc, U"mono")->format.face, "Courier New");
  // Each newline in the expected text ends a paragraph here, so index 5 is the first bullet item
  // and 9 the centred line.
  EXPECT_EQ(doc.paragraphs[5].format.leftIndent, 709);
  EXPECT_EQ(doc.paragraphs[5].format.firstIndent, -283);
  EXPECT_EQ(doc.paragraphs[9].format.align, RtfAlign::center);
}

// 0x80 differs from Latin-1, 0x81 has no character in Windows-1252 and keeps its own value, and
// from 0xA0 up both tables agree.
TEST(RtfReader, Cp1252ToUnicode) {
  EXPECT_EQ(Cp1252ToUnicode('A'), U'A');
  EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20ac');
  EXPECT_EQ(Cp1252ToUnicode(0x81), U'\u0081');
  EXPECT_EQ(Cp1252ToUnicode(0xA9), U'\u00a9');
  EXPECT_EQ(Cp1252ToUnicode(0xFF), U'\u00ff');
}

} // namespace
