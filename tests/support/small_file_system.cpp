/*
 * Gives a test a real medium of limited size by mounting a tmpfs on a fresh folder. The
 * constructor goes through folder, private namespace and mount, and stops at the first step that
 * fails, leaving a reason to skip the test. Fill and MakeReadOnly then bring the mounted medium
 * into the state under test.
 */
#include "tests/support/small_file_system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {
std::string Reason(const char* step) {
  // Reads errno, so it has to be called directly after the step that failed.
  return std::string(step) + " failed (" + std::strerror(errno) +
         "): mounting a small tmpfs needs root or CAP_SYS_ADMIN";
}
} // namespace

SmallFileSystem::SmallFileSystem(std::size_t bytes) {
  std::string pattern = (std::filesystem::temp_directory_path() / "folivo-medium-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) {
    m_skipReason = "cannot create a mount point";
    return;
  }
  m_path = name.data();
  // Private mounts: nothing mounted here shows outside this process.
  if (unshare(CLONE_NEWNS) != 0) {
    m_skipReason = Reason("unshare(CLONE_NEWNS)");
    return;
  }
  // A new namespace starts with copies of the mounts, and shared ones would still pass a new mount
  // on to the other namespace.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    m_skipReason = Reason("making the mounts private");
    return;
  }
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    m_skipReason = Reason("mount -t tmpfs");
    return;
  }
  m_mounted = true;
}

SmallFileSystem::~SmallFileSystem() {
  // A plain unmount fails while a file in it is open; detaching works even then.
  if (m_mounted && umount2(m_path.c_str(), 0) != 0)
    umount2(m_path.c_str(), MNT_DETACH);
  // The folder exists even when a later step of the constructor failed.
  if (!m_path.empty())
    ::rmdir(m_path.c_str());
}

bool SmallFileSystem::Fill(std::size_t leave) {
  int fd = ::open((*this / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0)
    return false;
  static const char chunk[65536] = {};
  // Large pieces first, then single bytes to take the rest of the last page.
  for (std::size_t size : {sizeof chunk, std::size_t{1}})
    while (::write(fd, chunk, size) > 0) {
    }
  // The last write left its errno: only a lack of space counts as full, not another error.
  bool full = errno == ENOSPC;
  if (full && leave > 0) {
    const off_t size = lseek(fd, 0, SEEK_END);
    full = size >= static_cast<off_t>(leave) && ftruncate(fd, size - static_cast<off_t>(leave)) == 0;
  }
  ::close(fd);
  return full;
}

bool SmallFileSystem::MakeReadOnly() {
  return mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
