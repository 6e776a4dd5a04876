/*
 * Wraps a POSIX descriptor in a file class that reports failures as CFileException, and adds
 * helpers for whole files, folders and paths. Open either takes a descriptor of its own or, with
 * modeWrite and modeReplace, borrows that of a CFileReplacement, which then does the closing.
 * Written data of the second kind takes effect through Close, which commits it; Abort, also run by
 * the destructor, drops it. Callers that write must therefore call Close, which is also where late
 * errors surface.
 */
#include "platform/core/file.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The base class is built first, so Describe still sees fileName before it is moved into the
// member.
CFileException::CFileException(Cause cause, std::string fileName, int osError)
    : std::runtime_error(Describe(cause, fileName)), m_cause(cause), m_fileName(std::move(fileName)),
      m_osError(osError) {}

std::string CFileException::Describe(Cause cause, const std::string& fileName) {
  switch (cause) {
  case fileNotFound:
    return FormatResString(IDS_FILE_NOT_FOUND, fileName);
  case accessDenied:
    return FormatResString(IDS_FILE_ACCESS_DENIED, fileName);
  case diskFull:
    return FormatResString(IDS_DISK_FULL, fileName);
  case badPath:
    return FormatResString(IDS_BAD_FILE_NAME, fileName);
  case tooLarge:
    return FormatResString(IDS_FILE_TOO_LARGE, fileName);
  case none:
  case generic:
    break;
  }
  return FormatResString(IDS_FILE_ERROR, fileName);
}

// Groups system errors by the message the user gets, so different ones share a cause: EFBIG counts
// as a full disk and EEXIST as denied access. The exact number is kept in the exception beside it.
CFileException::Cause CFileException::CauseFromErrno(int error) {
  switch (error) {
  case ENOENT:
  case ENOTDIR:
    return fileNotFound;
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
  case EEXIST:
    return accessDenied;
  case ENOSPC:
  case EDQUOT:
  case EFBIG:
    return diskFull;
  case ENAMETOOLONG:
  case EINVAL:
  case ELOOP:
    return badPath;
  default:
    return generic;
  }
}

// If Open throws, the destructor does not run for this object. Open therefore closes its
// descriptor before throwing and stores m_fd as its last step.
CFile::CFile(const std::string& path, unsigned flags) {
  Open(path, flags);
}

CFile::~CFile() {
  Abort();
}

void CFile::Fail(int error) const {
  throw CFileException(CFileException::CauseFromErrno(error), m_path, error);
}

void CFile::Open(const std::string& path, unsigned flags) {
  Abort();
  // Set before anything can fail, because Fail names m_path in its exception.
  m_path = path;
  // An embedded zero byte would end the name early in c_str() and open a different file.
  if (path.empty() || path.find('\0') != std::string::npos)
    throw CFileException(path.empty() ? CFileException::fileNotFound : CFileException::badPath, path);
  const bool write = (flags & modeWrite) != 0;
  if (write && (flags & modeReplace)) {
    // Held locally until Begin succeeds, so a failure destroys it and leaves this object closed.
    auto replacement = std::make_unique<CFileReplacement>();
    if (int error = replacement->Begin(path); error != 0)
      Fail(error);
    m_fd = replacement->Descriptor();
    m_replacement = std::move(replacement);
    return;
  }
  int oflags = O_CLOEXEC;
  if (write)
    oflags |= O_WRONLY | ((flags & modeCreate) ? O_CREAT | O_TRUNC : 0);
  else
    oflags |= O_RDONLY | O_NONBLOCK | O_NOCTTY; // a FIFO must not wait for a writer
  int fd = ::open(path.c_str(), oflags, 0666);
  if (fd < 0) {
    // What is there but is no regular file is refused alike, also when it
    // cannot even be opened (a socket gives ENXIO).
    const int error = errno;
    // The error was saved first because stat may overwrite errno.
    struct stat st {};
    Fail(::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? EACCES : error);
  }
  // Opening a folder for reading succeeds on POSIX systems, so it has to be recognised afterwards.
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Fail(EISDIR);
  }
  // Only a regular file is read, judged on the open descriptor so a link
  // swapped meanwhile cannot fool it. A regular file ignores O_NONBLOCK.
  if (!write && !S_ISREG(st.st_mode)) {
    ::close(fd);
    Fail(EACCES);
  }
  m_fd = fd;
}

