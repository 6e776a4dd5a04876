#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A movable block of memory, as the clipboard hands out packed DIBs.
struct GlobalBlock {
  std::vector<std::uint8_t> bytes;
  int lockCount = 0;
};

using HGLOBAL = GlobalBlock*;

// A zeroed block of size bytes; null for size 0.
HGLOBAL GlobalAlloc(unsigned flags, std::size_t size);
// The block's bytes, or null for a null handle; count the locks.
void* GlobalLock(HGLOBAL block);
// Returns nonzero while locks remain.
int GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
// Frees the block and returns null.
HGLOBAL GlobalFree(HGLOBAL block);
