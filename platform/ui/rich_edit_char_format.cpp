/*
 * Converts character and paragraph formats between the control's CHARFORMAT record, Qt's text
 * formats and the records of the RTF reader. What Qt has no place for travels in user properties
 * of the Qt format, from which ToCharFormat reads it back. The units differ: CHARFORMAT measures
 * in twips (1/20 point), the RTF character records in half points, Qt in points for fonts and in
 * pixels for block margins. DifferingAttributes compares two records, so that a caller can tell
 * which attributes a stretch of text shares.
 */
#include "platform/ui/rich_edit_char_format.h"

#include "platform/ui/text_codec.h"

#include <QColor>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {
// Attributes Qt's formats have no place for.
constexpr int kProtected = QTextFormat::UserProperty + 1;
constexpr int kOffset = QTextFormat::UserProperty + 2; // twips
constexpr int kCharSet = QTextFormat::UserProperty + 3;
constexpr int kPitchAndFamily = QTextFormat::UserProperty + 4;

// Block margins are laid out in pixels of a 96 dpi reference device.
constexpr double kPixelsPerTwip = 96.0 / 1440.0;

// Red goes in the low byte: red 255, green 128, blue 0 gives 0x0080FF. ApplyCharFormat takes the
// bytes apart in the same order.
std::uint32_t ColorRef(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
         static_cast<std::uint32_t>(c.blue()) << 16;
}

// Qt's vertical alignment holds just the direction, so the exact distance is kept in kOffset, from
// which ToCharFormat reports it.
void SetOffset(QTextCharFormat& format, int twips) {
  format.setProperty(kOffset, twips);
  format.setVerticalAlignment(twips > 0   ? QTextCharFormat::AlignSuperScript
                              : twips < 0 ? QTextCharFormat::AlignSubScript
                                          : QTextCharFormat::AlignNormal);
}
} // namespace

CHARFORMAT ToCharFormat(const QTextCharFormat& format, const QFont& defaultFont) {
  QFont font = format.font().resolve(defaultFont);
  // The effects are added with |= and the last byte of szFaceName is not written below, so both
  // count on CHARFORMAT starting out zeroed.
  CHARFORMAT cf;
  cf.dwMask = CFM_ALL;
  if (font.weight() >= QFont::DemiBold)
    cf.dwEffects |= CFE_BOLD;
  if (font.italic())
    cf.dwEffects |= CFE_ITALIC;
  if (font.underline())
    cf.dwEffects |= CFE_UNDERLINE;
  if (font.strikeOut())
    cf.dwEffects |= CFE_STRIKEOUT;
  if (format.boolProperty(kProtected))
    cf.dwEffects |= CFE_PROTECTED;
  // A font sized in pixels reports no point size; 16 pixels at 96 dpi are 12 points, which makes a
  // yHeight of 240.
  double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
  cf.yHeight = static_cast<std::int32_t>(std::lround(points * 20));
  cf.yOffset = format.intProperty(kOffset);
  if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
    cf.crTextColor = ColorRef(format.foreground().color());
  else
    cf.dwEffects |= CFE_AUTOCOLOR;
  cf.bCharSet = static_cast<std::uint8_t>(format.intProperty(kCharSet));
  cf.bPitchAndFamily = static_cast<std::uint8_t>(format.intProperty(kPitchAndFamily));
  std::string face = ToAnsi(font.families().value(0, font.family()));
  std::strncpy(cf.szFaceName, face.c_str(), sizeof cf.szFaceName - 1);
  return cf;
}

void ApplyCharFormat(QTextCharFormat& format, const CHARFORMAT& cf) {
  const std::uint32_t mask = cf.dwMask;
  const std::uint32_t effects = cf.dwEffects;
  if (mask & CFM_BOLD)
    format.setFontWeight(effects & CFE_BOLD ? QFont::Bold : QFont::Normal);
  if (mask & CFM_ITALIC)
    format.setFontItalic(effects & CFE_ITALIC);
  if (mask & CFM_UNDERLINE)
    format.setFontUnderline(effects & CFE_UNDERLINE);
  if (mask & CFM_STRIKEOUT)
    format.setFontStrikeOut(effects & CFE_STRIKEOUT);
  if (mask & CFM_PROTECTED)
    format.setProperty(kProtected, (effects & CFE_PROTECTED) != 0);
  // A height of zero or less leaves the size as it was, just as an empty face name leaves the font
  // below.
  if ((mask & CFM_SIZE) && cf.yHeight > 0)
    format.setFontPointSize(cf.yHeight / 20.0);
  if (mask & CFM_FACE) {
    // The name may fill the whole array without a closing zero, so the array's size bounds the
    // search for its end.
    std::size_t length = strnlen(cf.szFaceName, sizeof cf.szFaceName);
    QString face = FromAnsi(std::string_view(cf.szFaceName, length));
    if (!face.isEmpty())
      format.setFontFamilies(QStringList{face});
  }
  if (mask & CFM_COLOR) {
    if (effects & CFE_AUTOCOLOR)
      format.clearForeground();
    else
      format.setForeground(
          QColor(cf.crTextColor & 0xFF, (cf.crTextColor >> 8) & 0xFF, (cf.crTextColor >> 16) & 0xFF));
  }
  if (mask & CFM_OFFSET)
    SetOffset(format, cf.yOffset);
  if (mask & CFM_CHARSET)
    format.setProperty(kCharSet, int(cf.bCharSet));
}

