#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A small tmpfs of its own for tests of full and read-only media. It is
// mounted in a private mount namespace of the calling thread, so nobody else
// sees it and it goes with the process even when a test crashes; the
// destructor unmounts it. Where mounting is not allowed (not root, no
// capability, no tmpfs), Mounted() is false and SkipReason() says why.
class SmallFileSystem {
public:
  explicit SmallFileSystem(std::size_t bytes);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return m_mounted; }
  const std::string& SkipReason() const { return m_skipReason; }
  const std::string& Path() const { return m_path; }
  std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }

  // Takes every free byte but about `leave` with a file named "filler" at
  // the top; false when the medium could not be filled.
  bool Fill(std::size_t leave = 0);
  // Mounts the file system again read-only; false when that fails.
  bool MakeReadOnly();

private:
  std::string m_path;
  std::string m_skipReason;
  bool m_mounted = false;
};
