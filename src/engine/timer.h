#pragma once
// The countdown of the interface kit: a one-shot timer with an explicit state, counted on the
// engine clock (it stands still while the clock is paused).
//   state      start               stop             resume           setLoopTime(t)       count reaches span
//   ELAPSED    from 0, RUNNING     stays ELAPSED    nothing          span t, STOPPED      -
//   RUNNING    from 0, RUNNING     keeps, STOPPED   nothing          span t, keeps, STOPPED  count 0,
//   ELAPSED, callback STOPPED    from 0, RUNNING     stays STOPPED    goes on, RUNNING span t, keeps, STOPPED
//   -
// A timer is ELAPSED at creation; an elapsed timer's count is 0, so setLoopTime then resume counts
// the whole new span.
#include <functional>
#include <string>

#include "engine/loop_timer.h"

namespace pikto {

class Engine;

class Timer {
 public:
  enum class State { Elapsed, Running, Stopped };

  Timer(Engine& engine, double loopTime, std::string name = {}, std::function<void()> callback = {});
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void start();
  void stop();
  void resume();
  void setLoopTime(double loopTime);
  bool isElapsed() const { return state_ == State::Elapsed; }
  // Span minus the current count, seconds.
  double getTimeLeft() const;

  State state() const { return state_; }
  // "ELAPSED", "RUNNING" or "STOPPED".
  const char* stateName() const;
  double loopTime() const { return loopTime_; }
  const std::string& name() const { return name_; }

 private:
  void onLoop();

  double loopTime_;
  std::string name_;
  std::function<void()> callback_;
  State state_ = State::Elapsed;
  LoopTimer loop_;
};

}  // namespace pikto
