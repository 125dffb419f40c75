// The monetization request against a maker's server on loopback, and applying its answer.
#include <gtest/gtest.h>

#include "game/state/monetization.h"
#include "startup_game.h"
#include "support/loopback_server.h"

namespace pikto {
namespace {

using test::HttpKind;
using test::LoopbackServer;
using test::StartupGame;

// The numbers differ from the defaults 50, 90 and 5, so a test can see that they were applied.
// answerWith() searches this text literally, so spacing and quotes matter to the table below.
constexpr const char* kGoodAnswer = R"({"version": "m2", "hints": {"insert": 40, "remove": 80}, "start": 300,
  "level_award": 7, "coins_shop": {"coins1dollar": 450, "coins5dollars": 2000, "friends": 150}})";

class MonetizationServer : public testing::Test {
 protected:
  MonetizationServer() : g(HttpKind::Real) {
    g.settings.set("services.base_url", server.base());
    // Picks a clock value that puts the player outside the control group; with true the game sends
    // no request.
    g.device.utcSecondsValue = test::secondsForGroup(false);
    g.device.languageValue = "pt";
  }

  // Keeps just the experiment events, in the order they were logged, so other analytics do not
  // disturb the comparisons.
  std::vector<std::string> notes() const {
    std::vector<std::string> found;
    for (const auto& event : g.analytics.events) {
      if (event.name.rfind("Experiments: ", 0) == 0) found.push_back(event.name);
    }
    return found;
  }
  bool stored() const { return g.storage.files().contains(g.doc("piktoterramonetization")); }
  // "missing" tells a flag that was not written apart from one written as "false".
  std::string flag() const {
    const auto& files = g.storage.files();
    const auto it = files.find(g.doc("piktoterramonetization_enabled"));
    return it == files.end() ? "missing" : it->second;
  }

  // Declared before the game, so it is still answering when the game is destroyed.
  LoopbackServer server;
  StartupGame g;
};

TEST_F(MonetizationServer, SentOnlyInTheFirstRunForADrawnPlayerWithItsQuery) {
  server.respond(200, kGoodAnswer);
  g.start();
  const auto requests = server.requestsTo("/monetization");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/app/piktoterra/monetization");
  // The whole parameter map is compared, so an extra query parameter fails the test as much as a
  // missing one.
  EXPECT_EQ(requests[0].params,
            (std::multimap<std::string, std::string>{{"locale", "pt"}, {"os", "android"}, {"v", "1.6"}}));

  g.start();  // the next program run is no first run
  EXPECT_EQ(server.requestsTo("/monetization").size(), 1u);
}

TEST_F(MonetizationServer, ARerunInTheFirstRunAsksAgainWithTheSameQuery) {
  server.respond(200, kGoodAnswer);
  g.device.platformValue = Platform::Ios;
  g.start();
  // Running init() again within the same program run still counts as the first run, unlike a
  // second g.start(). The targets are compared as sent, so the order of the parameters must match
  // too.
  g->stateStartup.init();
  const auto requests = server.requestsTo("/monetization");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].target, requests[1].target);
  EXPECT_EQ(requests[0].param("os"), "ios");
}

TEST_F(MonetizationServer, ControlGroupSendsNothing) {
  server.respond(200, kGoodAnswer);
  g.device.utcSecondsValue = test::secondsForGroup(true);
  g.start();
  EXPECT_TRUE(server.requests().empty());
  // The control group gets an explicit "false", and the launch that follows in the same start
  // already reports the experiment as disabled.
  EXPECT_EQ(flag(), "false");
  EXPECT_EQ(notes(), (std::vector<std::string>{"Experiments: first app launch",
                                               "Experiments: no monetization exp", "Experiments: app launch",
                                               "Experiments: app launch - monetization exp disabled"}));
}

