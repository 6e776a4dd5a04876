/*
 * Checks how pictures enter a project, are stored in its folder and come back. LoadPicture reads a
 * file into a page's slot, fits it to 256 pixels when it gets a drawing context, and sets the
 * changed flag. SavePicture writes the slot under a fixed name and, if told to update, enters that
 * name in the page's element. The reload methods go the other way and fill the slot from the
 * element, so a picture that was loaded but not saved is not yet part of the page. The fixture
 * gives each test its own folder and records the messages, which tests clear between steps.
 */
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/sec_dib.h"
#include "platform/core/sec_gif.h"
#include "platform/core/sec_jpeg.h"
#include "project/pictures.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "tests/support/jpeg_markers.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string kOpenFailed = LoadResString(IDS_PICTURE_OPEN_FAILED);
const std::string kMissing = LoadResString(IDS_PICTURES_MISSING);

// Writes a picture file of w x h in one colour (red 200, green 100, blue 50):
// 8-bit for BMP and GIF, 24-bit for JPEG.
void WritePicture(const std::string& path, std::int16_t kind, int w, int h) {
  std::unique_ptr<SECPictureBase> picture = MakePicture(kind);
  int bits = kind == PICTURE_JPEG ? 24 : 8;
  BITMAPINFOHEADER header;
  header.biWidth = w;
  header.biHeight = h;
  header.biBitCount = static_cast<std::uint16_t>(bits);
  // A row is padded to a multiple of four bytes, so the size comes from the row length: 30 pixels
  // at 24 bits take 92 bytes and not 90.
  header.biSizeImage = DibRowBytes(static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(w)) *
                       static_cast<std::uint32_t>(h);
  picture->m_bitmapInfo.assign(reinterpret_cast<std::uint8_t*>(&header),
                               reinterpret_cast<std::uint8_t*>(&header) + sizeof header);
  if (bits == 8) {
    // 256 palette entries of four bytes each, in the order blue, green, red, unused. The colour
    // sits in entry 1 and all pixels are set to index 1.
    picture->m_bitmapInfo.resize(sizeof header + 1024, 0);
    picture->m_bitmapInfo[sizeof header + 4] = 50; // entry 1
    picture->m_bitmapInfo[sizeof header + 5] = 100;
    picture->m_bitmapInfo[sizeof header + 6] = 200;
    picture->m_bits.assign(header.biSizeImage, 1);
  } else {
    picture->m_bits.resize(header.biSizeImage);
    // The step from row to row includes the padding; pixels within a row are three bytes apart,
    // blue first.
    std::size_t stride = header.biSizeImage / static_cast<std::size_t>(h);
    for (std::size_t row = 0; row < picture->m_bits.size(); row += stride)
      for (std::size_t x = 0; x < static_cast<std::size_t>(w); ++x) {
        picture->m_bits[row + 3 * x] = 50;
        picture->m_bits[row + 3 * x + 1] = 100;
        picture->m_bits[row + 3 * x + 2] = 200;
      }
  }
  // A failure here ends only this function. The calling test goes on and is marked as failed.
  ASSERT_TRUE(picture->SaveToFile(path)) << path;
}

TEST(Extensions, GiveTheKindWithoutRegardToCase) {
  struct Case {
    const char* path;
    const char* extension;
    std::int16_t kind;
  };
  // The extension is returned as written; only the lookup of the kind ignores case. The text after
  // the last dot of the whole path is taken, so a dot in a folder name gives "pics/photo", which
  // matches no kind. A dot at the very start gives no extension.
  const Case cases[] = {
      {"/pics/Sun.JPG", "JPG", PICTURE_JPEG},
      {"x.Jpeg", "Jpeg", PICTURE_JPEG},
      {"a.gif", "gif", PICTURE_GIF},
      {"b.BMP", "BMP", PICTURE_BMP},
      {"c.png", "png", 0},
      {"noextension", "", 0},
      {"ends.", "", 0},
      {".bmp", "", 0},
      {"/my.pics/photo", "pics/photo", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetExtensionOf(c.path), c.extension) << c.path;
    EXPECT_EQ(PictureKindOfExtension(GetExtensionOf(c.path)), c.kind) << c.path;
  }
}

