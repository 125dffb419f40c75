// The top bar's coin counter and level number, the hint bar's slides, the fitted labels and the
// sound switch.
#include <gtest/gtest.h>

#include "game/board/board.h"
#include "game/shell/labels.h"
#include "support/scene_harness.h"

namespace pikto::shell::test {
namespace {

using pikto::test::TestEngine;

class Bars : public testing::Test, public pikto::test::SceneHarness {
 protected:
  void setBalance(long long coins) {
    game().gameData.addMoney(coins - game().gameData.getMoney());
    ASSERT_EQ(game().gameData.getMoney(), coins);
  }
};

TEST_F(Bars, CounterMovesLeftAsTheBalanceGainsDigits) {
  MainScene& s = open(2);
  struct Case {
    long long balance;
    double left, textX;
  };
  for (const Case& c : {Case{999, 250, 43}, Case{1000, 238, 48}, Case{10000, 227, 55}, Case{0, 250, 43}}) {
    setBalance(c.balance);
    s.UpdateMoneyLabel();
    EXPECT_EQ(s.moneyLabel->text(), std::to_string(c.balance));
    EXPECT_DOUBLE_EQ(s.moneyButton->left(), c.left) << c.balance;
    EXPECT_DOUBLE_EQ(s.moneyButton->top(), 11.5);
    EXPECT_DOUBLE_EQ(s.moneyLabel->x(), c.textX);
    EXPECT_DOUBLE_EQ(s.moneyLabel->y(), 8.5);
    // The pop: 1.5 times the base at once, the base again after 0.1 s.
    EXPECT_DOUBLE_EQ(s.moneyLabel->xScale(), 1.5 * s.moneyLabel_xScl);
    te().advance(0.12);
    EXPECT_DOUBLE_EQ(s.moneyLabel->xScale(), s.moneyLabel_xScl);
  }
}

TEST_F(Bars, AwardCountsUpOneCoinAtATimeWithoutMovingTheCounter) {
  MainScene& s = open(2);
  setBalance(998);
  s.UpdateMoneyLabel();
  te().advance(0.2);
  setBalance(1003);  // the award came with the level advance
  s.UpdateMoneyLabelByTen(998);
  std::vector<std::string> shown{s.moneyLabel->text()};
  for (int tick = 0; tick < 60; ++tick) {
    te().advanceTicks(1);
    if (s.moneyLabel->text() != shown.back()) shown.push_back(s.moneyLabel->text());
    EXPECT_DOUBLE_EQ(s.moneyButton->left(), 250);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"999", "1000", "1001", "1002", "1003"}));
  EXPECT_DOUBLE_EQ(s.moneyLabel->xScale(), s.moneyLabel_xScl);
  // The next level build places it by the new digit count.
  s.placeMoneyButton();
  EXPECT_DOUBLE_EQ(s.moneyButton->left(), 238);
  EXPECT_EQ(s.moneyLabel->text(), "1003");
}

TEST_F(Bars, LevelNumberFollowsTheLevelAndStaysSmallFromTwoHundred) {
  MainScene& s = open(2);
  EXPECT_EQ(s.levelLabel->text(), "2");
  EXPECT_EQ(s.levelLabel->style().size, 30);
  game().gameData.setCurrentLevel(3);
  s.UpdateLevelNumber(3);
  EXPECT_EQ(s.levelLabel->text(), "3");
  EXPECT_DOUBLE_EQ(s.levelLabel->xScale(), 1.5 * s.moneyLabel_xScl);
  te().advance(0.85);
  EXPECT_DOUBLE_EQ(s.levelLabel->xScale(), s.moneyLabel_xScl);

  s.UpdateLevelNumber(200);
  EXPECT_EQ(s.levelLabel->style().size, 26);
  EXPECT_DOUBLE_EQ(s.levelLabel->y(), 23);
  s.UpdateLevelNumber(1);  // a progress restart later in the run keeps the small size
  EXPECT_EQ(s.levelLabel->style().size, 26);
}

TEST_F(Bars, HintBarSlidesOutBelowTheViewAndBack) {
  MainScene& s = open(2);
  s.ButtonsReturn();
  te().advance(0.35);
  EXPECT_DOUBLE_EQ(s.buttonsGroup->y(), 568 - 47);
  s.ButtonsGoOut();
  te().advance(0.15);
  EXPECT_DOUBLE_EQ(s.buttonsGroup->y(), 568 + s.insertButton->height());
  EXPECT_DOUBLE_EQ(s.hintsBackingStrip->top(), 568 - 60);  // the strip stays
}

