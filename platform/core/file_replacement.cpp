#include "platform/core/file_replacement.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kTempPrefix = ".~fv";
constexpr std::size_t kRandomLength = 6;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsRandomPart(std::string_view text) {
  if (text.size() != kRandomLength)
    return false;
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
      return false;
  return true;
}

// Earlier builds named their temporary file after the target, with ".~" and
// six characters appended; those are ours too.
bool IsEarlierTemporaryOf(std::string_view name, std::string_view target) {
  return name.size() == target.size() + 2 + kRandomLength && name.substr(0, target.size()) == target &&
         name.substr(target.size(), 2) == ".~" && IsRandomPart(name.substr(target.size() + 2));
}

std::string RandomTempName() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string name(kTempPrefix);
  for (std::size_t i = 0; i < kRandomLength; ++i)
    name += kAlphabet[pick(generator)];
  return name;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when name in the folder is still the file open as fd.
bool StillNamed(int folderFd, const std::string& name, int fd) {
  struct stat byName {
  }, byFd{};
  return fstatat(folderFd, name.c_str(), &byName, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &byFd) == 0 &&
         SameFile(byName, byFd);
}

// Removes a temporary file that no living writer holds.
void RemoveIfStale(int folderFd, const std::string& name) {
  int fd = openat(folderFd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0)
    return;
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      StillNamed(folderFd, name, fd))
    unlinkat(folderFd, name.c_str(), 0);
  ::close(fd);
}

void RemoveStaleTemporaries(int folderFd, std::string_view target) {
  int listFd = dup(folderFd);
  if (listFd < 0)
    return;
  DIR* folder = fdopendir(listFd);
  if (folder == nullptr) {
    ::close(listFd);
    return;
  }
  while (const dirent* entry = readdir(folder)) {
    std::string_view name = entry->d_name;
    if (CFileReplacement::IsTemporaryName(name) || (!target.empty() && IsEarlierTemporaryOf(name, target)))
      RemoveIfStale(folderFd, std::string(name));
  }
  closedir(folder);
}

} // namespace

bool CFileReplacement::IsTemporaryName(std::string_view name) {
  return name.size() == kTempPrefix.size() + kRandomLength &&
         name.substr(0, kTempPrefix.size()) == kTempPrefix && IsRandomPart(name.substr(kTempPrefix.size()));
}

void CFileReplacement::RemoveStaleInFoldersOf(const std::string& path) noexcept {
  DIR* parent = ::opendir(path.c_str());
  if (parent == nullptr)
    return;
  while (const dirent* entry = readdir(parent)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    const int folderFd =
        openat(dirfd(parent), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd >= 0) {
      RemoveStaleTemporaries(folderFd, {});
      ::close(folderFd);
    }
  }
  closedir(parent);
}

int CFileReplacement::Begin(const std::string& target) {
  Discard();
  const auto slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0               ? std::string("/")
                                                        : target.substr(0, slash);
  m_name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (m_name.empty() || m_name == "." || m_name == "..")
    return EISDIR;
  m_folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_folderFd < 0)
    return errno;

  // The new file takes the old one's permissions; a file that could not be
  // written in place is not replaced either. A link at the name is replaced
  // itself, never followed.
  mode_t mode = 0666;
  bool keepMode = false;
  struct stat old {};
  if (fstatat(m_folderFd, m_name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISLNK(old.st_mode)) {
    int error = 0;
    if (S_ISDIR(old.st_mode))
      error = EISDIR;
    else if (faccessat(m_folderFd, m_name.c_str(), W_OK, AT_EACCESS) != 0)
      error = errno;
    if (error != 0) {
      Close();
      return error;
    }
    mode = old.st_mode & 07777;
    keepMode = true;
  }

  RemoveStaleTemporaries(m_folderFd, m_name);

  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = RandomTempName();
    int fd = openat(m_folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      if (errno == EEXIST)
        continue;
      int error = errno;
      Close();
      return error;
    }
    // Locked at once; a cleaner that took the file first has removed it or
    // is about to, so that name is given up.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || !StillNamed(m_folderFd, name, fd)) {
      ::close(fd);
      continue;
    }
    m_fd = fd;
    m_tempName = std::move(name);
    if (keepMode)
      fchmod(m_fd, mode);
    return 0;
  }
  Close();
  return EEXIST;
}

int CFileReplacement::Commit() {
  if (m_fd < 0)
    return EBADF;
  int error = fsync(m_fd) != 0 ? errno : 0;
  // Closing drops the lock; the file must keep its name until the rename, so
  // the lock is held by the descriptor up to then.
  if (error == 0 && renameat(m_folderFd, m_tempName.c_str(), m_folderFd, m_name.c_str()) != 0)
    error = errno;
  if (error != 0) {
    Discard();
    return error;
  }
  m_tempName.clear();
  if (::close(m_fd) != 0)
    error = errno;
  m_fd = -1;
  // A folder that cannot be synced (some file systems refuse) keeps the
  // rename as well as it can.
  if (fsync(m_folderFd) != 0 && errno != EINVAL && errno != ENOTSUP && error == 0)
    error = errno;
  Close();
  return error;
}

void CFileReplacement::Discard() noexcept {
  if (m_fd >= 0 && !m_tempName.empty())
    unlinkat(m_folderFd, m_tempName.c_str(), 0);
  m_tempName.clear();
  Close();
}

void CFileReplacement::Close() noexcept {
  if (m_fd >= 0)
    ::close(m_fd);
  m_fd = -1;
  if (m_folderFd >= 0)
    ::close(m_folderFd);
  m_folderFd = -1;
}
