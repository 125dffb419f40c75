/*
 * Answers yes or no from the session counters, the level, the connection and the scene's timers,
 * and acts on a yes through the interstitial rotation or the share sheet. The idle timer enters at
 * callBackForAnimateHintsTimer, which pulses the buttons before it asks the two idle rules. The
 * between-levels rule only answers, and its caller must follow up with onPromoClick. Both
 * promotion rules can change the span of the same fromLastPromoTimer, which onPromoClick restarts.
 */
#include "game/shop/promo_share_rules.h"

#include <nlohmann/json.hpp>

#include "engine/animator.h"
#include "engine/button.h"
#include "game/game_core.h"
#include "game/shell/main_scene.h"

namespace pikto::shop {

namespace {

// The distance in levels since the last yes that lets an interstitial through.
constexpr int kLevelsBetweenPromos = 3;
// ToTurnPromo looks at nothing below this level.
constexpr int kIdlePromoStartLevel = 5;

// One pulse: to 1.2 times the size in 0.3 s, back to 1 at once, twice.
constexpr double kPulseScale = 1.2;
constexpr double kPulseGrow = 0.3;
// Where each button's pulse starts, after the call.
constexpr double kInsertPulseAt = 0;
// Each start is 0.6 after the one before, the length of two 0.3 s growths, so a button begins when
// its neighbour has finished. A change to kPulseGrow needs these starts changed too.
constexpr double kDeletePulseAt = 0.6;
constexpr double kNextHintPulseAt = 1.2;
constexpr double kSharePulseAt = 1.8;
// Starts together with the insert button, since it belongs to the win panel and not to the hint
// bar's sequence.
constexpr double kNextPulseAt = 0;

}  // namespace

bool reviewLiftsLimits(const std::optional<nlohmann::json>& review) {
  if (!review || review->is_null()) return false;
  // is_boolean must be tested first, because get<bool> throws on a value of another type.
  return !(review->is_boolean() && !review->get<bool>());
}

bool reviewIsTrue(const std::optional<nlohmann::json>& review) {
  return review && review->is_boolean() && review->get<bool>();
}

bool PromoRules::online() const {
  return game_.analytics.CheckInternet();
}

int PromoRules::level() const {
  return game_.gameData.getCurrentLevel();
}

void PromoRules::onPromoClick() {
  if (!scene_) return;
  // This refusal and the next leave before the timer restart, so the running span is not extended
  // by a request that was turned down.
  if (scene_->overlayVisible()) return;
  if (!game_.gameData.getAdsEnabled()) return;
  game_.interstitials->showInterstitial();
  scene_->fromLastPromoTimer->start();
}

bool PromoRules::ToTurnPromoBetweenLevels() {
  if (!scene_) return false;
  // This yes skips the start level and the spacing and is not recorded in lastLevelPromoShowed.
  // Offline, the code falls through to the normal rule, which then also says no.
  if (reviewLiftsLimits(game_.advertisement.REVIEW) && online()) return true;
  SessionState& session = game_.session;
  const int now = level();
  // Seeds the distance at 2, one short of the limit. First asked at level 10 it stores 8, so
  // without an elapsed timer the answer is no; at level 11 the distance is 3 and passes. The seed
  // is set even below the start level.
  if (!session.lastLevelPromoShowed) session.lastLevelPromoShowed = now - 2;
  if (now < game_.config.PROMO_START_LEVEL) return false;
  if (!online()) return false;
  Timer& sinceLast = *scene_->fromLastPromoTimer;
  if (session.times_promo_closed_without_actions >= game_.config.TIMES_TO_SHOW_PROMO_PER_ONE_SESSION) {
    sinceLast.setLoopTime(game_.config.THIRD_TIME_FOR_PROMO);
    sinceLast.resume();
  }
  // Either condition is enough: an elapsed timer or three levels since the last yes.
  if (!sinceLast.isElapsed() && now - *session.lastLevelPromoShowed < kLevelsBetweenPromos) return false;
  session.lastLevelPromoShowed = now;
  return true;
}

void PromoRules::onShareClick() {
  if (!scene_) return;
  // Tested before the busy check, so an open sheet can be closed even while the main screen counts
  // as busy.
  if (scene_->GroupOfShare.in()) {
    scene_->ShareGoOut();
  } else if (!scene_->isMainScreenBisy()) {
    scene_->ShareGoIn();
  }
}

void PromoRules::callBackForAnimateHintsTimer() {
  // hintAnimationRoutine and pulse use scene_ without a check of their own and rely on this one.
  if (!scene_ || !idleHandlerOn_) return;
  hintAnimationRoutine();
  // The call is needed although it answers no, since it may lengthen the promotion timer's span.
  if (ToTurnPromo()) {
    onPromoClick();
  } else if (ToTurnShare()) {
    onShareClick();
  }
}

bool PromoRules::ToTurnPromo() {
  if (!scene_) return false;
  if (level() < kIdlePromoStartLevel || scene_->isMainScreenBisy() ||
      !scene_->stupidnessPromoTimer->isElapsed() || !scene_->fromLastPromoTimer->isElapsed()) {
    return false;
  }
  // Reached only from level 5 on, with the screen free and both timers elapsed; the between-levels
  // rule makes the same switch without waiting for a timer.
  if (game_.session.times_promo_closed_without_actions >= game_.config.TIMES_TO_SHOW_PROMO_PER_ONE_SESSION) {
    scene_->fromLastPromoTimer->setLoopTime(game_.config.THIRD_TIME_FOR_PROMO);
    scene_->fromLastPromoTimer->resume();
  }
  return false;
}

bool PromoRules::ToTurnShare() {
  if (!scene_) return false;
  if (scene_->isMainScreenBisy()) return false;
  if (!scene_->stupidnessShareTimer->isElapsed()) return false;
  // With a limit of 2, counts 0 and 1 still pass and 2 stops the idle sheet for the session.
  if (game_.session.times_share_closed_without_actions >= game_.config.TIMES_TO_SHOW_SHARE_PER_ONE_SESSION)
    return false;
  if (!online()) return false;
  if (scene_->overlayVisible()) return false;
  return true;
}

void PromoRules::hintAnimationRoutine() {
  if (scene_->screenShotMode()) return;
  pulse(scene_->insertButton, kInsertPulseAt);
  pulse(scene_->deleteButton, kDeletePulseAt);
  pulse(scene_->nextHintButton, kNextHintPulseAt);
  pulse(scene_->shareButton, kSharePulseAt);
  pulse(scene_->nextButton, kNextPulseAt);
}

void PromoRules::pulse(const std::shared_ptr<Button>& button, double delay) {
  if (!button) return;
  Animator& animator = scene_->engine().animations();
  // The callbacks hold the button weakly, so a pending pulse does not keep it alive, and the pulse
  // ends quietly if the button has gone.
  const std::weak_ptr<Button> weak = button;
  const TweenTo grow{.xScale = kPulseScale, .yScale = kPulseScale, .time = kPulseGrow};
  TweenTo first = grow;
  first.delay = delay;
  animator.to(button, first, [&animator, weak, grow] {
    const auto pulsing = weak.lock();
    if (!pulsing) return;
    // Without this reset the second growth would run from 1.2 to 1.2 and show nothing. It uses
    // `grow`, not `first`, so the start delay is not repeated.
    pulsing->setScl(1);
    animator.to(pulsing, grow, [weak] {
      if (const auto again = weak.lock()) again->setScl(1);
    });
  });
}

}  // namespace pikto::shop
