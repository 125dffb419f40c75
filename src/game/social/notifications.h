#pragma once
// The main scene's side of notifications: the push prompt (`AskForPushes`), the three local
// notifications and the hints they give when the player comes back, the session handlers and
// the iOS push-received handler.
//
// Made with the main scene's wiring; onSceneModuleLoad() (the scene's constructor) registers
// the session and push-received handlers, and the module takes them back when it goes.
#include <functional>

#include "engine/owner.h"
#include "game/social/push_notifications.h"

namespace pikto {
class AppSession;
class Dialogs;
class GameCore;
class Notifications;
class RemotePush;
}  // namespace pikto

namespace pikto::social {

class NotificationsModule final : public PushNotifications {
 public:
  // `service`: the platform's notification service (Notifications::available tells whether the
  // host has one); `dialogs`: the alert dialogs of the prompt.
  NotificationsModule(GameCore& game, Notifications& service, Dialogs& promptDialogs);

  // The prompt's alert dialogs (the level flow's on the desktop).
  Dialogs* dialogs;
  ~NotificationsModule() override;
  NotificationsModule(const NotificationsModule&) = delete;
  NotificationsModule& operator=(const NotificationsModule&) = delete;

  // The main scene's module load: `local_pushes_hints` at 0, the session handlers on the run's
  // sessions, the push-received handler where the platform has the iOS registration.
  void onSceneModuleLoad() override;

  // Asks the player to allow notifications where that makes sense (not Android; dialogs, a
  // connection and no stored token) and registers on "ok"; `callback` (may be empty) runs
  // exactly once when that is settled.
  void AskForPushes(std::function<void()> callback) override;
  // With the notification service: badge 0, every notification cancelled, count 0, three new
  // times saved and scheduled. Without it nothing at all.
  void SetLocalPushesAndCancelOld() override;
  // With the notification service: badge 0 and every notification cancelled, answering true.
  bool clearBadgeAndCancelLocalNotifications() override;
  // The hints earned by notifications come due since the last count; sends their events and
  // saves the new count.
  int HintsToGiveUserCount();

  void onSessionStart();
  void onSessionEnd();

  // The hints granted at the last session start, until they are revealed.
  int local_pushes_hints = 0;

 private:
  void revealGifts();
  bool hasService() const;

  GameCore& game_;
  Notifications& service_;
  AppSession* sessions_ = nullptr;
  RemotePush* push_ = nullptr;
  Lifetime life_;
};

}  // namespace pikto::social
