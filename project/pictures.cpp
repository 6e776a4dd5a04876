/*
 * Loads, fits, stores and reloads the two pictures a page can hold. A picture enters through
 * LoadPicture, which chooses the image class by file extension, has FitPicture shrink or convert
 * it when a device context is given, and moves it into the page's slot. SavePicture writes the
 * slot into the project folder under a generated name; the reload methods go back from the name in
 * the element's text to the file. m_pictureChanged is set by a load, reloads included, and cleared
 * by a save.
 */
#include "project/pictures.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/sec_dib.h"
#include "platform/core/sec_gif.h"
#include "platform/core/sec_jpeg.h"
#include "project/bitmap_utils.h"
#include "project/page_files.h"
#include "project/web_project.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <cctype>
#include <new>

namespace {

// Points at the fields one picture occupies in a PageRecord, so that both pictures share the same
// code. It owns nothing and must not outlive the record.
struct Slot {
  std::unique_ptr<SECPictureBase>* picture;
  std::string* path;
  std::string* name;
  RECT* rect;
  std::int16_t* kind;
  bool* inFile;
};

// Has to hold before page is cast to an index, since a negative number would become a huge one.
bool ValidPage(std::int16_t page) {
  return page >= 0 && page < CWebProject::kPageCount;
}

// Any element but ELEMENT_PICTURE1 yields the second picture's fields, so the element must be
// checked before the call.
Slot SlotOf(PageRecord& record, std::int16_t element) {
  if (element == ELEMENT_PICTURE1)
    return {&record.m_picture1,     &record.m_picturePath1, &record.m_pictureName1,
            &record.m_pictureRect1, &record.m_pictureKind1, &record.m_pictureInFile1};
  return {&record.m_picture2,     &record.m_picturePath2, &record.m_pictureName2,
          &record.m_pictureRect2, &record.m_pictureKind2, &record.m_pictureInFile2};
}

// The size a picture of w x h takes on a page.
RECT FittedRect(std::int32_t w, std::int32_t h) {
  // Goes in as the bound and comes back as the fitted rectangle.
  RECT frame{0, 0, kPictureBound, kPictureBound};
  RECT picture{0, 0, w, h};
  FitRectInFrame(&frame, &picture, 0, 0, 0);
  return frame;
}

// One side over the bound is enough: 300 x 100 needs reduction, 256 x 256 does not.
bool NeedsReduction(const RECT& rect) {
  return rect.Width() > kPictureBound || rect.Height() > kPictureBound;
}

} // namespace

// "a.b.gif" gives "gif"; ".gif" and "photo." give an empty string, which PictureKindOfExtension
// maps to 0.
std::string GetExtensionOf(const std::string& path) {
  std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == path.size())
    return {};
  return path.substr(dot + 1);
}

bool FileExists(const std::string& path) {
  return CFile::GetStatus(path);
}

std::int16_t PictureKindOfExtension(const std::string& extension) {
  std::string lower = extension;
  // The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "jpg" || lower == "jpeg")
    return PICTURE_JPEG;
  if (lower == "gif")
    return PICTURE_GIF;
  if (lower == "bmp")
    return PICTURE_BMP;
  return 0;
}

std::unique_ptr<SECPictureBase> MakePicture(std::int16_t kind) {
  switch (kind) {
  case PICTURE_JPEG:
    return std::make_unique<SECJpeg>();
  case PICTURE_GIF:
    return std::make_unique<SECGif>();
  case PICTURE_BMP:
    return std::make_unique<SECDib>();
  default:
    return nullptr;
  }
}

