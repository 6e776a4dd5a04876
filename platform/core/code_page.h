#pragma once

// Element texts are Windows-1252; Qt, browsers and the rich-text import
// speak Unicode.

// The Unicode character of a Windows-1252 byte. The five bytes the code
// page leaves undefined keep their own value, as browsers read them.
constexpr char32_t Cp1252ToUnicode(unsigned char byte) {
  constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char32_t(byte);
}

// The Windows-1252 byte of a Unicode character; '?' where the code page
// lacks it.
constexpr char UnicodeToCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return static_cast<char>(c);
  for (unsigned byte = 0x80; byte < 0xA0; ++byte)
    if (Cp1252ToUnicode(static_cast<unsigned char>(byte)) == c)
      return static_cast<char>(byte);
  return '?';
}