TEST(StoredNames, FollowPagePictureAndKind) {
  // Pages count from 0 in the code and from 1 in the file name.
  EXPECT_EQ(StoredPictureName(0, ELEMENT_PICTURE1, PICTURE_JPEG), "IMG_P1_1.jpg");
  EXPECT_EQ(StoredPictureName(1, ELEMENT_PICTURE2, PICTURE_GIF), "IMG_P2_2.gif");
  EXPECT_EQ(StoredPictureName(2, ELEMENT_PICTURE1, PICTURE_BMP), "IMG_P3_1.bmp");
}

class PictureTest : public testing::Test {
protected:
  PictureTest() { project.m_folder = dir.Path(); }
  const PageRecord& Page(int p) const { return project.m_pages[static_cast<std::size_t>(p)]; }
  TempDir dir;
  CWebProject project;
  CDC dc;
  MessageRecorder messages;
};

// What a picture becomes when it enters with a drawing context.
TEST_F(PictureTest, LoadingFitsAndConverts) {
  struct Case {
    std::int16_t kind;
    int w, h;
    std::int16_t kindAfter;
    int wAfter, hAfter;
  };
  // The longer side becomes 256 and the other is scaled and rounded down: 300 x 1000 gives 300 *
  // 256 / 1000 = 76.8, so 76, and 257 x 100 gives 99.6, so 99. A GIF or JPEG that already fits
  // keeps its kind and size. A BMP becomes a JPEG even when it fits, as 100 x 80 shows.
  const Case cases[] = {
      {PICTURE_BMP, 640, 480, PICTURE_JPEG, 256, 192}, {PICTURE_GIF, 300, 1000, PICTURE_JPEG, 76, 256},
      {PICTURE_JPEG, 257, 100, PICTURE_JPEG, 256, 99}, {PICTURE_JPEG, 256, 300, PICTURE_JPEG, 218, 256},
      {PICTURE_GIF, 256, 256, PICTURE_GIF, 256, 256},  {PICTURE_BMP, 100, 80, PICTURE_JPEG, 100, 80},
      {PICTURE_JPEG, 200, 50, PICTURE_JPEG, 200, 50},  {PICTURE_JPEG, 4000, 3000, PICTURE_JPEG, 256, 192},
  };
  // Indexed by the kind number, so the order must follow the PICTURE_ values.
  const char* extension[] = {"", "jpg", "gif", "bmp"};
  for (const Case& c : cases) {
    std::string path = dir / ("in." + std::string(extension[c.kind]));
    WritePicture(path, c.kind, c.w, c.h);
    // Cleared on each round so that the check below proves that this load set it.
    project.m_pictureChanged = 0;
    ASSERT_EQ(project.LoadPicture(&dc, 1, ELEMENT_PICTURE2, path, "in", 1), 0);
    const PageRecord& page = Page(1);
    std::string label = std::to_string(c.w) + " x " + std::to_string(c.h);
    EXPECT_EQ(page.m_pictureKind2, c.kindAfter) << label;
    EXPECT_EQ(page.m_picture2->m_width, c.wAfter) << label;
    EXPECT_EQ(page.m_picture2->m_height, c.hAfter) << label;
    EXPECT_EQ(page.m_pictureRect2.right, c.wAfter) << label;
    EXPECT_EQ(page.m_pictureRect2.bottom, c.hAfter) << label;
    EXPECT_EQ(dynamic_cast<SECJpeg*>(page.m_picture2.get()) != nullptr, c.kindAfter == PICTURE_JPEG) << label;
    EXPECT_EQ(page.m_picturePath2, path);
    EXPECT_EQ(page.m_pictureName2, "in");
    EXPECT_EQ(project.m_pictureChanged, 1);
    EXPECT_FALSE(page.IsPresent(ELEMENT_PICTURE2)) << "the element waits for the picture to be stored";
    // In this table each picture that was scaled or converted differs in kind or width. Such a
    // picture is held at 24 bits, whatever depth it came with.
    if (c.kindAfter != c.kind || c.wAfter != c.w) {
      EXPECT_EQ(page.m_picture2->GetBitmapInfo()->bmiHeader.biBitCount, 24) << label;
      // A halftone of one colour is that colour.
      DibRowReader reader(page.m_picture2->GetBitmapInfo(), page.m_picture2->m_bits.data());
      std::uint8_t bgr[3];
      // The middle pixel; the bytes come in the order blue, green, red. The tolerance of 4 leaves
      // room for JPEG loss.
      reader.ReadPixel(c.wAfter / 2, c.hAfter / 2, bgr);
      EXPECT_NEAR(bgr[2], 200, 4) << label;
      EXPECT_NEAR(bgr[1], 100, 4) << label;
    }
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PictureTest, WithoutADrawingContextNothingIsFitted) {
  WritePicture(dir / "big.gif", PICTURE_GIF, 1000, 1000);
  // The null context is what turns fitting off; the rectangle then takes the full size of the
  // file.
  ASSERT_EQ(project.LoadPicture(nullptr, 0, ELEMENT_PICTURE1, dir / "big.gif", "big.gif", 0), 0);
  EXPECT_EQ(Page(0).m_pictureKind1, PICTURE_GIF);
  EXPECT_EQ(Page(0).m_picture1->m_width, 1000);
  EXPECT_EQ(Page(0).m_pictureRect1.bottom, 1000);
}

TEST_F(PictureTest, ARefusedLoadKeepsThePreviousPicture) {
  WritePicture(dir / "good.jpg", PICTURE_JPEG, 20, 10);
  ASSERT_EQ(project.LoadPicture(&dc, 0, ELEMENT_PICTURE1, dir / "good.jpg", "good.jpg", 1), 0);
  // Comparing this pointer later shows that the slot still holds the same object and not an equal
  // copy.
  const SECPictureBase* before = Page(0).m_picture1.get();
  project.m_pictureChanged = 0;
  // Fitted to a width of 256, the height would be 5 * 256 / 10000 = 0.128, which rounds down to 0.
  WritePicture(dir / "narrow.bmp", PICTURE_BMP, 10000, 5);
  struct Case {
    std::string path;
    std::int16_t showErrors;
  };
  const Case cases[] = {
      {dir.Write("photo.png", "png bytes"), 1},
      {dir.Write("fake.jpg", "not a jpeg"), 1},
      {dir.Write("fake.gif", "GIF89a broken"), 0},
      {dir / "narrow.bmp", 1}, // its fitted height would be 0 pixels
  };
  // Each refusal returns 1 whether or not errors are shown; the last argument decides only about
  // the message.
  for (const Case& c : cases) {
    messages.messages.clear();
    EXPECT_EQ(project.LoadPicture(&dc, 0, ELEMENT_PICTURE1, c.path, "x", c.showErrors), 1) << c.path;
    EXPECT_EQ(messages.messages,
              c.showErrors ? std::vector<std::string>{kOpenFailed} : std::vector<std::string>{})
        << c.path;
    EXPECT_EQ(Page(0).m_picture1.get(), before) << c.path;
    EXPECT_EQ(Page(0).m_picturePath1, dir / "good.jpg");
    EXPECT_EQ(project.m_pictureChanged, 0);
  }
  // A file that is not there is reported by an exception and not by the return value, so callers
  // have to handle both. The slot is kept in this case too.
  EXPECT_THROW(project.LoadPicture(&dc, 0, ELEMENT_PICTURE1, dir / "missing.jpg", "m", 1), CFileException);
  EXPECT_EQ(Page(0).m_picture1.get(), before);
}

TEST_F(PictureTest, SavingStoresTheFileUnderItsFixedName) {
  WritePicture(dir / "in.jpg", PICTURE_JPEG, 30, 20);
  project.LoadPicture(&dc, 1, ELEMENT_PICTURE2, dir / "in.jpg", "in.jpg", 1);
  // The last argument asks for the update: the element, the slot's name and its path then all
  // point to the stored file.
  project.SavePicture(1, ELEMENT_PICTURE2, 1);
  EXPECT_EQ(project.m_pictureChanged, 0);
  EXPECT_TRUE(FileExists(dir / "IMG_P2_2.jpg"));
  EXPECT_EQ(Page(1).TextView(ELEMENT_PICTURE2), "IMG_P2_2.jpg");
  // One more than the 12 characters of the name that TextView returns.
  EXPECT_EQ(Page(1).m_elementLength[ELEMENT_PICTURE2], 13);
  EXPECT_EQ(Page(1).m_pictureName2, "IMG_P2_2.jpg");
  EXPECT_EQ(Page(1).m_picturePath2, dir / "IMG_P2_2.jpg");

  // Without updating, the file is written and the element left alone.
  WritePicture(dir / "small.gif", PICTURE_GIF, 30, 20);
  project.LoadPicture(&dc, 2, ELEMENT_PICTURE1, dir / "small.gif", "small.gif", 1);
  project.SavePicture(2, ELEMENT_PICTURE1, 0);
  EXPECT_TRUE(FileExists(dir / "IMG_P3_1.gif"));
  EXPECT_FALSE(Page(2).IsPresent(ELEMENT_PICTURE1));
  EXPECT_EQ(Page(2).m_pictureName1, "small.gif");

  // Saving an empty slot writes no file and leaves the element empty, but it still clears the
  // flag.
  project.m_pictureChanged = 1;
  project.SavePicture(0, ELEMENT_PICTURE1, 1);
  EXPECT_EQ(project.m_pictureChanged, 0);
  EXPECT_FALSE(FileExists(dir / "IMG_P1_1.jpg"));
  EXPECT_FALSE(Page(0).IsPresent(ELEMENT_PICTURE1));
}

// The codes of the APPn markers before the picture data of a JPEG file.
std::vector<int> AppMarkers(const std::string& jpeg) {
  std::vector<int> codes;
  // Starts behind the two-byte start marker. A segment is 0xFF, a code and a two-byte length, high
  // byte first, that counts itself but not the marker: a first segment of length 16 puts the next
  // at 2 + 2 + 16 = 20.
  for (std::size_t at = 2; at + 4 <= jpeg.size() && jpeg[at] == '\xFF';) {
    const int code = static_cast<std::uint8_t>(jpeg[at + 1]);
    // 0xDA starts the picture data, which is not divided into segments with lengths, so the walk
    // has to end here.
    if (code == 0xDA)
      break;
    if (code >= 0xE0 && code <= 0xEF)
      codes.push_back(code);
    at += 2 + (static_cast<std::size_t>(static_cast<std::uint8_t>(jpeg[at + 2])) << 8 |
               static_cast<std::uint8_t>(jpeg[at + 3]));
  }
  return codes;
}

// A photo taken upright is fitted and stored upright whatever the
// orientation its camera wrote; the stored JPEG carries no orientation, so
// it shows the same everywhere, and loading it again changes nothing.
TEST_F(PictureTest, PhotosAreFittedAndStoredUpright) {
  // A size that scales without rounding: 1050 * 256 / 1680 is exactly 160.
  WritePicture(dir / "landscape.jpg", PICTURE_JPEG, 1680, 1050);
  const std::string landscape = ReadBytes(dir / "landscape.jpg");
  for (int n = 1; n <= 8; ++n) {
    const std::string label = "orientation " + std::to_string(n);
    // Orientations 5 to 8 turn the picture by a quarter, so width and height change places.
    const int w = n <= 4 ? 256 : 160, h = n <= 4 ? 160 : 256;
    // Each round uses the same pixels with another orientation in an Exif segment (0xE1), so a
    // difference in the result can come only from that value.
    const std::string photo = dir.Write("photo.jpg", WithSegment(landscape, 0xE1, ExifPayload(n, n > 4)));
    ASSERT_EQ(project.LoadPicture(&dc, 0, ELEMENT_PICTURE1, photo, "photo.jpg", 1), 0) << label;
    EXPECT_EQ(Page(0).m_pictureRect1.right, w) << label;
    EXPECT_EQ(Page(0).m_pictureRect1.bottom, h) << label;
    project.SavePicture(0, ELEMENT_PICTURE1, 1);
    const std::string stored = dir / "IMG_P1_1.jpg";
    EXPECT_EQ(AppMarkers(ReadBytes(stored)), std::vector<int>{0xE0}) << label << ": JFIF only";
    // Loads the stored file once more: a turn applied twice would swap the sides again.
    ASSERT_EQ(project.LoadPicture(&dc, 0, ELEMENT_PICTURE1, stored, "IMG_P1_1.jpg", 1), 0) << label;
    EXPECT_EQ(Page(0).m_picture1->m_width, w) << label;
    EXPECT_EQ(Page(0).m_picture1->m_height, h) << label;
  }
  EXPECT_TRUE(messages.messages.empty());
}

// A photo with a wide-gamut profile is fitted and stored in sRGB, without
// the profile. The colours are ImageMagick's conversion of the fill colour.
TEST_F(PictureTest, PhotosAreStoredInSrgb) {
  WritePicture(dir / "plain.jpg", PICTURE_JPEG, 400, 300);
  const std::string plain = ReadBytes(dir / "plain.jpg");
  struct Case {
    const char* profileFrom;
    int red, green, blue;
  };
  for (Case c : {Case{"photo-adobe-rgb.jpg", 227, 100, 42}, Case{"photo-p3.jpg", 215, 93, 31}}) {
    const std::string tagged = ReadBytes(std::string(FOLIVO_TEST_DATA) + "/pictures/photo/" + c.profileFrom);
    // The profile's segment begins with this text, and the two bytes before it are the segment
    // length, high byte first.
    const std::size_t icc = tagged.find("ICC_PROFILE");
    ASSERT_NE(icc, std::string::npos);
    // The length counts its own two bytes, so the payload is length - 2 bytes from the text on.
    // Only this one segment is copied, so the sample's profile has to fit into it.
    const std::size_t length =
        static_cast<std::uint8_t>(tagged[icc - 2]) << 8 | static_cast<std::uint8_t>(tagged[icc - 1]);
    const std::string photo =
        dir.Write("photo.jpg", WithSegment(plain, 0xE2, tagged.substr(icc, length - 2)));
    ASSERT_EQ(project.LoadPicture(&dc, 0, ELEMENT_PICTURE1, photo, "photo.jpg", 1), 0) << c.profileFrom;
    project.SavePicture(0, ELEMENT_PICTURE1, 1);
    const std::string stored = dir / "IMG_P1_1.jpg";
    EXPECT_EQ(AppMarkers(ReadBytes(stored)), std::vector<int>{0xE0}) << c.profileFrom << ": JFIF only";
    SECJpeg reloaded;
    ASSERT_TRUE(reloaded.LoadFromFile(stored));
    // 400 x 300 is fitted to 256 x 192, which makes (128, 96) the middle pixel.
    EXPECT_EQ(reloaded.m_width, 256);
    DibRowReader reader(reloaded.GetBitmapInfo(), reloaded.m_bits.data());
    std::uint8_t bgr[3];
    reader.ReadPixel(128, 96, bgr);
    EXPECT_NEAR(bgr[2], c.red, 3) << c.profileFrom;
    EXPECT_NEAR(bgr[1], c.green, 3) << c.profileFrom;
    EXPECT_NEAR(bgr[0], c.blue, 3) << c.profileFrom;
  }
}

// A picture that cannot be written raises the file exception and stays the
// picture still to be stored: the element, the slot's name and path and the
// changed flag are as they were, so the picture page stores it on its next
// OK.
TEST_F(PictureTest, APictureThatCannotBeWrittenRaisesTheFileException) {
  WritePicture(dir / "old.gif", PICTURE_GIF, 30, 20);
  // Stores a first picture so that the element holds a name that the failed save could damage.
  project.LoadPicture(&dc, 0, ELEMENT_PICTURE1, dir / "old.gif", "old.gif", 1);
  project.SavePicture(0, ELEMENT_PICTURE1, 1);
  ASSERT_EQ(Page(0).TextView(ELEMENT_PICTURE1), "IMG_P1_1.gif");
  WritePicture(dir / "in.jpg", PICTURE_JPEG, 30, 20);
  project.LoadPicture(&dc, 0, ELEMENT_PICTURE1, dir / "in.jpg", "in.jpg", 1);
  const std::string folder = project.m_folder;
  // This folder does not exist, so the file cannot be created.
  project.m_folder = dir / "gone";
  // A try block and not EXPECT_THROW, because the file name and the cause in the exception are
  // checked as well.
  try {
    project.SavePicture(0, ELEMENT_PICTURE1, 1);
    FAIL() << "a failed write passed for stored";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_fileName, dir / "gone/IMG_P1_1.jpg");
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound) << "the cause is kept for the message";
  }
  EXPECT_EQ(project.m_pictureChanged, 1);
  EXPECT_EQ(Page(0).TextView(ELEMENT_PICTURE1), "IMG_P1_1.gif");
  EXPECT_EQ(Page(0).m_elementLength[ELEMENT_PICTURE1], 13);
  EXPECT_EQ(Page(0).m_pictureName1, "in.jpg");
  EXPECT_EQ(Page(0).m_picturePath1, dir / "in.jpg");

  // With the folder back, the same call succeeds without a new load, because the slot and the flag
  // were left alone.
  project.m_folder = folder;
  project.SavePicture(0, ELEMENT_PICTURE1, 1);
  EXPECT_EQ(Page(0).TextView(ELEMENT_PICTURE1), "IMG_P1_1.jpg");
  EXPECT_TRUE(FileExists(dir / "IMG_P1_1.jpg"));
}

