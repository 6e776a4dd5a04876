#include "platform/core/icc_to_srgb.h"

#include "platform/core/dib.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <type_traits>

#include <lcms2.h>

namespace {

// Little CMS is loaded at the first picture with a colour profile: few
// pictures have one, and a library linked in would cost every start.
struct Lcms {
  decltype(&::cmsCreateContext) createContext = nullptr;
  decltype(&::cmsDeleteContext) deleteContext = nullptr;
  decltype(&::cmsSetLogErrorHandlerTHR) setLogErrorHandler = nullptr;
  decltype(&::cmsOpenProfileFromMemTHR) openProfileFromMem = nullptr;
  decltype(&::cmsCreate_sRGBProfileTHR) createSrgbProfile = nullptr;
  decltype(&::cmsCloseProfile) closeProfile = nullptr;
  decltype(&::cmsGetColorSpace) getColorSpace = nullptr;
  decltype(&::cmsCreateTransformTHR) createTransform = nullptr;
  decltype(&::cmsDeleteTransform) deleteTransform = nullptr;
  decltype(&::cmsDoTransform) doTransform = nullptr;
};

template <class Function> bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

// The library's functions; null when it or one of them is missing.
const Lcms* LoadedLcms() {
  static const std::optional<Lcms> lcms = []() -> std::optional<Lcms> {
    void* library = ::dlopen("liblcms2.so.2", RTLD_LAZY | RTLD_LOCAL);
    Lcms f;
    if (library != nullptr && Find(library, "cmsCreateContext", f.createContext) &&
        Find(library, "cmsDeleteContext", f.deleteContext) &&
        Find(library, "cmsSetLogErrorHandlerTHR", f.setLogErrorHandler) &&
        Find(library, "cmsOpenProfileFromMemTHR", f.openProfileFromMem) &&
        Find(library, "cmsCreate_sRGBProfileTHR", f.createSrgbProfile) &&
        Find(library, "cmsCloseProfile", f.closeProfile) &&
        Find(library, "cmsGetColorSpace", f.getColorSpace) &&
        Find(library, "cmsCreateTransformTHR", f.createTransform) &&
        Find(library, "cmsDeleteTransform", f.deleteTransform) &&
        Find(library, "cmsDoTransform", f.doTransform))
      return f;
    return std::nullopt;
  }();
  return lcms ? &*lcms : nullptr;
}

void Silent(cmsContext, cmsUInt32Number, const char*) {}

// Only made once LoadedLcms() gave the library.
struct ContextDeleter {
  void operator()(cmsContext c) const { LoadedLcms()->deleteContext(c); }
};
struct ProfileDeleter {
  void operator()(void* p) const { LoadedLcms()->closeProfile(p); }
};
struct TransformDeleter {
  void operator()(void* t) const { LoadedLcms()->deleteTransform(t); }
};
using Context = std::unique_ptr<std::remove_pointer_t<cmsContext>, ContextDeleter>;
using Profile = std::unique_ptr<void, ProfileDeleter>;
using Transform = std::unique_ptr<void, TransformDeleter>;

// A profile that maps a grid of colours to themselves within rounding is
// sRGB under another name (there are many sRGB profiles): converting
// through it would only add rounding.
bool LeavesColoursAlone(const Lcms& lcms, cmsHTRANSFORM transform) {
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
  lcms.doTransform(transform, in, out, sizeof in / 3);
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
  const Lcms* loaded = LoadedLcms();
  if (loaded == nullptr)
    return false;
  const Lcms& lcms = *loaded;
  // An own context keeps lcms's error reports out of the output and makes
  // the conversion safe on any thread.
  Context context(lcms.createContext(nullptr, nullptr));
  if (!context)
    return false;
  lcms.setLogErrorHandler(context.get(), Silent);
  Profile source(
      lcms.openProfileFromMem(context.get(), profile.data(), static_cast<cmsUInt32Number>(profile.size())));
  if (!source || lcms.getColorSpace(source.get()) != cmsSigRgbData)
    return false;
  Profile srgb(lcms.createSrgbProfile(context.get()));
  if (!srgb)
    return false;
  // Colorimetric: the same as perceptual for the matrix profiles of cameras
  // and phones, and an sRGB profile whose perceptual tables remap colours
  // (as sRGB preference profiles do) still leaves them alone.
  Transform transform(lcms.createTransform(context.get(), source.get(), TYPE_BGR_8, srgb.get(), TYPE_BGR_8,
                                           INTENT_RELATIVE_COLORIMETRIC, 0));
  if (!transform || LeavesColoursAlone(lcms, transform.get()))
    return false;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = &rows[static_cast<std::size_t>(y) * stride];
    lcms.doTransform(transform.get(), row, row, static_cast<cmsUInt32Number>(width));
  }
  return true;
}
