#include "platform/ui/bitmap_adapter.h"

#include "platform/core/resource_table.h"

#include <QImage>

#include <array>
#include <mutex>

QPixmap PixmapFromBmp(std::span<const std::uint8_t> bytes) {
  QImage image =
      QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
  return QPixmap::fromImage(image);
}

QPixmap LoadResourcePixmap(std::string_view name) {
  return PixmapFromBmp(FindBitmapResource(name));
}

namespace {

// The images of the last small pictures made. Pages load their pictures
// again each time they are shown; a bitmap with the same pixels as one of
// these takes its image (shared, not copied) instead of a new one being
// allocated and filled.
constexpr std::int64_t kRememberedPixels = 128 * 1024;
struct MadeImages {
  std::mutex mutex;
  std::array<QImage, 8> images;
  std::size_t next = 0;
};
MadeImages g_made;

bool Remembered(const BitmapObject& bitmap) {
  return std::int64_t{bitmap.width} * bitmap.height <= kRememberedPixels;
}

// The pixels leave their top byte 0; Qt wants it 0xFF in this format. The
// pixmap's own format, which then takes the image as it is.
QImage ImageOf(const BitmapObject& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
  if (image.isNull())
    return image;
  const std::uint32_t* from = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    auto* to = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int x = 0; x < bitmap.width; ++x)
      to[x] = from[x] | 0xFF000000u;
    from += bitmap.width;
  }
  return image;
}

// Whether image is exactly what ImageOf(bitmap) makes.
bool IsImageOf(const QImage& image, const BitmapObject& bitmap) {
  if (image.width() != bitmap.width || image.height() != bitmap.height ||
      image.format() != QImage::Format_RGB32)
    return false;
  const std::uint32_t* from = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < bitmap.width; ++x)
      if ((from[x] | 0xFF000000u) != row[x])
        return false;
    from += bitmap.width;
  }
  return true;
}

QImage MadeBefore(const BitmapObject& bitmap) {
  std::lock_guard lock(g_made.mutex);
  for (const QImage& image : g_made.images)
    if (IsImageOf(image, bitmap))
      return image;
  return {};
}

void Remember(const QImage& image) {
  std::lock_guard lock(g_made.mutex);
  g_made.images[g_made.next] = image;
  g_made.next = (g_made.next + 1) % g_made.images.size();
}

bool Drawable(const BitmapObject* bitmap) {
  return bitmap && bitmap->width > 0 && bitmap->height > 0;
}

} // namespace

QPixmap PixmapFromBitmap(HBITMAP bitmap) {
  if (!Drawable(bitmap))
    return {};
  if (!Remembered(*bitmap))
    return QPixmap::fromImage(ImageOf(*bitmap));
  QImage image = MadeBefore(*bitmap);
  if (image.isNull()) {
    image = ImageOf(*bitmap);
    if (!image.isNull())
      Remember(image);
  }
  return QPixmap::fromImage(image);
}

void MakePixmapImageAhead(const BitmapObject& bitmap) {
  if (Drawable(&bitmap) && Remembered(bitmap) && MadeBefore(bitmap).isNull())
    if (QImage image = ImageOf(bitmap); !image.isNull())
      Remember(image);
}
