/*
 * Implements memory handles as heap objects, each a byte vector with a lock count, owned by the
 * caller until GlobalFree.
 */
#include "platform/core/global_memory.h"

HGLOBAL GlobalAlloc(unsigned /*flags*/, std::size_t size) {
  if (size == 0)
    return nullptr;
  auto* block = new GlobalBlock;
  block->bytes.assign(size, 0);
  return block;
}

void* GlobalLock(HGLOBAL block) {
  if (block == nullptr)
    return nullptr;
  ++block->lockCount;
  return block->bytes.data();
}

int GlobalUnlock(HGLOBAL block) {
  // An unlock without a matching lock returns 0, so the count cannot go negative.
  if (block == nullptr || block->lockCount == 0)
    return 0;
  return --block->lockCount;
}

std::size_t GlobalSize(HGLOBAL block) {
  return block ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  delete block;
  return nullptr;
}