// A copy of the project (update 0 into another folder) takes a picture that
// is still its stored file byte for byte; only a picture that differs from
// every stored file is encoded again.
TEST_F(PictureTest, ACopyTakesAnUnchangedPictureFromItsStoredFile) {
  const std::string copy = dir / "copy";
  std::filesystem::create_directory(copy);
  // Saves into the copy folder with update 0, so the element keeps its name, and that name is then
  // used to find the copy. The project folder is set back before the result is read.
  auto copied = [&](std::int16_t page, std::int16_t element) {
    project.m_folder = copy;
    project.SavePicture(page, element, 0);
    project.m_folder = dir.Path();
    return ReadBytes(copy + "/" + std::string(Page(page).TextView(element)));
  };
  // A stored file that encoding it again would change.
  SECJpeg fine;
  BITMAPINFOHEADER header = MakeDib24Header(64, 48);
  fine.m_bitmapInfo.assign(reinterpret_cast<std::uint8_t*>(&header),
                           reinterpret_cast<std::uint8_t*>(&header) + sizeof header);
  fine.m_bits.resize(header.biSizeImage);
  // Gives a noisy picture: each byte is 138 further than the last, modulo 251, so it starts 0,
  // 138, 25, 163. JPEG cannot keep such detail exactly, so a second encoding yields other bytes.
  for (std::size_t i = 0; i < fine.m_bits.size(); ++i)
    fine.m_bits[i] = static_cast<std::uint8_t>(i * 7919 % 251);
  fine.m_quality = 95;
  ASSERT_TRUE(fine.SaveToFile(dir / "IMG_P1_1.jpg"));
  const std::string stored = ReadBytes(dir / "IMG_P1_1.jpg");

  // Reloaded, as when the project is opened.
  project.m_pages[0].SetText(ELEMENT_PICTURE1, "IMG_P1_1.jpg");
  // After this the slot stands for the stored file, so the copy must have that file's bytes and
  // not a new encoding.
  project.ReloadAllPictures();
  EXPECT_EQ(copied(0, ELEMENT_PICTURE1), stored);

  // Stored by the picture page in this run.
  WritePicture(dir / "in.bmp", PICTURE_BMP, 50, 40);
  // The BMP becomes a JPEG on loading, so the file to compare with is IMG_P2_2.jpg and not in.bmp.
  ASSERT_EQ(project.LoadPicture(&dc, 1, ELEMENT_PICTURE2, dir / "in.bmp", "in.bmp", 0), 0);
  project.SavePicture(1, ELEMENT_PICTURE2, 1);
  EXPECT_EQ(copied(1, ELEMENT_PICTURE2), ReadBytes(dir / "IMG_P2_2.jpg"));

  // Loaded but not stored: the picture in memory is what is copied.
  fine.SaveToFile(dir / "user.jpg");
  // user.jpg holds the same picture as the stored file, but the slot now belongs to user.jpg, so
  // the stored file may not be used for the copy.
  ASSERT_EQ(project.LoadPicture(nullptr, 0, ELEMENT_PICTURE1, dir / "user.jpg", "user.jpg", 0), 0);
  // Encodes the slot's picture directly to get the bytes the copy should have. This works because
  // encoding the same pixels twice gives the same file.
  ASSERT_TRUE(Page(0).m_picture1->SaveToFile(dir / "encoded.jpg"));
  EXPECT_NE(ReadBytes(dir / "encoded.jpg"), stored);
  EXPECT_EQ(copied(0, ELEMENT_PICTURE1), ReadBytes(dir / "encoded.jpg"));

  // A stored file gone since it was loaded: the picture in memory is written.
  project.m_pages[0].SetText(ELEMENT_PICTURE1, "IMG_P1_1.jpg");
  // The slot comes from the stored file again, with the same pixels as before, so encoded.jpg is
  // still the right result once that file is removed.
  project.ReloadPicture(0, ELEMENT_PICTURE1);
  std::filesystem::remove(dir / "IMG_P1_1.jpg");
  EXPECT_EQ(copied(0, ELEMENT_PICTURE1), ReadBytes(dir / "encoded.jpg"));
}

