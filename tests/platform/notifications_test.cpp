// Desktop notifications on a private session bus (the suite runs under dbus-run-session) with a
// fake notification server: the schedule file, showing what is due once, and a missing server.
#include "platform/notifications.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/log.h"
#include "fake_notification_server.h"
#include "platform/file_storage.h"
#include "platform/scripted_device.h"
#include "support/fixtures.h"

namespace pikto {
namespace {

// Each test gets its own server, folder, clock and log. dir_ has to be declared before storage_,
// which is built from its path.
class DesktopNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so nothing runs against a missing
    // bus.
    ASSERT_TRUE(server_.running()) << "no session bus: run this suite under dbus-run-session";
    // The sink holds a pointer to this fixture, so TearDown has to remove it before logged_ is
    // destroyed.
    log::setSink([this](log::Level, std::string_view line) { logged_.emplace_back(line); });
  }
  void TearDown() override { log::setSink({}); }

  std::vector<std::string> bodiesShown() const {
    std::vector<std::string> bodies;
    for (const auto& n : server_.shown()) bodies.push_back(n.body);
    return bodies;
  }
  // Counts lines, not occurrences: a line holding the text twice adds one.
  std::size_t logLinesWith(const std::string& part) const {
    std::size_t count = 0;
    for (const auto& line : logged_) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }
  std::string scheduleFile() const { return dir_.file(DesktopNotifications::kFileName); }

  test::FakeNotificationServer server_;
  test::TempDir dir_;
  DesktopFileStorage storage_{dir_.path(), dir_.path()};
  ScriptedDevice device_;
  std::vector<std::string> logged_;
};

TEST_F(DesktopNotificationsTest, DueNotificationIsShownOnceAndLeavesTheSchedule) {
  const std::int64_t start = device_.utcSecondsValue;
  DesktopNotifications notifications(storage_, device_);
  notifications.schedule(2, "Your puzzle is waiting");
  notifications.schedule(60, "Later");
  // The entry must be in the file as soon as schedule() returns, before any pump(), or closing the
  // game would lose it.
  EXPECT_NE(storage_.read(scheduleFile()).value_or("").find("Your puzzle is waiting"), std::string::npos);

  for (const std::int64_t second : {0, 1}) {
    device_.utcSecondsValue = start + second;
    notifications.pump();
  }
  EXPECT_TRUE(server_.shown().empty());

  // Due means the clock has reached the time, not passed it: nothing at start + 1, shown at
  // exactly start + 2. The further pumps, in the same second and one later, must not show it
  // again.
  device_.utcSecondsValue = start + 2;
  notifications.pump();
  notifications.pump();
  device_.utcSecondsValue = start + 3;
  notifications.pump();
  ASSERT_EQ(bodiesShown(), std::vector<std::string>{"Your puzzle is waiting"});
  EXPECT_EQ(server_.shown()[0].appName, "PiktoTerra");
  // Entries keep the absolute due time, start + 60, not the delay passed to schedule().
  EXPECT_EQ(notifications.scheduled(), (std::vector<ScheduledNotification>{{start + 60, "Later"}}));

  DesktopNotifications nextLaunch(storage_, device_);  // the shown one is not shown again
  nextLaunch.pump();
  EXPECT_EQ(server_.shown().size(), 1u);
  EXPECT_EQ(nextLaunch.scheduled(), notifications.scheduled());
}

TEST_F(DesktopNotificationsTest, CancelAllEmptiesTheSchedule) {
  {
    // The inner block destroys this object first, so the next one can know only what the file
    // holds.
    DesktopNotifications notifications(storage_, device_);
    notifications.schedule(1, "one");
    notifications.schedule(86400, "two");
    notifications.cancelAll();
    EXPECT_TRUE(notifications.scheduled().empty());
  }
  // 100000 seconds is past both delays, 1 and 86400, so an entry that survived cancelAll() would
  // be shown by the pump below.
  device_.utcSecondsValue += 100000;
  DesktopNotifications nextLaunch(storage_, device_);
  EXPECT_TRUE(nextLaunch.scheduled().empty());
  nextLaunch.pump();
  EXPECT_TRUE(server_.shown().empty());
}