void CFile::OpenForReading(const std::string& path, std::uint64_t maxLength) {
  Open(path, modeRead);
  if (GetLength() > maxLength) {
    Abort();
    throw CFileException(CFileException::tooLarge, path);
  }
}

std::uint64_t CFile::GetLength() const {
  struct stat st {};
  if (fstat(m_fd, &st) != 0)
    Fail(errno);
  return static_cast<std::uint64_t>(st.st_size);
}

// Returns less than count only at the end of the file: short reads are continued and interrupted
// ones repeated.
std::size_t CFile::Read(void* buffer, std::size_t count) {
  auto* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::read(m_fd, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      Fail(errno);
    }
    if (n == 0)
      break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void CFile::Seek(std::uint64_t offset) {
  // A larger offset would turn negative as off_t. In that case lseek is not called and errno means
  // nothing, so EINVAL is reported instead.
  if (offset > static_cast<std::uint64_t>(INT64_MAX) ||
      ::lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) < 0)
    Fail(offset > static_cast<std::uint64_t>(INT64_MAX) ? EINVAL : errno);
}

void CFile::Write(const void* buffer, std::size_t count) {
  const auto* in = static_cast<const char*>(buffer);
  std::size_t done = 0;
  // The system may take part of the data at a time, so the rest is offered again from where it
  // stopped.
  while (done < count) {
    ssize_t n = ::write(m_fd, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      Fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

void CFile::Close() {
  if (m_fd < 0)
    return;
  int error = 0;
  if (m_replacement) {
    error = m_replacement->Commit();
    m_replacement.reset();
  } else if (::close(m_fd) != 0) {
    error = errno;
  }
  // Cleared before the error is thrown, so the destructor does not close the same number again,
  // which might by then belong to another file.
  m_fd = -1;
  if (error != 0)
    Fail(error);
}

void CFile::Abort() noexcept {
  if (m_replacement)
    m_replacement.reset(); // closes and removes the temporary file
  else if (m_fd >= 0)
    ::close(m_fd);
  m_fd = -1;
}

std::string CFile::GetFileName() const {
  auto slash = m_path.find_last_of('/');
  return slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

bool CFile::GetStatus(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  // Should Write throw, the destructor aborts and the temporary file is dropped without a commit.
  CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
  file.Write(bytes.data(), bytes.size());
  file.Close();
}

// Works on the text alone: in /home, "./a.txt" becomes "/home/a.txt", while "../" parts and links
// stay unresolved. When the current folder cannot be found, the path comes back unchanged.
std::string GetAbsolutePath(const std::string& path) {
  if (path.empty() || path.front() == '/')
    return path;
  char buffer[PATH_MAX];
  if (::getcwd(buffer, sizeof buffer) == nullptr)
    return path;
  std::string relative = path;
  while (relative.starts_with("./"))
    relative.erase(0, 2);
  std::string folder = buffer;
  return folder == "/" ? folder + relative : folder + "/" + relative;
}

std::string ReadWholeFile(const std::string& path, std::uint64_t maxLength) {
  CFile file;
  file.OpenForReading(path, maxLength);
  // One read of the stated length, and one byte more to see a file that grew
  // meanwhile.
  std::string text(static_cast<std::size_t>(file.GetLength()) + 1, '\0');
  // Cuts the buffer to what was read, which also covers a file that shrank. A 10-byte file gets an
  // 11-byte buffer; with a limit of 10, an eleventh byte is refused below.
  text.resize(file.Read(text.data(), text.size()));
  file.Close();
  if (text.size() > maxLength)
    throw CFileException(CFileException::tooLarge, path);
  return text;
}

// False also when the folder already exists; missing parent folders are not made.
bool CreateFolder(const std::string& path) {
  return !path.empty() && ::mkdir(path.c_str(), 0777) == 0;
}

// Goes one level deep. A subfolder stays, which makes the final rmdir fail, and no failure is
// reported.
void RemoveFolderAndFiles(const std::string& path) noexcept {
  if (DIR* folder = ::opendir(path.c_str())) {
    const int fd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
      const std::string_view name = entry->d_name;
      if (name != "." && name != "..")
        ::unlinkat(fd, entry->d_name, 0); // a folder is not unlinked
    }
    ::closedir(folder);
  }
  ::rmdir(path.c_str());
}

std::string GetProgramFilePath() {
  char buffer[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0)
    return {};
  return std::string(buffer, static_cast<std::size_t>(n));
}
