#include "platform/core/sec_jpeg.h"

#include "platform/core/file.h"
#include "platform/core/jpeg_photo.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>

#include <jpeglib.h>
// After jpeglib.h: the message codes and the macros that raise them.
#include <jerror.h>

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

// True when a progressive file has not yet given every coefficient to its
// last bit: some scans are missing.
bool ScansMissing(j_common_ptr common) {
  if (!common->is_decompressor)
    return false;
  auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
  if (!cinfo->progressive_mode || cinfo->coef_bits == nullptr)
    return false;
  for (int c = 0; c < cinfo->num_components; ++c)
    for (int k = 0; k < DCTSIZE2; ++k)
      if (cinfo->coef_bits[c][k] != 0)
        return true;
  return false;
}

// Whether a warning means pixels were lost. libjpeg would fill them with
// grey and go on; such a picture is refused. Lost are: entropy-coded data
// that ends early (the decoder hits a marker or the end of the file while it
// still needs bits), undecodable codes, and a progressive file that ends
// before its last scan. A file that lacks only its end marker, bytes between
// markers, an unknown JFIF revision or Adobe transform, a bad ICC marker or
// odd scan parameters leave every pixel decoded, and the picture loads.
bool LosesPixels(j_common_ptr cinfo, int code) {
  switch (code) {
  case JWRN_HIT_MARKER:
  case JWRN_MUST_RESYNC:
  case JWRN_HUFF_BAD_CODE:
  case JWRN_ARITH_BAD_CODE:
    return true;
  case JWRN_JPEG_EOF:
    return ScansMissing(cinfo);
  default:
    return false;
  }
}

void EmitMessage(j_common_ptr cinfo, int level) {
  if (level >= 0)
    return; // trace messages
  if (LosesPixels(cinfo, cinfo->err->msg_code))
    ErrorExit(cinfo);
  ++cinfo->err->num_warnings;
}

void InstallErrors(ErrorManager& errors) {
  jpeg_std_error(&errors.base);
  errors.base.error_exit = ErrorExit;
  errors.base.output_message = Silent;
  errors.base.emit_message = EmitMessage;
}

// Caps what the decoder may allocate. The coefficient buffers of a
// progressive file are full size even when the output is reduced: a
// 12000 x 9000 photo without chroma subsampling needs 648 MB of them.
constexpr long kMaxDecoderMemory = 1024L * 1024 * 1024;

// Reads the file in blocks as the decoder asks for them. A read error is
// kept to be raised once the decoder has been left.
struct FileSource {
  jpeg_source_mgr base{};
  CFile* file = nullptr;
  std::exception_ptr failure;
  JOCTET buffer[64 * 1024];
};

constexpr JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

boolean FillFromFile(j_decompress_ptr cinfo) {
  auto* source = reinterpret_cast<FileSource*>(cinfo->src);
  std::size_t n = 0;
  try {
    n = source->file->Read(source->buffer, sizeof source->buffer);
  } catch (...) {
    source->failure = std::current_exception();
  }
  // Jumps out only once the exception has been caught and left.
  if (source->failure)
    ERREXIT(cinfo, JERR_INPUT_EOF);
  if (n == 0) {
    // As libjpeg's own sources do: warn and end the image.
    WARNMS(cinfo, JWRN_JPEG_EOF);
    source->base.next_input_byte = kEndOfImage;
    source->base.bytes_in_buffer = sizeof kEndOfImage;
    return TRUE;
  }
  source->base.next_input_byte = source->buffer;
  source->base.bytes_in_buffer = n;
  return TRUE;
}

void SkipInFile(j_decompress_ptr cinfo, long count) {
  jpeg_source_mgr* source = cinfo->src;
  while (count > static_cast<long>(source->bytes_in_buffer)) {
    count -= static_cast<long>(source->bytes_in_buffer);
    source->fill_input_buffer(cinfo);
  }
  if (count > 0) {
    source->next_input_byte += count;
    source->bytes_in_buffer -= static_cast<std::size_t>(count);
  }
}

void Nothing(j_decompress_ptr) {}

struct Decoder {
  jpeg_decompress_struct cinfo{};
  ErrorManager errors{};
  FileSource source;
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

// A progressive Huffman-coded file spends at least one bit on every block
// of every component in its first scan; one that states more blocks than
// its bytes can hold would only make the decoder allocate and zero
// coefficient buffers for pixels that are not there.
bool TooFewBytes(const jpeg_decompress_struct& cinfo, std::uint64_t inputBytes) {
  if (!cinfo.progressive_mode || cinfo.arith_code)
    return false;
  std::uint64_t blocks = 0;
  for (int c = 0; c < cinfo.num_components; ++c)
    blocks += std::uint64_t{cinfo.comp_info[c].width_in_blocks} * cinfo.comp_info[c].height_in_blocks;
  return inputBytes < blocks / 8;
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
  return Decode(nullptr, bytes);
}

BOOL SECJpeg::LoadFromOpenFile(CFile& file) {
  return Decode(&file, {});
}

BOOL SECJpeg::Decode(CFile* file, std::span<const std::uint8_t> bytes) {
  const std::uint64_t inputBytes = file != nullptr ? file->GetLength() : bytes.size();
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
    if (s->source.failure)
      std::rethrow_exception(s->source.failure);
    return FALSE;
  }
  jpeg_create_decompress(&s->cinfo);
  s->created = true;
  s->cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
  if (file != nullptr) {
    s->source.file = file;
    s->source.base.init_source = Nothing;
    s->source.base.fill_input_buffer = FillFromFile;
    s->source.base.skip_input_data = SkipInFile;
    s->source.base.resync_to_restart = jpeg_resync_to_restart;
    s->source.base.term_source = Nothing;
    s->cinfo.src = &s->source.base;
  } else {
    jpeg_mem_src(&s->cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  }
  KeepJpegPhotoMarkers(&s->cinfo);
  bool ok = jpeg_read_header(&s->cinfo, TRUE) == JPEG_HEADER_OK && !TooFewBytes(s->cinfo, inputBytes);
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
      s->rows.resize(stride * static_cast<std::size_t>(height));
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
      decoded = s->cinfo.output_scanline == s->cinfo.output_height;
      jpeg_finish_decompress(&s->cinfo);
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
