/*
 * Makes a one-shot countdown out of a loop timer by stopping it the first time it fires. `state_`
 * changes together with `loop_` and decides which calls take effect.
 */
#include "engine/timer.h"

#include "engine/engine.h"

namespace pikto {

Timer::Timer(Engine& engine, double loopTime, std::string name, std::function<void()> callback)
    : loopTime_(loopTime),
      name_(std::move(name)),
      callback_(std::move(callback)),
      loop_(engine.timers(), engine.clock(), loopTime, [this] { onLoop(); }) {}

void Timer::start() {
  loop_.start();
  state_ = State::Running;
}

void Timer::stop() {
  if (state_ == State::Elapsed) return;
  loop_.stop();
  state_ = State::Stopped;
}

void Timer::resume() {
  if (state_ != State::Stopped) return;
  loop_.resume();
  state_ = State::Running;
}

void Timer::setLoopTime(double loopTime) {
  loopTime_ = loopTime;
  loop_.stop();
  loop_.setSpan(loopTime);
  state_ = State::Stopped;
}

double Timer::getTimeLeft() const {
  // An elapsed timer has count 0, so this gives the whole span then, not 0.
  return loopTime_ - loop_.elapsed();
}

const char* Timer::stateName() const {
  switch (state_) {
    case State::Elapsed:
      return "ELAPSED";
    case State::Running:
      return "RUNNING";
    case State::Stopped:
      return "STOPPED";
  }
  return "ELAPSED";
}

void Timer::onLoop() {
  loop_.stop();
  loop_.setElapsed(0);
  // Set before the callback runs, so a callback that calls start() leaves the timer Running.
  state_ = State::Elapsed;
  if (callback_) callback_();
}

}  // namespace pikto
