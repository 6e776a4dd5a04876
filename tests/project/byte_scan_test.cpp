#include "project/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every length up to a few wide steps, with the wanted byte at every place
// (or nowhere), against a plain byte loop; the copy must stop at its size.
template <class Set> void CheckAgainstPlainLoop(char wanted) {
  for (std::size_t size = 0; size <= 100; ++size) {
    for (std::size_t at = 0; at <= size; ++at) {
      std::string bytes(size, 'a');
      for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
      if (at < size)
        bytes[at] = wanted;
      std::string out(size + 8, '#');
      EXPECT_EQ(FindAny<Set>(bytes.data(), size), at) << size << " " << at;
      ASSERT_EQ(CopyUntilAny<Set>(bytes.data(), size, out.data()), at) << size << " " << at;
      EXPECT_EQ(out.compare(0, at, bytes, 0, at), 0) << size << " " << at;
      EXPECT_EQ(out.substr(size), std::string(8, '#')) << size << " " << at;
    }
  }
}

TEST(ByteScan, MarkupBytes) {
  for (char wanted : {'?', '[', ']', '{', '}'})
    CheckAgainstPlainLoop<MarkupBytes>(wanted);
  // Neighbours of the folded brackets are ordinary text.
  const std::string near = "Z\\^z|~>@ _y" + std::string(80, 'x');
  EXPECT_EQ(FindAny<MarkupBytes>(near.data(), near.size()), near.size());
}

TEST(ByteScan, HighAndLineBreakBytes) {
  for (char wanted : {'\x80', '\xE9', '\xFF'}) {
    CheckAgainstPlainLoop<HighBytes>(wanted);
    CheckAgainstPlainLoop<LineBreakOrHighBytes>(wanted);
  }
  for (char wanted : {'\r', '\n'})
    CheckAgainstPlainLoop<LineBreakOrHighBytes>(wanted);
  const std::string ascii = "\x7F\r\n" + std::string(80, '~');
  EXPECT_EQ(FindAny<HighBytes>(ascii.data(), ascii.size()), ascii.size());
}

} // namespace
