/* Writes the RGB profiles of the colour fixtures with Little CMS:
 * adobe-rgb.icc (the Adobe RGB (1998) primaries, D65, gamma 563/256),
 * p3.icc (the Display P3 primaries, D65, the sRGB curve) and srgb.icc.
 * Build: cc make_profiles.c -llcms2 -o make_profiles */
#include <lcms2.h>

static void save(cmsHPROFILE p, const char* description, const char* path) {
  cmsMLU* text = cmsMLUalloc(NULL, 1);
  cmsMLUsetASCII(text, "en", "US", description);
  cmsWriteTag(p, cmsSigProfileDescriptionTag, text);
  cmsMLUfree(text);
  cmsSaveProfileToFile(p, path);
  cmsCloseProfile(p);
}

int main(void) {
  cmsCIExyY d65 = {0.3127, 0.3290, 1.0};
  cmsCIExyYTRIPLE adobe = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
  cmsCIExyYTRIPLE p3 = {{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
  cmsFloat64Number srgbCurve[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
  cmsToneCurve* gamma = cmsBuildGamma(NULL, 563.0 / 256.0);
  cmsToneCurve* srgb = cmsBuildParametricToneCurve(NULL, 4, srgbCurve);
  cmsToneCurve* gammas[3] = {gamma, gamma, gamma};
  cmsToneCurve* srgbs[3] = {srgb, srgb, srgb};
  save(cmsCreateRGBProfile(&d65, &adobe, gammas), "Adobe RGB (1998) test profile", "adobe-rgb.icc");
  save(cmsCreateRGBProfile(&d65, &p3, srgbs), "P3 test profile", "p3.icc");
  save(cmsCreate_sRGBProfile(), "sRGB test profile", "srgb.icc");
  cmsFreeToneCurve(gamma);
  cmsFreeToneCurve(srgb);
  return 0;
}
