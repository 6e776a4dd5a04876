#pragma once

#include "platform/core/geometry.h"

#include <cstdint>
#include <vector>

struct jpeg_decompress_struct;

// What a photo's JPEG file says about its pixels besides the pixels: how to
// turn them upright (EXIF orientation) and the colour space they are in (an
// embedded ICC profile, possibly split over several markers).
struct JpegPhoto {
  int orientation = 1;
  std::vector<std::uint8_t> iccProfile;

  // The bound for the stored rows that gives the upright picture uprightBound.
  SIZE StoredBound(SIZE uprightBound) const;
  // The upright size of stored rows of w x h.
  SIZE UprightSize(int w, int h) const;
};

// Before jpeg_read_header: asks the decoder to keep the markers that carry
// the orientation and the profile.
void KeepJpegPhotoMarkers(jpeg_decompress_struct* cinfo);
// After jpeg_read_header: fills photo (which lives outside the decoder's
// error jumps). A marker that cannot be read is ignored.
void ReadJpegPhoto(jpeg_decompress_struct* cinfo, JpegPhoto& photo);
// Turns the decoded 24-bit DIB rows (bottom-up, blue, green, red) into sRGB
// colours when the profile is for RGB pixels and rgb is set, then upright;
// width and height become the upright ones. False when memory runs out.
bool CorrectJpegPhoto(const JpegPhoto& photo, bool rgb, int& width, int& height,
                      std::vector<std::uint8_t>& rows);
