#include "project/resource_bitmap_warm_up.h"

#include "project/bitmap_utils.h"

CResourceBitmapWarmUp::CResourceBitmapWarmUp(std::span<const std::string_view> names)
    : m_thread([names] {
        for (std::string_view name : names)
          MakeResourceBitmapAhead(name);
      }) {}

CResourceBitmapWarmUp::~CResourceBitmapWarmUp() {
  m_thread.join();
}
