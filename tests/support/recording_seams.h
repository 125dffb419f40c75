#pragma once
// Seam fillers for tests that count what the game asks across a seam; each answers as the
// game's own "none" does unless the test says otherwise.
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "game/shop/cross_promotion.h"
#include "game/shop/interstitials.h"
#include "game/social/push_notifications.h"
#include "game/social/social_network.h"

namespace pikto::test {

struct RecordingInterstitials final : shop::Interstitials {
  bool ready = false;  // showInterstitial's answer
  int shown = 0;       // requests
  std::function<void()> onShow;
  bool showInterstitial() override {
    ++shown;
    if (onShow) onShow();
    return ready;
  }
};

struct RecordingCrossPromotion final : shop::CrossPromotion {
  int rows = 0;  // the appCount of each new dialog
  int dialogs = 0;
  int fetches = 0;
  std::function<void()> close;  // the latest dialog's close callback
  shop::PromoDialog IngamePromo(Engine& engine, std::function<void()> onCloseCallback) override {
    ++dialogs;
    close = std::move(onCloseCallback);
    return {engine.newGroup(), rows};
  }
  void init() override { ++fetches; }
};

struct RecordingSocialNetwork final : social::SocialNetwork {
  std::vector<bool> scorePosts;  // askForLogin of each
  int friendsClicks = 0;
  std::function<void()> onFriendsClick;
  void PostScores(bool askForLogin) override { scorePosts.push_back(askForLogin); }
  void onFacebookFriendsClick() override {
    ++friendsClicks;
    if (onFriendsClick) onFriendsClick();
  }
};

struct RecordingPushNotifications final : social::PushNotifications {
  int pushQuestions = 0;
  int reschedules = 0;
  int clears = 0;
  bool hasService = false;  // clearBadgeAndCancelLocalNotifications' answer
  void onSceneModuleLoad() override {}
  void AskForPushes(std::function<void()> callback) override {
    ++pushQuestions;
    if (callback) callback();
  }
  void SetLocalPushesAndCancelOld() override { ++reschedules; }
  bool clearBadgeAndCancelLocalNotifications() override {
    ++clears;
    return hasService;
  }
};

}  // namespace pikto::test
