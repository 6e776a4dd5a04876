#pragma once

#include <QImage>

class QMimeData;

// Pictures on the clipboard come as encoded files (PNG, BMP, ...). Qt
// refuses to decode one that needs more memory than its general limit (a
// large picture with 16 bits a channel); these decode it within a limit of
// their own.

// The largest picture taken from the clipboard, in pixels.
inline constexpr long long kMaxClipboardPixels = 40LL * 1000 * 1000;

enum class ClipboardPicture { Read, None, TooLarge };

// Decodes the first picture format of data into image.
ClipboardPicture ReadClipboardPicture(const QMimeData& data, QImage& image);
