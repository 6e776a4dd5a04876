/*
 * Decodes the first image of a GIF into a bottom-up 8-bit DIB with giflib, and encodes the current
 * DIB as a single-image GIF. Both loaders open a giflib handle over a callback, which finds its
 * source through UserData, and pass that handle to Decode. Saving turns the pixels into top-down
 * palette indices plus a colour map, encodes them into memory, and hands the finished bytes to
 * WritePictureFile. Handles and colour maps are held by unique_ptr with giflib's own release
 * functions, so early returns free them.
 */
#include "platform/core/sec_gif.h"

#include "platform/core/file.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <new>

namespace {

struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  // The position never passes the end, so the subtraction cannot wrap. At the end of the data this
  // copies less than asked, and giflib takes a short count as a read failure.
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), reader->bytes.size() - reader->at);
  std::memcpy(out, reader->bytes.data() + reader->at, n);
  reader->at += n;
  return static_cast<int>(n);
}

// Reads from the file as giflib asks; a read error is kept to be raised
// once giflib has been left.
struct FileReader {
  CFile* file;
  std::exception_ptr failure;
};

int ReadFromFile(GifFileType* gif, GifByteType* out, int count) {
  auto* reader = static_cast<FileReader*>(gif->UserData);
  try {
    return static_cast<int>(reader->file->Read(out, static_cast<std::size_t>(std::max(count, 0))));
  } catch (...) {
    // An exception must not unwind through giflib's C frames, so it is parked here. Returning 0
    // makes giflib fail and hand control back to LoadFromOpenFile.
    reader->failure = std::current_exception();
    return 0;
  }
}

int WriteToMemory(GifFileType* gif, const GifByteType* in, int count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), in, in + count);
  return count;
}

struct DecoderCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
struct EncoderCloser {
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct MapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Reads an extension through to its last sub-block, marked by a null block. Stopping sooner would
// leave the stream inside the extension, and the next record type would be read from its data.
bool SkipExtension(GifFileType* gif) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
    return false;
  while (block != nullptr)
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
      return false;
  return true;
}

} // namespace

BOOL SECGif::LoadFromMemory(std::span<const std::uint8_t> bytes) {
  MemoryReader reader{bytes};
  int error = 0;
  std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpen(&reader, ReadFromMemory, &error));
  return gif ? Decode(gif.get()) : FALSE;
}

BOOL SECGif::LoadFromOpenFile(CFile& file) {
  FileReader reader{&file, nullptr};
  int error = 0;
  std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpen(&reader, ReadFromFile, &error));
  BOOL loaded = gif ? Decode(gif.get()) : FALSE;
  // Raised even though Decode has returned FALSE, so that a caller can tell a failed read from a
  // file that is not a usable GIF. Unwinding still closes the handle.
  if (reader.failure)
    std::rethrow_exception(reader.failure);
  return loaded;
}

// Walks the records, passing over extensions, until the first image, and returns there without
// reading later ones. SetDib is called only once every row has been decoded, so a failure leaves
// the picture already held as it was.
BOOL SECGif::Decode(GifFileType* gif) {
  try {
    for (;;) {
      GifRecordType type;
      if (DGifGetRecordType(gif, &type) == GIF_ERROR)
        return FALSE;
      if (type == TERMINATE_RECORD_TYPE)
        return FALSE; // no image at all
      if (type == EXTENSION_RECORD_TYPE) {
        if (!SkipExtension(gif))
          return FALSE;
        continue;
      }
      if (type != IMAGE_DESC_RECORD_TYPE)
        return FALSE;
      if (DGifGetImageDesc(gif) == GIF_ERROR)
        return FALSE;
      const GifImageDesc& desc = gif->Image;
      const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
      int width = desc.Width, height = desc.Height;
      // Checked before anything is allocated. The product is taken in 64 bits because 65535 x
      // 65535 does not fit an int.
      if (map == nullptr || width <= 0 || height <= 0 || std::int64_t{width} * height > kMaxBitmapPixels)
        return FALSE;

      // Holds 256 entries however few the map has, so that any 8-bit index in the rows finds a
      // colour; those beyond the map are black. Entries are in DIB order: blue, green, red, zero.
      std::vector<std::uint8_t> colours(256 * 4, 0);
      for (int i = 0; i < map->ColorCount && i < 256; ++i) {
        colours[4 * static_cast<std::size_t>(i)] = map->Colors[i].Blue;
        colours[4 * static_cast<std::size_t>(i) + 1] = map->Colors[i].Green;
        colours[4 * static_cast<std::size_t>(i) + 2] = map->Colors[i].Red;
      }
      std::size_t stride = DibRowBytes(8, static_cast<std::uint32_t>(width));
      std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(height), 0);
      // Rows arrive top to bottom, or in the four interlace passes; DIB rows
      // are stored bottom-up.
      auto row = [&](int y) { return &rows[static_cast<std::size_t>(height - 1 - y) * stride]; };
      if (desc.Interlace) {
        // For a height of 10 the passes deliver rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5,
        // 7 and 9.
        static constexpr int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
          for (int y = kStart[pass]; y < height; y += kStep[pass])
            if (DGifGetLine(gif, row(y), width) == GIF_ERROR)
              return FALSE;
      } else {
        for (int y = 0; y < height; ++y)
          if (DGifGetLine(gif, row(y), width) == GIF_ERROR)
            return FALSE;
      }
      BITMAPINFOHEADER header;
      header.biWidth = width;
      header.biHeight = height;
      header.biBitCount = 8;
      SetDib(header, colours, std::move(rows));
      return TRUE;
    }
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
}

