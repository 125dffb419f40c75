// The analytics entry point: standard parameters, "trash" before the session, the start-up
// notes and the session start.
#include <gtest/gtest.h>

#include "base/log.h"
#include "game/state/analytics_entry.h"
#include "platform/scripted_facebook_sdk.h"
#include "startup_game.h"

namespace pikto {
namespace {

using test::StartupGame;

// Checks which events reach the analytics service, under what names and parameters, as the game
// passes through start-up. `g.analytics` is the scripted service that records events, while
// `g->analytics` is the game's own entry point that sends them. Tests that need the time before
// the session call restart() and run the init steps themselves; the others call start(). This
// helper returns the first event of a name, or null, and its pointer holds only while `events` is
// left unchanged.
const ScriptedAnalytics::Event* findEvent(const ScriptedAnalytics& analytics, const std::string& name) {
  for (const auto& event : analytics.events) {
    if (event.name == name) return &event;
  }
  return nullptr;
}

// stateStartup.init() is not run, so no session exists. The second event meets the conditions for
// a social purchase, iOS and a bound SDK, yet still goes out as "trash" and logs no purchase.
TEST(SendFlurryEvent, BeforeTheSessionGoesOutAsTrashWithItsParameters) {
  StartupGame g;
  g.restart();
  g->localization.init();
  g->analytics.SendFlurryEvent("in-app done", {{"purchaseSize", 2}});
  ScriptedFacebookSdk facebook;
  g->facebookHelper.bindSdk(facebook);
  g.device.platformValue = Platform::Ios;
  g->analytics.SendFlurryEvent("in-app done", {{"purchaseSize", 2}});
  ASSERT_EQ(g.analytics.names(), (std::vector<std::string>{"trash", "trash"}));
  EXPECT_EQ(g.analytics.events[0].params.at("purchaseSize"), "2");
  EXPECT_EQ(g.analytics.events[0].params.at("localization"), "en");
  EXPECT_TRUE(facebook.purchases.empty());
}

TEST(SendFlurryEvent, StandardParametersAfterStartUp) {
  StartupGame g;
  g.device.languageValue = "ja";  // not a playing language: English plays, the region stays "ja"
  g.start();
  // Drops the events of the start-up itself, so what follows is judged on its own.
  g.analytics.events.clear();
  // A caller's parameter wins over the standard one of the same name, here "level", which would be
  // "PARIS". Values turn into text: true becomes "true" and 2.5 becomes "2.5".
  g->analytics.SendFlurryEvent("hint", {{"level", "OVERRIDE"}, {"flag", true}, {"price", 2.5}});
  const auto& params = g.analytics.events.back().params;
  const AnalyticsParams expected = {{"region", "ja"},     {"localization", "en"}, {"level", "OVERRIDE"},
                                    {"levelNumber", "1"}, {"money", "200"},       {"puzzleId", "nil"},
                                    {"flag", "true"},     {"price", "2.5"}};
  EXPECT_EQ(g.analytics.events.back().name, "hint");
  EXPECT_EQ(params, expected);  // no `identifier` before the main scene opens

  // Once IDENTIFIER is set, the standard set gains `identifier`. With no override this time,
  // "level" is the current answer again.
  g->analytics.IDENTIFIER = "unknown";
  g->analytics.SendFlurryEvent("hint");
  EXPECT_EQ(g.analytics.events.back().params.at("identifier"), "unknown");
  EXPECT_EQ(g.analytics.events.back().params.at("level"), "PARIS");
}

TEST(SendFlurryEvent, WithoutTheFullSetOnlyTheCallersParameters) {
  StartupGame g;
  g.start();
  // The last argument switches the standard set off; the caller's 3 is still sent as the text "3".
  g->analytics.SendFlurryEvent("share", {{"count", 3}}, false);
  EXPECT_EQ(g.analytics.events.back().params, (AnalyticsParams{{"count", "3"}}));
}

TEST(SendFlurryEvent, ATokenReachesTheServiceButNoLogLine) {
  StartupGame g;
  g.start();
  std::vector<std::string> lines;
  log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
  const auto previous = log::level();
  // The diagnostic line is looked for at Debug level. Level and sink are put back before the first
  // check, since a failing ASSERT returns at once and would leave the sink holding a reference to
  // the dead `lines`.
  log::setLevel(log::Level::Debug);
  g->analytics.SendFlurryEvent("Facebook share", {{"token", "PUSH-TOKEN-1"}});
  log::setLevel(previous);
  log::setSink({});
  EXPECT_EQ(g.analytics.events.back().params.at("token"), "PUSH-TOKEN-1");
  // Without this check an empty log would let the token test pass while proving nothing.
  ASSERT_FALSE(lines.empty()) << "the event's diagnostic line";
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("PUSH-TOKEN-1"), std::string::npos) << line;
  }
}

