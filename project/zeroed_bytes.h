#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Byte buffers that start as zeros without being written: calloc takes
// fresh memory from the system, which comes zeroed, so a new project leaves
// the pages of its megabyte of fixed-size buffers untouched until they are
// used.

struct FreeBytes {
  void operator()(char* bytes) const noexcept { std::free(bytes); }
};
using ZeroedBytes = std::unique_ptr<char[], FreeBytes>;

inline ZeroedBytes MakeZeroedBytes(std::size_t size) {
  auto* bytes = static_cast<char*>(std::calloc(size, 1));
  if (bytes == nullptr)
    throw std::bad_alloc();
  return ZeroedBytes(bytes);
}

// For a vector of bytes that only grows: its new bytes are the allocation's
// zeros rather than written ones.
template <class T> struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    auto* items = static_cast<T*>(std::calloc(n, sizeof(T)));
    if (items == nullptr)
      throw std::bad_alloc();
    return items;
  }
  void deallocate(T* items, std::size_t) noexcept { std::free(items); }
  // Default-initialised: left as allocated.
  template <class U> void construct(U* item) noexcept { ::new (static_cast<void*>(item)) U; }
  template <class U, class... Args> void construct(U* item, Args&&... args) {
    ::new (static_cast<void*>(item)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) noexcept { return true; }
};

using ByteBuffer = std::vector<char, ZeroedAllocator<char>>;
