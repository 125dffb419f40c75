// The kit's countdown Timer, the engine's loop timer and the paused clock.
#include "engine/timer.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace pikto {
namespace {

// Runs Timer and the engine's loop timer on a test engine whose clock moves only when a test
// advances it, 60 ticks to the second. The table test replays a list of operations on one Timer
// and compares state and time left after each, so every row depends on the rows before it. Two
// more tests cover the Timer's callback and a paused clock. The loop timer tests count callbacks,
// to show that periods do not drift and that a stop discards the period begun.
struct Step {
  const char* op;  // "start", "stop", "resume", "set", "wait"
  double arg;
  const char* state;  // expected afterwards
  double timeLeft;    // expected afterwards
};

// One Timer's life: its span in seconds and the steps applied to it in order. Each case gets a
// fresh engine and timer, so no count carries over between cases.
struct TimerCase {
  const char* name;
  double span;
  std::vector<Step> steps;
};
void PrintTo(const TimerCase& c, std::ostream* os) {
  *os << c.name;
}

class TimerTable : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerTable, FollowsTheStateTable) {
  test::TestEngine t;
  Timer timer(t.engine(), GetParam().span, "t");
  EXPECT_STREQ(timer.stateName(), "ELAPSED");
  // A timer that has not been started is already ELAPSED, and its time left reads as the whole
  // span, not 0. The same holds after it runs out, which is why the rows ending in ELAPSED expect
  // the full span.
  EXPECT_DOUBLE_EQ(timer.getTimeLeft(), GetParam().span);
  int i = 0;
  for (const Step& s : GetParam().steps) {
    const std::string op = s.op;
    if (op == "start") timer.start();
    if (op == "stop") timer.stop();
    if (op == "resume") timer.resume();
    // The argument matters only to "set", as the new span, and to "wait", as seconds; the other
    // operations carry a 0 that is not read.
    if (op == "set") timer.setLoopTime(s.arg);
    if (op == "wait") t.advance(s.arg);
    EXPECT_STREQ(timer.stateName(), s.state) << "step " << i << " (" << op << ")";
    // The tolerance is for sums of fractional waits such as 3 + 6.9, which binary doubles do not
    // hold exactly.
    EXPECT_NEAR(timer.getTimeLeft(), s.timeLeft, 1e-6) << "step " << i << " (" << op << ")";
    EXPECT_EQ(timer.isElapsed(), std::string(s.state) == "ELAPSED");
    ++i;
  }
}

