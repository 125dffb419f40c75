#pragma once
// What the level flow needs of the main scene that hosts it, and of the tutorial, ads, social
// and notification modules it hands over to. The scene implements it (scene_flow_host.h joins it
// to the main scene and the game's seams). The host outlives the flow.
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "game/session_state.h"

namespace pikto::flow {

enum class FlowSound { Win, Error, Coin };

class FlowHost {
 public:
  virtual ~FlowHost() = default;

  // --- Scene state.
  virtual GameMode gameMode() const = 0;  // GAME_MODE: Tutorial while the tutorial runs
  virtual void setAllButtonsBlocked(bool blocked) = 0;
  virtual int timesShareClosedWithoutActions() const = 0;
  virtual void setTimesShareClosedWithoutActions(int count) = 0;
  // The next button's one-shot guard (`nextButtonClicked`), which a level build clears.
  virtual void clearNextButtonClicked() = 0;

  // --- Scene operations.
  virtual void playSound(FlowSound sound) = 0;
  virtual void ButtonsGoOut() = 0;
  virtual void UpdateMoneyLabel() = 0;
  virtual void UpdateMoneyLabelByTen(long long startValue) = 0;
  // The counter shows the balance; its label jumps to `labelScale` times its rest scale and
  // eases back in 0.1 s, set exactly 0.1 s later; the counter is not moved.
  virtual void showBalanceOnCounter(double labelScale) = 0;
  // Where the coins fly: the coin counter's place in view points.
  virtual Point coinCounterPlace() const = 0;
  virtual void ShareGoIn() = 0;

  // --- Tutorial: the page's next button loses its click handler; the page turns.
  virtual void clearTutorialNextButton() = 0;
  virtual void nextTutorialButtonOnClick() = 0;

  // --- Shop and ads (between-levels interstitial rule).
  virtual bool ToTurnPromoBetweenLevels() = 0;
  virtual void onPromoClick() = 0;

  // --- Social networks and notifications.
  virtual void PostScores(bool askForLogin) = 0;
  virtual void AskForPushes() = 0;
  virtual void SetLocalPushesAndCancelOld() = 0;
  // Where the platform has a notification service: badge to 0, every scheduled local
  // notification cancelled. False (nothing done) where there is none.
  virtual bool clearBadgeAndCancelLocalNotifications() = 0;

  // --- Opening pages (http and https only; the host's opener, never a shell).
  virtual void openUrl(const std::string& url) = 0;
  // Whether the host can open an app's own address (iOS); false elsewhere.
  virtual bool canOpenUrl(const std::string& url) const = 0;
  // The store page the rating dialog opens: ANDROID_LINK on Android, APPLE_URL on iOS; none
  // elsewhere.
  virtual std::optional<std::string> ratingPage() const = 0;
};

}  // namespace pikto::flow
