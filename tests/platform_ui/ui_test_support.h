#pragma once

#include "platform/core/message_box.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <string>
#include <vector>

// Records message boxes instead of showing them, for the life of the object.
class MessageRecorder {
public:
  explicit MessageRecorder(int answer = IDOK) {
    m_previous = SetMessageBoxHandler([this, answer](const std::string& text, unsigned) {
      messages.push_back(text);
      return answer;
    });
  }
  ~MessageRecorder() { SetMessageBoxHandler(m_previous); }
  std::vector<std::string> messages;

private:
  MessageBoxHandler m_previous;
};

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
