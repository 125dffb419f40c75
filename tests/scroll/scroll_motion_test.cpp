// The scroll behaviour without pixels: finger, fling, rubber band and snap-back, one frame at
// a time.
#include <gtest/gtest.h>

#include <cmath>

#include "game/shell/scroll_view.h"

namespace pikto::shell {
namespace {

// A 300-point window onto 2000 points of content, parked in the middle of it.
ScrollMotion listInTheMiddle(double y = -500) {
  ScrollMotion m;
  m.xScrollEnabled = false;
  m.setTouchBounds(0, 0, 320, 300);
  m.setScrollBounds(0, 0, 320, 2000);
  m.yScrollPosition = y;
  return m;
}

// Down at (100, 400), a move of 31 that starts the drag, then `steps` moves of `step` each.
void drag(ScrollMotion& m, double step, int steps, double startY = 400) {
  m.onTouchDown(0, 100, startY);
  double y = startY + (step < 0 ? -31 : 31);
  m.onTouchMove(0, 100, y);
  for (int i = 0; i < steps; ++i) {
    y += step;
    m.onTouchMove(0, 100, y);
  }
}

int framesUntilIdle(ScrollMotion& m, int limit = 1000) {
  int frames = 0;
  while (m.currentRun() != ScrollMotion::Run::None && frames < limit) {
    m.frame();
    ++frames;
  }
  return frames;
}

TEST(ScrollMotion, DragStartsBeyondThirtyPointsAndTheCrossingMoveDoesNotMove) {
  ScrollMotion m = listInTheMiddle();
  m.onTouchDown(0, 100, 400);
  EXPECT_FALSE(m.onTouchMove(0, 100, 370).dragStarted);  // exactly 30: not yet
  const auto crossing = m.onTouchMove(0, 100, 369);
  EXPECT_TRUE(crossing.dragStarted);
  EXPECT_FALSE(crossing.stop);
  EXPECT_DOUBLE_EQ(m.yScrollPosition, -500);
  const auto next = m.onTouchMove(0, 100, 360);
  EXPECT_TRUE(next.stop);
  EXPECT_DOUBLE_EQ(m.yScrollPosition, -509);  // by the change from the crossing point
}

TEST(ScrollMotion, SidewaysMovesNeverDragWhileHorizontalScrollingIsOff) {
  ScrollMotion m = listInTheMiddle();
  m.onTouchDown(0, 100, 400);
  for (double x = 100; x < 400; x += 20) EXPECT_FALSE(m.onTouchMove(0, x, 400).dragStarted);
  EXPECT_FALSE(m.isDragging());
  EXPECT_FALSE(m.onTouchUp(0));
}

TEST(ScrollMotion, OtherFingersAreIgnored) {
  ScrollMotion m = listInTheMiddle();
  drag(m, -10, 2);
  EXPECT_FALSE(m.onTouchMove(1, 100, 100).stop);
  EXPECT_FALSE(m.onTouchUp(1));
  EXPECT_TRUE(m.isTracking());
  EXPECT_TRUE(m.onTouchUp(0));
}

TEST(ScrollMotion, FlingDecaysByTheDampingEachFrameUntilBelowTheMinimum) {
  ScrollMotion m = listInTheMiddle(-200);
  drag(m, -10, 4);  // four steps of -10: release speed -10
  const double released = m.yScrollPosition;
  m.onTouchUp(0);
  double expected = released;
  double v = -10;
  int moves = 0;
  while (std::abs(v) >= SCROLL_VIEW_MIN_VELOCITY) {
    m.frame();
    v *= SCROLL_DAMPING_DEFAULT;
    expected += v;
    ++moves;
    ASSERT_NEAR(m.yScrollPosition, expected, 1e-9) << "frame " << moves;
  }
  EXPECT_EQ(moves, 124);
  m.frame();  // finds the speed below 0.3: the run ends, in bounds, no snap-back
  EXPECT_EQ(m.currentRun(), ScrollMotion::Run::None);
  EXPECT_NEAR(m.yScrollPosition, expected, 1e-9);
}

TEST(ScrollMotion, ReleaseSpeedIsCappedAtTwenty) {
  ScrollMotion m = listInTheMiddle(-200);
  m.setScrollBounds(0, 0, 320, 5000);
  drag(m, -50, 4);
  const double released = m.yScrollPosition;
  m.onTouchUp(0);
  EXPECT_DOUBLE_EQ(m.currentVelocity(), -20);
  EXPECT_EQ(framesUntilIdle(m), 149);  // 148 moves, then the frame that ends it
  EXPECT_NEAR(released - m.yScrollPosition, 684, 1);
}

TEST(ScrollMotion, OnlyTheLastFourStepsCount) {
  ScrollMotion m = listInTheMiddle();
  m.onTouchDown(0, 100, 400);
  m.onTouchMove(0, 100, 360);
  for (double dy : {-40.0, -2.0, -4.0, -6.0, -8.0})
    m.onTouchMove(0, 100, 360 + dy);  // steps -40 +38 -2 -2 -2
  m.onTouchUp(0);
  EXPECT_DOUBLE_EQ(m.currentVelocity(), (38 - 2 - 2 - 2) / 4.0);
}

TEST(ScrollMotion, AFingerRestingMoreThanFourFramesGivesNoFling) {
  for (int rest : {4, 5}) {
    ScrollMotion m = listInTheMiddle();
    drag(m, -10, 4);
    for (int i = 0; i < rest; ++i) m.frame();
    const double before = m.yScrollPosition;
    m.onTouchUp(0);
    framesUntilIdle(m);
    if (rest == 4) {
      EXPECT_LT(m.yScrollPosition, before - 100) << rest;
    } else {
      EXPECT_DOUBLE_EQ(m.yScrollPosition, before) << rest;
    }
  }
}

TEST(ScrollMotion, PulledPastTheTopFollowsAtAThirdAndSnapsBack) {
  ScrollMotion m = listInTheMiddle(0);
  drag(m, 10, 3, 100);
  EXPECT_NEAR(m.yScrollPosition, 3 * 10 * kRubberBandFactor, 1e-9);
  m.onTouchUp(0);
  m.frame();  // the fling ends on its first frame: out of bounds
  EXPECT_EQ(m.currentRun(), ScrollMotion::Run::Animation);
  const int frames = framesUntilIdle(m);
  const double length = 10 + 0.1 * 9.9;
  EXPECT_EQ(frames, static_cast<int>(length));
  // The last whole frame of a length that is not whole stops just short of the edge.
  EXPECT_NEAR(m.yScrollPosition, 9.9 * std::cos(M_PI / 2 * 10 / length), 1e-9);
}

TEST(ScrollMotion, SnapBackLastsTenPlusATenthOfTheDistance) {
  struct Case {
    double distance;
    int frames;
  };
  for (const Case c : {Case{100, 20}, Case{32, 13}}) {
    ScrollMotion m = listInTheMiddle(c.distance);  // content pulled down below its top
    m.startRubberEffect();
    int moves = 0;
    double last = m.yScrollPosition;
    while (m.currentRun() != ScrollMotion::Run::None) {
      m.frame();
      if (m.yScrollPosition != last) ++moves;
      last = m.yScrollPosition;
    }
    EXPECT_EQ(moves, c.frames) << c.distance;
    const double length = 10 + 0.1 * c.distance;
    EXPECT_NEAR(m.yScrollPosition, c.distance * std::cos(M_PI / 2 * c.frames / length), 1e-9) << c.distance;
  }
}

TEST(ScrollMotion, AFlingThatReachesTheEndStopsThereAndSlidesBack) {
  ScrollMotion m = listInTheMiddle(-1500);  // the window's bottom 200 above the content's end
  drag(m, -20, 4, 400);
  const double start = m.yScrollPosition;
  m.onTouchUp(0);
  int flingFrames = 0;
  while (m.currentRun() == ScrollMotion::Run::Fling) {
    m.frame();
    ++flingFrames;
  }
  EXPECT_EQ(flingFrames, 8);            // seven moves, then the frame that finds the end passed
  EXPECT_LT(m.yScrollPosition, -1700);  // past the end by less than one step
  EXPECT_GT(m.yScrollPosition, -1700 - 20);
  EXPECT_LT(m.yScrollPosition, start);
  framesUntilIdle(m);
  EXPECT_NEAR(m.yScrollPosition, -1700, 1);
}

TEST(ScrollMotion, ATouchDuringAFlingStopsItAndATapLeavesTheContentThere) {
  ScrollMotion m = listInTheMiddle();
  drag(m, -10, 4);
  m.onTouchUp(0);
  for (int i = 0; i < 5; ++i) m.frame();
  const double stopped = m.yScrollPosition;
  m.onTouchDown(0, 10, 10);
  EXPECT_EQ(m.currentRun(), ScrollMotion::Run::None);
  m.onTouchUp(0);
  framesUntilIdle(m);
  EXPECT_DOUBLE_EQ(m.yScrollPosition, stopped);
}

TEST(ScrollMotion, BoundsTestIsStrictAndTheLaterEdgeWins) {
  const TouchRect window{0, 0, 320, 300};
  const ScrollBounds tall{0, 0, 320, 2000};
  EXPECT_TRUE(checkBounds(window, tall, 0, 0).yInBounds);      // top exactly on the edge
  EXPECT_TRUE(checkBounds(window, tall, 0, -1700).yInBounds);  // bottom exactly on the edge
  const auto pulled = checkBounds(window, tall, 0, 10);
  EXPECT_DOUBLE_EQ(pulled.yCorrection, -10);
  const auto past = checkBounds(window, tall, 0, -1710);
  EXPECT_DOUBLE_EQ(past.yCorrection, 10);
  // Content shorter than its window: at top alignment the bottom test finds it out first, the
  // top test leaves it there.
  const ScrollBounds shortList{0, 0, 320, 200};
  const auto atTop = checkBounds(window, shortList, 0, 0);
  EXPECT_FALSE(atTop.yInBounds);
  EXPECT_DOUBLE_EQ(atTop.yCorrection, 100);
}

TEST(CircularArray, KeepsTheLastFourAndAgesThemOut) {
  CircularArray a;
  EXPECT_DOUBLE_EQ(a.average(), 0);
  for (double v : {1.0, 2.0, 3.0, 4.0, 5.0}) a.add(v);
  EXPECT_DOUBLE_EQ(a.average(), (2 + 3 + 4 + 5) / 4.0);
  for (int i = 0; i < 4; ++i) a.ageOneFrame();
  EXPECT_EQ(a.count(), 4);
  a.add(10);
  a.ageOneFrame();  // the older ones are five frames old now
  EXPECT_EQ(a.count(), 1);
  EXPECT_DOUBLE_EQ(a.average(), 10);
  a.clear();
  EXPECT_EQ(a.count(), 0);
}

}  // namespace
}  // namespace pikto::shell
