/*
 * Scales a rectangle of a DIB into the bitmap selected in dc, fetching source rows through
 * DibRowReader. Outside HALFTONE mode it picks one source pixel for each destination pixel. In
 * HALFTONE mode AreaTaps works out the weights for columns and for rows, which are then applied
 * one axis after the other. Both paths write through the same clipping lambda, so the destination
 * may hang over the bitmap's edges, whereas the source rectangle must lie wholly inside the DIB.
 */
#include "platform/core/stretch.h"

#include <cmath>
#include <vector>

namespace {

// For each destination position, the source positions it covers and their
// shares of its area (summing to 1).
struct Taps {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<float> weight; // count[i] entries for position i, in order
  // Index in weight of the first share of position i; needed because the counts differ between
  // positions.
  std::vector<std::size_t> offset;
};

// Position i covers the source span from i * scale to (i + 1) * scale. Reducing 3 pixels to 2
// gives scale 1.5: position 0 takes pixel 0 with 1/1.5 = 0.667 and pixel 1 with 0.5/1.5 = 0.333;
// position 1 takes pixel 1 with 0.333 and pixel 2 with 0.667. Both sizes must be positive.
Taps AreaTaps(int dstSize, int srcSize) {
  Taps t;
  t.first.resize(static_cast<std::size_t>(dstSize));
  t.count.resize(static_cast<std::size_t>(dstSize));
  t.offset.resize(static_cast<std::size_t>(dstSize));
  double scale = static_cast<double>(srcSize) / dstSize;
  for (int i = 0; i < dstSize; ++i) {
    double lo = i * scale, hi = (i + 1) * scale;
    int a = static_cast<int>(std::floor(lo));
    // The limit keeps a rounding error in hi from reaching one pixel past the source.
    int b = std::min(srcSize, static_cast<int>(std::ceil(hi)));
    auto ui = static_cast<std::size_t>(i);
    t.first[ui] = a;
    t.offset[ui] = t.weight.size();
    double total = hi - lo;
    int n = 0;
    for (int j = a; j < b; ++j) {
      double cover = std::min(hi, j + 1.0) - std::max(lo, static_cast<double>(j));
      if (cover <= 0)
        continue;
      // Leading pixels without cover are skipped, so first must name the pixel that the first
      // stored weight belongs to.
      if (n == 0)
        t.first[ui] = j;
      t.weight.push_back(static_cast<float>(cover / total));
      ++n;
    }
    t.count[ui] = n;
  }
  return t;
}

// Clamps before the cast, since converting an out-of-range float to a byte is undefined.
std::uint8_t ToByte(float v) {
  v = std::round(v);
  return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

} // namespace

int StretchDIBits(CDC* dc, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh, const void* bits,
                  const BITMAPINFO* info, unsigned usage, std::uint32_t rop) {
  if (dc == nullptr || dc->GetCurrentBitmap() == nullptr || rop != SRCCOPY || usage != DIB_RGB_COLORS)
    return 0;
  DibRowReader reader(info, bits);
  if (!reader.Valid() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
    return 0;
  // Subtracting sw and sh from the size, rather than adding them to sx and sy, avoids integer
  // overflow.
  if (sx < 0 || sy < 0 || sx > reader.Width() - sw || sy > reader.Height() - sh)
    return 0;
  BitmapObject& dst = *dc->GetCurrentBitmap();
  // With height 10, sy 2 and sh 3 this is 5, so rows 5 to 7 from the top are read.
  int top = reader.Height() - sy - sh; // first source row, counted from the top
  auto put = [&](int x, int y, const std::uint8_t* bgr) {
    int px = dx + x, py = dy + y;
    if (px >= 0 && py >= 0 && px < dst.width && py < dst.height)
      dst.At(px, py) = bgr[0] | (bgr[1] << 8) | (bgr[2] << 16);
  };
  std::vector<std::uint8_t> row(static_cast<std::size_t>(reader.Width()) * 3);

  if (dc->GetStretchBltMode() != HALFTONE) {
    // Samples at the centre of each destination pixel: 4 columns drawn into 2 take (1 * 4) / 4 = 1
    // and (3 * 4) / 4 = 3. The result stays below sw, and 64 bits keep the products from
    // overflowing.
    std::vector<int> columns(static_cast<std::size_t>(dw));
    for (int x = 0; x < dw; ++x)
      columns[static_cast<std::size_t>(x)] =
          sx + static_cast<int>((std::int64_t{x} * 2 + 1) * sw / (2 * std::int64_t{dw}));
    // When enlarging, neighbouring destination rows share a source row, which is then read only
    // once; -1 matches no row.
    int loaded = -1;
    for (int y = 0; y < dh; ++y) {
      int source = top + static_cast<int>((std::int64_t{y} * 2 + 1) * sh / (2 * std::int64_t{dh}));
      if (source != loaded) {
        reader.ReadRow(source, row.data());
        loaded = source;
      }
      for (int x = 0; x < dw; ++x)
        put(x, y, &row[static_cast<std::size_t>(columns[static_cast<std::size_t>(x)]) * 3]);
    }
    return sh;
  }

  // Area averaging, separably: each source row is first reduced to dw
  // columns, then the columns are reduced to dh rows.
  Taps across = AreaTaps(dw, sw);
  Taps down = AreaTaps(dh, sh);
  // Kept as floats, so that rounding happens once, after both reductions.
  std::vector<float> narrow(static_cast<std::size_t>(dw) * static_cast<std::size_t>(sh) * 3);
  for (int r = 0; r < sh; ++r) {
    reader.ReadRow(top + r, row.data());
    float* out = &narrow[static_cast<std::size_t>(r) * static_cast<std::size_t>(dw) * 3];
    for (int x = 0; x < dw; ++x) {
      auto ux = static_cast<std::size_t>(x);
      float b = 0, g = 0, red = 0;
      const float* w = &across.weight[across.offset[ux]];
      // The taps count from the rectangle's left edge but row holds the whole DIB row, hence sx.
      // Rows of narrow already start at top and need no such shift.
      const std::uint8_t* p = &row[static_cast<std::size_t>(sx + across.first[ux]) * 3];
      for (int k = 0; k < across.count[ux]; ++k, p += 3) {
        b += w[k] * p[0];
        g += w[k] * p[1];
        red += w[k] * p[2];
      }
      out[ux * 3] = b;
      out[ux * 3 + 1] = g;
      out[ux * 3 + 2] = red;
    }
  }
  std::vector<float> sum(static_cast<std::size_t>(dw) * 3);
  for (int y = 0; y < dh; ++y) {
    auto uy = static_cast<std::size_t>(y);
    std::fill(sum.begin(), sum.end(), 0.0f);
    const float* w = &down.weight[down.offset[uy]];
    for (int k = 0; k < down.count[uy]; ++k) {
      const float* in =
          &narrow[static_cast<std::size_t>(down.first[uy] + k) * static_cast<std::size_t>(dw) * 3];
      for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] += w[k] * in[i];
    }
    for (int x = 0; x < dw; ++x) {
      auto i = static_cast<std::size_t>(x) * 3;
      std::uint8_t bgr[3] = {ToByte(sum[i]), ToByte(sum[i + 1]), ToByte(sum[i + 2])};
      put(x, y, bgr);
    }
  }
  return sh;
}
