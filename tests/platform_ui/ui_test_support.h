#pragma once

#include "tests/support/message_recorder.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <string>
#include <vector>

// The bytes of an 8-bit .bmp file of the given size, as the bitmap
// resources are.
inline std::vector<std::uint8_t> MakeBmp(int width, int height) {
  QImage image(width, height, QImage::Format_Indexed8);
  image.setColorTable({qRgb(192, 192, 192), qRgb(0, 0, 128)});
  image.fill(0);
  for (int x = 0; x < width; ++x)
    image.setPixel(x, 0, 1);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return {bytes.begin(), bytes.end()};
}
