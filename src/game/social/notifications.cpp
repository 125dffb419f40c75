/*
 * Runs the push prompt and the cycle of local notifications and their hints. Scheduling saves
 * three times and a received count of 0 in the game data; a later session start compares those
 * times with the clock, credits the hints that came due and, when a level is in play, reveals them
 * on the board a second later. local_pushes_hints carries the number from onSessionStart to
 * revealGifts. The session handlers work only after onSceneModuleLoad has registered them, and
 * they hold a plain `this`, so the destructor has to clear them.
 */
#include "game/social/notifications.h"

#include <utility>

#include "engine/engine.h"
#include "game/board/board.h"
#include "game/game_core.h"
#include "game/social/push_rules.h"
#include "game/social/tw_services.h"
#include "platform/app_session.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/notifications.h"
#include "platform/remote_push.h"

namespace pikto::social {

NotificationsModule::NotificationsModule(GameCore& game, Notifications& service, Dialogs& promptDialogs)
    : dialogs(&promptDialogs), game_(game), service_(service) {}

bool NotificationsModule::hasService() const {
  return service_.available();
}

NotificationsModule::~NotificationsModule() {
  // Both pointers stay null when onSceneModuleLoad never ran, and then there is nothing to take
  // back.
  if (sessions_) sessions_->setHandlers({}, {});
  if (push_ && push_->offersRegistration()) push_->setPushReceived({});
}

void NotificationsModule::onSceneModuleLoad() {
  local_pushes_hints = 0;
  sessions_ = &game_.services.appSession;
  sessions_->setHandlers([this] { onSessionStart(); }, [this] { onSessionEnd(); });
  RemotePush& push = game_.services.push;
  push_ = &push;
  if (push.offersRegistration()) {
    push.setPushReceived(
        [this](const PushData&) { game_.analytics.SendFlurryEvent("Opened From Remote Push", {}, false); });
  }
}

void NotificationsModule::AskForPushes(std::function<void()> callback) {
  GameCore& game = game_;
  const bool asks = game.services.device.platform() != Platform::Android && dialogs->available() &&
                    game.analytics.CheckInternet() && !game.gameData.getPushToken();
  // When no question is asked, the callback runs before AskForPushes returns, so callers must be
  // ready for a synchronous call.
  if (!asks) {
    if (callback) callback();
    return;
  }
  game.analytics.SendFlurryEvent(callback ? "Ask Push Before FB Sharing" : "Ask Push Without FB Sharing");
  AlertDialog dialog;
  dialog.message = game.localization.text("turn_on_pushes");
  dialog.positive = game.localization.text("ok");
  dialog.negative = game.localization.text("cancel");
  dialog.cancellable = false;
  dialogs->show(std::move(dialog),
                [this, alive = Owner(life_), callback = std::move(callback)](DialogResult result) {
                  // The dialog can answer after the module is gone; this test must come before the
                  // first use of `this`.
                  if (!alive.alive()) return;
                  if (result == DialogResult::Positive) {
                    game_.analytics.SendFlurryEvent("Ask Push Positive");
                    // The callback is handed on to the registration and not called here, so it
                    // must not also be run in this branch.
                    game_.twServices->init(callback);
                  } else {
                    game_.analytics.SendFlurryEvent("Ask Push Negative");
                    if (callback) callback();
                  }
                });
}

void NotificationsModule::SetLocalPushesAndCancelOld() {
  if (!hasService()) return;
  GameCore& game = game_;
  GameData& data = game.gameData;
  const Device& device = game.services.device;
  service_.setBadge(0);
  // Old notifications go first, otherwise each call would add three more to those still waiting.
  service_.cancelAll();
  // The count belongs to the schedule: a 3 left from the old one would make countPushGifts skip
  // all three new notifications.
  data.setLocalPushesCountReceived(0);
  // One reading of the clock serves both the saved times and the delays below, so the two agree.
  const std::int64_t now = device.utcSeconds();
  const auto times = CalculateTimeForPushes(now, device.utcOffsetSeconds(now), game.random);
  data.setLocalPushTimes(times[0], times[1], times[2]);
  const std::string reminder = game.localization.text("push_text");
  // The service takes a delay in seconds from now, while the game data keeps times since the
  // epoch.
  service_.schedule(times[0] - now, reminder);
  service_.schedule(times[1] - now, reminder);
  service_.schedule(times[2] - now, game.localization.text("puzzle_answer") + " " + data.getString());
}

bool NotificationsModule::clearBadgeAndCancelLocalNotifications() {
  if (!hasService()) return false;
  service_.setBadge(0);
  service_.cancelAll();
  return true;
}

int NotificationsModule::HintsToGiveUserCount() {
  GameCore& game = game_;
  GameData& data = game.gameData;
  const PushGifts gifts =
      countPushGifts(data.getLocalPushTimes(), game.services.device.utcSeconds(),
                     data.getLocalPushesCountReceived(), giftLetterCount(*data.getLetters()));
  for (const std::string& event : gifts.events) game.analytics.SendFlurryEvent(event);
  // Saving the new count keeps a second session start from granting the same notifications again.
  if (gifts.countChanged) data.setLocalPushesCountReceived(gifts.newCount);
  return gifts.hints;
}

void NotificationsModule::onSessionStart() {
  GameCore& game = game_;
  GameData& data = game.gameData;
  local_pushes_hints = HintsToGiveUserCount();
  // Credited before the scene is looked at, so the hints are granted in the tutorial or without an
  // engine too; only the reveal on the board depends on what follows.
  if (local_pushes_hints > 0) data.useAddHint(local_pushes_hints);
  shell::OpenScene& scene = *game.openScene;
  Engine* engine = scene.sceneEngine();
  if (!engine || game.session.GAME_MODE == GameMode::Tutorial) return;
  scene.onSessionStartTimers();
  board::Board* board = scene.sceneBoard();
  const bool inPlay = board && board->isLevelLoaded;
  if (hasService() && data.getCurrentLevel() < data.getTotalLevels() && inPlay && local_pushes_hints > 0) {
    // The timer is tied to the module's lifetime, since its callback uses `this`.
    engine->timers().after(
        1, [this] { revealGifts(); }, Owner(life_));
  }
}

void NotificationsModule::revealGifts() {
  // The board is fetched again because the scene may have changed during the second of waiting.
  board::Board* board = game_.openScene->sceneBoard();
  for (int k = 0; k < local_pushes_hints; ++k) {
    // A reveal that completes the answer blocks input: the rest wait for the next build.
    if (board && board->myHints && !game_.session.allButtonsBlocked) board->myHints->GetNewHint(k == 0);
  }
  // Cleared even when nothing could be revealed; the hints themselves were already credited at the
  // session start.
  local_pushes_hints = 0;
}

void NotificationsModule::onSessionEnd() {
  if (hasService()) service_.setBadge(0);
}

}  // namespace pikto::social
