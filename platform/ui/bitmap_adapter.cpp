#include "platform/ui/bitmap_adapter.h"

#include "platform/core/resource_table.h"

#include <QImage>

QPixmap PixmapFromBmp(std::span<const std::uint8_t> bytes) {
  QImage image =
      QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
  return QPixmap::fromImage(image);
}

QPixmap LoadResourcePixmap(std::string_view name) {
  return PixmapFromBmp(FindBitmapResource(name));
}

QPixmap PixmapFromBitmap(HBITMAP bitmap) {
  if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0)
    return {};
  QImage image(bitmap->width, bitmap->height, QImage::Format_RGB32);
  if (image.isNull())
    return {};
  // The pixels leave their top byte 0; Qt wants it 0xFF in this format. One
  // pass into the pixmap's own format, which then takes the image as it is.
  const std::uint32_t* from = bitmap->pixels.data();
  for (int y = 0; y < bitmap->height; ++y) {
    auto* to = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int x = 0; x < bitmap->width; ++x)
      to[x] = from[x] | 0xFF000000u;
    from += bitmap->width;
  }
  return QPixmap::fromImage(std::move(image));
}
