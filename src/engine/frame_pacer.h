#pragma once
// Turns measured real time into whole engine ticks for the app's frame loop. With fixed steps
// every frame is exactly one tick, whatever the real time (the screenshot mode uses this).
#include <cstdint>

namespace pikto {

class FramePacer {
 public:
  // At most this many ticks per frame, so a stall does not fast-forward the game.
  explicit FramePacer(int maxTicksPerFrame = 4) : maxTicks_(maxTicksPerFrame) {}

  // Ticks to run for `realMicros` of real time since the last frame.
  int ticksFor(int64_t realMicros);
  // Real microseconds from the last ticksFor until the next tick is due (0 with fixed steps).
  int64_t microsToNextTick() const;
  void setFixedStep(bool fixed) { fixed_ = fixed; }
  bool fixedStep() const { return fixed_; }

 private:
  int maxTicks_;
  bool fixed_ = false;
  int64_t carry_ = 0;  // real microseconds * 60 not yet turned into ticks
};

}  // namespace pikto
