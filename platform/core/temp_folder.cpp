/*
 * Finds or creates a folder that belongs to this user alone, first under the runtime directory,
 * then under the temporary one. The subfolder and GetTempPath both build on GetPrivateFolder.
 * Nothing is cached, so each call reads the environment and checks the folder again.
 */
#include "platform/core/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes path a private folder of this user, or says it cannot.
bool MakePrivateFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
    return false;
  // The checks and the mode change go through this descriptor, so they concern one and the same
  // directory even if the path is replaced meanwhile. O_NOFOLLOW refuses a link as the last
  // component.
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
  if (ok && (st.st_mode & 077) != 0)
    ok = ::fchmod(fd, 0700) == 0;
  ::close(fd);
  return ok;
}

bool IsAbsoluteDirectory(const char* path) {
  struct stat st {};
  return path != nullptr && path[0] == '/' && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string GetPrivateFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (IsAbsoluteDirectory(runtime)) {
    std::string path = std::string(runtime) + "/folivo";
    if (MakePrivateFolder(path))
      return path;
  }
  const char* tmp = std::getenv("TMPDIR");
  std::string base = IsAbsoluteDirectory(tmp) ? tmp : "/tmp";
  // The user id keeps users of a shared /tmp apart.
  std::string path = base + "/folivo-" + std::to_string(::geteuid());
  return MakePrivateFolder(path) ? path : std::string();
}

std::string GetPrivateSubfolder(const std::string& name) {
  std::string folder = GetPrivateFolder();
  if (folder.empty())
    return {};
  std::string path = folder + "/" + name;
  return MakePrivateFolder(path) ? path : std::string();
}

std::uint32_t GetTempPath(std::uint32_t bufferLength, char* buffer) {
  std::string folder = GetPrivateFolder();
  if (folder.empty())
    return 0;
  folder += '/';
  // "/tmp/folivo-1000/" has 17 characters and needs 18 bytes: a smaller buffer yields 18, a
  // sufficient one 17.
  if (buffer == nullptr || folder.size() + 1 > bufferLength)
    return static_cast<std::uint32_t>(folder.size() + 1);
  std::memcpy(buffer, folder.c_str(), folder.size() + 1);
  return static_cast<std::uint32_t>(folder.size());
}
