#include "platform/core/exif_orientation.h"
#include "platform/core/sec_dib.h"
#include "platform/core/sec_jpeg.h"
#include "tests/support/jpeg_markers.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kPhotos = std::string(FOLIVO_TEST_DATA) + "/pictures/photo/";

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Largest difference of one colour channel between two pictures of one size.
int MaxDifference(const SECPictureBase& a, const SECPictureBase& b) {
  DibRowReader ra(a.GetBitmapInfo(), a.m_bits.data()), rb(b.GetBitmapInfo(), b.m_bits.data());
  std::vector<std::uint8_t> rowA(static_cast<std::size_t>(a.m_width) * 3), rowB(rowA.size());
  int worst = 0;
  for (int y = 0; y < a.m_height; ++y) {
    ra.ReadRow(y, rowA.data());
    rb.ReadRow(y, rowB.data());
    for (std::size_t i = 0; i < rowA.size(); ++i)
      worst = std::max(worst, std::abs(rowA[i] - rowB[i]));
  }
  return worst;
}

TEST(ExifOrientation, ReadsTheTagInBothByteOrders) {
  for (bool bigEndian : {false, true})
    for (int n = 1; n <= 8; ++n)
      EXPECT_EQ(ExifOrientation(Bytes(ExifPayload(n, bigEndian))), n) << n << (bigEndian ? " MM" : " II");
}

// Whatever the payload holds, the reader answers upright unless it finds a
// whole, valid orientation entry, and never reads past the payload (the
// sanitizer pass watches the cut copies).
TEST(ExifOrientation, MalformedPayloadsGiveUpright) {
  const std::string good = ExifPayload(6, true);
  auto patched = [&](std::size_t at, std::string bytes) {
    std::string p = good;
    p.replace(at, bytes.size(), bytes);
    return p;
  };
  const std::size_t tiff = 6, entry = tiff + 8 + 2 + 12; // the orientation entry
  struct Case {
    const char* name;
    std::string payload;
  };
  const Case cases[] = {
      {"empty", ""},
      {"XMP, not EXIF", "http://ns.adobe.com/xap/1.0/"},
      {"bad byte order", patched(tiff, "MI")},
      {"bad TIFF magic", patched(tiff + 2, std::string("\0\x2B", 2))},
      {"IFD past the end", patched(tiff + 4, "\x7F\xFF\xFF\xF0")},
      {"IFD offset wraps", patched(tiff + 4, "\xFF\xFF\xFF\xFF")},
      {"value 0", patched(entry + 8, std::string("\0\0", 2))},
      {"value 9", patched(entry + 8, std::string("\0\x09", 2))},
      {"two values", patched(entry + 4, std::string("\0\0\0\x02", 4))},
      {"rational type", patched(entry + 2, std::string("\0\x05", 2))},
      {"orientation not counted", patched(tiff + 8, std::string("\0\x01", 2))},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExifOrientation(Bytes(c.payload)), kOrientationUpright) << c.name;
  for (std::size_t size = 0; size < good.size(); ++size) {
    const std::string cut = good.substr(0, size);
    EXPECT_EQ(ExifOrientation(Bytes(cut)), size >= entry + 12 ? 6 : kOrientationUpright) << size;
  }
  EXPECT_EQ(ExifOrientation(Bytes(patched(tiff + 8, "\xFF\xFF"))), 6) << "a count beyond the end stops there";
}

// photo.jpg tagged with each orientation decodes to what ImageMagick's
// -auto-orient makes of the same file.
class PhotoOrientation : public testing::TestWithParam<int> {};

TEST_P(PhotoOrientation, DecodesUpright) {
  const int n = GetParam();
  const std::string tagged = WithSegment(ReadBytes(kPhotos + "photo.jpg"), 0xE1, ExifPayload(n, n % 2 == 1));
  SECJpeg photo;
  ASSERT_TRUE(photo.LoadFromMemory(Bytes(tagged)));
  SECDib reference;
  ASSERT_TRUE(reference.LoadFromFile(kPhotos + "upright-" + std::to_string(n) + ".bmp"));
  ASSERT_EQ(photo.m_width, reference.m_width);
  ASSERT_EQ(photo.m_height, reference.m_height);
  EXPECT_EQ(photo.m_fileSize.cx, reference.m_width);
  EXPECT_EQ(photo.m_fileSize.cy, reference.m_height);
  EXPECT_LE(MaxDifference(photo, reference), 1);
}

INSTANTIATE_TEST_SUITE_P(AllEight, PhotoOrientation, testing::Range(1, 9));

