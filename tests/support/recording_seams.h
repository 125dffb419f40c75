#pragma once
// Seam fillers for tests that count what the game asks across a seam; each answers as the
// game's own "none" does unless the test says otherwise.
#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/geometry.h"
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

// The friends side: counts the button's taps; the lists have the given sizes and a panel is an
// empty group whose list bounds are kept.
struct RecordingSocialNetwork final : social::SocialNetwork {
  int friendsClicks = 0;
  std::function<void()> onFriendsClick;
  int oldFriends = 0, newFriends = 0;
  int listSteps = 0;  // GetPicturesUrlForOldFriends and MakeSortedFriendsList
  int clears = 0;
  std::optional<Box> listBounds;
  void onFacebookFriendsClick() override {
    ++friendsClicks;
    if (onFriendsClick) onFriendsClick();
  }
  void GetPicturesUrlForOldFriends() override { ++listSteps; }
  void MakeSortedFriendsList() override { ++listSteps; }
  int GetOldFriendsNumber() const override { return oldFriends; }
  int GetNewFriendsNumber() const override { return newFriends; }
  shell::FriendsPanelParts init(shell::MainScene& scene) override {
    shell::FriendsPanelParts parts = social::NoSocialNetwork().init(scene);
    parts.setListBounds = [this](const Box& b) { listBounds = b; };
    return parts;
  }
  void Clear() override { ++clears; }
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