TEST_F(MonetizationServer, GoodAnswerIsStoredAndAppliedAtThisAndTheNextStart) {
  server.respond(200, kGoodAnswer);
  // The second pass has to reach the same values from storage, since the server sees one request
  // for both runs.
  for (int run = 0; run < 2; ++run) {
    Game& game = g.start();
    const Config& c = game.config;
    EXPECT_EQ(c.HINT_ADD_COST, 40);
    EXPECT_EQ(c.HINT_REMOVE_COST, 80);
    EXPECT_EQ(c.NEXT_LEVEL_HINT_COST, 200);
    EXPECT_EQ(c.STARTING_MONEY, 300);
    EXPECT_EQ(c.MONEY_PER_LEVEL_INCREMENT, 7);
    // coins1dollar fills the first slot and coins5dollars the third; the other four amounts are
    // not named in the answer.
    EXPECT_EQ(c.MONEY_PACK_VALUE, (std::array<int, 6>{450, 600, 2000, 3900, 8400, 30000}));
    EXPECT_EQ(c.MONEY_FOR_FRIENDS_INVITING, 150);
    EXPECT_EQ(game.gameData.getMoney(), 300);  // the new record starts with the server's coins
    EXPECT_EQ(game.gameData.getMonetization(), nlohmann::json::parse(kGoodAnswer));
    EXPECT_EQ(g.analytics.appVersions.back(), "m2");
  }
  EXPECT_EQ(flag(), "true");
  EXPECT_EQ(server.requests().size(), 1u);
}

// One server reply and what must follow from it: stored answer, flag, notes and three config
// values. Some rows are accepted in full or in part, so the type covers more than failures.
struct BadAnswer {
  const char* name;
  int status;
  std::string body;
  int delayMs;
  bool stored;
  std::string flag;
  std::vector<std::string> requestNotes;  // between "trying to get" and "app launch"
  std::vector<std::string> launchNotes;   // after "app launch"
  int hintAddCost;
  int hintRemoveCost;
  int levelAward;
};

void PrintTo(const BadAnswer& c, std::ostream* os) {
  *os << c.name;
}

const std::vector<std::string> kFail = {"Experiments: init monetization exp start",
                                        "Experiments: init monetization exp fail"};
const std::vector<std::string> kSuccess = {"Experiments: init monetization exp start",
                                           "Experiments: init monetization exp success"};
const std::vector<std::string> kDisabled = {"Experiments: app launch - monetization exp disabled"};
const std::vector<std::string> kEnabled = {"Experiments: app launch - monetization exp enabled"};
// The enabled note comes first because the settings are refused only when they are applied, after
// the launch has been noted.
const std::vector<std::string> kRefused = {"Experiments: app launch - monetization exp enabled",
                                           "Experiments: problem with monetization params"};

// Takes the parameter through WithParamInterface, because the fixture already derives from
// testing::Test and TestWithParam would bring in that base a second time.
class MonetizationAnswers : public MonetizationServer, public testing::WithParamInterface<BadAnswer> {};

TEST_P(MonetizationAnswers, OutcomeAndNotes) {
  const BadAnswer& c = GetParam();
  // The request goes out during start(), so the reply has to be set first.
  server.respond(c.status, c.body, c.delayMs);
  Game& game = g.start();
  EXPECT_EQ(stored(), c.stored);
  EXPECT_EQ(flag(), c.flag);
  // Joins the fixed notes with the two parts from the row. For missing_friends that makes 2 + 2 +
  // 1 + 2 = 7 notes, and their order is checked too.
  std::vector<std::string> expected = {"Experiments: first app launch",
                                       "Experiments: trying to get monetization exp"};
  expected.insert(expected.end(), c.requestNotes.begin(), c.requestNotes.end());
  expected.push_back("Experiments: app launch");
  expected.insert(expected.end(), c.launchNotes.begin(), c.launchNotes.end());
  EXPECT_EQ(notes(), expected);
  EXPECT_EQ(game.config.HINT_ADD_COST, c.hintAddCost);
  EXPECT_EQ(game.config.HINT_REMOVE_COST, c.hintRemoveCost);
  EXPECT_EQ(game.config.MONEY_PER_LEVEL_INCREMENT, c.levelAward);
}

