#pragma once
// The one seedable pseudo-random generator of a game run.
//
// Algorithm: PCG32 (XSH-RR, 64-bit state, stream constant 1442695040888963407), seeded the
// reference way (state = 0, step, state += seed, step). Everything is fixed-width integer
// arithmetic, so a seed gives the same draws on every compiler and library.
//
// One draw = one call of range() or unit(); drawCount() counts them so tests can check how
// many draws a step took. Seeding starts the count again from 0.
//   unit():        one 32-bit output x, returned as x / 2^32, in [0, 1).
//   range(lo, hi): uniform whole number in [lo, hi] (swapped when lo > hi). With span
//                  n = hi - lo + 1 and 32-bit outputs x, the result is lo + (x * n) >> 32,
//                  where outputs whose low product (x * n mod 2^32) falls below
//                  2^32 mod n are rejected and drawn again (Lemire's method), so every value
//                  is exactly equally likely. A rejection happens with chance below n / 2^32
//                  and still counts as one draw.
#include <cstdint>

namespace pikto {

class Random {
 public:
  Random() { seed(0); }
  explicit Random(std::uint64_t s) { seed(s); }

  void seed(std::uint64_t s);
  int range(int lo, int hi);
  double unit();
  std::uint64_t drawCount() const { return draws_; }

 private:
  std::uint32_t next();

  std::uint64_t state_ = 0;
  std::uint64_t draws_ = 0;
};

}  // namespace pikto