TEST(CreateLabel, ShrinksToItsBoxAndNeverGrows) {
  TestEngine te({.screen = {640, 1136}});
  Layer& layer = te.layer();
  auto fits = CreateLabel(160, 100, 200, 100, "ab", "assets/proxima_nova.otf", layer);
  EXPECT_DOUBLE_EQ(fits->xScale(), 1);
  EXPECT_DOUBLE_EQ(fits->x(), 160);
  EXPECT_EQ(fits->color(), (Color{0, 0, 0, 1}));
  EXPECT_EQ(fits->priority(), 1);
  // Four lines: the wrapped text is about twice as high as the box and is drawn at half size.
  const Size lines = layer
                         .newText("aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa",
                                  TextStyle{.font = "assets/proxima_nova.otf", .size = 16, .width = 100})
                         ->textSize();
  auto tall =
      CreateLabel(160, 300, 100, (lines.height + 2) / 2, "aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa",
                  "assets/proxima_nova.otf", layer, 5, Color{1, 0, 0, 1});
  EXPECT_NEAR(tall->xScale(), 0.5, 1e-9);
  EXPECT_NEAR(tall->yScale(), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(tall->y(), 300);
  EXPECT_EQ(tall->priority(), 5);
  EXPECT_EQ(tall->color(), (Color{1, 0, 0, 1}));
}

TEST_F(Bars, UpdateLabelReplacesALabelInAnotherLanguage) {
  MainScene& s = open(2);
  auto panel = s.layer->newGroup();
  panel->setPriority(600);
  auto old = panel->newText("Options", TextStyle{});
  UpdateLabelArgs args;
  args.key = "options";
  args.language = "de";
  args.width = 200;
  args.x = 160;
  args.y = 70;
  args.fontSize = 27;
  args.bold = false;
  auto label = UpdateLabel(old, args, *panel, game().localization);
  EXPECT_EQ(old->parent(), nullptr);
  EXPECT_EQ(label->parent(), panel.get());
  EXPECT_EQ(label->text(), "Optionen");
  EXPECT_EQ(label->style().font, "assets/proxima_nova.otf");
  EXPECT_EQ(label->style().size, 27);
  EXPECT_EQ(label->priority(), 602);
  EXPECT_DOUBLE_EQ(label->x(), 160);
  args.language.reset();  // the playing language, English
  EXPECT_EQ(UpdateLabel(label, args, *panel, game().localization)->text(), "Options");
}

TEST_F(Bars, CounterAndLevelNumberAcrossALevelChange) {
  SceneHooks hooks;
  hooks.CreateWinField = [](MainScene& s) { return WinParts{s.layer->newGroup(), {}}; };
  MainScene& s = openWith(2, hooks);
  setBalance(998);
  te().advance(3);  // the level is dealt; its build placed the counter for 998
  EXPECT_DOUBLE_EQ(s.moneyButton->left(), 250);
  // The right answer: the next level saved with the award; 1.2 s later the count-up.
  game().gameData.setCurrentLevel(3, game().config.MONEY_PER_LEVEL_INCREMENT);
  s.session.allButtonsBlocked = true;
  s.UpdateMoneyLabelByTen(998);
  te().advance(1);
  EXPECT_EQ(s.moneyLabel->text(), "1003");
  EXPECT_DOUBLE_EQ(s.moneyButton->left(), 250);
  EXPECT_EQ(s.levelLabel->text(), "2");
  // The next button: the label shows the new level, the new build moves the counter.
  s.onNextButtonClick();
  EXPECT_EQ(s.levelLabel->text(), "3");
  te().advance(3);
  EXPECT_DOUBLE_EQ(s.moneyButton->left(), 238);
  EXPECT_EQ(s.moneyLabel->text(), "1003");
  EXPECT_FALSE(s.session.allButtonsBlocked);
  EXPECT_FALSE(s.nextButtonClicked.has_value());
  EXPECT_EQ(s.board->myKeyboard->answerLettersNumber, 12);  // GUINEA-BISSAU, row 3 of the small content
}

// The options panel's sound toggle, as the options panel makes it.
SceneHooks withSoundToggle(std::shared_ptr<Button>& toggle) {
  SceneHooks hooks;
  hooks.CreateOptions = [&toggle](MainScene& s) {
    OptionsParts parts{s.layer->newGroup(), {}};
    ButtonOptions options;
    options.look.atlas = "interface/interface";
    options.look.normalFrame = s.game().startup.ui.SOUND_ON_BUTTON;
    options.look.pressedFrame = s.game().startup.ui.SOUND_OFF_BUTTON;
    options.toggle = true;
    toggle = parts.soundButtonToggle = parts.group->newButton(options);
    toggle->setLoc(100, 160);
    return parts;
  };
  return hooks;
}

TEST_F(Bars, SoundStateSurvivesARestartAndMutesEveryClip) {
  std::shared_ptr<Button> toggle;
  MainScene& first = open(2, withSoundToggle(toggle));
  EXPECT_TRUE(first.sounds.loaded());
  EXPECT_FALSE(toggle->selected());
  auto tapToggle = [&](MainScene& s) {
    s.OptionsGoIn();
    te().advance(0.8);
    te().tap(100, 160);
    s.OptionsGoOut();
    te().advance(0.8);
  };
  tapToggle(first);
  EXPECT_EQ(game().gameData.readSoundState(), "off");
  EXPECT_EQ(te().sound().volume(), 0);
  EXPECT_TRUE(toggle->selected());

  // The next run loads no clip: every sound of the game is silent.
  const size_t loadsBefore = te().sound().loaded().size();
  MainScene& second = reopen(withSoundToggle(toggle));
  EXPECT_EQ(te().sound().loaded().size(), loadsBefore);
  EXPECT_TRUE(toggle->selected());
  SceneSounds& sounds = second.sounds;
  for (const auto& clip : {sounds.letterBackSound, sounds.letterInSound, sounds.keySound, sounds.errorSound,
                           sounds.winSound, sounds.coinSound}) {
    second.playSound(clip);
  }
  EXPECT_TRUE(te().sound().played().empty());

  // The first press loads the clips at full volume and stores "on"; the next one mutes again.
  tapToggle(second);
  EXPECT_EQ(game().gameData.readSoundState(), "on");
  EXPECT_EQ(te().sound().volume(), 1);
  second.playSound(sounds.winSound);
  EXPECT_EQ(te().sound().heard(), (std::vector<std::string>{"assets/sound/win.wav"}));
  EXPECT_EQ(sounds.letterInSound, sounds.keySound);
  tapToggle(second);
  EXPECT_EQ(game().gameData.readSoundState(), "off");
  EXPECT_EQ(te().sound().volume(), 0);
  EXPECT_TRUE(second.sounds.loaded());  // muted, the clips stay loaded
}

}  // namespace
}  // namespace pikto::shell::test
