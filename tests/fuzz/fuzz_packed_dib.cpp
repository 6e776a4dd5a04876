// Clipboard bitmaps come from other programs: any bytes must give a picture
// or a null image, never a crash.
#include "platform/ui/packed_dib.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QImage image = ImageFromPackedDib({data, size});
  if (!image.isNull())
    (void)PackedDibFromImage(image);
  return 0;
}
