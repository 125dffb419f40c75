/*
 * Keeps the count as a start time, not a running sum: while running the count is the clock minus
 * anchor_, while stopped it is keptCount_. One pending scheduler call marks the end of the span,
 * and every change of anchor or span while running must go through schedule() to replace it.
 */
#include "engine/loop_timer.h"

#include <algorithm>

namespace pikto {

LoopTimer::LoopTimer(Scheduler& scheduler, const Clock& clock, double spanSeconds,
                     std::function<void()> onLoop)
    : scheduler_(scheduler),
      clock_(clock),
      span_(std::max<int64_t>(1, Clock::micros(spanSeconds))),
      onLoop_(std::move(onLoop)) {}

LoopTimer::~LoopTimer() {
  pending_.cancel();
}

int64_t LoopTimer::elapsedMicros() const {
  if (!running_) return keptCount_;
  // The clock can pass the end of the span before the tick's call fires, so the count is capped at
  // the span.
  return std::clamp<int64_t>(clock_.now() - anchor_, 0, span_);
}

void LoopTimer::start() {
  keptCount_ = 0;
  running_ = false;
  resume();
}

void LoopTimer::stop() {
  if (!running_) return;
  keptCount_ = elapsedMicros();
  running_ = false;
  pending_.cancel();
}

void LoopTimer::resume() {
  if (running_) return;
  running_ = true;
  // With 300000 kept and the clock at 5000000, the anchor becomes 4700000, so the count goes on
  // from 300000.
  anchor_ = clock_.now() - keptCount_;
  schedule();
}

void LoopTimer::setElapsed(double seconds) {
  const int64_t count = std::clamp<int64_t>(Clock::micros(seconds), 0, span_);
  if (running_) {
    anchor_ = clock_.now() - count;
    schedule();
  } else {
    keptCount_ = count;
  }
}

void LoopTimer::setSpan(double seconds) {
  span_ = std::max<int64_t>(1, Clock::micros(seconds));
  if (running_) {
    // If the count already exceeds the new span, the due time lies in the past and the loop fires
    // on a coming tick.
    schedule();
  } else {
    keptCount_ = std::min(keptCount_, span_);
  }
}

void LoopTimer::schedule() {
  pending_.cancel();
  pending_ = scheduler_.at(
      anchor_ + span_, [this] { fire(); }, life_);
}

void LoopTimer::fire() {
  // The next span begins exactly where this one ended.
  anchor_ += span_;
  // Scheduled before the callback runs, so that a stop() or setSpan() made in the callback acts on
  // the new call.
  schedule();
  if (onLoop_) onLoop_();
}

}  // namespace pikto
