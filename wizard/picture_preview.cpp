/*
 * Picks the picture and rectangle of an element and paints the picture, scaled, by way of an
 * off-screen bitmap. GetPictureSlot hands out a raw pointer that the page record still owns, so a
 * slot must not outlive that picture.
 */
#include "wizard/picture_preview.h"

#include "platform/core/bitmap.h"
#include "platform/core/device_context.h"
#include "platform/ui/bitmap_adapter.h"
#include "project/bitmap_utils.h"

#include <QPainter>

PictureSlot GetPictureSlot(PageRecord& page, int element) {
  if (element == ELEMENT_PICTURE1)
    return {page.m_picture1.get(), page.m_pictureRect1};
  if (element == ELEMENT_PICTURE2)
    return {page.m_picture2.get(), page.m_pictureRect2};
  return {};
}

void DrawPicturePreview(QPainter* painter, const RECT& frame, const PictureSlot& slot, std::int16_t margin) {
  if (painter == nullptr || slot.picture == nullptr || slot.picture->GetBitmapInfo() == nullptr)
    return;
  RECT target = frame;
  RECT picture = slot.rect;
  FitRectInFrame(&target, &picture, 1, margin, margin);
  const int w = target.right - target.left, h = target.bottom - target.top;
  // An empty or inverted target ends here, before a bitmap without area is asked for.
  if (w <= 0 || h <= 0)
    return;
  // The picture is stretched into a device bitmap of the target's size, which
  // the window then shows.
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  if (!bitmap.CreateCompatibleBitmap(&memory, w, h))
    return;
  HBITMAP old = memory.SelectObject(&bitmap);
  SECPictureBase& source = *slot.picture;
  source.DrawStretched(&memory, 0, 0, w, h, 0, 0, source.m_width, source.m_height, source.m_bits.data(),
                       source.GetBitmapInfo(), DIB_RGB_COLORS, SRCCOPY);
  // Taken out of the device context before its pixels are read, as GDI requires.
  memory.SelectObject(old);
  painter->drawPixmap(target.left, target.top, PixmapFromBitmap(bitmap.GetSafeHandle()));
}