// Page 0 with ELEMENT_PICTURE1 and PICTURE_JPEG gives "IMG_P1_1.jpg"; page 2 with the other
// picture as a GIF gives "IMG_P3_2.gif".
std::string StoredPictureName(int page, int element, std::int16_t kind) {
  const char* extension = kind == PICTURE_JPEG  ? "jpg"
                          : kind == PICTURE_GIF ? "gif"
                          : kind == PICTURE_BMP ? "bmp"
                                                : nullptr;
  if (extension == nullptr)
    return {};
  return "IMG_P" + std::to_string(page + 1) + "_" + (element == ELEMENT_PICTURE1 ? "1" : "2") + "." +
         extension;
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// Returns 0 when the slot has taken the picture and 1 on a refusal, which leaves the slot as it
// was. A null dc switches off the decode bound and the fitting. CFileException is not caught here,
// so a caller has to expect it.
std::int16_t CWebProject::LoadPicture(CDC* dc, std::int16_t page, std::int16_t element,
                                      const std::string& path, const std::string& name,
                                      std::int16_t showErrors) {
  auto refuse = [&] {
    if (showErrors != 0)
      AfxMessageBox(LoadResString(IDS_PICTURE_OPEN_FAILED), MB_OK);
    return std::int16_t{1};
  };
  if (!ValidPage(page) || (element != ELEMENT_PICTURE1 && element != ELEMENT_PICTURE2))
    return refuse();
  std::int16_t kind = PictureKindOfExtension(GetExtensionOf(path));
  std::unique_ptr<SECPictureBase> picture;
  RECT rect{};
  // The picture is loaded and fitted aside and enters the slot only whole;
  // running out of memory on the way is a refusal like any other.
  try {
    picture = MakePicture(kind);
    if (!picture)
      return refuse();
    // Must be set before LoadFromFile, which does the decoding.
    if (dc != nullptr)
      picture->m_decodeBound = SIZE{kPictureBound, kPictureBound};
    if (!picture->LoadFromFile(path))
      return refuse();
    // Uses the file's own dimensions, not the decoded m_width and m_height, so the need for
    // reduction is judged by the original size.
    rect = RECT{0, 0, picture->m_fileSize.cx, picture->m_fileSize.cy};
    // A picture whose fitted size loses a side cannot be shown on a page.
    if (dc != nullptr && NeedsReduction(rect)) {
      RECT fitted = FittedRect(rect.right, rect.bottom);
      if (fitted.Width() <= 0 || fitted.Height() <= 0)
        return refuse();
    }
    // May replace the picture and change kind and rect with it, so the slot is filled from these
    // variables only afterwards.
    FitPicture(dc, &kind, &picture, &rect);
  } catch (const std::bad_alloc&) {
    return refuse();
  }
  // Path and name stay those of the source file even if the kind has become JPEG; SavePicture
  // derives the stored name later. inFile is false until the picture is known to be in the project
  // folder.
  Slot slot = SlotOf(m_pages[static_cast<std::size_t>(page)], element);
  *slot.picture = std::move(picture);
  *slot.path = path;
  *slot.name = name;
  *slot.kind = kind;
  *slot.rect = rect;
  *slot.inFile = false;
  m_pictureChanged = 1;
  return 0;
}

// Redraws a picture over the bound at its fitted size, and a smaller BMP at its own size just to
// turn it into a JPEG. A 200 x 100 BMP thus becomes a 200 x 100 JPEG, while a GIF or JPEG of that
// size is left alone.
void CWebProject::FitPicture(CDC* dc, std::int16_t* kind, std::unique_ptr<SECPictureBase>* picture,
                             RECT* rect) {
  if (dc == nullptr || picture == nullptr || !*picture)
    return;
  RECT target;
  if (NeedsReduction(*rect))
    target = FittedRect(rect->Width(), rect->Height());
  else if (*kind == PICTURE_BMP)
    target = RECT{0, 0, rect->Width(), rect->Height()};
  else
    return;

  CBitmap bitmap;
  if (!CreateDib24(dc, &bitmap, &target))
    return;
  // Refers to the object that *picture owns, so it must not be used once the converted picture has
  // been moved in.
  SECPictureBase& source = **picture;
  CDC memory;
  memory.CreateCompatibleDC(dc);
  HBITMAP old = memory.SelectObject(&bitmap);
  source.DrawHalftone(&memory, 0, 0, target.right, target.bottom, 0, 0, source.m_width, source.m_height,
                      source.m_bits.data(), source.GetBitmapInfo(), DIB_RGB_COLORS, SRCCOPY);
  // GDI needs the bitmap out of the device context before RebuildFromBitmap reads its bits.
  memory.SelectObject(old);

  // GIF and BMP change class and so need a new object; a JPEG is rebuilt in place.
  if (*kind == PICTURE_GIF || *kind == PICTURE_BMP) {
    auto converted = std::make_unique<SECJpeg>();
    if (!converted->RebuildFromBitmap(dc, &bitmap))
      return;
    *picture = std::move(converted);
    *kind = PICTURE_JPEG;
  } else if (!source.RebuildFromBitmap(dc, &bitmap)) {
    return;
  }
  *rect = RECT{0, 0, (*picture)->m_width, (*picture)->m_height};
}

// With updateElement nonzero the slot and the element's text switch to the stored name; with zero
// only a file is written and the slot keeps pointing at its old source.
void CWebProject::SavePicture(std::int16_t page, std::int16_t element, std::int16_t updateElement) {
  const std::int16_t changed = m_pictureChanged;
  // Cleared before the checks, so a call that finds nothing to store also leaves it 0; only a
  // failure inside the try block puts it back.
  m_pictureChanged = 0;
  if (!ValidPage(page) || (element != ELEMENT_PICTURE1 && element != ELEMENT_PICTURE2))
    return;
  PageRecord& record = m_pages[static_cast<std::size_t>(page)];
  Slot slot = SlotOf(record, element);
  if (!*slot.picture)
    return;
  std::string name = StoredPictureName(page, element, *slot.kind);
  if (name.empty())
    return;
  const std::string path = PathInFolder(name);
  // A picture that cannot be written must not pass for stored: the caller's
  // action ends with the message its cause calls for, as for any other file,
  // and the slot, the element and the changed flag stay as they were, so the
  // picture is still to be stored.
  const std::string oldName = *slot.name, oldPath = *slot.path, oldElement(record.TextView(element));
  const bool oldInFile = *slot.inFile;
  try {
    // A copy of the project takes an unchanged picture's stored file as it
    // is: encoding it again would lose a little of a JPEG picture every time.
    const std::string source = *slot.path;
    // inFile says the source is the stored form of this picture. Equal paths are excluded because
    // a file cannot be copied onto itself, and a missing source falls through to encoding from
    // memory.
    if (updateElement == 0 && *slot.inFile && source != path && FileExists(source)) {
      CopyFileContents(source, path);
      return;
    }
    if (updateElement != 0) {
      *slot.name = name;
      *slot.path = path;
      *slot.inFile = false;
      record.SetText(element, name);
    }
    SECPictureBase& picture = **slot.picture;
    // A cause left by an earlier attempt would otherwise be thrown for this one.
    picture.m_saveFailure.reset();
    if (!picture.SaveToFile(path))
      throw picture.m_saveFailure.value_or(CFileException(CFileException::generic, path));
  } catch (...) {
    *slot.name = oldName;
    *slot.path = oldPath;
    *slot.inFile = oldInFile;
    // oldElement is a string of its own, not a view, so the SetText above has not changed it.
    record.SetText(element, oldElement);
    m_pictureChanged = changed;
    throw;
  }
  // Set only after the write succeeded, because a later copy relies on that file.
  if (updateElement != 0)
    *slot.inFile = true;
}

namespace {
// Loads the stored picture the element names, without fitting; false when
// the name leads outside the project folder or the file is missing or
// unreadable.
bool LoadStoredPicture(CWebProject& project, std::int16_t page, std::int16_t element) {
  std::string name(project.m_pages[static_cast<std::size_t>(page)].TextView(element));
  // The name comes from the project file's text, so it is checked before it is joined to the
  // folder.
  if (!IsPlainFileName(name) || project.m_folder.empty())
    return false;
  std::string path = project.PathInFolder(name);
  if (!FileExists(path))
    return false;
  // The null dc keeps the stored picture unfitted, and the 0 suppresses the message, leaving that
  // to the caller. LoadPicture sets inFile to false, so it is set to true afterwards.
  try {
    if (project.LoadPicture(nullptr, page, element, path, name, 0) != 0)
      return false;
  } catch (const CFileException&) {
    return false;
  }
  *SlotOf(project.m_pages[static_cast<std::size_t>(page)], element).inFile = true;
  return true;
}
} // namespace

// Fails silently: an element whose file cannot be loaded loses its text, and an absent element has
// its picture released.
void CWebProject::ReloadPicture(std::int16_t page, std::int16_t element) {
  if (!ValidPage(page) || (element != ELEMENT_PICTURE1 && element != ELEMENT_PICTURE2))
    return;
  PageRecord& record = m_pages[static_cast<std::size_t>(page)];
  if (!record.IsPresent(element)) {
    SlotOf(record, element).picture->reset();
    return;
  }
  if (!LoadStoredPicture(*this, page, element))
    record.ClearText(element);
}

// Collects failures and shows one message at the end, however many pictures are missing.
void CWebProject::ReloadAllPictures() {
  bool failed = false;
  for (std::int16_t page = 0; page < kPageCount; ++page)
    for (std::int16_t element : {ELEMENT_PICTURE1, ELEMENT_PICTURE2}) {
      PageRecord& record = m_pages[static_cast<std::size_t>(page)];
      // An absent picture is no failure, so a project without pictures shows no message.
      if (!record.IsPresent(element))
        continue;
      if (!LoadStoredPicture(*this, page, element)) {
        record.ClearText(element);
        failed = true;
      }
    }
  if (failed)
    AfxMessageBox(LoadResString(IDS_PICTURES_MISSING), MB_OK);
}
