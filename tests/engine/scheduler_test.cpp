// Deferred calls, frame calls, the order of work in a tick, owners, pause and the speed factor.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

TEST(Scheduler, ZeroDelayAndOneFrameRunOnTheNextTickNeverAtOnce) {
  test::TestEngine t;
  std::vector<std::string> log;
  // Making a call never runs it, not even with a delay of 0; the tick does, and it leaves alone
  // what is made while it runs, so "nested" takes a second tick.
  t.engine().timers().after(0, [&] {
    log.push_back("after0");
    // Made while the tick runs: waits for the next one even though it is due.
    t.engine().timers().after(0, [&] { log.push_back("nested"); });
  });
  t.engine().timers().afterFrames(1, [&] { log.push_back("frame1"); });
  EXPECT_TRUE(log.empty());
  t.advanceTicks(1);
  EXPECT_EQ(log, (std::vector<std::string>{"after0", "frame1"}));
  t.advanceTicks(1);
  EXPECT_EQ(log.back(), "nested");
}

TEST(Scheduler, StepsOfATickComeInTheWrittenOrder) {
  test::TestEngine t;
  auto box = t.layer().newRect(10, 10, {});
  std::vector<std::string> log;
  t.engine().timers().eachFrame([&] { log.push_back("frame"); });
  t.engine().timers().after(0.5, [&] { log.push_back("timer"); });
  t.engine().animations().to(box, {.x = 5, .time = 0.5}, [&] { log.push_back("animation end"); });
  // The frame call logs on earlier ticks too, so only the last three entries are compared: those
  // of the tick that reaches 0.5 s.
  t.advance(0.5);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
            (std::vector<std::string>{"animation end", "timer", "frame"}));
}

TEST(Scheduler, CallsDueTogetherRunByDueTimeThenCreation) {
  test::TestEngine t;
  std::vector<int> order;
  t.engine().timers().after(0.2, [&] { order.push_back(1); });
  t.engine().timers().after(0.1, [&] { order.push_back(2); });
  t.engine().timers().after(0.2, [&] { order.push_back(3); });
  // With time stopped, advance(1) must run none of the calls. At speed 100 the next tick then
  // spans 100/60 = 1.67 s, past 0.1 and 0.2, so the order comes from the sorting within one tick
  // and not from separate ticks.
  t.engine().clock().pause();
  t.advance(1);
  t.engine().clock().resume();
  t.engine().clock().setSpeed(100);  // one tick now covers all three due times
  t.advanceTicks(1);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST(Scheduler, CallsDieWithTheirOwner) {
  test::TestEngine t;
  int runs = 0;
  auto owner = std::make_shared<int>(0);
  Lifetime life;
  t.engine().timers().after(
      0.1, [&] { ++runs; }, owner);
  t.engine().timers().every(
      0.1, [&] { ++runs; }, owner);
  t.engine().timers().eachFrame([&] { ++runs; }, life);
  // These were the last references held here: a call only watches its owner and must not keep it
  // alive, or runs would grow. Dead calls must also leave the list, hence pending() at 0.
  owner.reset();
  life.reset();
  t.advance(1);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(t.engine().timers().pending(), 0u);
}

TEST(Scheduler, RepeatingCallRunsItsCountAndCanBeCancelled) {
  test::TestEngine t;
  int a = 0, b = 0;
  t.engine().timers().every(
      0.5, [&] { ++a; }, {}, 3);
  CallHandle h = t.engine().timers().every(0.5, [&] { ++b; });
  // Both calls run at 0.5 and 1.0 s. The first has one run left of its three and takes it at 1.5
  // s, then stops by itself; the second stays at two because it was cancelled.
  t.advance(1.0);
  h.cancel();
  t.advance(5);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 2);
  EXPECT_FALSE(h.active());
}

TEST(Scheduler, NothingAdvancesWhilePausedAndEverythingResumesExactly) {
  test::TestEngine t;
  auto box = t.layer().newRect(10, 10, {});
  box->setX(0);
  bool called = false;
  int frames = 0;
  t.engine().timers().after(1.0, [&] { called = true; });
  t.engine().timers().eachFrame([&] { ++frames; });
  t.engine().animations().to(box, {.x = 100, .time = 1.0, .ease = Ease::Linear});
  t.advance(0.5);
  const double xAtPause = box->x();
  const int framesAtPause = frames;
  EXPECT_NEAR(xAtPause, 50, 1e-9);
  t.engine().clock().pause();
  t.advance(10);
  EXPECT_FALSE(called);
  EXPECT_EQ(frames, framesAtPause);
  EXPECT_EQ(box->x(), xAtPause);
  t.engine().clock().resume();
  // Half a second is 30 ticks, so 29 more make 59/60 s and x = 98.33, one tick short of the end.
  // Time gained or lost in the pause would move the call off the 60th tick.
  t.advanceTicks(29);
  EXPECT_FALSE(called);
  EXPECT_NEAR(box->x(), 50 + 100.0 * 29 / 60, 1e-3);
  t.advanceTicks(1);
  EXPECT_TRUE(called);
  EXPECT_EQ(box->x(), 100);
}

TEST(Scheduler, SpeedFactorAppliesToTimersAndAnimationsButNotFrameCalls) {
  test::TestEngine t;
  t.engine().clock().setSpeed(100);
  auto box = t.layer().newRect(10, 10, {});
  bool called = false;
  int frames = 0;
  t.engine().timers().after(5, [&] { called = true; });
  // Counted in ticks whatever the speed: were the factor applied, the first tick would already
  // pass 3 frames.
  t.engine().timers().afterFrames(3, [&] { ++frames; });
  t.engine().animations().to(box, {.y = 40, .time = 3});
  t.advanceTicks(2);  // 200 ticks of engine time: 3.33 s
  EXPECT_FALSE(called);
  EXPECT_EQ(box->y(), 40);
  EXPECT_EQ(frames, 0);
  t.advanceTicks(1);  // 5 s
  EXPECT_TRUE(called);
  EXPECT_EQ(frames, 1);
}

}  // namespace
}  // namespace pikto
