// Play start, the win panel's next button and the game-completed overlay. The small content has
// four playable levels and the placeholder row 5.
#include <gtest/gtest.h>

#include "support/recording_seams.h"
#include "support/scene_harness.h"

namespace pikto::shell::test {
namespace {

class PlayFlow : public testing::Test, public pikto::test::SceneHarness {
 protected:
  // A win panel with a next button in its middle, wired as the level flow wires it.
  SceneHooks withWinPanel() {
    SceneHooks hooks;
    hooks.CreateWinField = [](MainScene& s) {
      WinParts parts{s.layer->newGroup(), {}};
      ButtonOptions options;
      options.look.atlas = "interface/interface";
      options.look.normalFrame = s.game().startup.ui.NEXT_BUTTON;
      options.onClick = [&s] { s.onNextButtonClick(); };
      parts.nextButton = parts.group->newButton(options);
      parts.nextButton->setLoc(160, 300);
      return parts;
    };
    return hooks;
  }
  // What the level flow's right answer leaves: the next level saved with the award, input
  // blocked, the win panel in.
  void solveLevel(MainScene& s) {
    GameData& data = game().gameData;
    data.setCurrentLevel(data.getCurrentLevel() + 1, game().config.MONEY_PER_LEVEL_INCREMENT);
    s.session.allButtonsBlocked = true;
    s.GroupOfWinObjects->setY(0);
  }
  pikto::test::RecordingCrossPromotion promo;
};

TEST_F(PlayFlow, PlayStartsOnTheSavedLevelWithItsBoughtLettersRevealedAgain) {
  game().localization.init();
  game().stateStartup.init();
  game().gameData.setCurrentLevel(3);
  game().gameData.useAddHint(2);
  MainScene& s = open();
  EXPECT_EQ(board.builds, (std::vector<std::pair<int, int>>{{3, 2}}));
  EXPECT_FALSE(s.overlayVisible());
}

TEST_F(PlayFlow, LastRealLevelIsPlayedAndTheOverlayStaysHidden) {
  MainScene& s = open(4);
  EXPECT_EQ(board.builds, (std::vector<std::pair<int, int>>{{4, 0}}));
  te().advance(4);
  EXPECT_FALSE(s.overlayVisible());
  EXPECT_FALSE(sent("Our promo showed"));
}

TEST_F(PlayFlow, PastTheLastLevelTheOverlayStandsOverThePlaceholder) {
  promo.rows = 1;
  game().crossPromotion.bind(promo);
  MainScene& s = open(6, withWinPanel());
  EXPECT_EQ(game().gameData.getCurrentLevel(), 5);
  EXPECT_EQ(board.builds, (std::vector<std::pair<int, int>>{{5, 0}}));
  EXPECT_TRUE(s.overlayVisible());
  EXPECT_EQ(s.optionsButton->priority(), 1001);
  EXPECT_EQ(s.facebookFriendsButton->priority(), 1001);
  EXPECT_EQ(s.optionsButtonBgForClick->priority(), 1001);
  EXPECT_EQ(s.GroupOfOptions.group->priority(), 1001);
  EXPECT_EQ(s.moneyButton->priority(), 800);  // the rest stays beneath

  te().advance(0.95);  // closed 0.2 s after the overlay came: out now, not absent
  EXPECT_EQ(s.GroupOfOptions.isIn, false);
  EXPECT_DOUBLE_EQ(s.GroupOfOptions.group->y(), -480);
  // The overlay was switched on twice in the same opening: one dialog comes, over the overlay.
  te().advance(2.1);
  EXPECT_EQ(count("Our promo showed"), 1);
  EXPECT_EQ(promo.dialogs, 1);
  EXPECT_EQ(s.GroupOfPromo.group->priority(), 1003);
  te().advance(1);
  EXPECT_DOUBLE_EQ(s.GroupOfPromo.group->y(), -45);

  // The options icon works above the overlay; the panel slides in above it.
  s.GroupOfPromo.isIn = false;
  te().tap(kOptionsX, kOptionsY);
  EXPECT_EQ(s.GroupOfOptions.isIn, true);
  te().advance(0.8);
  EXPECT_DOUBLE_EQ(s.GroupOfOptions.group->y(), -40);

  s.TurnOffOverScene();
  EXPECT_FALSE(s.overlayVisible());
  EXPECT_EQ(s.optionsButton->priority(), 801);
  EXPECT_EQ(s.GroupOfOptions.group->priority(), 600);
  EXPECT_EQ(s.GroupOfPromo.group->priority(), 650);
}

TEST_F(PlayFlow, NextButtonBuildsTheNextLevelOnce) {
  MainScene& s = open(2, withWinPanel());
  solveLevel(s);
  EXPECT_EQ(s.levelLabel->text(), "2");
  te().tap(160, 300);
  te().tap(160, 300);
  EXPECT_EQ(s.nextButtonClicked, true);
  EXPECT_FALSE(s.session.allButtonsBlocked);
  EXPECT_EQ(s.levelLabel->text(), "3");
  te().advanceTicks(1);
  EXPECT_EQ(board.builds, (std::vector<std::pair<int, int>>{{2, 0}, {3, 0}}));
  te().tap(160, 300);  // the panel is leaving: nothing more
  te().advance(0.55);
  EXPECT_DOUBLE_EQ(s.GroupOfWinObjects->y(), -700);
  EXPECT_EQ(board.builds.size(), 2u);
  EXPECT_FALSE(s.overlayVisible());
}

TEST_F(PlayFlow, SolvingTheLastRealLevelBringsTheOverlay) {
  MainScene& s = open(4, withWinPanel());
  solveLevel(s);
  s.onNextButtonClick();
  EXPECT_TRUE(s.overlayVisible());
  te().advanceTicks(1);
  EXPECT_EQ(board.builds.back(), (std::pair<int, int>{5, 0}));
  EXPECT_EQ(game().gameData.getCurrentLevel(), 5);
  EXPECT_EQ(s.levelLabel->text(), "5");
}

TEST_F(PlayFlow, ReviewAsksForAnInterstitialAsPlayStarts) {
  // Only an exact true asks, with or without a connection; past the last level the overlay is
  // already shown when play starts, and the request stops there.
  struct Case {
    nlohmann::json review;
    bool online;
    int level;
    int requests;
  };
  const std::vector<Case> cases = {
      {true, true, 3, 1}, {true, false, 3, 1}, {0, true, 3, 0}, {"", true, 3, 0}, {true, true, 6, 0}};
  missingArt.allow(pikto::test::FailOnMissingArt::kPlaceholderPicture);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.review.dump() + (c.online ? " online " : " offline ") + std::to_string(c.level));
    pikto::test::RecordingInterstitials ads;
    game().interstitials.bind(ads);
    tg.device.connectedValue = c.online;
    game().localization.init();
    game().stateStartup.init();
    game().mainMenu = std::make_unique<MainScene>(game(), te().engine(), standInHooks());
    game().advertisement.REVIEW = c.review;
    game().gameData.setCurrentLevel(c.level);
    game().mainMenu->onCreate();
    EXPECT_EQ(ads.shown, c.requests);
    game().mainMenu.reset();
    game().interstitials.bind(game().noInterstitials);
  }
}

TEST_F(PlayFlow, LevelOneStartsTheTutorialWithTheScreenWaitingToTheLeft) {
  int tutorials = 0;
  pikto::test::RecordingPushNotifications pushes;
  game().pushNotifications.bind(pushes);
  SceneHooks hooks;
  hooks.initTutorial = [&](MainScene& s) {
    ++tutorials;
    s.session.GAME_MODE = GameMode::Tutorial;
    return true;
  };
  MainScene& s = open(1, hooks);
  EXPECT_EQ(tutorials, 1);
  EXPECT_EQ(pushes.reschedules, 1);
  EXPECT_TRUE(board.builds.empty());
  EXPECT_DOUBLE_EQ(s.MainSceneGroup->x(), -320);
  EXPECT_FALSE(s.isMainScreenBisy());
}

TEST_F(PlayFlow, LevelOneWithoutATutorialModuleStartsPlay) {
  MainScene& s = open(1);
  EXPECT_EQ(board.builds, (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_DOUBLE_EQ(s.MainSceneGroup->x(), 0);
}

}  // namespace
}  // namespace pikto::shell::test
