/*
 * Steps one 64-bit state and scrambles its old value into 32 bits; unit() and range() share that
 * state, so the order of calls decides what each gets.
 */
#include "base/random.h"

#include <utility>

namespace pikto {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

}  // namespace

void Random::seed(std::uint64_t s) {
  state_ = 0;
  next();
  state_ += s;
  next();
  draws_ = 0;
}

std::uint32_t Random::next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a left shift of 32, undefined for 32 bits, into 0 when rot is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

double Random::unit() {
  ++draws_;
  return static_cast<double>(next()) / 4294967296.0;
}

int Random::range(int lo, int hi) {
  ++draws_;
  if (lo > hi) std::swap(lo, hi);
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
  // A span of 2^32 would become 0 as a 32-bit n, and the modulo below would divide by zero.
  if (span > 0xFFFFFFFFULL) {  // the whole int range: every output is one value
    return static_cast<int>(static_cast<std::int64_t>(next()) + lo);
  }
  const auto n = static_cast<std::uint32_t>(span);
  // For a die, n = 6 gives 4, so low halves 0 to 3 are drawn again.
  const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;  // 2^32 mod n
  for (;;) {
    const std::uint64_t product = static_cast<std::uint64_t>(next()) * n;
    if (static_cast<std::uint32_t>(product) >= threshold) {
      return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(product >> 32));
    }
  }
}

}  // namespace pikto