TEST_F(PictureTest, ReloadingAllReportsMissingPicturesOnce) {
  // Fills all six slots with 300 x 300 pictures, larger than the fitted size, so that fitting on
  // reload would be noticed.
  for (int p = 0; p < 3; ++p)
    for (std::int16_t element : {ELEMENT_PICTURE1, ELEMENT_PICTURE2}) {
      std::string name = StoredPictureName(p, element, PICTURE_JPEG);
      WritePicture(dir / name, PICTURE_JPEG, 300, 300);
      project.m_pages[static_cast<std::size_t>(p)].SetText(element, name);
    }
  std::filesystem::remove(dir / "IMG_P3_1.jpg");
  project.ReloadAllPictures();
  EXPECT_EQ(messages.messages, std::vector<std::string>{kMissing});
  EXPECT_FALSE(Page(2).IsPresent(ELEMENT_PICTURE1));
  EXPECT_EQ(Page(2).m_picture1, nullptr);
  for (int p = 0; p < 3; ++p) {
    // Picture 1 of the last page is the one that was removed, so it is left out here.
    if (p < 2) {
      ASSERT_NE(Page(p).m_picture1, nullptr);
      EXPECT_EQ(Page(p).m_picture1->m_width, 300) << "reloaded pictures are not fitted again";
    }
    ASSERT_NE(Page(p).m_picture2, nullptr);
    EXPECT_EQ(Page(p).TextView(ELEMENT_PICTURE2), StoredPictureName(p, ELEMENT_PICTURE2, PICTURE_JPEG));
  }
  messages.messages.clear();
  // The first pass emptied the element of the missing picture, so the second has nothing to
  // report.
  project.ReloadAllPictures();
  EXPECT_TRUE(messages.messages.empty()) << "empty elements are passed over";
}

