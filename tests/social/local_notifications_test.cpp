// The three local notifications and the hints they give.
#include <gtest/gtest.h>

#include "game/social/notifications.h"
#include "platform/scripted_dialogs.h"
#include "platform/scripted_notifications.h"
#include "platform/scripted_remote_push.h"
#include "support/test_game.h"

namespace pikto::social {
namespace {

// The scene's notification module on scripted services, at a level of the real content.
struct LocalRun {
  // Members are destroyed in reverse order, so the module goes before the dialogs, the
  // notifications and the game it was built on. Keep it declared last.
  test::TestGame tg;
  ScriptedNotifications notifications;
  ScriptedDialogs dialogs;
  std::unique_ptr<NotificationsModule> module;

  explicit LocalRun(int level = 12) {
    Game& game = *tg.game;
    game.localization.init();
    game.stateStartup.init();
    game.analytics.flurryOn = true;
    game.gameData.setCurrentLevel(level);
    module = std::make_unique<NotificationsModule>(game, notifications, dialogs);
  }
  GameData& data() { return tg.game->gameData; }
};

TEST(LocalNotifications, ScheduleClearsAndSetsThreeAheadOfNow) {
  LocalRun run;
  run.tg.device.utcOffsetValue = 3 * 3600;
  // The base is a midnight in UTC, so 07:00 UTC plus the three-hour offset gives 10:00 local.
  run.tg.device.utcSecondsValue = 1710028800 + 7 * 3600;  // 10:00 local
  run.data().setLocalPushesCountReceived(2);
  // Left pending on purpose: the exact list compared below has no room for it, so it also proves
  // that the old entry was cancelled.
  run.notifications.schedule(50, "an old one");
  run.module->SetLocalPushesAndCancelOld();

  EXPECT_EQ(run.notifications.badges, std::vector<int>{0});
  EXPECT_EQ(run.notifications.cancelCount, 1);
  EXPECT_EQ(run.data().getLocalPushesCountReceived(), 0);
  const auto times = run.data().getLocalPushTimes();
  const std::int64_t now = run.tg.device.utcSecondsValue;
  const std::string reminder = run.tg.game->localization.text("push_text");
  const std::string answer = run.tg.game->localization.text("puzzle_answer") + " " + run.data().getString();
  // The stored times are absolute seconds while the service takes delays, hence the subtraction of
  // now. Order counts: two reminders, then the answer.
  EXPECT_EQ(run.notifications.scheduled,
            (std::vector<ScriptedNotifications::Scheduled>{
                {times[0] - now, reminder}, {times[1] - now, reminder}, {times[2] - now, answer}}));
  // The next evening, from 19:00:01 to 22:00:00 local.
  EXPECT_GT(times[0] - now, 33 * 3600);
  // From 10:00 to 19:00 the next day is 33 hours, to 22:00 it is 36. The lower bound is exclusive
  // and the upper one inclusive.
  EXPECT_LE(times[0] - now, 36 * 3600);
  // The expected texts come from the same lookup as the scheduled ones, so a missing key would
  // still compare equal above.
  EXPECT_NE(reminder, std::string(Localization::kMissingString));
}

TEST(LocalNotifications, WithoutTheServiceNothingChanges) {
  LocalRun run;
  run.notifications.availableValue = false;
  // Recognisable values, so that either a reschedule or a clear would show.
  run.data().setLocalPushTimes(1, 2, 3);
  run.data().setLocalPushesCountReceived(1);
  run.module->SetLocalPushesAndCancelOld();
  EXPECT_FALSE(run.module->clearBadgeAndCancelLocalNotifications());
  run.module->onSessionEnd();
  EXPECT_TRUE(run.notifications.scheduled.empty());
  EXPECT_TRUE(run.notifications.badges.empty());
  EXPECT_EQ(run.notifications.cancelCount, 0);
  EXPECT_EQ(run.data().getLocalPushTimes(), (std::array<std::int64_t, 3>{1, 2, 3}));
  EXPECT_EQ(run.data().getLocalPushesCountReceived(), 1);

  // The same module must notice the change, so availability can't be fixed at construction.
  run.notifications.availableValue = true;
  EXPECT_TRUE(run.module->clearBadgeAndCancelLocalNotifications());
  run.module->onSessionEnd();
  // Between them the two calls reset the badge twice but cancel once.
  EXPECT_EQ(run.notifications.badges, (std::vector<int>{0, 0}));
  EXPECT_EQ(run.notifications.cancelCount, 1);
}

TEST(LocalNotifications, CountingSendsTheEventsAndSavesTheCount) {
  LocalRun run(22);  // THAILAND: 8 letters
  const std::int64_t now = run.tg.device.utcSecondsValue;
  // Two times have passed and the third is still 1000 s ahead.
  run.data().setLocalPushTimes(now - 100, now - 10, now + 1000);
  EXPECT_EQ(run.module->HintsToGiveUserCount(), 2 + 1);
  EXPECT_EQ(run.data().getLocalPushesCountReceived(), 2);
  const auto names = run.tg.analytics.names();
  // Only the last two names are compared, so events sent earlier don't matter.
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
            (std::vector<std::string>{"Local pushes: first local push elapsed",
                                      "Local pushes: second local push elapsed"}));
  // The saved count of 2 already covers both elapsed times, so asking again grants nothing.
  EXPECT_EQ(run.module->HintsToGiveUserCount(), 0);
}

}  // namespace
}  // namespace pikto::social
