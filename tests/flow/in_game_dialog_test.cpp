// The desktop's own alert dialog on the headless engine: buttons in their places, cancelling,
// the touch shield and one dialog at a time.
#include "game/flow/in_game_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/filled_rect.h"
#include "engine/layer.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

AlertDialog threeButtons(bool cancellable) {
  AlertDialog d;
  d.title = "Enjoying the game?";
  d.message = "Please take a moment to rate it.";
  d.positive = "Rate now";
  d.neutral = "Later";
  d.negative = "No, thanks";
  d.cancellable = cancellable;
  return d;
}

class InGameDialogTest : public ::testing::Test {
 protected:
  test::TestEngine te{{.screen = {640, 1136}}};
  InGameDialogs dialogs{te.engine()};
  std::vector<DialogResult> results;
  int boardTouches = 0;

  void SetUp() override {
    auto board = te.layer().newRect(320, 568, {0, 0, 0, 1});
    board->setPos(0, 0);
    board->addTouchListener([this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Down) ++boardTouches;
      return true;
    });
  }
  DialogDone record() {
    return [this](DialogResult r) { results.push_back(r); };
  }
  void tapButton(DialogResult place) {
    const auto p = dialogs.buttonCentre(place);
    ASSERT_TRUE(p.has_value());
    te.tap(p->x, p->y);
  }
};

TEST_F(InGameDialogTest, EachButtonAnswersItsPlace) {
  for (DialogResult place : {DialogResult::Positive, DialogResult::Neutral, DialogResult::Negative}) {
    dialogs.show(threeButtons(false), record());
    const auto texts = te.visibleTexts();
    for (const char* t : {"Enjoying the game?", "Rate now", "Later", "No, thanks"}) {
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    }
    tapButton(place);
    EXPECT_FALSE(dialogs.isOpen());
    te.advanceTicks(2);
  }
  EXPECT_EQ(results, (std::vector{DialogResult::Positive, DialogResult::Neutral, DialogResult::Negative}));
  EXPECT_EQ(boardTouches, 0);
  EXPECT_EQ(te.engine().scene().layers().size(), 1u);  // the dialog's layer is gone
}

TEST_F(InGameDialogTest, TapOutsideCancelsOnlyACancellableDialog) {
  dialogs.show(threeButtons(false), record());
  te.tap(10, 10);
  EXPECT_TRUE(dialogs.isOpen());
  EXPECT_TRUE(results.empty());
  const Box panel = *dialogs.panelBox();
  te.tap((panel.xMin + panel.xMax) / 2, panel.yMin + 4);  // on the panel, not on a button
  EXPECT_TRUE(dialogs.isOpen());
  tapButton(DialogResult::Neutral);

  dialogs.show(threeButtons(true), record());
  te.tap(10, 10);
  EXPECT_FALSE(dialogs.isOpen());
  EXPECT_EQ(results, (std::vector{DialogResult::Neutral, DialogResult::Cancel}));
  EXPECT_EQ(boardTouches, 0);
  te.advanceTicks(2);
  te.tap(10, 10);
  EXPECT_EQ(boardTouches, 1);
}

TEST_F(InGameDialogTest, TwoButtonsSideBySideAndOneDialogAtATime) {
  AlertDialog coins;
  coins.title = "Free coins!";
  coins.positive = "OK";
  coins.negative = "Cancel";
  dialogs.show(threeButtons(false), record());
  dialogs.show(coins, record());
  EXPECT_FALSE(dialogs.buttonCentre(DialogResult::Positive)->x > 200);  // stacked: centred
  tapButton(DialogResult::Negative);
  ASSERT_TRUE(dialogs.isOpen());  // the waiting dialog comes up
  EXPECT_FALSE(dialogs.buttonCentre(DialogResult::Neutral).has_value());
  const Point ok = *dialogs.buttonCentre(DialogResult::Positive);
  const Point cancel = *dialogs.buttonCentre(DialogResult::Negative);
  EXPECT_NEAR(ok.y, cancel.y, 1e-9);
  EXPECT_LT(cancel.x, ok.x);
  tapButton(DialogResult::Positive);
  EXPECT_EQ(results, (std::vector{DialogResult::Negative, DialogResult::Positive}));
}

}  // namespace
}  // namespace pikto
