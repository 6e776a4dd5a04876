#include "platform/ui/clipboard_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>

#include <algorithm>

namespace {
// Raises Qt's decoding limit for one picture and restores it after.
class AllocationLimit {
public:
  explicit AllocationLimit(int megabytes) : m_old(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(std::max(m_old, megabytes));
  }
  ~AllocationLimit() { QImageReader::setAllocationLimit(m_old); }
  AllocationLimit(const AllocationLimit&) = delete;
  AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
  int m_old;
};

ClipboardPicture Decode(QByteArray bytes, QImage& image) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty())
    return ClipboardPicture::None;
  const long long pixels = static_cast<long long>(size.width()) * size.height();
  if (pixels > kMaxClipboardPixels)
    return ClipboardPicture::TooLarge;
  // Up to eight bytes a pixel while decoding (16 bits for each of four
  // channels).
  AllocationLimit limit(static_cast<int>(pixels * 8 / (1024 * 1024)) + 1);
  image = reader.read();
  return image.isNull() ? ClipboardPicture::None : ClipboardPicture::Read;
}
} // namespace

ClipboardPicture ReadClipboardPicture(const QMimeData& data, QImage& image) {
  ClipboardPicture result = ClipboardPicture::None;
  for (const QString& format : data.formats()) {
    if (!format.startsWith(QStringLiteral("image/")))
      continue;
    result = Decode(data.data(format), image);
    if (result != ClipboardPicture::None)
      return result;
  }
  // A picture the platform hands over already decoded.
  if (data.hasImage()) {
    image = qvariant_cast<QImage>(data.imageData());
    if (!image.isNull())
      return ClipboardPicture::Read;
  }
  return result;
}