// A project file is outside input: a picture name that leads out of the
// project folder is treated as a missing picture, and nothing is read there.
TEST_F(PictureTest, NamesThatLeaveTheProjectFolderAreMissingPictures) {
  std::filesystem::create_directory(dir / "project");
  std::filesystem::create_directory(dir / "project/sub");
  project.m_folder = dir / "project";
  // Both files are real pictures, so a refusal can only come from the name.
  WritePicture(dir / "outside.jpg", PICTURE_JPEG, 10, 10);
  WritePicture(dir / "project/sub/inside.jpg", PICTURE_JPEG, 10, 10);
  // A step up, an absolute path, a subfolder, the folder itself and its parent. The picture in the
  // subfolder exists and is still refused, so a name has to be a plain file name.
  const std::string names[] = {"../outside.jpg", dir / "outside.jpg", "sub/inside.jpg", ".", ".."};
  for (const std::string& name : names) {
    messages.messages.clear();
    project.m_pages[0].SetText(ELEMENT_PICTURE1, name);
    project.ReloadAllPictures();
    EXPECT_EQ(messages.messages, std::vector<std::string>{kMissing}) << name;
    EXPECT_FALSE(Page(0).IsPresent(ELEMENT_PICTURE1)) << name;
    EXPECT_EQ(Page(0).m_picture1, nullptr) << name;
  }
}

