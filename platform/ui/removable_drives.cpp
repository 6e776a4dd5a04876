/*
 * Finds the mount points of removable media in the mount table, or takes them from an environment
 * variable or an installed function. GetRemovableDrives asks the installed function first and
 * falls back to SystemDrives, which looks at the variable once and then either returns its folders
 * or reads /proc/self/mounts afresh on each call. Both parsers keep the order of their input and
 * list a repeated folder once.
 */
#include "platform/ui/removable_drives.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace {
DriveProvider& Provider() {
  static DriveProvider provider;
  return provider;
}

// The mount table writes blanks and some other bytes as \ooo.
std::string Unescape(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Three octal digits must follow the backslash, or it is kept as it stands. \040 gives 4 << 3
    // = 32, a blank.
    if (field[i] == '\\' && i + 3 < field.size()) {
      std::string_view digits = field.substr(i + 1, 3);
      if (digits.size() == 3 && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '7'; })) {
        out += static_cast<char>(((digits[0] - '0') << 6) | ((digits[1] - '0') << 3) | (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

bool UnderMedia(const std::string& mountPoint) {
  return mountPoint.starts_with("/media/") || mountPoint.starts_with("/run/media/");
}

std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// A block device is removable when its own or its disk's flag says so.
bool IsRemovableDevice(const std::string& device) {
  if (!device.starts_with("/dev/"))
    return false;
  std::string name = device.substr(device.find_last_of('/') + 1);
  std::string base = "/sys/class/block/" + name;
  std::string flag = ReadFirstLine(base + "/removable");
  // A partition has no such flag of its own. The entry for sdb1 links into its disk's folder, so
  // /.. from there reaches the flag of sdb. A file that cannot be read gives an empty line.
  if (flag.empty())
    flag = ReadFirstLine(base + "/../removable");
  return flag == "1";
}

std::vector<std::string> SystemDrives() {
  static const std::optional<std::vector<std::string>> standIns =
      []() -> std::optional<std::vector<std::string>> {
    if (const char* list = std::getenv("FOLIVO_REMOVABLE_DRIVES"))
      return ParseDriveList(list);
    return std::nullopt;
  }();
  // A variable that is set but empty still counts: the list is then empty and the mount table is
  // not read.
  if (standIns)
    return *standIns;
  std::ifstream in("/proc/self/mounts");
  std::stringstream text;
  text << in.rdbuf();
  return ParseRemovableMounts(text.str(), IsRemovableDevice);
}
} // namespace

std::vector<std::string>
ParseRemovableMounts(std::string_view mountTable,
                     const std::function<bool(const std::string& device)>& isRemovable) {
  std::vector<std::string> drives;
  std::istringstream lines{std::string(mountTable)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, mountPoint;
    if (!(fields >> device >> mountPoint))
      continue;
    // Unescaped after the split, so that a blank inside a path does not end its field early.
    device = Unescape(device);
    mountPoint = Unescape(mountPoint);
    if ((UnderMedia(mountPoint) || isRemovable(device)) &&
        std::ranges::find(drives, mountPoint) == drives.end())
      drives.push_back(mountPoint);
  }
  return drives;
}

std::vector<std::string> ParseDriveList(std::string_view list) {
  std::vector<std::string> drives;
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(':'), list.size());
    std::string drive(list.substr(0, end));
    if (!drive.empty() && std::ranges::find(drives, drive) == drives.end())
      drives.push_back(std::move(drive));
    // The last entry may have no colon after it, and end + 1 would then run past the end. "a::b:a"
    // gives a and b.
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return drives;
}

std::vector<std::string> GetRemovableDrives() {
  return Provider() ? Provider()() : SystemDrives();
}

DriveProvider SetDriveProvider(DriveProvider provider) {
  return std::exchange(Provider(), std::move(provider));
}
