/*
 * Carries the board's requests over to the main scene. The adapter keeps no state but its
 * reference to the scene, so the scene must outlive it, and what the board sets here, such as the
 * button block, is the scene's own session state. The level timers work as a group: stopped
 * together, then either restarted or resumed. The push calls differ from the rest, as they pass
 * through a platform test first.
 */
#include "game/shell/scene_board_host.h"

#include <nlohmann/json.hpp>

#include "game/game_core.h"
#include "game/shell/main_scene.h"
#include "platform/device.h"
#include "platform/remote_push.h"

namespace pikto::shell {

Layer& SceneBoardHost::layer() {
  return *scene_.layer;
}

Group& SceneBoardHost::view() {
  return scene_.view();
}

bool SceneBoardHost::isMainScreenBisy() const {
  return scene_.isMainScreenBisy();
}

bool SceneBoardHost::allButtonsBlocked() const {
  return scene_.session.allButtonsBlocked;
}

void SceneBoardHost::setAllButtonsBlocked(bool blocked) {
  scene_.session.allButtonsBlocked = blocked;
}

GameMode SceneBoardHost::gameMode() const {
  return scene_.session.GAME_MODE;
}

void SceneBoardHost::playSound(board::BoardSound sound) {
  // There is no default case, so a sound added to the enum stays silent until it gets a case here.
  switch (sound) {
    case board::BoardSound::LetterBack:
      scene_.playSound(scene_.sounds.letterBackSound);
      break;
    case board::BoardSound::LetterIn:
      scene_.playSound(scene_.sounds.letterInSound);
      break;
    case board::BoardSound::Key:
      scene_.playSound(scene_.sounds.keySound);
      break;
  }
}

void SceneBoardHost::restartIdleHintTimer() {
  scene_.timerForAnimateHints->stop();
  scene_.timerForAnimateHints->start();
}

void SceneBoardHost::restartLevelTimers() {
  for (Timer* timer : {scene_.stupidnessPromoTimer.get(), scene_.stupidnessShareTimer.get()}) {
    timer->stop();
    timer->start();
  }
  restartIdleHintTimer();
}

void SceneBoardHost::stopLevelTimers() {
  scene_.stupidnessPromoTimer->stop();
  scene_.stupidnessShareTimer->stop();
  scene_.timerForAnimateHints->stop();
}

// Counterpart of stopLevelTimers: the promo and share timers are resumed, while the idle hint
// timer is started, as it is in a restart.
void SceneBoardHost::resumeLevelTimers() {
  scene_.stupidnessPromoTimer->resume();
  scene_.stupidnessShareTimer->resume();
  scene_.timerForAnimateHints->start();
}

void SceneBoardHost::AddToMoneyAndUpdateLabel(long long money) {
  scene_.AddToMoneyAndUpdateLabel(money);
}

void SceneBoardHost::placeCoinCounter(double left, double top, double textX, double textY) {
  scene_.moneyButton->setPos(left, top);
  scene_.moneyLabel->setLoc(textX, textY);
}

void SceneBoardHost::showBalanceOnCounter(double labelScale) {
  scene_.showBalanceOnCounter(labelScale);
}

void SceneBoardHost::parkShop() {
  scene_.GroupOfShop.group->setLoc(0, -520);
}

void SceneBoardHost::ButtonsReturn() {
  scene_.ButtonsReturn();
}

void SceneBoardHost::ShopGoIn() {
  scene_.ShopGoIn();
}

void SceneBoardHost::clearNextButtonClicked() {
  scene_.nextButtonClicked.reset();
}

namespace {

// Gives null unless the platform is Android and the service offers cloud messaging. Reading and
// removing the last push both ask here, so the two agree on when there is nothing to do.
RemotePush* cloudMessaging(GameCore& game) {
  RemotePush& push = game.services.push;
  const bool android = game.services.device.platform() == Platform::Android;
  return android && push.offersCloudMessaging() ? &push : nullptr;
}

}  // namespace

std::optional<nlohmann::json> SceneBoardHost::lastReceivedPush() {
  RemotePush* push = cloudMessaging(scene_.game());
  return push ? push->lastReceived() : std::nullopt;
}

void SceneBoardHost::removeLastReceivedPush() {
  if (RemotePush* push = cloudMessaging(scene_.game())) push->removeLastReceived();
}

}  // namespace pikto::shell
