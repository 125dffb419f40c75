/*
 * Advances engine time unless paused; at speed 100 one call adds 100 game ticks but one frame.
 */
#include "engine/clock.h"

#include <cmath>

namespace pikto {

bool Clock::advance() {
  if (paused_) return false;
  gameTicks_ += speed_;
  ++frames_;
  return true;
}

int64_t Clock::micros(double seconds) {
  return std::llround(seconds * 1e6);
}

}  // namespace pikto
