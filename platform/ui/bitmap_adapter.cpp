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
  QImage image(bitmap->Pixels(), bitmap->width, bitmap->height, static_cast<qsizetype>(bitmap->Stride()),
               QImage::Format_RGB32);
  return QPixmap::fromImage(image.copy());
}
