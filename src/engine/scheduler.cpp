/*
 * Keeps two queues of shared call states: timed calls sorted by due time and creation number, and
 * frame calls in order of creation. Handles share the state with the queue, so cancelling only
 * marks it, and the entry is swept out when a run step reaches it. Both run steps compare the
 * frame a call was made in with the current one to hold new calls back until a later tick.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace pikto {

void CallHandle::cancel() {
  if (state_) {
    state_->done = true;
    // Frees what the callback captured right away, though the queue entry may stay until its due
    // time.
    state_->fn = nullptr;
  }
}

bool CallHandle::active() const {
  return state_ && !state_->done && state_->owner.alive();
}

CallHandle Scheduler::addTimed(int64_t due, int64_t period, int count, std::function<void()> fn,
                               Owner owner) {
  auto state = std::make_shared<detail::CallState>();
  state->fn = std::move(fn);
  state->owner = std::move(owner);
  state->due = due;
  state->period = period;
  state->remaining = count;
  state->madeInFrame = clock_.frame();
  timed_.emplace(Key{due, nextSeq_++}, state);
  return CallHandle(state);
}

CallHandle Scheduler::after(double seconds, std::function<void()> fn, Owner owner) {
  return addTimed(clock_.now() + std::max<int64_t>(0, Clock::micros(seconds)), 0, 0, std::move(fn),
                  std::move(owner));
}

CallHandle Scheduler::every(double seconds, std::function<void()> fn, Owner owner, int count) {
  // At least one microsecond, since a period of 0 means a single run and would not move the due
  // time forward.
  const int64_t period = std::max<int64_t>(1, Clock::micros(seconds));
  return addTimed(clock_.now() + period, period, std::max(0, count), std::move(fn), std::move(owner));
}

CallHandle Scheduler::at(int64_t dueMicros, std::function<void()> fn, Owner owner) {
  // A time already past is accepted; the call then runs at the next tick.
  return addTimed(dueMicros, 0, 0, std::move(fn), std::move(owner));
}

CallHandle Scheduler::addFrame(int64_t targetFrame, bool repeat, std::function<void()> fn, Owner owner) {
  auto state = std::make_shared<detail::CallState>();
  state->fn = std::move(fn);
  state->owner = std::move(owner);
  state->madeInFrame = clock_.frame();
  state->targetFrame = targetFrame;
  state->repeatEachFrame = repeat;
  frameCalls_.push_back(state);
  return CallHandle(state);
}

CallHandle Scheduler::afterFrames(int frames, std::function<void()> fn, Owner owner) {
  return addFrame(clock_.frame() + std::max(1, frames), false, std::move(fn), std::move(owner));
}

CallHandle Scheduler::eachFrame(std::function<void()> fn, Owner owner) {
  return addFrame(clock_.frame() + 1, true, std::move(fn), std::move(owner));
}

void Scheduler::runDue() {
  const int64_t now = clock_.now();
  const int64_t frame = clock_.frame();
  // Calls made while this step runs wait for the next tick, even when already due.
  auto it = timed_.begin();
  while (it != timed_.end() && it->first.first <= now) {
    auto state = it->second;
    if (state->done || !state->owner.alive()) {
      state->done = true;
      it = timed_.erase(it);
      continue;
    }
    // Stays queued and is stepped over, so entries behind it can still run.
    if (state->madeInFrame >= frame) {
      ++it;
      continue;
    }
    it = timed_.erase(it);
    bool again = false;
    // A count of 3 goes to 2 and 1, requeued each time, then to 0 and ends. A count of 0 from the
    // start is never decremented and repeats without limit.
    if (state->period > 0 && (state->remaining == 0 || --state->remaining > 0)) {
      // Counted from the due time, not from now: with a period of 100000 and a tick at 350000, the
      // runs due at 100000, 200000 and 300000 all happen in this tick.
      state->due += state->period;
      again = true;
      timed_.emplace(Key{state->due, nextSeq_++}, state);
    } else {
      state->done = true;
    }
    // Runs from a local function, since cancel() called inside the callback clears state->fn. A
    // repeating call needs a copy to keep its own for the next run.
    auto fn = again ? state->fn : std::move(state->fn);
    if (fn) fn();
    // A call may add or cancel others, including earlier ones: look again from the front.
    it = timed_.begin();
  }
}

void Scheduler::runFrames() {
  const int64_t frame = clock_.frame();
  // Only calls that exist now take part in this tick.
  const std::size_t count = frameCalls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy of the pointer, because a callback may add frame calls and make the vector
    // reallocate.
    auto state = frameCalls_[i];
    if (state->done) continue;
    if (!state->owner.alive()) {
      state->done = true;
      continue;
    }
    if (state->madeInFrame >= frame || state->targetFrame > frame) continue;
    if (state->repeatEachFrame) {
      auto fn = state->fn;
      if (fn) fn();
    } else {
      // Marked before the call, so its handle is already inactive while the callback runs.
      state->done = true;
      auto fn = std::move(state->fn);
      if (fn) fn();
    }
  }
  // Swept only after the loop, so that the indices stay valid during it.
  std::erase_if(frameCalls_, [](const auto& s) { return s->done; });
}

std::size_t Scheduler::pending() const {
  std::size_t n = 0;
  for (const auto& [key, state] : timed_)
    if (!state->done && state->owner.alive()) ++n;
  for (const auto& state : frameCalls_)
    if (!state->done && state->owner.alive()) ++n;
  return n;
}

void Scheduler::clear() {
  // Handles outlive the queues, so each state is marked done for active() to report false.
  for (auto& [key, state] : timed_) state->done = true;
  for (auto& state : frameCalls_) state->done = true;
  timed_.clear();
  frameCalls_.clear();
}

}  // namespace pikto
