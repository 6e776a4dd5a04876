/*
 * Carries a JPEG's orientation and colour profile from its saved markers over to its decoded rows.
 * The markers must be requested before the header is read, or ReadJpegPhoto finds none in the
 * decoder's list. CorrectJpegPhoto then applies both to the rows.
 */
#include "platform/core/jpeg_photo.h"

#include "platform/core/exif_orientation.h"
#include "platform/core/icc_to_srgb.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include <jpeglib.h>

SIZE JpegPhoto::StoredBound(SIZE uprightBound) const {
  // For a picture lying on its side, an upright bound of 600 x 800 becomes 800 x 600 for the
  // stored rows.
  return OrientationSwapsSides(orientation) ? SIZE{uprightBound.cy, uprightBound.cx} : uprightBound;
}

SIZE JpegPhoto::UprightSize(int w, int h) const {
  return OrientationSwapsSides(orientation) ? SIZE{h, w} : SIZE{w, h};
}

void KeepJpegPhotoMarkers(jpeg_decompress_struct* cinfo) {
  jpeg_save_markers(cinfo, JPEG_APP0 + 1, 0xFFFF);
  jpeg_save_markers(cinfo, JPEG_APP0 + 2, 0xFFFF);
}

void ReadJpegPhoto(jpeg_decompress_struct* cinfo, JpegPhoto& photo) {
  photo = JpegPhoto{};
  for (jpeg_saved_marker_ptr m = cinfo->marker_list; m != nullptr; m = m->next) {
    if (m->marker != JPEG_APP0 + 1)
      continue;
    const int orientation = ExifOrientation({m->data, m->data_length});
    // An upright result does not end the search, as a later APP1 marker may still give a turn.
    if (orientation != kOrientationUpright) {
      photo.orientation = orientation;
      break;
    }
  }
  JOCTET* icc = nullptr;
  unsigned iccSize = 0;
  if (jpeg_read_icc_profile(cinfo, &icc, &iccSize) && icc != nullptr) {
    try {
      photo.iccProfile.assign(icc, icc + iccSize);
    } catch (const std::bad_alloc&) {
      photo.iccProfile.clear(); // converting is a refinement, not a need
    }
  }
  std::free(icc);
}

bool CorrectJpegPhoto(const JpegPhoto& photo, bool rgb, int& width, int& height,
                      std::vector<std::uint8_t>& rows) {
  // Colours come first, while width and height still describe the stored rows; a failed conversion
  // does not stop the turn.
  if (rgb && !photo.iccProfile.empty())
    ConvertDib24ToSrgb(photo.iccProfile, width, height, rows);
  return OrientDib24(photo.orientation, width, height, rows);
}