TEST_F(DesktopNotificationsTest, WhatFellDueWhileClosedShowsAtTheNextLaunch) {
  {
    DesktopNotifications notifications(storage_, device_);
    notifications.schedule(30, "A hint is waiting");
    notifications.schedule(6 * 86400, "The answer is near");
  }
  // The clock moves 3600 seconds: past the delay of 30, well short of 6 * 86400 = 518400, so one
  // entry is shown and one stays.
  device_.utcSecondsValue += 3600;  // the game was closed for an hour
  DesktopNotifications nextLaunch(storage_, device_);
  nextLaunch.pump();
  EXPECT_EQ(bodiesShown(), std::vector<std::string>{"A hint is waiting"});
  EXPECT_EQ(nextLaunch.scheduled().size(), 1u);
}

TEST_F(DesktopNotificationsTest, DamagedScheduleFileReadsAsEmpty) {
  // Two extremes of valid JSON: 100000 nested arrays, which could exhaust the stack of a recursive
  // reader, and an empty list padded with 1 << 20 = 1048576 spaces. Both must count as damaged
  // although their syntax is right.
  const std::string deep = "{\"notifications\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  const std::string large = "{\"notifications\": [" + std::string(1 << 20, ' ') + "]}";
  // The others are a file cut off in mid-entry, a top level that is not an object, and a due time
  // that is text.
  for (const std::string& damaged : {std::string("{\"notifications\": [{\"due\": 12"), std::string("[1, 2]"),
                                     std::string("{\"notifications\": [{\"due\": \"x\"}]}"), deep, large}) {
    storage_.write(scheduleFile(), damaged);
    // Cleared for each case, so the count of one below belongs to this file alone.
    logged_.clear();
    DesktopNotifications notifications(storage_, device_);
    EXPECT_TRUE(notifications.scheduled().empty()) << damaged.substr(0, 40);
    EXPECT_EQ(logLinesWith("damaged"), 1u) << damaged.substr(0, 40);
    notifications.schedule(5, "fresh");  // the schedule works on from empty
    // A second object reads the file back, which shows that schedule() replaced the damaged
    // content with a readable one.
    DesktopNotifications reread(storage_, device_);
    EXPECT_EQ(reread.scheduled().size(), 1u) << damaged.substr(0, 40);
  }
}

TEST_F(DesktopNotificationsTest, WithoutAServerOneLogLineAndNoFailure) {
  server_.release();
  // Three notifications over two pumps must give a single log line, and all three still leave the
  // schedule, so they are not retried.
  DesktopNotifications notifications(storage_, device_);
  notifications.schedule(0, "first");
  notifications.schedule(0, "second");
  notifications.pump();
  device_.utcSecondsValue += 1;
  notifications.schedule(0, "third");
  notifications.pump();
  EXPECT_TRUE(server_.shown().empty());
  EXPECT_EQ(logLinesWith("no notification server"), 1u);
  EXPECT_TRUE(notifications.scheduled().empty());
}

TEST_F(DesktopNotificationsTest, WithoutASessionBusNothingIsAskedAndOneLogLine) {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  ASSERT_TRUE(bus);
  // Copied because changing the environment may invalidate the pointer from getenv(). Both
  // variables are changed since D-Bus clients without an address fall back to the socket "bus" in
  // XDG_RUNTIME_DIR.
  const std::string address = bus;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string oldRuntime = runtime ? runtime : "";
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);  // no "bus" socket there
  {
    // Created after the environment is changed and destroyed before it is restored, so its whole
    // life is spent without a bus.
    DesktopNotifications notifications(storage_, device_);
    notifications.schedule(0, "first");
    notifications.pump();
    device_.utcSecondsValue += 1;
    notifications.schedule(0, "second");
    notifications.pump();
  }
  ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  if (runtime) ::setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
  EXPECT_TRUE(server_.shown().empty());
  EXPECT_EQ(logLinesWith("no session bus"), 1u);
}

}  // namespace
}  // namespace pikto
