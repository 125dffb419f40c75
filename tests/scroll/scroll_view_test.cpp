// The scroll view on the headless engine: rows under the touch area, the engine's frames and
// the router's cancel of a row's hold on the finger.
#include "game/shell/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/filled_rect.h"
#include "engine/image.h"
#include "support/fixtures.h"
#include "support/test_engine.h"

namespace pikto::shell {
namespace {

struct ListFixture {
  test::TestEngine t;
  test::TempDir dir;
  std::shared_ptr<ScrollView> view;
  std::vector<std::shared_ptr<Button>> rows;
  int clicks = 0;

  ListFixture() {
    view = t.layer().make<ScrollView>(
        ScrollViewOptions{.verticalScrollEnabled = true, .horizontalScrollEnabled = false});
    view->setPos(0, 100);
    view->setTouchBounds(0, 0, 320, 300);
    view->setScrollBounds(0, 0, 320, 1000);
    for (int i = 0; i < 10; ++i) {
      auto button = std::make_shared<Button>(
          t.engine(),
          ButtonOptions{.look = {.normalImage = dir.file("row.png")}, .onClick = [this] { ++clicks; }});
      button->background()->setSize(320, 100);
      button->setPos(0, 100.0 * i);
      view->addScrollItem(button);
      rows.push_back(button);
    }
    view->setPriority(600);
  }
  double contentY() { return view->scrollContainer().y(); }
  // A drag up of 40 points, then four steps of 10 and the release: a fling of 10 per frame.
  void flingUp() {
    t.touchDown(50, 350);
    t.touchMove(50, 310);
    for (double y = 300; y >= 270; y -= 10) t.touchMove(50, y);
    t.touchUp(50, 270);
  }
};

TEST(ScrollView, TouchAreaStaysInFrontWhateverTheParentsOrder) {
  ListFixture f;
  EXPECT_EQ(f.view->touchArea()->priority(), kTouchAreaPriority);
  EXPECT_EQ(f.rows[0]->priority(), 600);
  EXPECT_DOUBLE_EQ(f.view->touchArea()->width(), 320);
  EXPECT_DOUBLE_EQ(f.view->touchArea()->height(), 300);
}

TEST(ScrollView, ATapWithinThirtyPointsClicksTheRowAndLeavesTheList) {
  ListFixture f;
  f.t.touchDown(50, 150);
  f.t.touchMove(50, 170);
  f.t.touchMove(50, 180);  // 30 points: not yet a drag
  f.t.touchUp(50, 180);
  f.t.advance(1);
  EXPECT_EQ(f.clicks, 1);
  EXPECT_DOUBLE_EQ(f.contentY(), 0);
}

TEST(ScrollView, ADragBeyondThirtyPointsCancelsTheRowAndMovesFromTheNextMove) {
  ListFixture f;
  f.t.touchDown(50, 250);  // on the second row
  EXPECT_TRUE(f.rows[1]->pressed());
  f.t.touchMove(50, 219);  // 31 points up: the drag starts, nothing moves yet
  EXPECT_DOUBLE_EQ(f.contentY(), 0);
  f.t.touchMove(50, 209);
  EXPECT_DOUBLE_EQ(f.contentY(), -10);
  f.t.touchUp(50, 209);
  f.t.advance(2);
  EXPECT_EQ(f.clicks, 0);
  EXPECT_FALSE(f.rows[1]->pressed());
  EXPECT_LT(f.contentY(), -10);  // the release flung it on
}

TEST(ScrollView, TheFlingRunsOnEngineFramesAndATouchStopsIt) {
  ListFixture f;
  f.flingUp();
  const double released = f.contentY();
  f.t.advanceTicks(5);
  const double moving = f.contentY();
  EXPECT_LT(moving, released - 40);
  f.t.touchDown(50, 300);
  f.t.advanceTicks(5);
  EXPECT_DOUBLE_EQ(f.contentY(), moving);
  f.t.touchUp(50, 300);
  f.t.advance(1);
  EXPECT_DOUBLE_EQ(f.contentY(), moving);
  EXPECT_EQ(f.clicks, 1);  // that touch was a tap on a row
}

TEST(ScrollView, NothingMovesWhileTheClockIsPaused) {
  ListFixture f;
  f.flingUp();
  f.t.engine().clock().pause();
  const double before = f.contentY();
  f.t.advanceTicks(30);
  EXPECT_DOUBLE_EQ(f.contentY(), before);
  f.t.engine().clock().resume();
  f.t.advanceTicks(2);
  EXPECT_LT(f.contentY(), before);
}

TEST(ScrollView, ScrollToPositionPlacesTheContentAtWholePoints) {
  ListFixture f;
  double reported = 1;
  f.view->onPositionChanged = [&](double y) { reported = y; };
  f.view->scrollToPosition(-123.5, 20);
  f.t.advance(1);
  EXPECT_DOUBLE_EQ(f.view->yScrollPosition(), -123.5);
  EXPECT_DOUBLE_EQ(f.contentY(), -124);
  EXPECT_DOUBLE_EQ(reported, -123.5);
}

}  // namespace
}  // namespace pikto::shell