// Setting a span keeps the time already counted and leaves the timer STOPPED, even if it was
// running, so a resume must follow. After 100 s of 120, setting 300 leaves 300 - 100 = 200. After
// 3 s, setting 5 leaves 2. An elapsed timer has its count back at zero, so setting 20 leaves the
// full 20, and a resume, which does nothing on an elapsed timer, then works. The waits are whole
// numbers of ticks, 0.1 s being 6, so a timer can be seen running 0.1 s before its end and elapsed
// exactly at it.
INSTANTIATE_TEST_SUITE_P(Timer, TimerTable,
                         ::testing::Values(TimerCase{"never_started",
                                                     10,
                                                     {{"stop", 0, "ELAPSED", 10},
                                                      {"resume", 0, "ELAPSED", 10},
                                                      {"wait", 20, "ELAPSED", 10}}},
                                           TimerCase{"stop_keeps_count_resume_goes_on",
                                                     10,
                                                     {{"start", 0, "RUNNING", 10},
                                                      {"wait", 3, "RUNNING", 7},
                                                      {"stop", 0, "STOPPED", 7},
                                                      {"wait", 5, "STOPPED", 7},
                                                      {"stop", 0, "STOPPED", 7},
                                                      {"resume", 0, "RUNNING", 7},
                                                      {"resume", 0, "RUNNING", 7},
                                                      {"wait", 6.9, "RUNNING", 0.1},
                                                      {"wait", 0.1, "ELAPSED", 10}}},
                                           TimerCase{"start_after_stop_counts_from_zero",
                                                     10,
                                                     {{"start", 0, "RUNNING", 10},
                                                      {"wait", 4, "RUNNING", 6},
                                                      {"stop", 0, "STOPPED", 6},
                                                      {"start", 0, "RUNNING", 10}}},
                                           TimerCase{"start_on_running_restarts",
                                                     10,
                                                     {{"start", 0, "RUNNING", 10},
                                                      {"wait", 4, "RUNNING", 6},
                                                      {"start", 0, "RUNNING", 10},
                                                      {"wait", 9.9, "RUNNING", 0.1},
                                                      {"wait", 0.1, "ELAPSED", 10}}},
                                           TimerCase{"elapsed_stays_elapsed",
                                                     2,
                                                     {{"start", 0, "RUNNING", 2},
                                                      {"wait", 2, "ELAPSED", 2},
                                                      {"wait", 5, "ELAPSED", 2},
                                                      {"resume", 0, "ELAPSED", 2},
                                                      {"stop", 0, "ELAPSED", 2},
                                                      {"wait", 5, "ELAPSED", 2}}},
                                           TimerCase{"new_span_after_elapsing_counts_afresh",
                                                     10,
                                                     {{"start", 0, "RUNNING", 10},
                                                      {"wait", 10, "ELAPSED", 10},
                                                      {"set", 20, "STOPPED", 20},
                                                      {"wait", 3, "STOPPED", 20},
                                                      {"resume", 0, "RUNNING", 20},
                                                      {"wait", 19.9, "RUNNING", 0.1},
                                                      {"wait", 0.1, "ELAPSED", 20}}},
                                           TimerCase{"longer_span_keeps_count",
                                                     120,
                                                     {{"start", 0, "RUNNING", 120},
                                                      {"wait", 100, "RUNNING", 20},
                                                      {"set", 300, "STOPPED", 200},
                                                      {"resume", 0, "RUNNING", 200},
                                                      {"wait", 199.9, "RUNNING", 0.1},
                                                      {"wait", 0.1, "ELAPSED", 300}}},
                                           TimerCase{"set_on_stopped_keeps_count",
                                                     10,
                                                     {{"start", 0, "RUNNING", 10},
                                                      {"wait", 3, "RUNNING", 7},
                                                      {"stop", 0, "STOPPED", 7},
                                                      {"set", 5, "STOPPED", 2}}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Timer, CallbackRunsOnceAfterTheStateHasBecomeElapsed) {
  test::TestEngine t;
  std::vector<bool> seen;
  Timer* self = nullptr;
  Timer timer(t.engine(), 1, "cb", [&] { seen.push_back(self->isElapsed()); });
  // The callback reads the timer through this pointer, so it has to be set before start() and the
  // advance that lets the callback run.
  self = &timer;
  timer.start();
  t.advance(5);
  // One entry shows that the callback ran once in 5 s although the span is 1 s; its value, true,
  // shows that the state had already changed when it ran.
  EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST(Timer, TimeUnderAPausedClockDoesNotCount) {
  // An interstitial of 30 s during a 53 s timer: it elapses 83 s after its start.
  test::TestEngine t;
  Timer timer(t.engine(), 53);
  timer.start();
  t.advance(20);
  t.engine().clock().pause();
  t.advance(30);
  // The 20 s before the pause count and the 30 s under it do not: 53 - 20 = 33.
  EXPECT_NEAR(timer.getTimeLeft(), 33, 1e-6);
  t.engine().clock().resume();
  t.advance(32.9);
  EXPECT_FALSE(timer.isElapsed());
  // 20 + 32.9 + 0.1 makes the 53 s of counted time, so the timer elapses on this step and not
  // before.
  t.advance(0.1);
  EXPECT_TRUE(timer.isElapsed());
}

TEST(LoopTimer, DoesNotDriftOverAThousandLoops) {
  // 0.1234 s is no whole number of ticks; a timer that re-armed itself from the tick it fired in
  // would be late by a fraction of a tick on every loop.
  test::TestEngine t;
  int loops = 0;
  // A period is 0.1234 * 60 = 7.404 ticks. Rounded up to 8 ticks on every loop, a thousand loops
  // would take 8000 ticks in place of 7404.
  auto timer = t.engine().newLoopTimer(0.1234, [&] { ++loops; });
  timer->start();
  // Due times are counted from the clock's zero, so the timer is started before any tick has
  // passed. 123,400,000 microseconds is exactly tick 7404, where the thousandth loop must land
  // without rounding.
  const int64_t lastDue = 1000 * 123400;  // microseconds
  // Up to the last tick before the thousandth loop end.
  while ((t.engine().clock().frame() + 1) * 1'000'000 / 60 < lastDue) t.advanceTicks(1);
  // The loop stops at tick 7403. The 999th end, at 123.2766 s or 7396.6 ticks, is already behind
  // it, and the thousandth is one tick away.
  EXPECT_EQ(loops, 999);
  t.advanceTicks(1);
  EXPECT_EQ(loops, 1000);
  EXPECT_GE(t.engine().clock().now(), lastDue);
}

// Unlike Timer, whose resume goes on from the kept count, a loop timer that is started again has
// its whole period ahead of it.
TEST(LoopTimer, StopThenStartBeginsAFreshPeriod) {
  test::TestEngine t;
  int loops = 0;
  auto timer = t.engine().newLoopTimer(7.5, [&] { ++loops; });
  timer->start();
  t.advance(7);
  timer->stop();
  t.advance(100);
  EXPECT_EQ(loops, 0);
  timer->start();
  // If the 7 s from before the stop still counted, the first loop would end 0.5 s after the
  // restart. It must not have ended after 7.4 s, and 0.1 s more completes the full 7.5.
  t.advance(7.4);
  EXPECT_EQ(loops, 0);
  t.advance(0.1);
  EXPECT_EQ(loops, 1);
  // 15 s hold exactly two more periods of 7.5 s, so the count goes from 1 to 3.
  t.advance(15);
  EXPECT_EQ(loops, 3);
}

}  // namespace
}  // namespace pikto
