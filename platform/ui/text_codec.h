#pragma once

#include <QString>

#include <string>
#include <string_view>

// Element texts are single-byte Windows-1252; Qt speaks Unicode. These two
// are the only crossing between them. A path is never put through them: it
// keeps the file system's bytes (UTF-8 here), and a text that names one (a
// message, the finish page's folder) is UTF-8 as a whole, so that it shows
// the path's real letters.

// Windows-1252 bytes to Unicode. The five bytes the code page leaves
// undefined map to the control characters of the same value.
QString FromAnsi(std::string_view bytes);

// Unicode to Windows-1252; a character the code page lacks becomes '?'.
std::string ToAnsi(QStringView text);

// The bytes of a plain-text file as Windows-1252: read as UTF-8 when they
// are valid UTF-8 and hold a non-ASCII byte or start with a byte-order mark
// (which is dropped), else taken as Windows-1252 already. With complete
// false the bytes are only the file's start, and a sequence cut off at
// their end does not make them invalid.
std::string AnsiFromTextFile(std::string_view bytes, bool complete = true);