BOOL SECGif::SaveToFile(const std::string& path) {
  DibRowReader reader(GetBitmapInfo(), m_bits.data());
  if (!reader.Valid())
    return FALSE;
  const int width = reader.Width(), height = reader.Height();
  // GIF stores widths and heights in 16 bits.
  if (width > 65535 || height > 65535)
    return FALSE;
  const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<GifByteType> indices(pixels);
  std::unique_ptr<ColorMapObject, MapFree> map;
  const auto& header = GetBitmapInfo()->bmiHeader;
  if (header.biBitCount <= 8) {
    // The picture's own colour table, indices as they are.
    int entries = 1 << header.biBitCount;
    map.reset(GifMakeMapObject(entries, nullptr));
    if (!map)
      return FALSE;
    const std::uint8_t* table = m_bitmapInfo.data() + header.biSize;
    // The stored table may be shorter than the bit depth allows: with 4 bits and 5 stored entries,
    // colours 5 to 15 are left as giflib made them instead of being read past the table.
    std::size_t available = (m_bitmapInfo.size() - header.biSize) / 4;
    for (int i = 0; i < entries; ++i)
      if (static_cast<std::size_t>(i) < available)
        map->Colors[i] = GifColorType{table[4 * i + 2], table[4 * i + 1], table[4 * i]};
    const bool topDown = header.biHeight < 0;
    const std::size_t stride = DibRowBytes(header.biBitCount, static_cast<std::uint32_t>(width));
    for (int y = 0; y < height; ++y) {
      // The GIF is written from the top row down, so a bottom-up picture is read from its last
      // stored row.
      const std::uint8_t* src = &m_bits[static_cast<std::size_t>(topDown ? y : height - 1 - y) * stride];
      GifByteType* dst = &indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
      for (int x = 0; x < width; ++x) {
        int bits = header.biBitCount;
        // The leftmost pixel sits in the highest bits. At 1 bit, x = 10 is bit 5 of byte 1; at 4
        // bits, an odd x is the low half of its byte.
        dst[x] = bits == 8   ? src[x]
                 : bits == 4 ? (src[x / 2] >> ((x & 1) ? 0 : 4)) & 0x0F
                             : (src[x / 8] >> (7 - (x & 7))) & 1;
      }
    }
  } else {
    // Deeper pictures have to be reduced to 256 colours, and GifQuantizeBuffer takes each channel
    // as a separate plane. It fills both the indices and the map.
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
      reader.ReadRow(y, row.data());
      for (int x = 0; x < width; ++x) {
        std::size_t at =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        blue[at] = row[3 * static_cast<std::size_t>(x)];
        green[at] = row[3 * static_cast<std::size_t>(x) + 1];
        red[at] = row[3 * static_cast<std::size_t>(x) + 2];
      }
    }
    map.reset(GifMakeMapObject(256, nullptr));
    if (!map)
      return FALSE;
    int size = 256;
    if (GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height), &size, red.data(),
                          green.data(), blue.data(), indices.data(), map->Colors) == GIF_ERROR)
      return FALSE;
  }

  // Declared outside the block so that it outlives the encoder, which still writes to it while
  // closing.
  std::vector<std::uint8_t> out;
  int error = 0;
  {
    std::unique_ptr<GifFileType, EncoderCloser> gif(EGifOpen(&out, WriteToMemory, &error));
    if (!gif)
      return FALSE;
    // Has to come before the screen descriptor, since that call writes the version stamp.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR)
      return FALSE;
    for (int y = 0; y < height; ++y)
      if (EGifPutLine(gif.get(), &indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)],
                      width) == GIF_ERROR)
        return FALSE;
    // Closing writes the trailer.
    GifFileType* raw = gif.release();
    // Closed by hand because the deleter would discard the result, and a failed trailer must fail
    // the save. The handle was released first so that it is not closed twice.
    if (EGifCloseFile(raw, &error) == GIF_ERROR)
      return FALSE;
  }
  return WritePictureFile(path, out);
}
