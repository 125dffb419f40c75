// The game-state start-up's files: the take-over of the former progress name, the content
// choice and "contentVersions.json", and the content-server requests.
#include "game/state/content_sync.h"

#include <gtest/gtest.h>

#include "game/state/progress.h"
#include "startup_game.h"
#include "support/loopback_server.h"

namespace pikto {
namespace {

using test::HttpKind;
using test::LoopbackServer;
using test::StartupGame;

// Follows the content files through start-up: how versions are ordered, when a downloaded pack is
// accepted, whether the built-in table or the cached pack is played, what the content server is
// asked, and how progress under a former file name is taken over. A test usually puts files into
// `g.storage`, starts the game and then checks both the game's state and the files written back.
// The storage outlives a start, so a second start() sees what the first one left. Where the
// configuration must differ, the test changes it between restart() and the init calls.
TEST(Versions, ComparedPartByPartAsText) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  };
  // Parts are compared as text, from the left. "1.10" is less than "1.9" because "1" sorts before
  // "9", and "2" is not less than "10". A missing part is less than a present one, so "1.6" is
  // below "1.6.3" and "1.6.exp4". The doubled dot in "1..6" does not count as an empty, lowest
  // part.
  const std::vector<Case> cases = {
      {"1.10", "1.9", true},     {"1.9", "1.10", false}, {"1.6", "1.6", false},  {"1.6", "1.6.3", true},
      {"1.6.3", "1.6", false},   {"-1", "1.6", true},    {"1.6", "-1", false},   {"1.6", "1.6.exp4", true},
      {"1.6.10", "1.6.9", true}, {"1..6", "1.6", false}, {"1.6", "1.7.0", true}, {"2", "10", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isVersionLess(c.a, c.b), c.less) << c.a << " < " << c.b;
  }
  // The version number is the third part, kept as text, or "0" when there is none. That is why
  // "1.6" and "-1" count as numeric below and "1.6.exp3" does not.
  EXPECT_EQ(getVersionNumber("1.6"), "0");
  EXPECT_EQ(getVersionNumber("1.6.12"), "12");
  EXPECT_EQ(getVersionNumber("1.6.exp3"), "exp3");
  EXPECT_TRUE(versionNumberIsNumeric("1.6"));
  EXPECT_TRUE(versionNumberIsNumeric("-1"));
  EXPECT_FALSE(versionNumberIsNumeric("1.6.exp3"));
}

TEST(Versions, AcceptanceTestOfAPack) {
  const auto pack = [](const char* text) { return nlohmann::json::parse(text); };
  struct Case {
    const char* json;
    bool accepted;
  };
  // A pack needs a `build` or an `experiment` that is neither null nor false, the asked locale,
  // and a first level with an answer and images. Later levels are not held to this: the second
  // case passes with a bare 5 in its list. A pack that is no object is refused, not a cause to
  // throw.
  const std::vector<Case> cases = {
      {R"({"build": "2", "locales": {"en": {"levels": [{"answer": "A", "images": ["1"]}]}}})", true},
      {R"({"experiment": 4, "locales": {"en": {"levels": [{"answer": "A", "images": ["1"]}, 5]}}})", true},
      {R"({"locales": {"en": {"levels": [{"answer": "A", "images": ["1"]}]}}})", false},
      {R"({"build": null, "locales": {"en": {"levels": [{"answer": "A", "images": ["1"]}]}}})", false},
      {R"({"build": false, "experiment": null, "locales": {"en": {"levels": [{"answer": "A", "images": [1]}]}}})",
       false},
      {R"({"build": false, "experiment": "e", "locales": {"en": {"levels": [{"answer": "A", "images": [1]}]}}})",
       true},
      {R"({"build": "2", "locales": {"es": {"levels": [{"answer": "A", "images": ["1"]}]}}})", false},
      {R"({"build": "2", "locales": {"en": {"levels": []}}})", false},
      {R"({"build": "2", "locales": {"en": {"levels": [{"answer": "A"}]}}})", false},
      {R"({"build": "2", "locales": {"en": {"levels": [{"answer": false, "images": ["1"]}]}}})", false},
      {R"({"build": "2", "locales": {"en": {"levels": [{"answer": "A", "images": null}]}}})", false},
      {R"([1, 2])", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckFileWithDataFormat(pack(c.json), "en"), c.accepted) << c.json;
  }
}