// The reduction is chosen for the upright picture: turned a quarter, a bound
// of 8 x 24 needs 24 stored columns, so the 48 x 32 photo can be halved.
TEST(PhotoReduction, KeepsTheUprightBound) {
  const std::string tagged = WithSegment(ReadBytes(kPhotos + "photo.jpg"), 0xE1, ExifPayload(6, false));
  SECJpeg photo;
  photo.m_decodeBound = SIZE{8, 24};
  ASSERT_TRUE(photo.LoadFromMemory(Bytes(tagged)));
  EXPECT_EQ(photo.m_width, 16);
  EXPECT_EQ(photo.m_height, 24);
  EXPECT_EQ(photo.m_fileSize.cx, 32);
  EXPECT_EQ(photo.m_fileSize.cy, 48);
}

// The APP2 segment that holds the ICC profile: offset of its 0xFF and its
// payload's length.
struct IccSegment {
  std::size_t at = std::string::npos;
  std::size_t payload = 0;
};

IccSegment FindIcc(const std::string& jpeg) {
  const std::size_t id = jpeg.find(std::string("ICC_PROFILE\0", 12));
  if (id == std::string::npos || id < 4)
    return {};
  const std::size_t length =
      static_cast<std::uint8_t>(jpeg[id - 2]) << 8 | static_cast<std::uint8_t>(jpeg[id - 1]);
  return {id - 4, length - 2};
}

// The same file with the profile's marker turned into one nobody reads.
std::string WithoutProfile(std::string jpeg) {
  jpeg[FindIcc(jpeg).at + 1] = '\xE3';
  return jpeg;
}

// The profile split over three APP2 markers, as writers do for large ones.
std::string SplitProfile(const std::string& jpeg) {
  const IccSegment s = FindIcc(jpeg);
  const std::string profile = jpeg.substr(s.at + 4 + 14, s.payload - 14);
  std::string out = jpeg.substr(0, s.at);
  const std::size_t part = profile.size() / 3 + 1;
  for (int i = 0; i < 3; ++i) {
    std::string payload = std::string("ICC_PROFILE\0", 12) + static_cast<char>(i + 1) + '\x03' +
                          profile.substr(static_cast<std::size_t>(i) * part, part);
    out += WithSegment("\xFF\xD8", 0xE2, payload).substr(2);
  }
  return out + jpeg.substr(s.at + 4 + s.payload);
}

// Overwrites bytes of the profile (offset counted from its start).
std::string DamagedProfile(std::string jpeg, std::size_t offset, const std::string& bytes) {
  jpeg.replace(FindIcc(jpeg).at + 4 + 14 + offset, bytes.size(), bytes);
  return jpeg;
}

std::unique_ptr<SECJpeg> Decode(const std::string& bytes) {
  auto photo = std::make_unique<SECJpeg>();
  EXPECT_TRUE(photo->LoadFromMemory(Bytes(bytes)));
  return photo;
}

// Photos with a wide-gamut profile come out as ImageMagick's conversion to
// sRGB, not as their raw numbers.
TEST(PhotoColour, WideGamutProfilesAreConvertedToSrgb) {
  for (const char* name : {"photo-adobe-rgb", "photo-p3"}) {
    const std::string file = ReadBytes(kPhotos + name + ".jpg");
    SECDib reference;
    ASSERT_TRUE(reference.LoadFromFile(kPhotos + name + "-srgb.bmp"));
    const std::unique_ptr<SECJpeg> converted = Decode(file);
    ASSERT_EQ(converted->m_width, reference.m_width);
    EXPECT_LE(MaxDifference(*converted, reference), 2) << name;
    EXPECT_GE(MaxDifference(*Decode(WithoutProfile(file)), reference), 20)
        << name << ": the fixture shows nothing";
    EXPECT_EQ(MaxDifference(*Decode(SplitProfile(file)), *converted), 0)
        << name << " split over three markers";
  }
}

// An sRGB profile and profiles that cannot be used leave the pixels as they
// are without the profile; the photo still loads.
TEST(PhotoColour, SrgbAndUnusableProfilesChangeNothing) {
  const std::string adobe = ReadBytes(kPhotos + "photo-adobe-rgb.jpg");
  const std::string firstOfTwo = [&] {
    std::string j = adobe;
    j[FindIcc(j).at + 4 + 13] = '\x02';
    return j;
  }();
  struct Case {
    const char* name;
    std::string file;
  };
  const Case cases[] = {
      {"sRGB", ReadBytes(kPhotos + "photo-srgb.jpg")},
      {"not a profile", DamagedProfile(adobe, 36, "xxxx")},
      {"tag count past the end", DamagedProfile(adobe, 128, "\x7F\xFF\xFF\xFF")},
      {"tag table garbled", DamagedProfile(adobe, 132, std::string(120, '\xEE'))},
      {"one part of two missing", firstOfTwo},
      {"CMYK colour space", DamagedProfile(adobe, 16, "CMYK")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MaxDifference(*Decode(c.file), *Decode(WithoutProfile(c.file))), 0) << c.name;
}

} // namespace
