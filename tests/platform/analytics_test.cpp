#include "platform/analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "platform/scripted_analytics.h"

namespace pikto {
namespace {

TEST(Analytics, SubstituteLogsEveryCallButNeverTheKey) {
  std::vector<std::string> lines;
  log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
  const auto previous = log::level();
  log::setLevel(log::Level::Debug);
  std::unique_ptr<Analytics> analytics = mockGlobal(nullptr);
  analytics->setAppVersion("en.1.6");
  analytics->startSession("ABCDEFGHIJ0123456789");
  analytics->logEvent("level complete", {{"level", "PARIS"}, {"money", "205"}});
  analytics->logEvent("share", {{"token", "PUSH-TOKEN-1"}, {"apiKey", "K-1"}, {"network", "fb"}});
  analytics->logError("boom", "stack");
  analytics->setCrashTracking(true);
  log::setLevel(previous);
  log::setSink({});

  const std::vector<std::string> expected = {
      "analytics.setAppVersion\ten.1.6",
      "analytics.startSession\t<key hidden>",
      "analytics.logEvent\tlevel complete\tlevel=PARIS money=205",
      "analytics.logEvent\tshare\tapiKey=<hidden> network=fb token=<hidden>",
      "analytics.logError\tboom\tstack",
      "analytics.setCrashTracking\ttrue",
  };
  EXPECT_EQ(lines, expected);
}

TEST(Analytics, MockGlobalKeepsAPresentService) {
  auto real = std::make_unique<ScriptedAnalytics>();
  ScriptedAnalytics* raw = real.get();
  std::unique_ptr<Analytics> analytics = mockGlobal(std::move(real));
  EXPECT_EQ(analytics.get(), raw);
  analytics->logEvent("new player", {});
  EXPECT_EQ(raw->names(), std::vector<std::string>{"new player"});
}

}  // namespace
}  // namespace pikto
