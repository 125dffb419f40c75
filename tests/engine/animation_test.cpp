// Property animations, compound animations and key-frame curves.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

TEST(Ease, EveryCurveRunsFromZeroToOneAndTheNamedOnesHaveTheirShape) {
  // Step is missing from this list because it holds its value instead of running: further down it
  // still gives 0 at 0.99.
  for (Ease e :
       {Ease::Linear, Ease::In, Ease::Out, Ease::Smooth, Ease::SharpOut, Ease::SoftSmooth, Ease::SoftIn}) {
    EXPECT_NEAR(applyEase(e, 0), 0, 1e-12);
    EXPECT_NEAR(applyEase(e, 1), 1, 1e-12);
    double last = 0;
    for (int i = 1; i <= 100; ++i) {
      // Samples that never fall on their way from 0 to 1 also rule out an overshoot in these
      // eases. A bounce has to come from the keys of a curve, as in the win panel test below.
      const double v = applyEase(e, i / 100.0);
      EXPECT_GE(v, last - 1e-12);
      last = v;
    }
  }
  EXPECT_LT(applyEase(Ease::In, 0.5), 0.5);        // starts slow
  EXPECT_GT(applyEase(Ease::SharpOut, 0.5), 0.9);  // most of the way early
  EXPECT_EQ(applyEase(Ease::Step, 0.99), 0);
}

