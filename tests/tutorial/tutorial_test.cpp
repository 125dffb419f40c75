// The tutorial on a whole headless game screen, opened at level 1 with the shipped content.
#include <gtest/gtest.h>

#include "support/run_harness.h"

namespace pikto::tutorial {
namespace {

using test::RunHarness;

// Each test gets its own game and screen. Page one plays on the main board's keyboard and input
// field, so keyboard() and pageOneField() read the board; once page one is gone the keyboard is
// null and keyboard() must not be called.
class Tutorial : public testing::Test, public RunHarness {
 protected:
  GameTutorial& t() { return *tutorial(); }
  board::Keyboard& keyboard() { return *board().myKeyboard; }
  board::InputField& pageOneField() { return *board().myInputField; }
  int lettersInSlots() {
    int n = 0;
    for (const auto& word : pageOneField().lettersPlaced)
      for (const auto& key : word) n += key != nullptr;
    return n;
  }
  // The answer keys of page one in answer order: the ones the auto-typing takes.
  board::KeyRef homeKey(const std::string& letter) {
    // Skips keys that have already moved to a slot, so a repeated letter gives its next free key.
    // The result is null when none is left.
    for (const auto& key : keyboard().allLetters)
      if (key->letter == letter && !key->isMoved) return key;
    return nullptr;
  }
  double mainX() { return scene().MainSceneGroup->x(); }
};

TEST_F(Tutorial, OpensAtLevelOneWithTheMainScreenParkedToTheLeft) {
  open(1);
  ASSERT_TRUE(tutorial());
  EXPECT_EQ(t().CURRENT_STATE, PageState::First);
  EXPECT_EQ(scene().session.GAME_MODE, GameMode::Tutorial);
  // One view width to the left, out of sight behind the tutorial.
  EXPECT_DOUBLE_EQ(mainX(), -320);
  // The level itself is not built until the tutorial ends.
  EXPECT_TRUE(builds.empty());
  EXPECT_EQ(count("Tutorial:  start "), 1);
  EXPECT_DOUBLE_EQ(t().dot_active->x(), 145);
  EXPECT_TRUE(t().startGameTutorialButton && !t().startGameTutorialButton->visible());
  // The tutorial's layer is in front of the main one.
  EXPECT_EQ(&eng().scene().layers().back()->root(), &t().layer->root());
  EXPECT_FALSE(scene().isMainScreenBisy());
}

TEST_F(Tutorial, TypesTheAnswerKeyAfterKeyAndLeavesTheLastKeyPulsing) {
  open(1);
  const board::Letters answer = *game().gameData.getLetters(1);  // EGYPT
  const int n = static_cast<int>(answer.size());
  ASSERT_EQ(n, 5);
  // Just short of the first auto-tap at 1.7 s.
  te().advance(1.65);
  EXPECT_EQ(lettersInSlots(), 0);
  // After round i the clock stands at 1.65 + 0.7 i, which is 0.05 s before tap i + 1, so exactly i
  // letters are placed. Round 1 ends at 2.35 s, between the taps at 1.7 and 2.4.
  for (int i = 1; i < n; ++i) {
    te().advance(0.7);  // tap i came at 1 + 0.7 i
    EXPECT_EQ(lettersInSlots(), i) << "tap " << i;
    EXPECT_EQ(pageOneField().lettersPlaced[0][static_cast<std::size_t>(i - 1)]->letter,
              answer[static_cast<std::size_t>(i - 1)]);
    EXPECT_TRUE(scene().session.allButtonsBlocked) << "the player waits while the game types";
  }
  te().advance(0.7);  // the last one: not typed, it pulses and input opens
  EXPECT_EQ(lettersInSlots(), n - 1);
  EXPECT_FALSE(scene().session.allButtonsBlocked);
  const board::KeyRef last = homeKey(answer.back());
  ASSERT_TRUE(last);
  te().advance(0.15);
  EXPECT_GT(last->displayObject->xScale(), 1.05);
  te().advance(0.5);
  EXPECT_TRUE(last->action.isBusy()) << "the pulse goes on while page one waits";

  // The player's tap solves it; the page turns 1 s later as if next had been tapped.
  tap(last);
  // Long enough for the key to reach its slot, but short of the 1 s wait before the page turns.
  te().advance(0.2);
  EXPECT_TRUE(pageOneField().isFull());
  EXPECT_TRUE(scene().session.allButtonsBlocked) << "the right answer closes input";
  EXPECT_EQ(t().CURRENT_STATE, PageState::First);
  te().advance(1.0);
  EXPECT_EQ(t().CURRENT_STATE, PageState::Second);
  // The automatic turn logs the same event as a tap on the next button.
  EXPECT_EQ(count("Tutorial: first next button"), 1);
}

TEST_F(Tutorial, NextDuringTheTypingTurnsAtOnceAndTheRestOfTheTapsDoNothing) {
  open(1);
  te().advance(2.5);  // two letters typed
  ASSERT_EQ(lettersInSlots(), 2);
  tap(*t().nextTutorialButton);
  EXPECT_EQ(t().CURRENT_STATE, PageState::Second);
  EXPECT_EQ(count("Tutorial: first next button"), 1);
  ASSERT_TRUE(t().SecondTutorialSceneGroup);
  EXPECT_DOUBLE_EQ(t().SecondTutorialSceneGroup->x(), 320);  // placed one view width right
  // The clock is at 3.0 s here and at 3.45 s after the next step. That is past the third auto-tap,
  // due at 3.1 s, yet only 0.95 s after the turn, so page one's slots still exist and can be
  // counted.
  te().advance(0.5);
  EXPECT_DOUBLE_EQ(t().dot_active->x(), 160);
  EXPECT_LT(t().SecondTutorialSceneGroup->x(), 320);
  EXPECT_LT(t().FirstTutorialSceneGroup->x(), 0);
  te().advance(0.45);
  EXPECT_EQ(lettersInSlots(), 2) << "no tap after the turn";
  te().advance(0.1);
  EXPECT_DOUBLE_EQ(t().SecondTutorialSceneGroup->x(), 0);
  EXPECT_FALSE(t().FirstTutorialSceneGroup) << "page one is gone 1 s after the turn";
  EXPECT_FALSE(board().myKeyboard) << "and its keys with it";
  // Runs well past the last auto-tap time, 4.5 s, to show that none of the remaining taps acts on
  // page two.
  te().advance(5);
  EXPECT_EQ(t().CURRENT_STATE, PageState::Second);
}

TEST_F(Tutorial, PageOneKeysNeverReachAnotherPagesField) {
  open(1);
  // Comes to 4.6 s, just after the fifth and last auto-tap at 4.5 s.
  te().advance(1 + 0.7 * 5 + 0.1);  // typed but the last key; input is open
  ASSERT_FALSE(scene().session.allButtonsBlocked);
  // Looked up before the turn, while the keyboard is certain to be there.
  const board::KeyRef last = homeKey(game().gameData.getLetters(1)->back());
  tap(*t().nextTutorialButton);
  // Page one slides out for a second; its keys are still on screen, but out of play: the last
  // key would solve page one and turn page two away.
  tap(last);
  te().advance(0.3);
  EXPECT_FALSE(last->isMoved);
  for (const auto& block : t().blocks(PageState::Second))
    for (const auto& word : block.myInputField->lettersPlaced)
      for (const auto& placed : word) EXPECT_FALSE(placed);
  // Outlasts the 1 s delay after which a solved page one would have turned the page.
  te().advance(2);
  EXPECT_EQ(t().CURRENT_STATE, PageState::Second);
}

TEST_F(Tutorial, PageTwoShowsBothAnswersSolvedAndTheSeparatorLeavesWithItsPage) {
  open(1, "ru");
  tap(*t().nextTutorialButton);
  te().advance(1.1);
  const auto& blocks = t().blocks(PageState::Second);
  ASSERT_EQ(blocks.size(), 2u);
  std::vector<std::string> shown;
  for (const auto& label : blocks[1].letters) shown.push_back(label->text());
  // Seven letters and no dash: the separator is held apart, among the field's extra labels, so its
  // removal has to be checked on its own.
  EXPECT_EQ(shown, (std::vector<std::string>{"Н", "Ь", "Ю", "Й", "О", "Р", "К"}));
  ASSERT_FALSE(blocks[1].myInputField->extraLabels.empty());
  const auto dash = blocks[1].myInputField->extraLabels.front();
  EXPECT_EQ(dash->text(), "-");
  tap(*t().nextTutorialButton);
  te().advance(1.1);
  EXPECT_FALSE(dash->layer()) << "the dash went with page two";
}

TEST_F(Tutorial, PageThreeHasInertHintsWithPricesAndOnlyTheStartButton) {
  open(1);
  tap(*t().nextTutorialButton);
  te().advance(1.1);
  tap(*t().nextTutorialButton);
  EXPECT_EQ(t().CURRENT_STATE, PageState::Third);
  EXPECT_EQ(count("Tutorial: second next button"), 1);
  // The buttons are checked once the turn is under way, not in the same tick as the tap.
  te().advance(0.6);
  EXPECT_FALSE(t().skipTutorialButton->visible());
  EXPECT_FALSE(t().nextTutorialButton->visible());
  EXPECT_TRUE(t().startGameTutorialButton->visible());
  EXPECT_DOUBLE_EQ(t().dot_active->x(), 175);

  const auto& block = t().blocks(PageState::Third).at(0);
  ASSERT_EQ(block.letters.size(), 6u);
  for (const auto& label : block.letters) EXPECT_EQ(label->text(), "?");
  ASSERT_EQ(block.images->images.size(), 4u);

  // NEXT_LEVEL_HINT_ENABLED is off in this edition: three buttons, remove moved right by 40.
  EXPECT_TRUE(t().hintButtons[0]->visible());
  EXPECT_FALSE(t().hintButtons[2]->visible());
  EXPECT_DOUBLE_EQ(t().hintButtons[1]->left(), 140);
  EXPECT_EQ(t().hintButtons[0]->text(), std::to_string(game().config.HINT_ADD_COST));
  EXPECT_EQ(t().hintButtons[1]->text(), std::to_string(game().config.HINT_REMOVE_COST));
  // Comparing the total number of events catches an event of any name, not just the hint ones.
  const auto before = tg.analytics.events.size();
  for (const auto& button : t().hintButtons)
    if (button->visible()) tap(*button);
  te().advance(1);
  EXPECT_EQ(tg.analytics.events.size(), before);
  EXPECT_EQ(t().CURRENT_STATE, PageState::Third);
}

TEST_F(Tutorial, SkipEndsOnceAndTheLevelIsBuiltAsTheMainScreenArrives) {
  open(1);
  te().advance(2.5);
  // The first tap ends the tutorial and sets the page to No. The second is still logged, under
  // that page's name, but starts nothing.
  tap(*t().skipTutorialButton);
  tap(*t().skipTutorialButton);  // again, during the slide
  EXPECT_EQ(t().CURRENT_STATE, PageState::No);
  EXPECT_EQ(scene().session.GAME_MODE, GameMode::No);
  EXPECT_EQ(eventsStartingWith("Tutorial: "),
            (std::vector<std::string>{"Tutorial:  start ", "Tutorial: first skip button",
                                      "Tutorial: no skip button"}));
  // The main screen was parked at -320 and is moved to the other side at once, so that it slides
  // in from the right.
  EXPECT_DOUBLE_EQ(mainX(), 320);  // enters from the right
  // Part of the way in: the level must not be built before the screen has arrived.
  te().advance(0.35);
  EXPECT_GT(mainX(), 0);
  EXPECT_LT(mainX(), 320);
  EXPECT_TRUE(builds.empty());
  te().advance(0.4);
  EXPECT_DOUBLE_EQ(mainX(), 0);
  EXPECT_EQ(builds, (std::vector<std::pair<int, int>>{{1, 0}}));
  // The field now belongs to the real level: one word, as long as the answer without its extra
  // symbols.
  EXPECT_EQ(
      board().myInputField->wordsLengths,
      std::vector<int>{static_cast<int>(board::DeleteExtraSymbols(*game().gameData.getLetters()).size())});
  te().advance(2);
  EXPECT_FALSE(t().CommonObjectsGroup);
  EXPECT_FALSE(t().FirstTutorialSceneGroup);
  EXPECT_EQ(builds.size(), 1u);
  EXPECT_EQ(lettersInSlots(), 0) << "no tutorial key in the level's slots";
}

TEST_F(Tutorial, StartAndSkipTogetherOnPageThreeEndOnce) {
  open(1);
  tap(*t().nextTutorialButton);
  te().advance(1.1);
  tap(*t().nextTutorialButton);
  te().advance(0.6);
  // The handlers are called directly with no tick between them, as if the taps came in the same
  // moment. Only the first ends the tutorial; the later ones log their events, which is why the
  // start event counts 2 while the level is built once.
  t().onStartGameButtonClick();
  t().onSkipButtonClick();
  t().onStartGameButtonClick();
  te().advance(3);
  EXPECT_EQ(builds.size(), 1u);
  EXPECT_EQ(count("Tutorial: start game button"), 2);
  EXPECT_EQ(count("Tutorial: no skip button"), 1);
  EXPECT_DOUBLE_EQ(mainX(), 0);
}

TEST_F(Tutorial, SkipRightAfterSolvingLeavesTheAutomaticTurnAnEventOnly) {
  open(1);
  te().advance(1 + 0.7 * 5 + 0.1);
  const board::KeyRef last = homeKey(game().gameData.getLetters(1)->back());
  tap(last);
  te().advance(0.3);
  ASSERT_TRUE(pageOneField().isFull());
  // The answer is full and the automatic turn is still pending, due 1 s after solving.
  tap(*t().skipTutorialButton);
  te().advance(1);
  // The pending turn does fire, but the page is No by then, so the event carries that name and no
  // page follows.
  EXPECT_EQ(count("Tutorial: no next button"), 1);
  EXPECT_EQ(t().CURRENT_STATE, PageState::No);
  EXPECT_FALSE(t().SecondTutorialSceneGroup);
  EXPECT_EQ(builds.size(), 1u);
}

TEST_F(Tutorial, NoTutorialAtOtherLevels) {
  open(2);
  EXPECT_FALSE(tutorial());
  // The level is built within open() itself, with no tick run and no hints used.
  EXPECT_EQ(builds, (std::vector<std::pair<int, int>>{{2, 0}}));
}

}  // namespace
}  // namespace pikto::tutorial
