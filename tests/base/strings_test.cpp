/*
 * Pins how mysplit cuts a text: runs of separators leave no empty pieces, and without a separator
 * argument it cuts at whitespace.
 */
#include "base/strings.h"

#include <gtest/gtest.h>

namespace pikto {
namespace {

TEST(Strings, MysplitDropsEmptyPieces) {
  using V = std::vector<std::string>;
  EXPECT_EQ(mysplit("1.6.0", "."), (V{"1", "6", "0"}));
  EXPECT_EQ(mysplit("..a..b.", "."), (V{"a", "b"}));
  EXPECT_EQ(mysplit("  one\ttwo\nthree  "), (V{"one", "two", "three"}));
  EXPECT_EQ(mysplit("", ","), V{});
  EXPECT_EQ(mysplit(",,,", ","), V{});
  EXPECT_EQ(mysplit("a b", ","), (V{"a b"}));
}

}  // namespace
}  // namespace pikto
