#pragma once

#include "platform/core/code_page.h"
#include "project/byte_scan.h"
#include "project/zeroed_bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// A page never grows past this; a real project's page needs a few hundred
// kilobytes at most, so only a template that writes the texts over and over
// can reach it, and what it writes beyond is dropped.
inline constexpr std::size_t kMaxPageBytes = 16u << 20;

// Bytes free in html after cursor, which points into it.
inline std::size_t Room(const ByteBuffer& html, const char* cursor) {
  return static_cast<std::size_t>(html.data() + html.size() - cursor);
}

// Grows html, keeping its bytes and moving *cursor along, so that at least
// size bytes are free after *cursor, as far as kMaxPageBytes allows. Returns
// the free room afterwards: less than size only at the limit.
std::size_t MakeRoom(ByteBuffer& html, char** cursor, std::size_t size);

// Copies the bytes to *cursor, which points into html, and moves *cursor
// past them, growing html when they do not fit; nothing is ever written
// past html's end, and bytes past kMaxPageBytes are dropped.
inline void PutBytes(ByteBuffer& html, char** cursor, const char* bytes, std::size_t size) {
  if (size > Room(html, *cursor))
    size = std::min(size, MakeRoom(html, cursor, size));
  if (size > 0)
    std::memcpy(*cursor, bytes, size);
  *cursor += size;
}

inline void PutBytes(ByteBuffer& html, char** cursor, std::string_view text) {
  PutBytes(html, cursor, text.data(), text.size());
}

// Copies bytes to *cursor up to the first byte in Set and
// returns how many of them it passed (all size when there is none); like
// PutBytes it grows html and drops what lies past the limit.
template <class Set>
std::size_t PutBytesUntil(ByteBuffer& html, char** cursor, const char* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    std::size_t room = Room(html, *cursor);
    if (room == 0 && (room = MakeRoom(html, cursor, size - done)) == 0)
      return done + FindAny<Set>(bytes + done, size - done);
    const std::size_t chunk = std::min(size - done, room);
    const std::size_t copied = CopyUntilAny<Set>(bytes + done, chunk, *cursor);
    *cursor += copied;
    done += copied;
    if (copied < chunk)
      break;
  }
  return done;
}

// The UTF-8 form of a Windows-1252 byte past ASCII: two or three bytes.
struct Utf8Letter {
  char bytes[3];
  unsigned char size;
};

constexpr Utf8Letter Utf8OfAnsiByte(unsigned char byte) {
  const char32_t c = Cp1252ToUnicode(byte);
  if (c < 0x800)
    return {{static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F)), 0}, 2};
  return {{static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
           static_cast<char>(0x80 | (c & 0x3F))},
          3};
}

// Writes one byte of an element text: a Windows-1252 letter past ASCII as
// UTF-8, any other byte as it is.
inline void PutAnsiByte(ByteBuffer& html, char** cursor, char byte) {
  const auto b = static_cast<unsigned char>(byte);
  if (b < 0x80) {
    PutBytes(html, cursor, &byte, 1);
    return;
  }
  const Utf8Letter letter = Utf8OfAnsiByte(b);
  // At the page limit a letter is dropped whole, never cut.
  if (letter.size <= Room(html, *cursor) || MakeRoom(html, cursor, letter.size) >= letter.size)
    PutBytes(html, cursor, letter.bytes, letter.size);
}

// Writes an element text (Windows-1252) as UTF-8, every other byte as it is.
inline void PutAnsiText(ByteBuffer& html, char** cursor, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    i += PutBytesUntil<HighBytes>(html, cursor, text.data() + i, text.size() - i);
    if (i < text.size())
      PutAnsiByte(html, cursor, text[i++]);
  }
}