TEST(SendFlurryEvent, PurchaseEventOnIosAlsoLogsTheSocialPurchase) {
  struct Case {
    Platform platform;
    std::optional<nlohmann::json> purchaseSize;
    bool logged;
    // Empty when the purchase size is text: "$0.99" gives no amount but stays whole as the content
    // id. The number 2 gives 2.0 and "2", and a missing size counts as 0.0 and "0".
    std::optional<double> amount;
    std::string contentId;
  };
  const std::vector<Case> cases = {
      {Platform::Ios, nlohmann::json(2), true, 2.0, "2"},
      {Platform::Ios, nlohmann::json("$0.99"), true, std::nullopt, "$0.99"},
      {Platform::Ios, std::nullopt, true, 0.0, "0"},
      {Platform::Android, nlohmann::json(2), false, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    StartupGame g;
    g.device.platformValue = c.platform;
    g.start();
    ScriptedFacebookSdk facebook;
    g->facebookHelper.bindSdk(facebook);
    EventParams params;
    if (c.purchaseSize) params["purchaseSize"] = *c.purchaseSize;
    g->analytics.SendFlurryEvent("in-app done", params);
    // Stops the test before purchases[0] is read from an empty list.
    ASSERT_EQ(facebook.purchases.size(), c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_EQ(facebook.purchases[0].amount, c.amount);
      EXPECT_EQ(facebook.purchases[0].contentId, c.contentId);
    }
  }
}

TEST(AnalyticsSession, FirstStartSendsNotesThenUpdateContentThenNewPlayer) {
  StartupGame g;
  g.restart();
  g->localization.init();
  g->analytics.SendFlurryEvent("early");  // before the session: trash
  g->stateStartup.init();

  // The early event is sent at once as "trash" and not repeated under its own name once the
  // session starts. The whole list is compared, so a change in the order of the notes fails too.
  EXPECT_EQ(g.analytics.names(),
            (std::vector<std::string>{"trash", "Experiments: first app launch",
                                      "Experiments: no monetization exp", "Experiments: app launch",
                                      "Experiments: app launch - monetization exp disabled", "update content",
                                      "new player"}));
  // Events 1 to 4 are the start-up notes, which carry no parameters, not even the standard ones.
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_TRUE(g.analytics.events[i].params.empty()) << g.analytics.events[i].name;
  }
  const auto* update = findEvent(g.analytics, "update content");
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(update->params.at("new_version"), "en.1.6");
  EXPECT_EQ(update->params.at("localization"), "en");  // with the standard parameters
  const auto* newPlayer = findEvent(g.analytics, "new player");
  ASSERT_NE(newPlayer, nullptr);
  // Unlike "update content", this event goes without the standard set, so the whole map is
  // compared.
  EXPECT_EQ(newPlayer->params, (AnalyticsParams{{"new_version", "en.1.6"}}));
  EXPECT_EQ(g.analytics.appVersions, std::vector<std::string>{"en.1.6"});
  EXPECT_TRUE(g.analytics.crashTracking);
}

TEST(AnalyticsSession, ARerunKeepsTheSwitchOnAndSendsOnlyItsOwnNotes) {
  StartupGame g;
  g.start();
  g.analytics.events.clear();
  // The session is already open in this run, so the second init must neither send "trash" nor
  // leave events waiting in FlurryEventsBeforeVersionInit.
  g->stateStartup.init();  // e.g. after a language change in the first run
  g->analytics.SendFlurryEvent("after rerun");
  const auto names = g.analytics.names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "trash"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Experiments: app launch"), 1);
  EXPECT_EQ(names.back(), "after rerun");
  EXPECT_TRUE(g->analytics.FlurryEventsBeforeVersionInit.empty());
}

TEST(AnalyticsSession, LaterStartIsNoNewPlayerAndHasNoNewVersion) {
  StartupGame g;
  g.start();
  g.analytics.events.clear();
  // The second start finds the files stored by the first, so the notes of a first launch, "update
  // content" and "new player" are all absent.
  g.start();
  EXPECT_EQ(g.analytics.names(),
            (std::vector<std::string>{"Experiments: app launch",
                                      "Experiments: app launch - monetization exp disabled"}));
}

TEST(AnalyticsSession, AppVersionOfAPlayerInTheExperimentIsTheSettingsVersion) {
  StartupGame g;
  g.restart();
  // The experiment's settings are stored in one run and read by the start below. Their version 7
  // is then reported as plain "7", in place of a language and content version such as "en.1.6".
  g->gameData.setMonetization(nlohmann::json::parse(
      R"({"version": 7, "hints": {"insert": 40, "remove": 80}, "start": 300, "level_award": 7,
          "coins_shop": {"friends": 150}})"));
  g->gameData.setMonetizationExpEnabled(true);
  g->localization.setLanguage("en");  // a later start: the language is stored
  g.start();
  EXPECT_EQ(g.analytics.appVersions.back(), "7");
}

// Positions count from 1 and 0 means absent, so test for 0 and subtract 1 before using the result
// as a vector index. Of duplicates the first counts: "a" gives 1, not 3.
TEST(IndexOf, FirstPositionOrZero) {
  const std::vector<std::string> list = {"a", "b", "a"};
  EXPECT_EQ(indexOf(list, std::string("a")), 1);
  EXPECT_EQ(indexOf(list, std::string("b")), 2);
  EXPECT_EQ(indexOf(list, std::string("z")), 0);
}

TEST(CheckInternet, FalseOnlyWhenTheDeviceReportsNoConnection) {
  StartupGame g;
  g.restart();
  EXPECT_TRUE(g->analytics.CheckInternet());
  // The same game object is asked again, so the device's state must be read on each call and not
  // kept from start-up.
  g.device.connectedValue = false;
  EXPECT_FALSE(g->analytics.CheckInternet());
}

}  // namespace
}  // namespace pikto
