#pragma once

#include <QString>

#include <string>
#include <string_view>

// Element texts are single-byte Windows-1252; Qt speaks Unicode. These two
// are the only crossing between them.

// Windows-1252 bytes to Unicode. The five bytes the code page leaves
// undefined map to the control characters of the same value.
QString FromAnsi(std::string_view bytes);

// Unicode to Windows-1252; a character the code page lacks becomes '?'.
std::string ToAnsi(const QString& text);
