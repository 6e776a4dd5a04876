/*
 * Checks that fresh buffers hold only zeros and that a ByteBuffer, when it grows, keeps its old
 * bytes and zeroes the new ones. Buffers are filled with a letter between checks, so stale content
 * would show.
 */
#include "project/zeroed_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

bool AllZero(const char* bytes, std::size_t size) {
  return std::all_of(bytes, bytes + size, [](char c) { return c == 0; });
}

// Sizes on both sides of where buffers get pages of their own.
class ZeroedSize : public testing::TestWithParam<std::size_t> {};

TEST_P(ZeroedSize, StartsZeroAndIsWritableToTheEnd) {
  const std::size_t size = GetParam();
  for (int round = 0; round < 2; ++round) { // the second one may reuse the first's memory
    ZeroedBytes bytes = MakeZeroedBytes(size);
    ASSERT_TRUE(AllZero(bytes.get(), size));
    // Dirties the whole block, so that if round two gets the same memory back uncleared, AllZero
    // fails.
    std::memset(bytes.get(), 'x', size);
    EXPECT_EQ(bytes[size - 1], 'x');
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZeroedSize, testing::Values(1, 272, 64 * 1024 - 1, 64 * 1024, 65552, 196608));

TEST(ByteBuffer, GrowingKeepsItsBytesAndAddsZeros) {
  // One start below 64 KiB and one above; they grow to 300 and 589824 bytes.
  for (std::size_t start : {std::size_t{100}, std::size_t{196608}}) {
    ByteBuffer buffer(start);
    ASSERT_TRUE(AllZero(buffer.data(), buffer.size()));
    std::memset(buffer.data(), 'p', start);
    buffer.resize(start * 3);
    EXPECT_EQ(std::count(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(start), 'p'),
              static_cast<std::ptrdiff_t>(start));
    EXPECT_TRUE(AllZero(buffer.data() + start, start * 2));
  }
}

} // namespace