std::string versionsFile(const StartupGame& g) {
  // at() throws if the file was not written, which fails the calling test.
  return g.storage.files().at(g.doc("contentVersions.json"));
}

TEST(ContentChoice, FirstStartRecordsTheBuiltInVersionAsNew) {
  StartupGame g;
  Game& game = g.start();
  // Both sides are parsed, so spacing and key order in the stored file do not matter.
  EXPECT_EQ(nlohmann::json::parse(versionsFile(g)), nlohmann::json::parse(R"({"en": "1.6"})"));
  EXPECT_EQ(game.stateStartup.lastNewVersion(), std::optional<std::string>("en.1.6"));
  EXPECT_EQ(game.gameData.getTotalLevels(), 5);

  Game& later = g.start();
  // A version is new only in the run that first records it. This start finds "1.6" already stored,
  // so it reports none.
  EXPECT_EQ(later.stateStartup.lastNewVersion(), std::nullopt);
  EXPECT_EQ(nlohmann::json::parse(versionsFile(g)), nlohmann::json::parse(R"({"en": "1.6"})"));
}

// The version recorded for this pack is its build and the locale's version joined, "1.7.3". Its
// four levels include the closing "AAA" entry, and its numeric puzzleId 91 is read back as the
// text "91".
const char* kPack = R"({"build": "1.7", "locales": {"en": {"version": 3, "levels": [
    {"answer": "LIMA", "images": ["1", "2"], "puzzleId": 91},
    {"answer": "QUITO", "images": ["3", "4"]}, {"answer": "LA PAZ", "images": ["5", "6"]},
    {"answer": "AAA", "images": ["123.png"]}]}}})";

TEST(ContentChoice, NewerVersionWhoseCachedPackIsMissingFallsBackToBuiltIn) {
  StartupGame g;
  // "1.7.2" is above the built-in "1.6", so the cached pack would be chosen, but there is no
  // en.json. The "en" entry then drops back to "1.6", "es" stays as it was, and the fallback is
  // not reported as a new version.
  g.storage.put(g.doc("contentVersions.json"), R"({"en": "1.7.2", "es": "1.6"})");
  Game& game = g.start();
  EXPECT_EQ(nlohmann::json::parse(versionsFile(g)), nlohmann::json::parse(R"({"en": "1.6", "es": "1.6"})"));
  EXPECT_EQ(game.gameData.getString(), "PARIS");
  EXPECT_EQ(game.stateStartup.lastNewVersion(), std::nullopt);
}

TEST(ContentChoice, NewerVersionPlaysItsCachedPack) {
  StartupGame g;
  // The stored "1.7.2" differs from the pack's own "1.7.3" on purpose: it lets the cached pack
  // win, and the last check shows that the entry is then rewritten.
  g.storage.put(g.doc("contentVersions.json"), R"({"en": "1.7.2"})");
  g.storage.put(g.doc("en.json"), kPack);
  Game& game = g.start();
  EXPECT_EQ(game.gameData.getString(), "LIMA");
  EXPECT_EQ(game.gameData.getPuzzleID(), std::optional<std::string>("91"));
  EXPECT_EQ(game.gameData.getTotalLevels(), 4);
  // A downloaded pack's version is set anew from the pack.
  EXPECT_EQ(nlohmann::json::parse(versionsFile(g))["en"], "1.7.3");
}

TEST(ContentChoice, ExperimentVersionKeepsItsEntryAndAsksNoUpdate) {
  LoopbackServer server;
  StartupGame g(HttpKind::Real);
  g.settings.set("content.base_url", server.base());
  // "1.6" is less than "1.6.exp5", since a missing third part ranks lower, so the cached pack is
  // played. Its build and version would give "1.7.3", but an experiment entry is not rewritten
  // from the pack.
  g.storage.put(g.doc("contentVersions.json"), R"({"en": "1.6.exp5"})");
  g.storage.put(g.doc("en.json"), kPack);
  g.restart();
  // Has to come after restart(), which sets up the game whose configuration is changed, and before
  // the init calls that act on it.
  g->config.TW_APP = g->config.UMBRELLA_APP;  // content requests on
  g->localization.init();
  g->stateStartup.init();
  EXPECT_EQ(g->gameData.getString(), "LIMA");
  EXPECT_EQ(nlohmann::json::parse(versionsFile(g))["en"], "1.6.exp5");
  EXPECT_TRUE(server.requestsTo("/builds").empty());
}

