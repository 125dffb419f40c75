#pragma once
// What the level flow, the scene, the options panel and the share sheet ask of the push prompt
// and the local notifications. Filled on the game (GameCore::pushNotifications) by the
// local-notification module Game::notifications, which asks the push registration.
#include <functional>

namespace pikto::social {

class PushNotifications {
 public:
  virtual ~PushNotifications() = default;
  // The main scene's module load: the session handlers and the push-received handler.
  virtual void onSceneModuleLoad() = 0;
  // `AskForPushes`: may ask the player to allow notifications; calls `callback` (may be empty)
  // exactly once, when that is settled.
  virtual void AskForPushes(std::function<void()> callback) = 0;
  // `SetLocalPushesAndCancelOld`: reschedules the three local notifications.
  virtual void SetLocalPushesAndCancelOld() = 0;
  // Where the platform has a notification service: badge to 0 and every scheduled local
  // notification cancelled, answering true; false (nothing done) where there is none.
  virtual bool clearBadgeAndCancelLocalNotifications() = 0;
};

// No push registration and no local notifications in this build: the push question is never
// asked (its callback runs at once), nothing is scheduled, and there is no notification service.
class NoPushNotifications final : public PushNotifications {
 public:
  void onSceneModuleLoad() override {}
  void AskForPushes(std::function<void()> callback) override {
    if (callback) callback();
  }
  void SetLocalPushesAndCancelOld() override {}
  bool clearBadgeAndCancelLocalNotifications() override { return false; }
};

}  // namespace pikto::social