// Replaces the first occurrence of from. If the text is not found, replace() gets npos and throws
// std::out_of_range, so a mistyped pattern cannot pass as an unchanged answer.
std::string answerWith(const std::string& from, const std::string& to) {
  std::string body = kGoodAnswer;
  body.replace(body.find(from), from.size(), to);
  return body;
}

// A missing start or null version fails the request and nothing is stored. Missing friends passes
// that check, but the settings are refused whole when applied: the flag turns false and 50, 90 and
// 5 stay. A bad single number costs just its own value: insert -40 leaves 50 while remove still
// becomes 80, and 1e12 leaves 90. The text " 9 " is read as 9, "seven" leaves 5. The body decides,
// not the status, so a good one under 500 is accepted. A reply delayed by 5600 ms counts as a
// failure.
INSTANTIATE_TEST_SUITE_P(
    Server, MonetizationAnswers,
    testing::Values(
        BadAnswer{"missing_start", 200, answerWith("\"start\": 300,", ""), 0, false, "false", kFail,
                  kDisabled, 50, 90, 5},
        BadAnswer{"null_version", 200, answerWith("\"m2\"", "null"), 0, false, "false", kFail, kDisabled, 50,
                  90, 5},
        BadAnswer{"missing_friends", 200, answerWith(", \"friends\": 150", ""), 0, true, "false", kSuccess,
                  kRefused, 50, 90, 5},
        BadAnswer{"award_no_number", 200, answerWith("\"level_award\": 7", "\"level_award\": \"seven\""), 0,
                  true, "true", kSuccess, kEnabled, 40, 80, 5},
        BadAnswer{"award_as_text_number", 200, answerWith("\"level_award\": 7", "\"level_award\": \" 9 \""),
                  0, true, "true", kSuccess, kEnabled, 40, 80, 9},
        BadAnswer{"negative_price", 200, answerWith("\"insert\": 40", "\"insert\": -40"), 0, true, "true",
                  kSuccess, kEnabled, 50, 80, 7},
        BadAnswer{"absurd_price", 200, answerWith("\"remove\": 80", "\"remove\": 1e12"), 0, true, "true",
                  kSuccess, kEnabled, 40, 90, 7},
        BadAnswer{"garbage_body", 200, "<html>not json", 0, false, "false", kFail, kDisabled, 50, 90, 5},
        BadAnswer{"empty_body", 200, "", 0, false, "false", kFail, kDisabled, 50, 90, 5},
        BadAnswer{"good_body_under_500", 500, kGoodAnswer, 0, true, "true", kSuccess, kEnabled, 40, 80, 7},
        BadAnswer{"time_out", 200, kGoodAnswer, 5600, false, "false", kFail, kDisabled, 50, 90, 5}),
    [](const testing::TestParamInfo<BadAnswer>& param) { return std::string(param.param.name); });

// The first start stores the answer, refuses it when applying it and writes "false". The second
// start goes by that flag, so it notes the experiment as disabled and does not try the stored
// settings again.
TEST_F(MonetizationServer, RefusedSettingsAtALaterStartLeaveTheFlagFalseForGood) {
  server.respond(200, answerWith(", \"friends\": 150", ""));
  g.start();
  EXPECT_EQ(flag(), "false");
  // Drops the notes of the first start, so the comparison sees the second one alone.
  g.analytics.events.clear();
  g.start();
  EXPECT_EQ(notes(), (std::vector<std::string>{"Experiments: app launch",
                                               "Experiments: app launch - monetization exp disabled"}));
  EXPECT_EQ(g->config.HINT_ADD_COST, 50);
}

// No settings at all and settings with nothing but a version both return false and leave the
// default price of 50.
TEST(SetBalancePreferences, MissingSettingsChangeNothing) {
  Config config;
  EXPECT_FALSE(SetBalancePreferences(config, std::nullopt));
  EXPECT_FALSE(SetBalancePreferences(config, nlohmann::json::parse(R"({"version": 1})")));
  EXPECT_EQ(config.HINT_ADD_COST, 50);
}

}  // namespace
}  // namespace pikto