std::uint32_t DifferingAttributes(const CHARFORMAT& a, const CHARFORMAT& b) {
  // An effect has the same bit value in dwEffects and dwMask, so the XOR of the effects is already
  // a set of mask bits: bold in one record alone leaves CFE_BOLD, which equals CFM_BOLD.
  std::uint32_t differ =
      (a.dwEffects ^ b.dwEffects) & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_PROTECTED);
  if (a.yHeight != b.yHeight)
    differ |= CFM_SIZE;
  if (a.yOffset != b.yOffset)
    differ |= CFM_OFFSET;
  // Two records can hold the same crTextColor while one of them is automatic, so the flag is
  // compared too.
  if (((a.dwEffects ^ b.dwEffects) & CFE_AUTOCOLOR) || a.crTextColor != b.crTextColor)
    differ |= CFM_COLOR;
  if (std::strncmp(a.szFaceName, b.szFaceName, sizeof a.szFaceName) != 0)
    differ |= CFM_FACE;
  if (a.bCharSet != b.bCharSet)
    differ |= CFM_CHARSET;
  return differ;
}

QTextCharFormat ToQtCharFormat(const RtfCharFormat& rtf) {
  QTextCharFormat format;
  format.setFontWeight(rtf.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(rtf.italic);
  format.setFontUnderline(rtf.underline);
  format.setFontStrikeOut(rtf.strike);
  format.setFontPointSize(rtf.halfPoints / 2.0);
  if (!rtf.face.empty())
    format.setFontFamilies(QStringList{FromAnsi(rtf.face)});
  // Here red is the high byte, the reverse of crTextColor: 0xFF8000 is red 255, green 128.
  if (rtf.hasColor)
    format.setForeground(QColor((rtf.rgb >> 16) & 0xFF, (rtf.rgb >> 8) & 0xFF, rtf.rgb & 0xFF));
  // Half points to twips: 6 half points are 3 points, or 60 twips.
  if (rtf.offset != 0)
    SetOffset(format, rtf.offset * 10);
  format.setProperty(kCharSet, rtf.charset);
  return format;
}

QTextBlockFormat ToQtBlockFormat(const RtfParaFormat& rtf) {
  QTextBlockFormat format;
  switch (rtf.align) {
  case RtfAlign::left:
    format.setAlignment(Qt::AlignLeft);
    break;
  case RtfAlign::center:
    format.setAlignment(Qt::AlignHCenter);
    break;
  case RtfAlign::right:
    format.setAlignment(Qt::AlignRight);
    break;
  case RtfAlign::justify:
    format.setAlignment(Qt::AlignJustify);
    break;
  }
  format.setLeftMargin(rtf.leftIndent * kPixelsPerTwip);
  format.setRightMargin(rtf.rightIndent * kPixelsPerTwip);
  format.setTextIndent(rtf.firstIndent * kPixelsPerTwip);
  format.setTopMargin(rtf.spaceBefore * kPixelsPerTwip);
  format.setBottomMargin(rtf.spaceAfter * kPixelsPerTwip);
  QList<QTextOption::Tab> tabs;
  for (int stop : rtf.tabStops)
    tabs.append(QTextOption::Tab(stop * kPixelsPerTwip, QTextOption::LeftTab));
  // A hanging indent is a tab stop of its own, as in word processors: the
  // text after a bullet and its tab starts where the wrapped lines start.
  // Qt measures the first line's tabs from where that line begins.
  if (rtf.firstIndent < 0) {
    // A firstIndent of -360 gives 24 pixels. The new stop goes before the first one at or beyond
    // that place, which keeps the list ascending if tabStops is. A stop already there is not
    // doubled; the exact comparison works because equal twips go through the same product.
    const qreal hanging = -rtf.firstIndent * kPixelsPerTwip;
    auto before = std::find_if(tabs.begin(), tabs.end(),
                               [&](const QTextOption::Tab& tab) { return tab.position >= hanging; });
    if (before == tabs.end() || before->position != hanging)
      tabs.insert(before, QTextOption::Tab(hanging, QTextOption::LeftTab));
  }
  format.setTabPositions(tabs);
  return format;
}
