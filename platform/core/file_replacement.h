#pragma once

#include <string>
#include <string_view>

// Writes a file whole or not at all. The bytes go to a temporary file beside
// the target, named ".~fv" and six letters or digits (short, so any valid
// target name stays valid); Commit syncs it, renames it over the target and
// syncs the folder, so after a crash the folder holds the old file or the
// new one. The writer holds a lock on its temporary file while it lives, so
// a temporary file of that pattern that nobody holds was left by an
// interrupted write: the next replacement in that folder removes it.
class CFileReplacement {
public:
  // Opens target's folder, removes stale temporary files there and creates
  // a new one. Returns 0, or the errno value that stopped it (nothing is
  // then left behind). An existing target that may not be written, or a
  // folder in its place, is refused as it would be when written in place.
  int Begin(const std::string& target);
  // The temporary file to write to; -1 before Begin.
  int Descriptor() const { return m_fd; }
  // Syncs and closes the temporary file, renames it over the target and
  // syncs the folder. Returns 0 or the first errno value; on a failure
  // before the rename the temporary file is removed and the target is as it
  // was.
  int Commit();
  // Closes and removes the temporary file; the target is as it was.
  void Discard() noexcept;

  CFileReplacement() = default;
  ~CFileReplacement() { Discard(); }
  CFileReplacement(const CFileReplacement&) = delete;
  CFileReplacement& operator=(const CFileReplacement&) = delete;

  // True for a name that a replacement gives its temporary file.
  static bool IsTemporaryName(std::string_view name);
  // Removes the temporary files that interrupted writes left in each folder
  // directly inside the folder at path (a medium that copies of projects
  // go to, each in a new folder no later write touches).
  static void RemoveStaleInFoldersOf(const std::string& path) noexcept;

private:
  void Close() noexcept;

  int m_folderFd = -1;
  int m_fd = -1;
  std::string m_name;     // the target's name within its folder
  std::string m_tempName; // the temporary file's name within the folder
};