TEST_F(PictureTest, ReloadingOnePictureMakesTheSlotAgreeWithTheElement) {
  WritePicture(dir / "IMG_P1_2.gif", PICTURE_GIF, 1000, 1000);
  project.m_pages[0].SetText(ELEMENT_PICTURE2, "IMG_P1_2.gif");
  // Like ReloadAllPictures, this does not fit the picture: it keeps its 1000 pixels.
  project.ReloadPicture(0, ELEMENT_PICTURE2);
  ASSERT_NE(Page(0).m_picture2, nullptr);
  EXPECT_EQ(Page(0).m_pictureKind2, PICTURE_GIF);
  EXPECT_EQ(Page(0).m_picture2->m_width, 1000);

  // An empty element drops the picture without looking at any file.
  project.m_pages[0].ClearText(ELEMENT_PICTURE2);
  project.ReloadPicture(0, ELEMENT_PICTURE2);
  EXPECT_EQ(Page(0).m_picture2, nullptr);

  // A missing file empties the element, keeps the slot and says nothing.
  project.LoadPicture(nullptr, 0, ELEMENT_PICTURE2, dir / "IMG_P1_2.gif", "IMG_P1_2.gif", 0);
  // The slot holds the GIF, but the element now names a JPEG that does not exist.
  project.m_pages[0].SetText(ELEMENT_PICTURE2, "IMG_P1_2.jpg");
  project.ReloadPicture(0, ELEMENT_PICTURE2);
  EXPECT_FALSE(Page(0).IsPresent(ELEMENT_PICTURE2));
  // An empty element drops the picture, while a missing file keeps it. ReloadAllPictures would
  // show a message for the same missing file.
  EXPECT_NE(Page(0).m_picture2, nullptr);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PictureTest, OpeningAProjectReloadsItsStoredPictures) {
  WritePicture(dir / "in.bmp", PICTURE_BMP, 50, 40);
  project.LoadPicture(&dc, 0, ELEMENT_PICTURE1, dir / "in.bmp", "in.bmp", 1);
  // Has to come before Save: it puts the stored name into the element, through which the opened
  // project finds the file.
  project.SavePicture(0, ELEMENT_PICTURE1, 1);
  project.Save(dir.Path(), "P");
  // A second project that knows only what is on disk, so its picture must come from the saved
  // files.
  CWebProject opened;
  ASSERT_EQ(opened.Open(dir / "P.fvw"), 0);
  ASSERT_NE(opened.m_pages[0].m_picture1, nullptr);
  EXPECT_EQ(opened.m_pages[0].m_pictureKind1, PICTURE_JPEG);
  EXPECT_EQ(opened.m_pages[0].m_picture1->m_width, 50);
  EXPECT_EQ(opened.m_pages[0].m_picturePath1, dir / "IMG_P1_1.jpg");
  EXPECT_TRUE(messages.messages.empty());
}

