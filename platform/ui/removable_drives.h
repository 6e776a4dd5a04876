#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The mount points of mounted removable media, in the order the system
// lists them, each once. When the environment variable
// FOLIVO_REMOVABLE_DRIVES is set (read once, at the first call), its
// folders stand for the mounted media instead (runs without real media).
std::vector<std::string> GetRemovableDrives();

// Replaces where GetRemovableDrives gets its list (tests); an empty
// function restores the system's. Returns the previous one.
using DriveProvider = std::function<std::vector<std::string>()>;
DriveProvider SetDriveProvider(DriveProvider provider);

// The folders of a colon-separated list, each once, empty entries skipped.
std::vector<std::string> ParseDriveList(std::string_view list);

// The removable mount points in a mount table (the text of /proc/mounts):
// those whose device isRemovable says is removable, and those under /media
// and /run/media.
std::vector<std::string>
ParseRemovableMounts(std::string_view mountTable,
                     const std::function<bool(const std::string& device)>& isRemovable);
