#pragma once

#include "platform/core/geometry.h"
#include "project/page_record.h"

#include <cstdint>

class QPainter;

// The picture slot of element 6 or 14 of page: its picture (null when it
// holds none, or for any other element) and its rectangle.
struct PictureSlot {
  SECPictureBase* picture = nullptr;
  RECT rect{};
};
PictureSlot GetPictureSlot(PageRecord& page, int element);

// Draws the slot's picture with painter into frame (client coordinates),
// shrunk to fit inside the frame less margin on every side, never enlarged,
// centred in the whole frame. Nothing without a painter or a picture.
void DrawPicturePreview(QPainter* painter, const RECT& frame, const PictureSlot& slot, std::int16_t margin);
