/*
 * Runs MakeResourceBitmapAhead for each name on a thread that the constructor starts and the
 * destructor waits for.
 */
#include "project/resource_bitmap_warm_up.h"

#include "project/bitmap_utils.h"

// Only the span is copied, so the array behind names must outlive the thread.
CResourceBitmapWarmUp::CResourceBitmapWarmUp(std::span<const std::string_view> names,
                                             std::function<void(const BitmapObject&)> made)
    : m_thread([names, made = std::move(made)] {
        for (std::string_view name : names)
          if (const BitmapObject* bitmap = MakeResourceBitmapAhead(name); bitmap && made)
            made(*bitmap);
      }) {}

CResourceBitmapWarmUp::~CResourceBitmapWarmUp() {
  m_thread.join();
}
