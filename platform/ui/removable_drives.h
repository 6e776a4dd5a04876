#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The mount points of mounted removable media, in the order the system
// lists them, each once.
std::vector<std::string> GetRemovableDrives();

// Replaces where GetRemovableDrives gets its list (tests); an empty
// function restores the system's. Returns the previous one.
using DriveProvider = std::function<std::vector<std::string>()>;
DriveProvider SetDriveProvider(DriveProvider provider);

// The removable mount points in a mount table (the text of /proc/mounts):
// those whose device isRemovable says is removable, and those under /media
// and /run/media.
std::vector<std::string>
ParseRemovableMounts(std::string_view mountTable,
                     const std::function<bool(const std::string& device)>& isRemovable);
