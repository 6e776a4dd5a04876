#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An RTF file longer than this is refused before it is read: far more than
// the longest text a rich-edit box here holds, even with pictures embedded.
inline constexpr std::uint64_t kMaxRtfFileBytes = 64u << 20;

// Character attributes of one run of rich text.
struct RtfCharFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int halfPoints = 24;   // font size in half points
  int offset = 0;        // vertical offset in half points, raised above 0
  bool hasColor = false; // false: the automatic text colour
  std::uint32_t rgb = 0; // 0xRRGGBB when hasColor
  int font = -1;         // number in the font table; -1 before any \f
  std::string face;      // that font's name, empty when the table lacks it
  int charset = 0;       // that font's character set

  bool operator==(const RtfCharFormat&) const = default;
};

enum class RtfAlign { left, center, right, justify };

// Paragraph attributes; distances in twips (1/1440 inch).
struct RtfParaFormat {
  RtfAlign align = RtfAlign::left;
  int leftIndent = 0;
  int rightIndent = 0;
  int firstIndent = 0;
  int spaceBefore = 0;
  int spaceAfter = 0;
  std::vector<int> tabStops; // from the left indent's origin, in the order given

  bool operator==(const RtfParaFormat&) const = default;
};

struct RtfRun {
  std::u32string text; // tabs stay as '\t'; no line breaks
  RtfCharFormat format;
};

struct RtfParagraph {
  RtfParaFormat format;
  std::vector<RtfRun> runs;
};

// A document as paragraphs of formatted runs; never without a paragraph.
struct RtfDocument {
  std::vector<RtfParagraph> paragraphs;
};

// Reads an RTF document: groups, control words and symbols, the font and
// colour tables, character and paragraph formatting, \'hh (Windows-1252) and
// \uN characters. Destinations that hold no body text (marked \* or known,
// such as the style sheet, pictures, headers and footnotes) are skipped, as
// are unknown control words. Text after the outermost group is ignored, and
// an unclosed group ends with the data. Returns nothing when the data does
// not start with "{\rtf"; it never fails otherwise.
std::optional<RtfDocument> ReadRtf(std::string_view data);
