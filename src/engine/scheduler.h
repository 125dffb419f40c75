#pragma once
// Timers and deferred calls on the engine clock. A call never runs in the tick (or between-tick
// input handling) in which it was made, so a delay of 0 means "next tick". Due calls run in order
// of due time, then of creation; frame calls run after them, in order of creation. Whatever is
// bound to an owner is dropped once the owner is gone. Game code must not rely on the order of
// two calls due at the same moment.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/owner.h"

namespace pikto {

namespace detail {
struct CallState;
}

// Handle of a scheduled call; copies refer to the same call. A default handle refers to none.
class CallHandle {
 public:
  CallHandle() = default;
  explicit CallHandle(std::shared_ptr<detail::CallState> state) : state_(std::move(state)) {}
  // The call will not run (again). Harmless on a finished or empty handle.
  void cancel();
  // True while the call is still to run (or to repeat).
  bool active() const;

 private:
  std::shared_ptr<detail::CallState> state_;
};

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs fn once, `seconds` of engine time from now (at the first tick at or after that time).
  CallHandle after(double seconds, std::function<void()> fn, Owner owner = {});
  // Runs fn every `seconds`, `count` times (0 = until cancelled). Due times are start + k * period,
  // so a repeating call never drifts; at high speed factors several may come in one tick.
  CallHandle every(double seconds, std::function<void()> fn, Owner owner = {}, int count = 0);
  // Runs fn once, at an absolute engine time in microseconds.
  CallHandle at(int64_t dueMicros, std::function<void()> fn, Owner owner = {});
  // Runs fn once, `frames` ticks from now (at least 1).
  CallHandle afterFrames(int frames, std::function<void()> fn, Owner owner = {});
  // Runs fn on every tick until cancelled (a per-frame task).
  CallHandle eachFrame(std::function<void()> fn, Owner owner = {});

  // Tick steps, called by the engine: due timed calls, then frame calls.
  void runDue();
  void runFrames();

  // Calls still waiting (finished, cancelled and orphaned ones excluded once swept).
  std::size_t pending() const;
  void clear();

 private:
  using Key = std::pair<int64_t, uint64_t>;  // due time, creation order
  CallHandle addTimed(int64_t due, int64_t period, int count, std::function<void()> fn, Owner owner);
  CallHandle addFrame(int64_t targetFrame, bool repeat, std::function<void()> fn, Owner owner);

  const Clock& clock_;
  uint64_t nextSeq_ = 0;
  std::multimap<Key, std::shared_ptr<detail::CallState>> timed_;
  std::vector<std::shared_ptr<detail::CallState>> frameCalls_;
};

namespace detail {
struct CallState {
  std::function<void()> fn;
  Owner owner;
  int64_t due = 0;
  int64_t period = 0;  // microseconds between runs; 0 = once
  int remaining = 0;   // runs left for a repeating call; 0 = unlimited
  int64_t madeInFrame = 0;
  int64_t targetFrame = 0;
  bool repeatEachFrame = false;
  bool done = false;
};
}  // namespace detail

}  // namespace pikto
