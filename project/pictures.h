#pragma once

#include "platform/core/sec_picture_base.h"
#include "project/element.h"

#include <cstdint>
#include <memory>
#include <string>

// Fitting bound of a picture on a web page, in each direction.
inline constexpr int kPictureBound = 256;

// The text after the last '.' of path when that dot is neither its first nor
// its last character; otherwise empty.
std::string GetExtensionOf(const std::string& path);

// True when the file system reports a status for path.
bool FileExists(const std::string& path);

// The kind for an extension ("jpg", "jpeg", "gif", "bmp" in any case), or 0.
std::int16_t PictureKindOfExtension(const std::string& extension);

// A new, empty picture of the kind's image class; null for an unknown kind.
std::unique_ptr<SECPictureBase> MakePicture(std::int16_t kind);

// The stored file name of a picture: "IMG_P<page + 1>_<1 or 2>.<ext>"; empty
// for an unknown kind.
std::string StoredPictureName(int page, int element, std::int16_t kind);

// True for a name that stays inside a folder: not empty, no path separator,
// not "." or "..".
bool IsPlainFileName(std::string_view name);