TEST(ContentChoice, BuiltInOneTenCountsAsLessThanStoredOneNine) {
  StartupGame g;
  g.storage.put(g.doc("contentVersions.json"), R"({"en": "1.9"})");
  g.storage.put(g.doc("en.json"), kPack);
  g.restart();
  // Shows the text order at work in the choice: "1.10" ranks below the stored "1.9", so the cached
  // pack with LIMA is played. A numeric comparison would pick the built-in table.
  g->config.CONTENT_VERSION = "1.10";
  g->localization.init();
  g->stateStartup.init();
  EXPECT_EQ(g->gameData.getString(), "LIMA");
}

TEST(ContentChoice, WithoutADocumentDirectoryFilesLieInTheParent) {
  // The second argument leaves the game without a document directory, so the versions file lands
  // under "../".
  StartupGame g(HttpKind::Scripted, false);
  g.start();
  EXPECT_TRUE(g.storage.files().contains("../contentVersions.json"));
}

// --- the content server (only the umbrella edition keeps its addresses) ---

class ContentServer : public testing::Test {
 protected:
  ContentServer() : g(HttpKind::Real) { g.settings.set("content.base_url", server.base()); }
  // Goes through the start-up step by step instead of calling start(), because the edition has to
  // be switched between restart() and the init calls. Server answers, stored files and device
  // values must be in place before this call.
  Game& startUmbrella() {
    g.restart();
    g->config.TW_APP = g->config.UMBRELLA_APP;
    g->localization.init();
    g->stateStartup.init();
    return *g.game;
  }
  // Declared before the game so that it is destroyed after it, and so that its address is known in
  // the constructor body.
  LoopbackServer server;
  StartupGame g;
};

TEST_F(ContentServer, ThisEditionSendsNoContentRequest) {
  server.respond(200, kPack);
  // iOS and a second start give both the experiment and the update request their chance, so the
  // empty request list is down to the edition alone.
  g.device.platformValue = Platform::Ios;
  g.start();
  g.start();
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(g->config.DATA_URL.empty());
  EXPECT_TRUE(g->config.EXPERIMENT_URL.empty());
}

TEST_F(ContentServer, UpdateRequestWithItsQueryStoresAndPlaysTheAcceptedPack) {
  server.respond(200, kPack);
  Game& game = startUmbrella();
  const auto requests = server.requestsTo("/builds");
  ASSERT_EQ(requests.size(), 1u);
  // The whole query is compared, so an extra parameter fails as well. `version` is "0" because
  // "1.6" has no third part, and `progress` is "1" for a new player.
  EXPECT_EQ(requests[0].params,
            (std::multimap<std::string, std::string>{
                {"build", "1.6"}, {"locale", "en"}, {"progress", "1"}, {"version", "0"}}));
  EXPECT_TRUE(server.requestsTo("/experiments").empty());  // not an iOS host
  EXPECT_EQ(game.gameData.getString(), "LIMA");
  EXPECT_EQ(nlohmann::json::parse(versionsFile(g))["en"], "1.7.3");
  EXPECT_EQ(nlohmann::json::parse(g.storage.files().at(g.doc("en.json"))), nlohmann::json::parse(kPack));
  EXPECT_EQ(game.stateStartup.lastNewVersion(), std::optional<std::string>("en.1.7.3"));
  ASSERT_FALSE(g.analytics.events.empty());
  bool updateSent = false;
  for (const auto& event : g.analytics.events) {
    // at() throws on a missing key, but it is evaluated only once the name has matched, so events
    // without "new_version" do no harm.
    updateSent =
        updateSent || (event.name == "update content" && event.params.at("new_version") == "en.1.7.3");
  }
  EXPECT_TRUE(updateSent);
}

