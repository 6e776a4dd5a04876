#pragma once

#include <cstdint>
#include <string>

// The user's private folder: "$XDG_RUNTIME_DIR/folivo" when that directory
// is usable, else "${TMPDIR:-/tmp}/folivo-<uid>". It is created on first use
// with mode 0700 and accepted only when it is a real directory (not a link)
// owned by the user; looser permissions on it are tightened. Empty when no
// candidate can be made safe.
std::string GetPrivateFolder();

// A subfolder of the private folder made and checked the same way; empty on
// failure.
std::string GetPrivateSubfolder(const std::string& name);

// Puts the temporary folder with its trailing separator into buffer, NUL
// terminated, and returns its length without the NUL. When the buffer is too
// small it is left alone and the size it needs (NUL included) is returned;
// 0 when there is no safe temporary folder.
std::uint32_t GetTempPath(std::uint32_t bufferLength, char* buffer);
