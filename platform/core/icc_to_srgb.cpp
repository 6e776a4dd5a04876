#include "platform/core/icc_to_srgb.h"

#include "platform/core/dib.h"

#include <cstdlib>
#include <memory>
#include <type_traits>

#include <lcms2.h>

namespace {

void Silent(cmsContext, cmsUInt32Number, const char*) {}

struct ContextDeleter {
  void operator()(cmsContext c) const { cmsDeleteContext(c); }
};
struct ProfileDeleter {
  void operator()(void* p) const { cmsCloseProfile(p); }
};
struct TransformDeleter {
  void operator()(void* t) const { cmsDeleteTransform(t); }
};
using Context = std::unique_ptr<std::remove_pointer_t<cmsContext>, ContextDeleter>;
using Profile = std::unique_ptr<void, ProfileDeleter>;
using Transform = std::unique_ptr<void, TransformDeleter>;

// A profile that maps a grid of colours to themselves within rounding is
// sRGB under another name (there are many sRGB profiles): converting
// through it would only add rounding.
bool LeavesColoursAlone(cmsHTRANSFORM transform) {
  constexpr int kSteps[] = {0, 51, 102, 153, 204, 255};
  std::uint8_t in[6 * 6 * 6 * 3], out[sizeof in];
  std::size_t i = 0;
  for (int r : kSteps)
    for (int g : kSteps)
      for (int b : kSteps) {
        in[i++] = static_cast<std::uint8_t>(b);
        in[i++] = static_cast<std::uint8_t>(g);
        in[i++] = static_cast<std::uint8_t>(r);
      }
  cmsDoTransform(transform, in, out, sizeof in / 3);
  for (std::size_t k = 0; k < sizeof in; ++k)
    if (std::abs(in[k] - out[k]) > 2)
      return false;
  return true;
}

} // namespace

bool ConvertDib24ToSrgb(std::span<const std::uint8_t> profile, int width, int height,
                        std::vector<std::uint8_t>& rows) {
  const std::size_t stride = DibRowBytes(24, static_cast<std::uint32_t>(width));
  if (profile.empty() || width <= 0 || height <= 0 || rows.size() < stride * static_cast<std::size_t>(height))
    return false;
  // An own context keeps lcms's error reports out of the output and makes
  // the conversion safe on any thread.
  Context context(cmsCreateContext(nullptr, nullptr));
  if (!context)
    return false;
  cmsSetLogErrorHandlerTHR(context.get(), Silent);
  Profile source(
      cmsOpenProfileFromMemTHR(context.get(), profile.data(), static_cast<cmsUInt32Number>(profile.size())));
  if (!source || cmsGetColorSpace(source.get()) != cmsSigRgbData)
    return false;
  Profile srgb(cmsCreate_sRGBProfileTHR(context.get()));
  if (!srgb)
    return false;
  // Colorimetric: the same as perceptual for the matrix profiles of cameras
  // and phones, and an sRGB profile whose perceptual tables remap colours
  // (as sRGB preference profiles do) still leaves them alone.
  Transform transform(cmsCreateTransformTHR(context.get(), source.get(), TYPE_BGR_8, srgb.get(), TYPE_BGR_8,
                                            INTENT_RELATIVE_COLORIMETRIC, 0));
  if (!transform || LeavesColoursAlone(transform.get()))
    return false;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = &rows[static_cast<std::size_t>(y) * stride];
    cmsDoTransform(transform.get(), row, row, static_cast<cmsUInt32Number>(width));
  }
  return true;
}
