// The win panel on the headless engine with the generated art: its bar, its slide, its coins and
// its touch shield.
#include "game/flow/win_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/button.h"
#include "engine/clip_rect.h"
#include "engine/filled_rect.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/flow/flow_rules.h"
#include "support/test_engine.h"

namespace pikto::flow {
namespace {

class WinPanelTest : public ::testing::Test {
 protected:
  test::TestEngine te{{.screen = {640, 1136}}};
  int nextClicks = 0;
  WinPanel panel{te.engine(), te.layer(), [this] { ++nextClicks; }};

  void SetUp() override {
    WinPanelSetup setup;
    setup.message = "Well done!";
    panel.CreateWinField(setup);
    panel.GroupOfWinObjects->setLoc(0, -600);
  }
};

TEST_F(WinPanelTest, ProgressBarShowsTheSolvedShareOfTheRows) {
  struct Case {
    int solved;
    const char* label;
    double fraction;
  };
  for (const Case c : {Case{73, "50%", 0.5}, Case{145, "99%", 0.99}, Case{1, "0%", 0}}) {
    panel.UpdateProgressBar(c.solved, 146);
    EXPECT_EQ(panel.progressLabel->text(), c.label);
    const Box box = panel.progressBarRect->box();
    EXPECT_DOUBLE_EQ(box.xMin, 160 - 131);
    EXPECT_NEAR(box.width(), c.fraction * 262, 1e-9) << c.solved;
  }
}

TEST_F(WinPanelTest, SlideInBouncesAroundItsPlace) {
  panel.slideIn();
  auto yAt = [&](double seconds) {
    te.advance(seconds - te.engine().clock().seconds());
    return panel.GroupOfWinObjects->y();
  };
  EXPECT_NEAR(yAt(0.70), 30, 2);
  EXPECT_NEAR(yAt(0.85), -18, 2);
  EXPECT_NEAR(yAt(1.02), 12, 2);
  EXPECT_NEAR(yAt(1.2), 0, 1e-9);
  EXPECT_FALSE(panel.sliding());
  panel.slideOut();
  EXPECT_NEAR(yAt(1.75), -700, 1e-9);
}

TEST_F(WinPanelTest, CoinsLeaveRightColumnFirstAndSoundAtPointTwo) {
  panel.GroupOfWinObjects->setLoc(0, 0);
  int sounds = 0;
  double soundAt = -1;
  panel.AnimateCoins({280, 20}, [&] {
    ++sounds;
    soundAt = te.engine().clock().seconds();
  });
  EXPECT_EQ(panel.coinsGroup->priority(), 801);
  std::vector<double> leftAt(panel.coins.size(), -1);
  for (int tick = 0; tick < 120; ++tick) {
    te.advanceTicks(1);
    for (std::size_t i = 0; i < panel.coins.size(); ++i) {
      const auto& coin = panel.coins[i];
      if (leftAt[i] < 0 && (coin.sprite->x() != coin.initialX || coin.sprite->y() != coin.initialY)) {
        leftAt[i] = te.engine().clock().seconds();
      }
    }
  }
  for (int coin = 1; coin <= 10; ++coin) {
    // Set off at the first tick at or after its time, and moving by the tick after.
    EXPECT_NEAR(leftAt[static_cast<std::size_t>(coin - 1)], coinDeparture(coin), 2.0 / 60 + 1e-9) << coin;
  }
  EXPECT_LT(leftAt[9], leftAt[5]);
  EXPECT_LT(leftAt[5], leftAt[4]);
  EXPECT_LT(leftAt[4], leftAt[0]);
  EXPECT_EQ(sounds, 1);
  EXPECT_NEAR(soundAt, 0.2, 1.0 / 60);
  // Every coin has reached the counter and faded; the group is back below the top bar.
  const Point target = panel.coinsGroup->toLocal({280, 20});
  for (const auto& coin : panel.coins) {
    EXPECT_NEAR(coin.sprite->x(), target.x, 1e-6);
    EXPECT_NEAR(coin.sprite->y(), target.y, 1e-6);
    EXPECT_DOUBLE_EQ(coin.sprite->alpha(), 0);
  }
  EXPECT_EQ(panel.coinsGroup->priority(), 500);
  panel.SetCoinsOnInitPlaces();
  for (const auto& coin : panel.coins) {
    EXPECT_EQ(coin.sprite->x(), coin.initialX);
    EXPECT_DOUBLE_EQ(coin.sprite->alpha(), 1);
  }
}

TEST_F(WinPanelTest, TouchesOnThePanelNeverReachTheBoardAndNextClicks) {
  panel.GroupOfWinObjects->setLoc(0, 0);
  int boardTouches = 0;
  auto board = te.layer().newRect(320, 568, {0, 0, 0, 1});
  board->setPos(0, 0);
  board->setPriority(200);
  board->addTouchListener([&](const TouchEvent& e) {
    if (e.phase == TouchPhase::Down) ++boardTouches;
    return true;
  });
  te.tap(160, 420);  // on the panel's background
  te.tap(40, 100);   // under the ropes
  EXPECT_EQ(boardTouches, 0);
  te.tap(*panel.nextButton);
  EXPECT_EQ(nextClicks, 1);
  // Parked above the view, the panel leaves the board alone.
  panel.GroupOfWinObjects->setLoc(0, -600);
  te.tap(160, 420);
  EXPECT_EQ(boardTouches, 1);
}

}  // namespace
}  // namespace pikto::flow
