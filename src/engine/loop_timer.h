#pragma once
// A looping timer on the engine clock: it counts engine time while running; each time the count
// reaches the span it raises the loop event and counts on from the beginning of the span. Loop
// ends fall at whole multiples of the span from where counting began, so it does not drift.
// Stands still while the clock is paused. The timer's calls die with the timer.
#include <cstdint>
#include <functional>

#include "engine/owner.h"
#include "engine/scheduler.h"

namespace pikto {

class LoopTimer {
 public:
  LoopTimer(Scheduler& scheduler, const Clock& clock, double spanSeconds, std::function<void()> onLoop = {});
  LoopTimer(const LoopTimer&) = delete;
  LoopTimer& operator=(const LoopTimer&) = delete;
  ~LoopTimer();

  // Counts from zero.
  void start();
  // Stops counting and keeps the count.
  void stop();
  // Goes on counting from the kept count.
  void resume();
  bool running() const { return running_; }

  // Count within the current span, in seconds / microseconds.
  double elapsed() const { return static_cast<double>(elapsedMicros()) / 1e6; }
  int64_t elapsedMicros() const;
  void setElapsed(double seconds);

  double span() const { return static_cast<double>(span_) / 1e6; }
  // A new span; a running timer keeps its count and runs on against the new span.
  void setSpan(double seconds);

  void setOnLoop(std::function<void()> onLoop) { onLoop_ = std::move(onLoop); }

 private:
  void schedule();
  void fire();

  Scheduler& scheduler_;
  const Clock& clock_;
  int64_t span_;
  std::function<void()> onLoop_;
  bool running_ = false;
  int64_t anchor_ = 0;     // engine time at which the current span began (while running)
  int64_t keptCount_ = 0;  // count while stopped
  CallHandle pending_;
  Lifetime life_;
};

}  // namespace pikto
