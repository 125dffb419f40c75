/*
 * Scales real time by the tick rate and carries the remainder, so fractions of a tick add up
 * across frames.
 */
#include "engine/frame_pacer.h"

#include <algorithm>

#include "engine/clock.h"

namespace pikto {

int FramePacer::ticksFor(int64_t realMicros) {
  if (fixed_) return 1;
  carry_ += std::max<int64_t>(0, realMicros) * Clock::kTicksPerSecond;
  int64_t ticks = carry_ / 1'000'000;
  carry_ %= 1'000'000;
  // Ticks above the limit are dropped, not carried: the carry already holds only the remainder.
  if (ticks > maxTicks_) ticks = maxTicks_;
  return static_cast<int>(ticks);
}

int64_t FramePacer::microsToNextTick() const {
  if (fixed_) return 0;
  // carry_ counts real microseconds times the tick rate.
  return (1'000'000 - carry_ + Clock::kTicksPerSecond - 1) / Clock::kTicksPerSecond;
}

}  // namespace pikto
