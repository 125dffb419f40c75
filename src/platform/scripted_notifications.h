#pragma once
// Notifications for tests: the schedule, the cancellations and the badge are recorded.
#include "platform/notifications.h"

namespace pikto {

class ScriptedNotifications final : public Notifications {
 public:
  struct Scheduled {
    std::int64_t secondsAhead = 0;
    std::string text;
    friend bool operator==(const Scheduled&, const Scheduled&) = default;
  };
  std::vector<Scheduled> scheduled;
  int cancelCount = 0;
  std::vector<int> badges;  // every badge number set, in order
  bool availableValue = true;

  bool available() const override { return availableValue; }

  void schedule(std::int64_t secondsAhead, const std::string& text) override {
    scheduled.push_back({secondsAhead, text});
  }
  void cancelAll() override {
    ++cancelCount;
    scheduled.clear();
  }
  void setBadge(int count) override { badges.push_back(count); }
};

}  // namespace pikto