TEST_F(ContentServer, ExperimentRequestOnIosInTheFirstRun) {
  // The two paths get different packs, so the first answer tells which one is played: OSLO from
  // the experiment, LIMA from the update.
  server.respond([](const test::ServerRequest& request) {
    if (request.path == "/experiments") {
      return test::ServerAnswer{200, R"({"experiment": 12, "locales": {"en": {"levels": [
          {"answer": "OSLO", "images": ["1", "2"]}, {"answer": "AAA", "images": ["123.png"]}]}}})"};
    }
    return test::ServerAnswer{200, kPack};
  });
  g.device.platformValue = Platform::Ios;
  Game& game = startUmbrella();
  const auto experiments = server.requestsTo("/experiments");
  ASSERT_EQ(experiments.size(), 1u);
  EXPECT_EQ(experiments[0].params,
            (std::multimap<std::string, std::string>{{"build", "1.6"}, {"locale", "en"}}));
  EXPECT_TRUE(server.requestsTo("/builds").empty());  // experiment content never asks for updates
  EXPECT_EQ(game.gameData.getString(), "OSLO");
  // Formed from the built-in "1.6", "exp" and the pack's experiment number 12.
  EXPECT_EQ(nlohmann::json::parse(versionsFile(g))["en"], "1.6.exp12");
  EXPECT_EQ(game.stateStartup.lastNewVersion(), std::optional<std::string>("en.1.6.exp12"));
}

TEST_F(ContentServer, RefusedAnswerLeavesTheCachedPackByteForByte) {
  // The added newline would be lost if the pack were parsed and written again, so comparing the
  // text shows that the file was left untouched.
  const std::string cached = std::string(kPack) + "\n";
  g.storage.put(g.doc("contentVersions.json"), R"({"en": "1.7.2"})");
  g.storage.put(g.doc("en.json"), cached);
  // Its build is newer, but the first level has no images, so the acceptance test refuses it.
  server.respond(200, R"({"build": "1.8", "locales": {"en": {"version": 1, "levels": [{"answer": "X"}]}}})");
  Game& game = startUmbrella();
  EXPECT_EQ(server.requestsTo("/builds").size(), 1u);
  // The request names version 3 from the cached pack, not the 2 stored in contentVersions.json:
  // the pack is read and its version recorded before the server is asked.
  EXPECT_EQ(server.requestsTo("/builds")[0].param("version"), "3");
  EXPECT_EQ(g.storage.files().at(g.doc("en.json")), cached);
  EXPECT_EQ(game.gameData.getString(), "LIMA");
  EXPECT_EQ(nlohmann::json::parse(versionsFile(g))["en"], "1.7.3");
}

TEST_F(ContentServer, UpdateRequestSendsTheStoredVersionPartAsItStands) {
  g.storage.put(g.doc("contentVersions.json"), R"({"en": "1.7.03"})");
  // The version is the text "03" here. It must reach the server with its zero, so it may not be
  // turned into a number on the way.
  g.storage.put(g.doc("en.json"), R"({"build": "1.7", "locales": {"en": {"version": "03", "levels": [
      {"answer": "LIMA", "images": ["1", "2"]}, {"answer": "AAA", "images": ["123.png"]}]}}})");
  // An empty object has neither build nor experiment and is refused, so the cached pack stays in
  // play.
  server.respond(200, "{}");
  startUmbrella();
  ASSERT_EQ(server.requestsTo("/builds").size(), 1u);
  EXPECT_EQ(server.requestsTo("/builds")[0].param("version"), "03");
}

TEST_F(ContentServer, NoConnectionSendsNothing) {
  server.respond(200, kPack);
  g.device.connectedValue = false;
  startUmbrella();
  EXPECT_TRUE(server.requests().empty());
}

// --- the take-over of the former progress-file name ---

std::string progressFile(const nlohmann::json& record, int shift) {
  // Builds a progress file as the game reads it: the record, its salted hash under "update", and
  // the whole text scrambled. The tests use shifts 7, 9 and 11, and the game reads them without
  // being told which.
  const nlohmann::json file = {{"data", record}, {"update", computeHash(record, 2, test::kSalt)}};
  return test::scramble(file.dump(), shift);
}

