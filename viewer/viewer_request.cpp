/*
 * Finds the request file in the temporary folder, reads at most as many bytes as a request can
 * hold, and checks the length byte against what was read before handing the path on.
 */
#include "viewer/viewer_request.h"

#include "platform/core/temp_folder.h"
#include "platform/core/viewer_protocol.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kMaxFileSize = 1 + 255;
} // namespace

std::optional<std::string> ReadViewerRequest(const std::string& filePath) {
  // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer. The type is checked
  // afterwards on the descriptor, so the file tested is the one that gets read.
  int fd = ::open(filePath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return std::nullopt;
  struct stat st {};
  unsigned char bytes[kMaxFileSize];
  std::size_t size = 0;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    while (size < sizeof bytes) {
      ssize_t n = ::read(fd, bytes + size, sizeof bytes - size);
      if (n <= 0)
        break;
      size += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  return ParseViewerRequest(std::string_view(reinterpret_cast<const char*>(bytes), size));
}

std::optional<std::string> ParseViewerRequest(std::string_view bytes) {
  if (bytes.empty())
    return std::nullopt;
  // Without the cast, a length above 127 would turn negative where char is signed.
  const std::size_t length = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() < 1 + length)
    return std::nullopt;
  // Bytes past the announced length are ignored: 2, 'a', 'b', 'c' gives "ab". A length of 0 gives
  // an empty path, not nullopt.
  return std::string(bytes.substr(1, length));
}

std::optional<std::string> ReadViewerRequest() {
  char folder[256];
  std::uint32_t length = GetTempPath(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder)
    return std::nullopt;
  return ReadViewerRequest(std::string(folder, length) + kViewerFileName);
}
