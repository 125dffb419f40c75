// Play start, the win panel's next button and the switch of the game-completed overlay.
#include "game/game_core.h"
#include "game/shell/main_scene.h"

namespace pikto::shell {

void MainScene::CallBackAfterTutorial() {
  GameData& data = game_.gameData;
  if (shop::reviewIsTrue(game_.advertisement.REVIEW)) game_.promoRules.onPromoClick();
  if (noRealLevelLeft()) {
    // Clamps a level that ran past the end: with 100 levels, a stored 103 becomes 100, the
    // placeholder shown under the overlay.
    data.setCurrentLevel(data.getTotalLevels());
    data.setAddHints(0);
    hooks.InitLevel(data.getTotalLevels(), 0);
    TurnOnOverScene();
    return;
  }
  const ScreenShotMode mode = game_.startup.SCREEN_SHOTS;
  if (mode == ScreenShotMode::Facebook || mode == ScreenShotMode::Translators ||
      mode == ScreenShotMode::Appstore) {
    langIndex = 1;
    hooks.GoThroughAllLevels();
    return;
  }
  // Play resumes with the hints already used on this level; the next button passes 0 instead, as
  // its level is new.
  hooks.InitLevel(data.getCurrentLevel(), data.getUsedAddHints());
}

void MainScene::TurnOnOverScene() {
  OverSceneGroup->setVisible(true);
  // Runs even if the options panel is already parked: with the overlay visible its parking place
  // is -480 instead of -450, and this slide moves it there.
  engine_.timers().after(
      0.2, [this] { OptionsGoOut(); }, life_);
  engine_.timers().after(
      3,
      [this] {
        // By now the slide-out begun at 0.2 s has ended, at about 0.9 s, so a true flag means the
        // player opened the options again and the promotion stays away.
        if (!GroupOfOptions.isIn.value_or(false)) PromoGoIn(PRIORITIES.gameoverscene + 3);
      },
      life_);
  const int above = PRIORITIES.gameoverscene + 1;
  optionsButton->setPriority(above);
  facebookFriendsButton->setPriority(above);
  GroupOfOptions.group->setPriority(above);
  if (GroupOfFacebookFriends.group) GroupOfFacebookFriends.group->setPriority(above);
}

void MainScene::TurnOffOverScene() {
  OverSceneGroup->setVisible(false);
  if (GroupOfPromo.group) GroupOfPromo.group->setPriority(PRIORITIES.promo);
  optionsButton->setPriority(PRIORITIES.top + 1);
  facebookFriendsButton->setPriority(PRIORITIES.top + 1);
  GroupOfOptions.group->setPriority(PRIORITIES.options);
  if (GroupOfFacebookFriends.group) GroupOfFacebookFriends.group->setPriority(PRIORITIES.facebookfriends + 1);
}

// The first tap wins: later ones return while the flag is true, and an empty flag counts as not
// clicked. The old board is cleared at once, and the new one follows after the wait.
void MainScene::onNextButtonClick() {
  if (nextButtonClicked == true) return;
  nextButtonClicked = true;
  session.allButtonsBlocked = false;
  hooks.StopAnimations();
  hooks.DeleteLetters();
  hooks.DeleteSquares();
  GameData& data = game_.gameData;
  UpdateLevelNumber(data.getCurrentLevel());
  if (noRealLevelLeft()) {
    game_.stateStartup.setContentVersion(game_.localization.curLanguage, game_.config.CONTENT_VERSION);
    game_.stateStartup.init();
    // Asked again because init() runs after the content version is set and may change the answer;
    // the overlay appears only if there is still no level.
    if (noRealLevelLeft()) TurnOnOverScene();
  }
  // The level is read when the timer fires, so it is the value current after the wait.
  engine_.timers().after(
      hooks.timeToWait(), [this] { hooks.InitLevel(game_.gameData.getCurrentLevel(), 0); }, life_);
  engine_.animations().to(GroupOfWinObjects, {.x = 0, .y = -700, .time = 0.5, .ease = Ease::SharpOut});
}

}  // namespace pikto::shell