// A picture that needs more memory than there is is refused like a broken
// one, and the picture before stays. The child process is given a small
// address space; under AddressSanitizer that cannot be done.
TEST_F(PictureTest, RunningOutOfMemoryWhileLoadingIsARefusal) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs the address space";
#else
  WritePicture(dir / "small.bmp", PICTURE_BMP, 20, 10);
  // 8000 x 8000 at 8 bits: 64 MB of rows, left as a hole in the file.
  std::string header(14 + 40 + 1024, '\0');
  // Writes a 32-bit number with the low byte first, as BMP needs it: 8000 is 0x1F40 and becomes 40
  // 1F 00 00.
  auto put = [&](std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
      header[at + static_cast<std::size_t>(k)] = static_cast<char>(v >> (8 * k));
  };
  header[0] = 'B';
  header[1] = 'M';
  // Offset 10 holds the position of the pixel data, right behind the headers and the palette: 14 +
  // 40 + 1024 = 1078.
  put(10, static_cast<std::uint32_t>(header.size()));
  put(14, 40);
  put(18, 8000);
  put(22, 8000);
  put(26, 1 | (8 << 16)); // one plane, 8 bits
  const std::string big = dir.Write("big.bmp", header);
  // 8000 is a multiple of four, so the rows need no padding and the size is exactly 8000 * 8000
  // bytes.
  std::filesystem::resize_file(big, header.size() + 8000u * 8000u);
  // Run in the child: exits 0 when the big picture is refused with the
  // message and the small one stays.
  auto child = [&] {
    // Loaded before the limit is set. The code 2 tells a failed preparation from a failed check,
    // which exits with 1.
    if (project.LoadPicture(nullptr, 0, ELEMENT_PICTURE1, dir / "small.bmp", "small.bmp", 1) != 0)
      std::exit(2);
    const SECPictureBase* before = Page(0).m_picture1.get();
    long pages = 0;
    // The first number in statm is the size of the address space in pages.
    std::ifstream("/proc/self/statm") >> pages;
    // The present size plus 32 MiB: enough to go on running, too little for 64 MB of rows.
    const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (32 << 20);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    const bool refused = project.LoadPicture(nullptr, 0, ELEMENT_PICTURE1, big, "big.bmp", 1) == 1;
    const bool kept = Page(0).m_picture1.get() == before;
    std::exit(refused && kept && messages.messages == std::vector<std::string>{kOpenFailed} ? 0 : 1);
  };
  // Runs the lambda in a process of its own, so the memory limit does not reach the tests that
  // follow.
  EXPECT_EXIT(child(), testing::ExitedWithCode(0), "");
#endif
}

} // namespace
