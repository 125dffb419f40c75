#pragma once
// The rules that decide, without the player asking, when the main screen requests an
// interstitial and when it opens the share sheet, the idle pulse of the hint buttons, and the
// share button's handler. They only decide: the ad rotation (Game::interstitials) shows the ads,
// the share sheet's slides (`ShareGoIn`, `ShareGoOut`) do the rest.
//
// Callers: the level flow 0.3 s after a right answer (ToTurnPromoBetweenLevels, then
// onPromoClick), the scene's play start while `REVIEW` is true (onPromoClick), the idle-hint loop
// timer at every period end (callBackForAnimateHintsTimer), and the share button (onShareClick).
//
// One PromoRules lives on the Game for the run; the main scene of the run attaches itself when it
// is made and goes away again with it. The rules work on that scene's timers, buttons and panels,
// and on the run's session values (Game::session). Without a scene they decide nothing.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace pikto {
class Button;
class GameCore;
namespace shell {
class MainScene;
}
}  // namespace pikto

namespace pikto::shop {

// `REVIEW`, the promotion preferences' review switch, as the rules read it. A JSON null counts as
// unset, like an absent member.
// The between-levels rule lifts its limits for any value other than unset or false (so 0 and ""
// lift them too).
bool reviewLiftsLimits(const std::optional<nlohmann::json>& review);
// The play start asks for an interstitial only when the value is exactly true.
bool reviewIsTrue(const std::optional<nlohmann::json>& review);

class PromoRules {
 public:
  explicit PromoRules(GameCore& game) : game_(game) {}
  PromoRules(const PromoRules&) = delete;
  PromoRules& operator=(const PromoRules&) = delete;

  // The main scene of the run; detach takes it off only when it is still the attached one.
  void attach(shell::MainScene& scene) { scene_ = &scene; }
  void detach(const shell::MainScene& scene) {
    if (scene_ == &scene) scene_ = nullptr;
  }

  // Requests one interstitial, unless the game-completed overlay shows or a coin purchase has
  // switched ads off; then restarts fromLastPromoTimer, whatever the rotation answered. It does
  // not look at the connection.
  void onPromoClick();
  // The between-levels rule, asked with the level already advanced by the right answer. A yes is
  // recorded in lastLevelPromoShowed also when onPromoClick then shows nothing.
  bool ToTurnPromoBetweenLevels();
  // The share button and the idle share rule: slides the sheet out when it is in, else in
  // unless the main screen is busy.
  void onShareClick();
  // The idle-hint timer's handler: the pulse, then the promotion check and, when that says no
  // (always), the share rule.
  void callBackForAnimateHintsTimer();
  // The check for an interstitial during a level: always no, but once the cross-promotion dialog
  // has been closed often enough it switches fromLastPromoTimer to its longer span.
  bool ToTurnPromo();
  // The idle share rule.
  bool ToTurnShare();

  // The developer screenshot walk: the idle-hint timer's handler does nothing for the rest of
  // the run (no pulse, interstitial or share sheet).
  void switchIdleHandlerOff() { idleHandlerOn_ = false; }

 private:
  // The pulse (`hintAnimationRoutine`): the hint bar's four buttons one after the other and the
  // win panel's next button, each twice; nothing in the screenshot mode.
  void hintAnimationRoutine();
  void pulse(const std::shared_ptr<Button>& button, double delay);
  bool online() const;
  int level() const;

  GameCore& game_;
  shell::MainScene* scene_ = nullptr;
  bool idleHandlerOn_ = true;
};

}  // namespace pikto::shop