TEST(Animation, MovesFromTheCurrentValueAndEndsOnceExactlyAtItsTime) {
  test::TestEngine t;
  auto box = t.layer().newRect(10, 10, {});
  box->setLoc(10, 20);
  int ends = 0;
  auto h = t.engine().animations().to(box, {.x = 70, .alpha = 0.5, .time = 1, .ease = Ease::Linear},
                                      [&] { ++ends; });
  EXPECT_TRUE(h.isBusy());
  t.advance(0.5);
  EXPECT_NEAR(box->x(), 40, 1e-9);
  EXPECT_NEAR(box->alpha(), 0.75, 1e-9);
  EXPECT_EQ(box->y(), 20);
  // One second is 60 ticks. The half second above ran 30 and these make 59, so the end has to wait
  // for the single tick that follows.
  t.advanceTicks(29);
  EXPECT_EQ(ends, 0);
  t.advanceTicks(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(box->x(), 70);
  EXPECT_FALSE(h.isBusy());
  t.advance(1);
  EXPECT_EQ(ends, 1);
}

// The layer holds a, so stop() is what ends its animation. No layer holds b, so reset() drops the
// test's only reference, and the animation must not keep the group going by itself.
TEST(Animation, StoppedOrOrphanedAnimationsRunNoEndCallback) {
  test::TestEngine t;
  auto a = t.layer().newRect(10, 10, {});
  auto b = t.engine().newGroup();
  int ends = 0;
  auto h = t.engine().animations().to(a, {.x = 5, .time = 0.2}, [&] { ++ends; });
  t.engine().animations().to(b, {.x = 5, .time = 0.2}, [&] { ++ends; });
  t.advance(0.1);
  h.stop();
  b.reset();
  t.advance(1);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(t.engine().animations().running(), 0u);
}

// Overriding goes by property, not by whole animation: the first one loses x but keeps y and its
// end callback. If it still wrote its final x on its last tick, x would be 100 here instead of 25.
TEST(Animation, TheLaterOfTwoAnimationsOnOnePropertyWins) {
  test::TestEngine t;
  auto box = t.layer().newRect(10, 10, {});
  std::vector<std::string> ends;
  t.engine().animations().to(box, {.x = 100, .y = 100, .time = 1, .ease = Ease::Linear},
                             [&] { ends.push_back("first"); });
  t.advance(0.5);
  t.engine().animations().to(box, {.x = 0, .time = 1, .ease = Ease::Linear},
                             [&] { ends.push_back("second"); });
  t.advance(0.5);
  // x follows the second from 50 back towards 0; y still follows the first, which ends on time.
  EXPECT_NEAR(box->x(), 25, 1e-9);
  EXPECT_EQ(box->y(), 100);
  EXPECT_EQ(ends, std::vector<std::string>{"first"});
  t.advance(0.5);
  EXPECT_EQ(box->x(), 0);
  EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
}

// The start value is read when the delay is over, not when to() is called. At 1.25 s the move is
// halfway from -10 to 10, which is 0; a start value taken at the call would give 5.
TEST(Animation, DelayedAnimationStartsFromTheValueAtItsStart) {
  test::TestEngine t;
  auto box = t.layer().newRect(10, 10, {});
  auto h = t.engine().animations().to(box, {.x = 10, .time = 0.5, .delay = 1, .ease = Ease::Linear});
  t.advance(0.5);
  EXPECT_TRUE(h.isBusy());
  box->setX(-10);
  t.advance(0.75);
  EXPECT_NEAR(box->x(), 0, 1e-9);
}

TEST(Animation, CompoundEndsWithItsLastChildAndARestartDropsTheOldEnd) {
  test::TestEngine t;
  auto dimmer = t.layer().newRect(10, 10, {});
  auto panel = t.layer().newGroup();
  CompoundAnimation slide(t.engine().animations());
  std::vector<std::string> ends;

  auto fade = slide.add(dimmer, {.alpha = 0.7, .time = 0.3});
  slide.setMain(fade);
  slide.add(panel, {.y = 0, .time = 0.7});
  slide.start([&] { ends.push_back("out"); });
  EXPECT_TRUE(slide.mainChild().isBusy());
  t.advance(0.3);
  EXPECT_FALSE(slide.mainChild().isBusy());
  EXPECT_TRUE(slide.isBusy());
  // A new slide while the first still moves: the first one's end never comes.
  slide.clear();
  slide.setMain(slide.add(dimmer, {.alpha = 0, .time = 0.3}));
  slide.add(panel, {.y = -450, .time = 0.7});
  slide.start([&] { ends.push_back("in"); });
  // This stops just short of the new 0.7 s end but well past the moment, 0.4 s after the restart,
  // when the first slide would have ended. An old end that survived clear() would show up here.
  t.advance(0.69);
  EXPECT_TRUE(ends.empty());
  t.advance(0.02);
  EXPECT_EQ(ends, std::vector<std::string>{"in"});
  EXPECT_EQ(panel->y(), -450);
  t.advance(1);
  EXPECT_EQ(ends, std::vector<std::string>{"in"});
}

// The ease of a key shapes the span that follows it, so Step holds 0 right up to the key at 1, and
// time 2 lies halfway from 30 to 50. Outside the keys the nearest key's value holds.
TEST(KeyCurve, HoldsAndEasesSpans) {
  KeyCurve c({{0, 0, Ease::Step}, {1, 30, Ease::Linear}, {3, 50}});
  EXPECT_EQ(c.valueAt(-1), 0);
  EXPECT_EQ(c.valueAt(0.99), 0);
  EXPECT_EQ(c.valueAt(1), 30);
  EXPECT_NEAR(c.valueAt(2), 40, 1e-12);
  EXPECT_EQ(c.valueAt(9), 50);
}

TEST(KeyCurve, PlaybackSpeedCanChangeOnTheWay) {
  test::TestEngine t;
  auto box = t.layer().newRect(10, 10, {});
  auto h = t.engine().animations().play(box, Property::X, KeyCurve({{0, 0}, {10, 100}}), {.speed = 1});
  t.advance(2);
  EXPECT_NEAR(box->x(), 20, 0.01);
  // A new speed counts only from here on: the curve time goes from 2 to 2 + 4 = 6, then reaches 10
  // and ends. Applying it to the whole elapsed time would give 3 * 4 = 12 and jump to the end.
  h.setSpeed(4);
  t.advance(1);
  EXPECT_NEAR(box->x(), 60, 0.01);
  t.advance(1);
  EXPECT_FALSE(h.isBusy());
  EXPECT_EQ(box->x(), 100);
}

TEST(KeyCurve, WinPanelBounceFromMinus600) {
  // Keys at curve times 0, 0.6, 0.733, 0.866, 1 driven at 0.85 units per second.
  test::TestEngine t;
  auto panel = t.layer().newGroup();
  const double y0 = -600, d = 600;
  // The factors above 1 carry the panel past its resting place at 0: -600 + 630 = 30, then -600 +
  // 582 = -18, then 12, and the last key brings it to rest.
  KeyCurve curve({{0, y0, Ease::SharpOut},
                  {0.6, y0 + 1.05 * d, Ease::SoftSmooth},
                  {0.733, y0 + 0.97 * d, Ease::SoftSmooth},
                  {0.866, y0 + 1.02 * d, Ease::SoftSmooth},
                  {1, 0}});
  bool ended = false;
  t.engine().animations().play(panel, Property::Y, curve, {.speed = 0.85}, [&] { ended = true; });
  struct Expect {
    double seconds, y;
  };
  for (Expect e : {Expect{0.6 / 0.85, 30}, Expect{0.733 / 0.85, -18}, Expect{0.866 / 0.85, 12}}) {
    while (t.engine().clock().seconds() < e.seconds - 1e-9) t.advanceTicks(1);
    // Within one tick of the key time the curve is within a few points of the key value.
    EXPECT_NEAR(panel->y(), e.y, 4) << e.seconds;
  }
  // The slide takes 1 / 0.85 s, about 70.6 ticks: it ends on tick 71.
  while (!ended && t.engine().clock().frame() < 200) t.advanceTicks(1);
  EXPECT_EQ(t.engine().clock().frame(), 71);
  EXPECT_EQ(panel->y(), 0);
}

}  // namespace
}  // namespace pikto
