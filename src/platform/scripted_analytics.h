/*
 * Stores the calls in public members that a test reads directly. Each kind of call has its own
 * list, so order is kept within a kind but not between kinds. Nothing here clears the lists.
 */
#pragma once
// Analytics for tests: records every call.
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics.h"

namespace pikto {

class ScriptedAnalytics final : public Analytics {
 public:
  struct Event {
    std::string name;
    AnalyticsParams params;
  };
  std::vector<Event> events;
  std::vector<std::string> appVersions;
  std::vector<std::string> sessionKeys;
  // The message first, then the call stack.
  std::vector<std::pair<std::string, std::string>> errors;
  // Holds the latest setting alone; earlier switches leave no trace.
  bool crashTracking = false;

  void setAppVersion(const std::string& version) override { appVersions.push_back(version); }
  void startSession(const std::string& apiKey) override { sessionKeys.push_back(apiKey); }
  void logEvent(const std::string& name, const AnalyticsParams& params) override {
    events.push_back({name, params});
  }
  void logError(const std::string& message, const std::string& callStack) override {
    errors.emplace_back(message, callStack);
  }
  void setCrashTracking(bool on) override { crashTracking = on; }

  // Names of the events in order.
  std::vector<std::string> names() const;
};

}  // namespace pikto
