/*
 * Passes the level flow's requests on to the main scene, its session and the services reached
 * through the game. It keeps no copies: getters read the scene's current values and setters write
 * straight to them, so the flow and the scene cannot disagree.
 */
#pragma once
// The level flow's host over the main scene: the scene's state and operations, and the
// hand-overs to the tutorial, the ads, the social side and the notifications through the
// game's seams.
#include <functional>
#include <optional>
#include <string>

#include "engine/button.h"
#include "game/flow/flow_host.h"
#include "game/flow/level_flow.h"
#include "game/game_core.h"
#include "game/shell/main_scene.h"
#include "platform/device.h"
#include "platform/url_opener.h"

namespace pikto::flow {

// Holds plain references, so the scene must live at least as long as this host.
class SceneFlowHost final : public FlowHost {
 public:
  SceneFlowHost(shell::MainScene& scene, LevelFlowModule& module) : scene_(scene), module_(module) {}

  GameMode gameMode() const override { return scene_.session.GAME_MODE; }
  void setAllButtonsBlocked(bool blocked) override { scene_.session.allButtonsBlocked = blocked; }
  int timesShareClosedWithoutActions() const override {
    return scene_.session.times_share_closed_without_actions;
  }
  void setTimesShareClosedWithoutActions(int count) override {
    scene_.session.times_share_closed_without_actions = count;
  }
  void clearNextButtonClicked() override { scene_.nextButtonClicked = false; }

  // Win and Error are matched by name and everything else plays the coin sound, so a value added
  // to FlowSound would end up there without a compile error.
  void playSound(FlowSound sound) override {
    auto& sounds = scene_.sounds;
    scene_.playSound(sound == FlowSound::Win     ? sounds.winSound
                     : sound == FlowSound::Error ? sounds.errorSound
                                                 : sounds.coinSound);
  }
  void ButtonsGoOut() override { scene_.ButtonsGoOut(); }
  void UpdateMoneyLabel() override { scene_.UpdateMoneyLabel(); }
  void UpdateMoneyLabelByTen(long long startValue) override { scene_.UpdateMoneyLabelByTen(startValue); }
  // The amount passed in is ignored; the label shows the balance that gameData holds at the moment
  // of the call.
  void showBalanceOnCounter(double) override { scene_.popMoneyLabel(scene_.game().gameData.getMoney(), 0.1); }
  // Gives the middle of the counter button in world coordinates. Without a button it falls back to
  // a point near the top right corner: {280, 20} in a view 320 wide.
  Point coinCounterPlace() const override {
    const auto& counter = scene_.moneyButton;
    if (!counter) return {scene_.vw() - 40, 20};
    return counter->toWorld({counter->width() / 2, counter->height() / 2});
  }
  void ShareGoIn() override { scene_.ShareGoIn(); }

  // tutorialTurns is followed without a test, so it must be set before the flow makes this call or
  // the next one.
  void clearTutorialNextButton() override { scene_.game().tutorialTurns->clearNextButtonHandler(); }
  void nextTutorialButtonOnClick() override { scene_.game().tutorialTurns->nextTutorialButtonOnClick(); }
  bool ToTurnPromoBetweenLevels() override { return scene_.game().promoRules.ToTurnPromoBetweenLevels(); }
  void onPromoClick() override { scene_.game().promoRules.onPromoClick(); }
  void PostScores(bool askForLogin) override { scene_.game().facebookHelper.PostScores(askForLogin); }
  void AskForPushes() override { scene_.game().pushNotifications->AskForPushes({}); }
  void SetLocalPushesAndCancelOld() override {
    scene_.game().pushNotifications->SetLocalPushesAndCancelOld();
  }
  bool clearBadgeAndCancelLocalNotifications() override {
    return scene_.game().pushNotifications->clearBadgeAndCancelLocalNotifications();
  }
  void openUrl(const std::string& url) override { scene_.game().services.urls.open(url); }
  bool canOpenUrl(const std::string& url) const override { return scene_.game().services.urls.canOpen(url); }
  // The page depends on the platform: Android takes its link from the config, Ios from the scene.
  // Desktop has none and gives nullopt, so callers must handle a missing page.
  std::optional<std::string> ratingPage() const override {
    GameCore& game = scene_.game();
    // With no default label, a compiler that checks enum switches can point out a platform added
    // later; at run time it would get nullopt.
    switch (game.services.device.platform()) {
      case Platform::Android:
        return game.config.ANDROID_LINK;
      case Platform::Ios:
        return scene_.APPLE_URL;
      case Platform::Desktop:
        break;
    }
    return std::nullopt;
  }

 private:
  shell::MainScene& scene_;
  LevelFlowModule& module_;
};

}  // namespace pikto::flow
