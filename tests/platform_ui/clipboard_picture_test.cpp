/*
 * Checks ReadClipboardPicture on clipboard data built in memory, either encoded bytes under a MIME
 * type or an image that is already decoded. The result tells a picture that was read from one that
 * is too large and from data that is no picture. Qt's allocation limit is global to the process,
 * so the test that lowers it uses a guard object that puts the old value back.
 */
#include "platform/ui/clipboard_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

QByteArray Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Qt's decoding limit set low for one test, so a small picture stands for a
// large one.
class LowAllocationLimit {
public:
  // The old limit is saved in the initializer, before the body replaces it.
  explicit LowAllocationLimit(int megabytes) : m_old(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(megabytes);
  }
  ~LowAllocationLimit() { QImageReader::setAllocationLimit(m_old); }

private:
  int m_old;
};

TEST(ClipboardPicture, APictureBeyondQtsLimitIsStillRead) {
  // 16 bits a channel: 600 x 450 pixels take two megabytes to decode.
  QImage deep(600, 450, QImage::Format_RGBX64);
  deep.fill(QColor(10, 200, 30));
  QMimeData data;
  data.setData(QStringLiteral("image/png"), Encode(deep, "PNG"));
  // Lowered only after the picture is encoded. Decoding needs 600 x 450 x 8 = 2,160,000 bytes, and
  // one megabyte is 1,048,576.
  LowAllocationLimit low(1);
  ASSERT_TRUE(QImage::fromData(data.data(QStringLiteral("image/png"))).isNull()); // what Qt alone does
  QImage image;
  ASSERT_EQ(ReadClipboardPicture(data, image), ClipboardPicture::Read);
  EXPECT_EQ(image.size(), QSize(600, 450));
  EXPECT_EQ(image.pixelColor(599, 449).rgb(), qRgb(10, 200, 30));
  // Reading must leave the limit as it found it, even though the picture needed more.
  EXPECT_EQ(QImageReader::allocationLimit(), 1);
}

// The header of a 24-bit BMP file of width x height pixels, without rows.
QByteArray BmpHeader(std::int32_t width, std::int32_t height) {
  QByteArray bytes(54, '\0');
  // Stores a number lowest byte first, as BMP requires: a width of 8000, or 0x1F40, becomes 40 1F
  // 00 00.
  auto put = [&](int at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
      bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, 54, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  return bytes;
}

TEST(ClipboardPicture, PicturesTooLargeOrUnreadableAreToldApart) {
  struct Case {
    const char* what;
    const char* format;
    QByteArray bytes;
    ClipboardPicture expected;
  };
  // The BMP claims 48 million pixels but brings only its 54 header bytes, so TooLarge has to be
  // decided from the stated size, before any row is read.
  const Case cases[] = {
      {"larger than the limit", "image/bmp", BmpHeader(8000, 6000), ClipboardPicture::TooLarge},
      {"bytes that are no picture", "image/png", QByteArray("not a picture"), ClipboardPicture::None},
      {"no picture format", "text/plain", QByteArray("hello"), ClipboardPicture::None},
  };
  for (const Case& c : cases) {
    QMimeData data;
    data.setData(QString::fromLatin1(c.format), c.bytes);
    QImage image;
    EXPECT_EQ(ReadClipboardPicture(data, image), c.expected) << c.what;
  }
}

TEST(ClipboardPicture, APictureHandedOverDecodedIsTaken) {
  QImage small(4, 3, QImage::Format_RGB32);
  small.fill(Qt::blue);
  QMimeData data;
  // Stores the image itself without encoded bytes, so this case does not depend on a picture
  // format.
  data.setImageData(small);
  QImage image;
  ASSERT_EQ(ReadClipboardPicture(data, image), ClipboardPicture::Read);
  EXPECT_EQ(image.size(), QSize(4, 3));
}

} // namespace
