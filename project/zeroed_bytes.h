#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Byte buffers that start as zeros without being written, so a new project
// leaves the pages of its megabyte of fixed-size buffers untouched until
// they are used. A large buffer is mapped from the system, whose fresh pages
// are zeros; calloc would write zeros over heap memory it reuses.

// Zeroed memory of size bytes; throws std::bad_alloc when there is none.
void* AllocateZeroed(std::size_t size);
// Frees what AllocateZeroed(size) returned; null is ignored.
void FreeZeroed(void* bytes, std::size_t size) noexcept;

struct FreeBytes {
  std::size_t size = 0;
  void operator()(char* bytes) const noexcept { FreeZeroed(bytes, size); }
};
using ZeroedBytes = std::unique_ptr<char[], FreeBytes>;

inline ZeroedBytes MakeZeroedBytes(std::size_t size) {
  return ZeroedBytes(static_cast<char*>(AllocateZeroed(size)), FreeBytes{size});
}

// For a vector of bytes that only grows: its new bytes are the allocation's
// zeros rather than written ones.
template <class T> struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T))
      throw std::bad_alloc();
    return static_cast<T*>(AllocateZeroed(n * sizeof(T)));
  }
  void deallocate(T* items, std::size_t n) noexcept { FreeZeroed(items, n * sizeof(T)); }
  // Default-initialised: left as allocated.
  template <class U> void construct(U* item) noexcept { ::new (static_cast<void*>(item)) U; }
  template <class U, class... Args> void construct(U* item, Args&&... args) {
    ::new (static_cast<void*>(item)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) noexcept { return true; }
};

using ByteBuffer = std::vector<char, ZeroedAllocator<char>>;
