// The busy overlay: fades, turning and touch swallowing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display.h"
#include "support/fixtures.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

// Drives a Spinner through show() and hide() on a test engine and reads the result back from its
// tint, its image and the engine's animation count. Time passes only when a test calls advance()
// in seconds or advanceTicks() in ticks, 60 to the second, so every fade can be checked at an
// exact tick. The spinner starts hidden at draw order 2000, which the touch test relies on when it
// puts a rectangle at 2001. The engine reads its resources from the temporary directory, so the
// directory is declared first: members are built in declaration order and destroyed in reverse.
class SpinnerTest : public ::testing::Test {
 protected:
  SpinnerTest() : t({.resourceRoot = dir.path()}) {}
  void SetUp() override {
    spinner = Spinner::create(t.layer());
    spinner->setPriority(2000);
  }
  double tintAlpha() const { return spinner->tint()->alpha(); }

  test::TempDir dir;
  test::TestEngine t;
  std::shared_ptr<Spinner> spinner;
};

TEST_F(SpinnerTest, CoversTheViewAtItsDrawOrder) {
  EXPECT_FALSE(spinner->visible());
  EXPECT_EQ(spinner->tint()->priority(), 2000);
  EXPECT_EQ(spinner->spinnerImage()->priority(), 2000);
  EXPECT_EQ(spinner->tint()->size(), (Size{t.engine().viewWidth(), t.engine().viewHeight()}));
  EXPECT_EQ(spinner->tint()->left(), 0);
  EXPECT_EQ(spinner->tint()->top(), 0);
}

// Samples the angle every 5 ticks over 60 ticks, which gives twelve samples 30 degrees apart: 0,
// 30, 60 and so on up to 330. The fmod lets the test accept a rotation that keeps growing past 360
// as well as one that wraps.
TEST_F(SpinnerTest, TurnsOncePerSecondInTwelveSteps) {
  spinner->show();
  std::vector<double> angles;
  for (int tick = 0; tick < 60; tick += 5) {
    angles.push_back(std::fmod(spinner->spinnerImage()->rotation(), 360));
    t.advanceTicks(5);
  }
  for (int k = 0; k < 12; ++k) EXPECT_EQ(angles[k], 30 * k) << k;
  EXPECT_EQ(std::fmod(spinner->spinnerImage()->rotation(), 360), 0);
}

TEST_F(SpinnerTest, ShowingTwiceGivesOneTurning) {
  spinner->show();
  t.advance(0.2);
  spinner->show();
  t.advance(1);  // the fades are over
  // The turning is the one animation left once the fades have ended. A second show() that added
  // its own turning would make this 2.
  EXPECT_EQ(t.engine().animations().running(), 1u);
  EXPECT_TRUE(spinner->turning());
}

// The fade-out lasts 30 ticks, so this show() arrives 0.2 s into a hide with 0.3 s to go. If the
// hide's ending still took effect, it would switch the overlay off during the 2 s that follow.
TEST_F(SpinnerTest, AShowDuringAHideEndsShownAtTheFullTint) {
  spinner->show();
  t.advance(1);
  spinner->hide();
  t.advance(0.2);
  spinner->show();
  t.advance(2);  // well past the end the hide would have had
  EXPECT_TRUE(spinner->visible());
  EXPECT_TRUE(spinner->active());
  EXPECT_TRUE(spinner->turning());
  EXPECT_NEAR(tintAlpha(), 0.4, 1e-9);
  EXPECT_EQ(spinner->spinnerImage()->color(), (Color{1, 1, 1, 1}));
}

TEST_F(SpinnerTest, AHideFadesFromWhereTheFadeInHadGot) {
  spinner->show();
  t.advance(0.2);
  const double reached = tintAlpha();
  EXPECT_GT(reached, 0);
  EXPECT_LT(reached, 0.4);
  spinner->hide();
  double last = reached;
  // The fade-out takes 30 ticks even from a partly reached tint. For the first 29 the overlay
  // stays visible and active, and the thirtieth ends it. Starting from the reached value catches a
  // jump up to 0.4 on the first tick; the 1e-12 only absorbs rounding.
  for (int i = 0; i < 29; ++i) {
    t.advanceTicks(1);
    EXPECT_LE(tintAlpha(), last + 1e-12);
    last = tintAlpha();
    EXPECT_TRUE(spinner->visible());
    EXPECT_TRUE(spinner->active());
  }
  t.advanceTicks(1);
  EXPECT_EQ(tintAlpha(), 0);
  EXPECT_FALSE(spinner->visible());
  EXPECT_FALSE(spinner->active());
  EXPECT_FALSE(spinner->turning());
}

TEST_F(SpinnerTest, AHideWithoutShowEndsHiddenAndInactive) {
  spinner->hide();
  spinner->hide();
  t.advance(1);
  EXPECT_FALSE(spinner->visible());
  EXPECT_FALSE(spinner->active());
}

// The two buttons lie below the overlay's 2000 and the rectangle just above it at 2001, side by
// side so that each tap can hit only one of them.
TEST_F(SpinnerTest, SwallowsTouchDownsOnlyAndAFingerDownKeepsItsHolder) {
  int heldClicks = 0, otherClicks = 0, aboveDowns = 0;
  auto held = t.layer().newButton({.look = {.normalImage = "held.png"}, .onClick = [&] { ++heldClicks; }});
  held->background()->setSize(50, 50);
  held->setPos(0, 0);
  auto other = t.layer().newButton({.look = {.normalImage = "other.png"}, .onClick = [&] { ++otherClicks; }});
  other->background()->setSize(50, 50);
  other->setPos(100, 0);
  auto above = t.layer().newRect(50, 50, {0, 0, 0, 0});
  above->setPos(200, 0);
  above->setPriority(2001);
  above->addTouchListener([&](const TouchEvent& e) {
    if (e.phase == TouchPhase::Down) ++aboveDowns;
    return true;
  });

  t.touchDown(10, 10);  // pressed before the overlay comes
  spinner->show();
  t.touchMove(12, 12);
  t.touchUp(12, 12);
  // Fingers 1 and 2 are fresh touch-downs under the overlay: the one on the other button is
  // swallowed, the one on the rectangle in front is heard.
  t.tap(110, 10, 1);
  t.tap(210, 10, 2);
  EXPECT_EQ(heldClicks, 1);
  EXPECT_EQ(otherClicks, 0);
  EXPECT_EQ(aboveDowns, 1);

  spinner->hide();  // still swallowing through the fade-out
  t.advance(0.4);
  t.tap(110, 10);
  EXPECT_EQ(otherClicks, 0);
  // This makes 0.6 s since the hide, past the 0.5 s fade-out, so the same tap now gets through.
  t.advance(0.2);
  t.tap(110, 10);
  EXPECT_EQ(otherClicks, 1);
}

}  // namespace
}  // namespace pikto