nlohmann::json storedRecord(const StartupGame& g, const std::string& name) {
  // Returns the record alone and does not check the hash stored beside it.
  return nlohmann::json::parse(test::unscramble(g.storage.files().at(g.doc(name))))["data"];
}

TEST(FormerProgressName, TwoFilesAreMerged) {
  StartupGame g;
  // Fixes the device's time, which the merged record must carry as its pushTimestamp in place of
  // the stored 5.
  g.device.utcSecondsValue = test::secondsForGroup(true);
  const nlohmann::json current = {{"version", 2},       {"level", 12},      {"money", 300},
                                  {"addUsed", 1},       {"removeUsed", 1},  {"pushHints", 0},
                                  {"pushTimestamp", 5}, {"imagesOpened", 1}};
  // An older record under the former name; the take-over reads it without the integrity check.
  const nlohmann::json former = {
      {"version", 1}, {"level", 9}, {"money", 500}, {"addUsed", 2}, {"removeUsed", 1}};
  g.storage.put(g.doc("piktoen"), progressFile(current, 7));
  g.storage.put(g.doc("piktopiktoterraen"), progressFile(former, 11));
  Game& game = g.start();
  EXPECT_FALSE(g.storage.files().contains(g.doc("piktopiktoterraen")));
  // Money, level and used add-hints take the higher value of the two files: 500 over 300, 12 over
  // 9, 2 over 1. Other fields follow their own rules: removeUsed is 1 in both files and 0
  // afterwards, and imagesOpened goes from 1 to 4.
  EXPECT_EQ(game.gameData.getMoney(), 500);
  EXPECT_EQ(game.gameData.getCurrentLevel(), 12);
  EXPECT_EQ(game.gameData.getUsedAddHints(), 2);
  EXPECT_EQ(game.gameData.getUsedRemoveHints(), 0);
  EXPECT_EQ(game.gameData.getImagesOpened(), 4);
  // Reads the file back, so the merge is shown to be stored and not just held in memory. `rated`
  // is in neither input and is filled in as false.
  const nlohmann::json merged = storedRecord(g, "piktoen");
  EXPECT_EQ(merged["rated"], false);
  EXPECT_EQ(merged["version"], 2);
  EXPECT_EQ(merged["pushHints"], 0);
  EXPECT_EQ(merged["pushTimestamp"], g.device.utcSecondsValue);
}

TEST(FormerProgressName, ANumberTooLargeForAWholeNumberCountsAsNone) {
  StartupGame g;
  const nlohmann::json current = {{"version", 2}, {"level", 4}, {"addUsed", 0}, {"removeUsed", 0}};
  // 1e19 lies above the largest signed 64-bit integer, about 9.22e18, and C++ leaves converting
  // such a double to that type undefined. The value is treated as absent, and as the current file
  // has no money either, the player gets STARTING_MONEY. The level still merges to 4.
  const nlohmann::json former = {{"level", 3}, {"money", 1e19}, {"addUsed", 0}};
  g.storage.put(g.doc("piktoen"), progressFile(current, 7));
  g.storage.put(g.doc("piktopiktoterraen"), progressFile(former, 7));
  Game& game = g.start();
  EXPECT_EQ(game.gameData.getMoney(), game.config.STARTING_MONEY);
  EXPECT_EQ(game.gameData.getCurrentLevel(), 4);
}

TEST(FormerProgressName, OnlyTheFormerFileIsMoved) {
  StartupGame g;
  const nlohmann::json record = {{"version", 2},       {"level", 7},       {"money", 420},
                                 {"addUsed", 0},       {"removeUsed", 0},  {"pushHints", 0},
                                 {"pushTimestamp", 5}, {"imagesOpened", 4}};
  // The hash written by progressFile matters here: the moved file is later read with its integrity
  // check, so a wrong hash would cost the player level 7 and the 420 coins.
  const std::string file = progressFile(record, 9);
  g.storage.put(g.doc("piktopiktoterraen"), file);
  Game& game = g.start();
  EXPECT_FALSE(g.storage.files().contains(g.doc("piktopiktoterraen")));
  // Read under the current name with its integrity check.
  EXPECT_EQ(game.gameData.getCurrentLevel(), 7);
  EXPECT_EQ(game.gameData.getMoney(), 420);
}

