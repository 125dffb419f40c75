// Bad files and bad answers through the real game start: no crash, no reset of a valid
// progress file, bounded memory, and for a refused input the outcome of a text that does not
// decode. The large inputs are made here.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "game/state/progress.h"
#include "startup/startup_game.h"

namespace pikto {
namespace {

using test::StartupGame;

// Puts depth opening and then depth closing brackets between head and tail: nested("x", 3, "y")
// gives x[[[]]]y. The brackets balance, so with a fitting head and tail the text is well-formed
// JSON and its depth is what the reader has to refuse.
std::string nested(const std::string& head, int depth, const std::string& tail) {
  return head + std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']') + tail;
}

// A progress file of the given record with its valid hash, as the game writes it.
std::string progressFile(const nlohmann::json& record) {
  const auto version = record.contains("version") ? record["version"].get<std::int64_t>() : 0;
  // computeHash takes the version as an int, so a 64-bit version is clamped instead of wrapped:
  // 2147483648 would be hashed as 2147483647, while -3 stays -3. A record without a version is
  // hashed as version 0.
  const int asInt = static_cast<int>(
      std::clamp<std::int64_t>(version, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  const nlohmann::json file = {{"data", record}, {"update", computeHash(record, asInt, test::kSalt)}};
  return test::scramble(file.dump(), 11);
}

// Reads the English record from storage and not from gameData, so a test sees what was really
// written. A missing file makes at() throw, which fails the test.
nlohmann::json storedRecord(const StartupGame& g) {
  return nlohmann::json::parse(test::unscramble(g.storage.files().at(g.doc("piktoen"))))["data"];
}

// Compares the whole event name, not a part of it.
bool noted(const StartupGame& g, const std::string& note) {
  for (const auto& event : g.analytics.events) {
    if (event.name == note) return true;
  }
  return false;
}

// Stops where the value of images belongs. The caller adds the nested arrays and the tail }]}}},
// which closes the level, the levels array, en, locales and the root in that order.
const char* kDeepPackHead =
    R"({"build": "1.7", "locales": {"en": {"version": 3, "levels": [{"answer": "LIMA", "images": )";
// Shallow and well-formed, so the picture id is what gets it refused. Both packs answer LIMA while
// the tests expect PARIS, so a pack that was used after all shows up in getString().
const char* kPackWithPath =
    R"({"build": "1.7", "locales": {"en": {"version": 3, "levels": [{"answer": "LIMA", "images": ["../../../x"]}]}}})";

struct Case {
  const char* input;
  std::function<void(StartupGame&)> lay;  // before the start
  // Runs after the first start and before the second.
  std::function<void(StartupGame&)> after;
};

TEST(BadFiles, EachStartsTheGameWithThePartsOutcome) {
  const Case cases[] = {
      {"monetization answer nested 80,000 deep",
       [](StartupGame& g) {
         g.http.answer(
             "/monetization", 200,
             nested(
                 R"({"version": "1", "hints": {"insert": 1, "remove": 2}, "start": 1, "level_award": 1, "coins_shop": )",
                 80000, "}"));
       },
       [](StartupGame& g) {
         EXPECT_FALSE(g->gameData.getMonetizationExpEnabled());
         // A refused answer must not reach storage, where a later start would find it.
         EXPECT_FALSE(g.storage.exists(g->documents.flag("monetization")));
         EXPECT_TRUE(noted(g, "Experiments: init monetization exp fail"));
       }},
      {"monetization answer of 60 MB",
       [](StartupGame& g) { g.http.answer("/monetization", 200, "[" + std::string(60u << 20, ' ') + "0]"); },
       [](StartupGame& g) {
         EXPECT_FALSE(g->gameData.getMonetizationExpEnabled());
         EXPECT_FALSE(g.storage.exists(g->documents.flag("monetization")));
       }},
      {"stored monetization settings of 60 MB",
       [](StartupGame& g) {
         g.storage.put(g.doc("piktoterracurLang"), "en");
         // Switches the stored settings on, so that the start has a reason to read the oversized
         // file.
         g.storage.put(g.doc("piktoterramonetization_enabled"), "true");
         g.storage.put(
             g.doc("piktoterramonetization"),
             R"({"version": "1", "hints": {"insert": 1, "remove": 2}, "start": 1, "level_award": 1, "coins_shop": {"friends": 1}, "x": ")" +
                 std::string(60u << 20, 'x') + "\"}");
       },
       [](StartupGame& g) {
         EXPECT_TRUE(noted(g, "Experiments: problem with monetization params"));
         EXPECT_FALSE(g->gameData.getMonetizationExpEnabled());
         EXPECT_EQ(g->gameData.getMoney(), 200);
       }},
      {"progress of version 5 with a member nested 100,000 deep",
       [](StartupGame& g) {
         g.storage.put(
             g.doc("piktoen"),
             test::scramble(
                 nested(R"({"data": {"version": 5, "level": 40, "x": )", 100000, R"(}, "update": ""})"), 9));
       },
       [](StartupGame& g) {
         EXPECT_EQ(g->gameData.getCurrentLevel(), 1);
         // The refused file is replaced by a new version 2 record, so level 40 is gone from
         // storage as well as from memory.
         EXPECT_EQ(storedRecord(g)["version"], 2);
       }},
      {"progress of version -3 with its valid hash",
       [](StartupGame& g) {
         g.storage.put(g.doc("piktoen"), progressFile({{"version", -3}, {"level", 8}, {"money", 120}}));
       },
       [](StartupGame& g) {
         EXPECT_EQ(g->gameData.getCurrentLevel(), 8);
         EXPECT_EQ(g->gameData.getMoney(), 120);
         const nlohmann::json record = storedRecord(g);
         // The valid hash keeps level and coins, while the record is brought up to version 2 and
         // gains the members it lacked.
         EXPECT_EQ(record["version"], 2);
         EXPECT_EQ(record["imagesOpened"], 1);
         EXPECT_EQ(record["rated"], false);
       }},
      {"progress of version 2147483647 with its valid hash",
       [](StartupGame& g) {
         g.storage.put(g.doc("piktoen"),
                       progressFile({{"version", 2147483647}, {"level", 8}, {"money", 120}}));
       },
       [](StartupGame& g) {
         EXPECT_EQ(g->gameData.getCurrentLevel(), 8);
         // Compares the whole record: a version above 2 has to stay as it was, with no member
         // added and no number rewritten.
         EXPECT_EQ(storedRecord(g), nlohmann::json({{"version", 2147483647}, {"level", 8}, {"money", 120}}));
       }},
      {"progress with coins and counts at the limit",
       [](StartupGame& g) {
         constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
         g.storage.put(g.doc("piktoen"), progressFile({{"version", 2},
                                                       {"level", 3},
                                                       {"money", kMax},
                                                       {"addUsed", kMax},
                                                       {"removeUsed", kMax},
                                                       {"pushHints", 0},
                                                       {"pushTimestamp", 1},
                                                       {"imagesOpened", 4}}));
       },
       [](StartupGame& g) {
         constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
         g->gameData.useAddHint(3);
         g->gameData.useRemoveHint();
         // The file holds the count as a 64-bit number, but the getter returns an int, so the
         // value is capped at the int maximum.
         EXPECT_EQ(g->gameData.getUsedAddHints(), std::numeric_limits<int>::max());
         // Adding at the limit still reports success; the sum stays at kMax instead of wrapping to
         // a negative number.
         EXPECT_TRUE(g->gameData.addMoney(50));
         EXPECT_EQ(g->gameData.getMoney(), kMax);
         g->gameData.setCurrentLevel(4, 5);
         EXPECT_EQ(g->gameData.getMoney(), kMax);
         // Starts over from storage, so the level 4 below comes from the file. A record whose hash
         // did not match its capped values would not bring it back.
         g.restart();
         g->localization.init();
         g->stateStartup.init();
         EXPECT_EQ(g->gameData.getCurrentLevel(), 4);  // the saturated record passed its hash
       }},
      {"cached pack nested 100,000 deep with a newer stored version",
       [](StartupGame& g) {
         g.storage.put(g.doc("contentVersions.json"), R"({"en": "1.7.2"})");
         g.storage.put(g.doc("en.json"), nested(kDeepPackHead, 100000, "}]}}}"));
       },
       [](StartupGame& g) {
         EXPECT_EQ(g->gameData.getString(), "PARIS");
         // The version entry goes back from 1.7.2 to 1.6 together with the content, so it no
         // longer speaks for the refused pack.
         EXPECT_EQ(nlohmann::json::parse(g.storage.files().at(g.doc("contentVersions.json")))["en"], "1.6");
       }},
      {"cached pack with the picture id \"../../../x\"",
       [](StartupGame& g) {
         g.storage.put(g.doc("contentVersions.json"), R"({"en": "1.7.2"})");
         g.storage.put(g.doc("en.json"), kPackWithPath);
       },
       [](StartupGame& g) {
         EXPECT_EQ(g->gameData.getString(), "PARIS");
         EXPECT_EQ(nlohmann::json::parse(g.storage.files().at(g.doc("contentVersions.json")))["en"], "1.6");
       }},
      {"invited friends nested 100,000 deep",
       [](StartupGame& g) { g.storage.put(g.doc("piktoterrainvited_friends"), nested("", 100000, "")); },
       [](StartupGame& g) {
         EXPECT_TRUE(g->gameData.getInvitedFriendsList().empty());
         // An unreadable list counts as empty and must not block later adds: the new friend ends
         // up as its only entry.
         EXPECT_TRUE(g->gameData.addInvitedFriend("77"));
         EXPECT_EQ(g->gameData.getInvitedFriendsList(), std::vector<std::string>{"77"});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    // A new game for each case, so no file, answer or event carries over to the next one.
    StartupGame g;
    g.settings.set("services.base_url", "https://services.test");
    // Fixes the clock, so the outcome does not depend on when the test runs.
    g.device.utcSecondsValue = test::secondsForGroup(false);
    // The input has to be in place before start(), which reads it. The second start() works on
    // whatever the first one left behind and only has to get through.
    c.lay(g);
    g.start();
    c.after(g);
    g.start();  // and the start after it
  }
}

// The content server's answer: the umbrella edition asks for content.
TEST(BadFiles, AContentAnswerWithAPathAsPictureIdIsNotKept) {
  for (const std::string& body : {std::string(kPackWithPath), nested(kDeepPackHead, 100000, "}]}}}")}) {
    StartupGame g;
    g.settings.set("content.base_url", "https://content.test");
    g.http.answer("/builds", 200, body);
    g.restart();
    // Set on the restarted game and before stateStartup.init(), which is where the request for
    // content is made.
    g->config.TW_APP = g->config.UMBRELLA_APP;
    g->localization.init();
    g->stateStartup.init();
    // Shows that the body was really asked for; without this, the missing en.json below could
    // simply mean that no request was sent.
    EXPECT_EQ(g.http.requestsTo("/builds").size(), 1u);
    EXPECT_EQ(g->gameData.getString(), "PARIS");
    EXPECT_FALSE(g.storage.exists(g.doc("en.json")));
  }
}

}  // namespace
}  // namespace pikto
