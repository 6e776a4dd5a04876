#pragma once

#include "platform/core/file_replacement.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised by CFile when a file cannot be opened, created, read or written.
// It names the file and the cause; the command dispatch of the user
// interface reports it in a message box.
class CFileException : public std::runtime_error {
public:
  // tooLarge: a file read from outside is longer than its reader accepts.
  enum Cause { none, fileNotFound, accessDenied, diskFull, badPath, generic, tooLarge };

  CFileException(Cause cause, std::string fileName, int osError = 0);

  // The sentence shown to the user, naming the file.
  static std::string Describe(Cause cause, const std::string& fileName);

  // Maps an errno value onto a cause.
  static Cause CauseFromErrno(int error);

  Cause m_cause;
  std::string m_fileName;
  int m_osError;
};

// A file opened, read or written whole and closed within one operation.
// Every failure throws CFileException; nothing is reported as success that
// did not happen.
class CFile {
public:
  enum OpenFlags : unsigned {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeCreate = 0x1000,
    // With modeCreate | modeWrite: the bytes go to a temporary file beside
    // the target, which Close() syncs and renames over it (CFileReplacement).
    // Until then the old file stays as it was, and a file that is never
    // closed leaves it untouched and no temporary file behind.
    modeReplace = 0x10000,
  };

  CFile() = default;
  // Opens or throws.
  CFile(const std::string& path, unsigned flags);
  ~CFile();

  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Opens or throws. For reading, the file is opened without waiting on it
  // and anything but a regular file (a folder, FIFO, socket or device, also
  // behind a link) is refused as access denied, so no file can block the
  // program. For writing, directories are refused as access denied.
  void Open(const std::string& path, unsigned flags);
  // Opens for reading as Open does, and refuses a file longer than
  // maxLength (tooLarge) before anything of it is read.
  void OpenForReading(const std::string& path, std::uint64_t maxLength);
  bool IsOpen() const { return m_fd >= 0; }

  std::uint64_t GetLength() const;
  // Reads up to count bytes; returns fewer only at the end of the file.
  std::size_t Read(void* buffer, std::size_t count);
  // Moves the reading position to offset from the start.
  void Seek(std::uint64_t offset);
  // Writes all bytes or throws (a full disk gives diskFull).
  void Write(const void* buffer, std::size_t count);
  // Closes and, for modeReplace, syncs and renames into place; throws when
  // any of that fails (the temporary file is then removed).
  void Close();
  // Closes without throwing; a pending replacement is discarded.
  void Abort() noexcept;

  // Full path as given to Open.
  const std::string& GetFilePath() const { return m_path; }
  // The last path component.
  std::string GetFileName() const;

  // True when the file system reports a status for path (it exists).
  static bool GetStatus(const std::string& path);

private:
  [[noreturn]] void Fail(int error) const;

  int m_fd = -1;
  std::string m_path;
  std::unique_ptr<CFileReplacement> m_replacement; // set while one is pending
};

// Reads a whole file of at most maxLength bytes; throws CFileException
// (tooLarge for a longer one).
std::string ReadWholeFile(const std::string& path, std::uint64_t maxLength);

// Writes a whole file through modeReplace: path then holds exactly bytes, or
// on a failure (CFileException naming path) its old content.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// path made absolute against the current folder; an absolute or empty path
// is returned as it is, and so is a relative one when the current folder
// cannot be told.
std::string GetAbsolutePath(const std::string& path);

// Creates one folder (its parent must exist). Returns false and leaves errno
// set when it cannot; an existing folder is a failure too.
bool CreateFolder(const std::string& path);

// Removes the files directly inside the folder at path, then the folder,
// as far as the file system lets it; a folder inside it is left, and with
// it the folder. For a folder this program made and filled itself.
void RemoveFolderAndFiles(const std::string& path) noexcept;

// Full path of the running program file, or empty when it cannot be told.
std::string GetProgramFilePath();
