// The desktop's own alert dialog on the headless engine: buttons in their places, cancelling,
// the touch shield and one dialog at a time.
#include "game/flow/in_game_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/filled_rect.h"
#include "engine/headless_backend.h"
#include "engine/layer.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

// The fullest dialog, with all three buttons; whether it can be cancelled is the one thing the
// tests vary.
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

// A dialog host over a board that fills the view and counts the touches reaching it. The engine
// must be declared before the dialogs, which are built on it, since members are constructed in the
// order of declaration and destroyed in reverse.
class InGameDialogTest : public ::testing::Test {
 protected:
  test::TestEngine te{{.screen = {640, 1136}}};
  InGameDialogs dialogs{te.engine()};
  std::vector<DialogResult> results;
  int boardTouches = 0;

  void SetUp() override {
    // The 640 x 1136 screen gives a view of 320 x 568, so the board lies under any tap the dialogs
    // let through.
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
  // The centre is in view points, which is what tap takes. It is empty when the shown dialog has
  // no such button, so it is checked before it is read.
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
    // Gives the closed dialog's layer time to go before the next one is shown; the layer count at
    // the end depends on it.
    te.advanceTicks(2);
  }
  EXPECT_EQ(results, (std::vector{DialogResult::Positive, DialogResult::Neutral, DialogResult::Negative}));
  // Covers the closing taps too: the tap that answers a dialog must not also fall through to the
  // board.
  EXPECT_EQ(boardTouches, 0);
  EXPECT_EQ(te.engine().scene().layers().size(), 1u);  // the dialog's layer is gone
}

TEST_F(InGameDialogTest, TapOutsideCancelsOnlyACancellableDialog) {
  dialogs.show(threeButtons(false), record());
  te.tap(10, 10);
  EXPECT_TRUE(dialogs.isOpen());
  EXPECT_TRUE(results.empty());
  const Box panel = *dialogs.panelBox();
  // 4 points below the panel's top edge is inside the panel but above the buttons. Only a tap
  // outside the panel may cancel.
  te.tap((panel.xMin + panel.xMax) / 2, panel.yMin + 4);  // on the panel, not on a button
  EXPECT_TRUE(dialogs.isOpen());
  tapButton(DialogResult::Neutral);

  dialogs.show(threeButtons(true), record());
  te.tap(10, 10);
  EXPECT_FALSE(dialogs.isOpen());
  EXPECT_EQ(results, (std::vector{DialogResult::Neutral, DialogResult::Cancel}));
  // The cancelling tap itself was swallowed. Two ticks later the same tap reaches the board, which
  // shows that the shield went away with the dialog.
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
  // Shown while the first is still open, so it has to wait and must not replace it.
  dialogs.show(coins, record());
  // The view is 320 wide, so a centred button lies at 160. This also shows that the first dialog,
  // with its stacked buttons, is still the one on screen.
  EXPECT_FALSE(dialogs.buttonCentre(DialogResult::Positive)->x > 200);  // stacked: centred
  tapButton(DialogResult::Negative);
  ASSERT_TRUE(dialogs.isOpen());  // the waiting dialog comes up
  EXPECT_FALSE(dialogs.buttonCentre(DialogResult::Neutral).has_value());
  const Point ok = *dialogs.buttonCentre(DialogResult::Positive);
  const Point cancel = *dialogs.buttonCentre(DialogResult::Negative);
  EXPECT_NEAR(ok.y, cancel.y, 1e-9);
  EXPECT_LT(cancel.x, ok.x);
  tapButton(DialogResult::Positive);
  // Both dialogs use the same recorder, so the order shows that one answer closed one dialog.
  EXPECT_EQ(results, (std::vector{DialogResult::Negative, DialogResult::Positive}));
}

// Each button's label is drawn at its own size, on one line, never stretched or squeezed to the
// button's box; a label too wide for its button shrinks with its proportions kept.
TEST_F(InGameDialogTest, ButtonLabelsKeepTheirOwnSizeAndProportions) {
  AlertDialog wide;
  wide.positive = "OK";
  // Far too long for half a row, so this label has to shrink, while "OK" beside it must keep its
  // size.
  wide.negative = "Cancel and never ask me about it again";
  for (const AlertDialog& d : {threeButtons(false), wide}) {
    dialogs.show(d, record());
    te.engine().render();
    const double ppp = te.engine().view().pixelsPerPoint;
    // The width a button may use: stacked, 280 - 32 = 248 points; side by side, (280 - 32 - 8) / 2
    // = 120 points, which is 240 pixels at 2 pixels per point.
    const double rowWidth = d.neutral ? 280 - 2 * 16 : (280 - 2 * 16 - 8) / 2;
    for (const std::optional<std::string>& label : {d.positive, d.neutral, d.negative}) {
      if (!label) continue;
      SCOPED_TRACE(*label);
      const auto& quads = te.backend().lastFrame();
      const auto q = std::find_if(quads.begin(), quads.end(), [&](const Quad& quad) {
        // The headless texture remembers the text it was made from, which is how a label's quad is
        // found; textures of another kind give null and are passed over.
        const auto* t = dynamic_cast<const HeadlessTexture*>(quad.texture);
        return t && t->what() == *label;
      });
      ASSERT_NE(q, quads.end());
      const double w = q->corner[1].x - q->corner[0].x, h = q->corner[3].y - q->corner[0].y;
      // Equal proportions of quad and texture rule out stretching, whichever size the label ends
      // up with.
      EXPECT_NEAR(w / h, static_cast<double>(q->texture->width()) / q->texture->height(), 1e-9);
      // 12 characters separate the two kinds: the longest normal label, "No, thanks", has 10, the
      // wide one far more. A new label must fall clearly on one side.
      if (label->size() < 12) {
        EXPECT_NEAR(w, q->texture->width(), 1e-9);          // at its own size
        // At 2 pixels per point one line is 1.2 * 15 * 2 = 36 pixels high; a wrapped label would
        // be a multiple of that.
        EXPECT_NEAR(h, std::lround(1.2 * 15 * ppp), 1e-9);  // one line
      } else {
        EXPECT_LT(w, q->texture->width());
        EXPECT_LE(w, rowWidth * ppp + 1e-9);
      }
    }
    tapButton(DialogResult::Positive);
    te.advanceTicks(2);
  }
}

}  // namespace
}  // namespace pikto
