#include "platform/core/sec_jpeg.h"

#include "platform/core/jpeg_photo.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return; it jumps back to the call that started the work. Everything the
// work touches lives behind a pointer, so nothing is left indeterminate by
// the jump.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void Silent(j_common_ptr) {}

void InstallErrors(ErrorManager& errors) {
  jpeg_std_error(&errors.base);
  errors.base.error_exit = ErrorExit;
  errors.base.output_message = Silent;
}

// Caps what the decoder may allocate (coefficient buffers of progressive
// files are full size even when the output is reduced).
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

struct Decoder {
  jpeg_decompress_struct cinfo{};
  ErrorManager errors{};
  std::vector<std::uint8_t> rows;
  std::vector<std::uint8_t> line;
  JpegPhoto photo;
  bool created = false;
};

// Largest reduction that keeps the picture at least bound (or its own size)
// in both directions.
int ScaleDenominator(int width, int height, SIZE bound) {
  if (bound.cx <= 0 || bound.cy <= 0)
    return 1;
  int needW = std::min(width, bound.cx), needH = std::min(height, bound.cy);
  for (int d : {8, 4, 2})
    if ((width + d - 1) / d >= needW && (height + d - 1) / d >= needH)
      return d;
  return 1;
}

struct Encoder {
  jpeg_compress_struct cinfo{};
  ErrorManager errors{};
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  std::vector<std::uint8_t> line;
  bool created = false;
};

} // namespace