TEST(FormerProgressName, UnreadableFilesAreLeftAlone) {
  StartupGame g;
  g.storage.put(g.doc("piktoen"), "garbage");
  g.storage.put(g.doc("piktopiktoterraen"), "");
  Game& game = g.start();
  // A former file that cannot be read is kept, not deleted, even though the current one is
  // unusable as well.
  EXPECT_TRUE(g.storage.files().contains(g.doc("piktopiktoterraen")));
  EXPECT_EQ(game.gameData.getCurrentLevel(), 1);  // the unusable current file gives a new record
}

}  // namespace
}  // namespace pikto

namespace pikto {
namespace {

// --- re-runs of the game-state start-up in a running game ---

TEST(Reruns, LanguageChangeLoadsTheNewLanguageAndKeepsTheOldTable) {
  StartupGame g;
  Game& game = g.start();
  // Moves to level 3 and adds 40 coins, which makes the 240 checked at the end out of the 200 a
  // new player starts with.
  game.gameData.setCurrentLevel(3, 40);
  game.localization.setLanguage("de");
  // The new language's content and progress come in with this run of the start-up, not with
  // setLanguage() itself.
  game.stateStartup.init();
  EXPECT_EQ(game.gameData.getCurrentLevel(), 1);
  EXPECT_EQ(game.gameData.getString(), "BERLIN");
  // The English table stays loaded beside the German one, and the versions file likewise gains an
  // entry without losing the old one.
  EXPECT_TRUE(game.staticData.contains("en"));
  EXPECT_EQ(nlohmann::json::parse(versionsFile(g)), nlohmann::json::parse(R"({"en": "1.6", "de": "1.6"})"));
  EXPECT_EQ(game.stateStartup.lastNewVersion(), std::optional<std::string>("de.1.6"));

  game.localization.setLanguage("en");  // back: the English progress is as it was left
  game.stateStartup.init();
  EXPECT_EQ(game.gameData.getCurrentLevel(), 3);
  EXPECT_EQ(game.gameData.getMoney(), 240);
}

TEST(Reruns, ProgressRestartStartsANewRecordWithTheServersCoins) {
  LoopbackServer server;
  // `start` is 300, which differs from the usual starting money, so the final balance shows where
  // the coins came from.
  server.respond(200, R"({"version": 1, "hints": {"insert": 40, "remove": 80}, "start": 300, "level_award": 7,
                          "coins_shop": {"friends": 150}})");
  StartupGame g(HttpKind::Real);
  g.settings.set("services.base_url", server.base());
  g.device.utcSecondsValue = test::secondsForGroup(false);
  Game& game = g.start();
  game.gameData.setCurrentLevel(2);
  game.gameData.addMoney(-100);
  // Level 2 and the spent 100 coins are there to be lost: after the rerun the player is at level 1
  // with the server's full 300.
  game.gameData.deleteAllProgress();
  game.stateStartup.init();
  EXPECT_EQ(game.gameData.getCurrentLevel(), 1);
  EXPECT_EQ(game.gameData.getMoney(), 300);
  EXPECT_EQ(server.requestsTo("/monetization").size(), 2u);  // still the first run: drawn again
}

TEST(Reruns, LevelsRunOutGivesUpTheCachedPackForTheBuiltInTable) {
  StartupGame g;
  g.storage.put(g.doc("contentVersions.json"), R"({"en": "1.7.2"})");
  g.storage.put(g.doc("en.json"), kPack);
  Game& game = g.start();
  ASSERT_EQ(game.gameData.getString(), "LIMA");
  // With the entry set back to "1.6" the stored version no longer ranks above the built-in one, so
  // the next init picks the built-in table although en.json is still in storage. The entry must
  // then stay "1.6" and not return to the pack's "1.7.3".
  game.stateStartup.setContentVersion("en", game.config.CONTENT_VERSION);
  game.stateStartup.init();
  EXPECT_EQ(game.gameData.getString(), "PARIS");
  EXPECT_EQ(nlohmann::json::parse(versionsFile(g))["en"], "1.6");
}

}  // namespace
}  // namespace pikto
