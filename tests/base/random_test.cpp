/*
 * Checks the seeded generator that level building and hints draw from: exact values for given
 * seeds, a restart on reseeding, one counted draw for each call, and ranges that are closed at
 * both ends. Exact values matter because a changed sequence would change what is built from a
 * seed.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace pikto {
namespace {

std::vector<int> draws(Random& r, int lo, int hi, int count) {
  std::vector<int> out;
  for (int k = 0; k < count; ++k) out.push_back(r.range(lo, hi));
  return out;
}

// Pinned values, computed apart from this code: the same on every compiler and library.
TEST(Random, SeedGivesPinnedDraws) {
  Random r(7);
  EXPECT_EQ(draws(r, 1, 10, 10), (std::vector<int>{3, 10, 5, 9, 2, 6, 3, 5, 10, 10}));
  r.seed(7);
  EXPECT_EQ(draws(r, -3, 3, 8), (std::vector<int>{-1, 3, -1, 3, -2, 0, -2, 0}));
  r.seed(42);
  EXPECT_DOUBLE_EQ(r.unit(), 3270867926.0 / 4294967296.0);
}

TEST(Random, ReseedingRestartsTheSequenceAndTheCount) {
  Random r(123);
  const std::vector<int> first = draws(r, 0, 1000, 20);
  EXPECT_EQ(r.drawCount(), 20u);
  r.seed(123);
  EXPECT_EQ(r.drawCount(), 0u);
  EXPECT_EQ(draws(r, 0, 1000, 20), first);
  Random other(124);
  EXPECT_NE(draws(other, 0, 1000, 20), first);
}

TEST(Random, EveryCallIsOneDraw) {
  Random r(1);
  r.range(5, 5);
  r.unit();
  // Equal or swapped bounds still use up a draw; a shortcut here would shift the draws that
  // follow.
  r.range(10, 1);
  EXPECT_EQ(r.drawCount(), 3u);
}

TEST(Random, RangesStayInsideAndCoverEveryValue) {
  Random r(99);
  std::array<int, 7> seen{};
  for (int k = 0; k < 7000; ++k) {
    const int v = r.range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 3);
    // Shifts -3..3 to the indexes 0..6; the assertions above stop the test before a bad index is
    // used.
    ++seen[static_cast<std::size_t>(v + 3)];
  }
  // 7000 draws over 7 values average 1000 each, and the fixed seed makes the counts the same on
  // every run.
  for (int count : seen) {
    EXPECT_GT(count, 850);
    EXPECT_LT(count, 1150);
  }
  EXPECT_EQ(r.range(5, 5), 5);
  const int swapped = r.range(10, 1);
  EXPECT_TRUE(swapped >= 1 && swapped <= 10);
  const int wide = r.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  (void)wide;  // the whole range must not overflow
  for (int k = 0; k < 1000; ++k) {
    const double u = r.unit();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

}  // namespace
}  // namespace pikto