BOOL SECJpeg::LoadFromMemory(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes.size() > 0xFFFFFFFFu)
    return FALSE;
  std::unique_ptr<Decoder> d;
  try {
    d = std::make_unique<Decoder>();
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  Decoder* s = d.get();
  InstallErrors(s->errors);
  s->cinfo.err = &s->errors.base;
  if (setjmp(s->errors.jump) != 0) {
    if (s->created)
      jpeg_destroy_decompress(&s->cinfo);
    return FALSE;
  }
  jpeg_create_decompress(&s->cinfo);
  s->created = true;
  s->cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_mem_src(&s->cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  KeepJpegPhotoMarkers(&s->cinfo);
  bool ok = jpeg_read_header(&s->cinfo, TRUE) == JPEG_HEADER_OK;
  if (ok)
    ReadJpegPhoto(&s->cinfo, s->photo);
  const int fileWidth = static_cast<int>(s->cinfo.image_width);
  const int fileHeight = static_cast<int>(s->cinfo.image_height);
  if (ok) {
    switch (s->cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
      s->cinfo.out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      s->cinfo.out_color_space = JCS_CMYK;
      break;
    default:
      s->cinfo.out_color_space = JCS_RGB;
    }
    s->cinfo.scale_num = 1;
    s->cinfo.scale_denom =
        static_cast<unsigned>(ScaleDenominator(fileWidth, fileHeight, s->photo.StoredBound(m_decodeBound)));
    jpeg_calc_output_dimensions(&s->cinfo);
    ok = std::int64_t{s->cinfo.output_width} * s->cinfo.output_height <= kMaxBitmapPixels;
  }
  bool decoded = false;
  if (ok) {
    bool allocated = true;
    const int width = static_cast<int>(s->cinfo.output_width),
              height = static_cast<int>(s->cinfo.output_height);
    const std::size_t stride = DibRowBytes(24, static_cast<std::uint32_t>(width));
    try {
      s->rows.assign(stride * static_cast<std::size_t>(height), 0);
      s->line.resize(static_cast<std::size_t>(width) * 4);
    } catch (const std::bad_alloc&) {
      allocated = false;
    }
    if (allocated) {
      jpeg_start_decompress(&s->cinfo);
      const int components = s->cinfo.output_components;
      const bool inverted = s->cinfo.saw_Adobe_marker; // Adobe writes CMYK inverted
      while (s->cinfo.output_scanline < s->cinfo.output_height) {
        const int y = static_cast<int>(s->cinfo.output_scanline);
        JSAMPROW line = s->line.data();
        if (jpeg_read_scanlines(&s->cinfo, &line, 1) != 1)
          break;
        std::uint8_t* out = &s->rows[static_cast<std::size_t>(height - 1 - y) * stride];
        const std::uint8_t* in = s->line.data();
        for (int x = 0; x < width; ++x, out += 3) {
          if (components == 1) {
            out[0] = out[1] = out[2] = in[x];
          } else if (components == 3) {
            out[0] = in[3 * x + 2];
            out[1] = in[3 * x + 1];
            out[2] = in[3 * x];
          } else {
            unsigned c = in[4 * x], m = in[4 * x + 1], yy = in[4 * x + 2], k = in[4 * x + 3];
            if (!inverted) {
              c = 255 - c;
              m = 255 - m;
              yy = 255 - yy;
              k = 255 - k;
            }
            out[0] = static_cast<std::uint8_t>(yy * k / 255);
            out[1] = static_cast<std::uint8_t>(m * k / 255);
            out[2] = static_cast<std::uint8_t>(c * k / 255);
          }
        }
      }
      jpeg_finish_decompress(&s->cinfo);
      decoded = true;
    }
  }
  jpeg_destroy_decompress(&s->cinfo);
  s->created = false;
  // Photos are held upright and in sRGB, as a browser shows them.
  int width = static_cast<int>(s->cinfo.output_width), height = static_cast<int>(s->cinfo.output_height);
  if (!decoded || !CorrectJpegPhoto(s->photo, s->cinfo.out_color_space == JCS_RGB, width, height, s->rows))
    return FALSE;
  SetDib(MakeDib24Header(width, height), {}, std::move(s->rows));
  m_fileSize = s->photo.UprightSize(fileWidth, fileHeight);
  return TRUE;
}

BOOL SECJpeg::SaveToFile(const std::string& path) {
  DibRowReader reader(GetBitmapInfo(), m_bits.data());
  if (!reader.Valid() || reader.Width() > 65500 || reader.Height() > 65500)
    return FALSE;
  std::unique_ptr<Encoder> e;
  try {
    e = std::make_unique<Encoder>();
    e->line.resize(static_cast<std::size_t>(reader.Width()) * 3);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  Encoder* s = e.get();
  InstallErrors(s->errors);
  s->cinfo.err = &s->errors.base;
  if (setjmp(s->errors.jump) != 0) {
    if (s->created)
      jpeg_destroy_compress(&s->cinfo);
    std::free(s->out);
    return FALSE;
  }
  jpeg_create_compress(&s->cinfo);
  s->created = true;
  jpeg_mem_dest(&s->cinfo, &s->out, &s->outSize);
  s->cinfo.image_width = static_cast<JDIMENSION>(reader.Width());
  s->cinfo.image_height = static_cast<JDIMENSION>(reader.Height());
  s->cinfo.input_components = 3;
  s->cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&s->cinfo);
  jpeg_set_quality(&s->cinfo, m_quality, TRUE);
  jpeg_start_compress(&s->cinfo, TRUE);
  while (s->cinfo.next_scanline < s->cinfo.image_height) {
    reader.ReadRow(static_cast<int>(s->cinfo.next_scanline), s->line.data());
    for (std::size_t x = 0; x + 2 < s->line.size(); x += 3)
      std::swap(s->line[x], s->line[x + 2]); // blue, green, red to red, green, blue
    JSAMPROW line = s->line.data();
    jpeg_write_scanlines(&s->cinfo, &line, 1);
  }
  jpeg_finish_compress(&s->cinfo);
  jpeg_destroy_compress(&s->cinfo);
  s->created = false;
  std::span<const std::uint8_t> encoded(s->out, s->outSize);
  BOOL written = WritePictureFile(path, encoded);
  std::free(s->out);
  return written;
}
