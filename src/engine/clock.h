#pragma once
// The one engine clock: fixed ticks of 1/60 s. Engine time is kept as a whole number of game
// ticks and read in integer microseconds, so it never drifts. While paused a tick advances
// nothing; the speed factor makes each tick count as that many game ticks.
#include <cstdint>

namespace pikto {

class Clock {
 public:
  static constexpr int64_t kTicksPerSecond = 60;

  // Engine time in microseconds since the clock was made (paused time excluded, speed applied).
  int64_t now() const { return gameTicks_ * 1'000'000 / kTicksPerSecond; }
  double seconds() const { return static_cast<double>(now()) / 1e6; }
  // Ticks that have advanced the clock (paused ticks do not count). Frame-count calls use it.
  int64_t frame() const { return frames_; }

  // One tick; returns false (and changes nothing) while paused.
  bool advance();

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }

  // Every tick counts as `factor` ticks of engine time (1 = normal; the screenshot mode uses 100).
  void setSpeed(int factor) { speed_ = factor < 1 ? 1 : factor; }
  int speed() const { return speed_; }

  // Seconds to whole microseconds, rounded to nearest.
  static int64_t micros(double seconds);

 private:
  int64_t gameTicks_ = 0;
  int64_t frames_ = 0;
  int speed_ = 1;
  bool paused_ = false;
};

}  // namespace pikto
