#include "project/zeroed_bytes.h"

#include <sys/mman.h>

#include <cstdlib>

namespace {
// From this size on a buffer gets pages of its own: a project's text and
// page buffers are all larger, its short texts all smaller.
constexpr std::size_t kMappedFrom = 64 * 1024;
} // namespace

void* AllocateZeroed(std::size_t size) {
  if (size >= kMappedFrom) {
    void* bytes = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bytes == MAP_FAILED)
      throw std::bad_alloc();
    return bytes;
  }
  void* bytes = std::calloc(size == 0 ? 1 : size, 1);
  if (bytes == nullptr)
    throw std::bad_alloc();
  return bytes;
}

void FreeZeroed(void* bytes, std::size_t size) noexcept {
  if (bytes == nullptr)
    return;
  if (size >= kMappedFrom)
    ::munmap(bytes, size);
  else
    std::free(bytes);
}
