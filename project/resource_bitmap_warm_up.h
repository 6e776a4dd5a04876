#pragma once

#include "platform/core/bitmap.h"

#include <functional>
#include <span>
#include <string_view>
#include <thread>

// Makes the named resource pictures on a thread of its own, while the
// program starts, so that the first LoadResourceBitmap of each takes a
// finished bitmap; then, on that thread, hands each to made (which must not
// keep or change it). The resource table must be installed first and stay
// as it is while the thread runs; joined when destroyed.
class CResourceBitmapWarmUp {
public:
  CResourceBitmapWarmUp(std::span<const std::string_view> names,
                        std::function<void(const BitmapObject&)> made = {});
  ~CResourceBitmapWarmUp();
  CResourceBitmapWarmUp(const CResourceBitmapWarmUp&) = delete;
  CResourceBitmapWarmUp& operator=(const CResourceBitmapWarmUp&) = delete;

private:
  std::thread m_thread;
};
