// The shipped content (data/ in the build tree) read through the game's own loaders.
#include "game/state/built_in_content.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace pikto {
namespace {

// Runs the data directory through a real Game and checks the level tables, tutorial rows and texts
// that come out for the three game types. ShippedGame stores the game type in the settings before
// it builds its Game, so that the Game is constructed with that type. The level checks then keep
// one order: choose the language, put its table in staticData, call readProgress, then select a
// level by number.
struct ShippedGame : test::TestGame {
  explicit ShippedGame(const std::string& gameType = "") {
    settings.set(kGameTypeKey, gameType);
    // The old Game goes first, because make_unique would otherwise build the second while the
    // first still held the same storage and device.
    game.reset();
    game = std::make_unique<Game>(scripted.services(storage, http, device, settings, analytics),
                                  GameOptions{"data"});
  }
};

TEST(BuiltInContent, EveryPlayingLanguageHasATableEndingInThePlaceholder) {
  ShippedGame t;
  for (const std::string& code : t->config.AVAILABLE_LANGUAGES) {
    SCOPED_TRACE(code);
    auto table = t->content.levelTable(code);
    ASSERT_GE(table->size(), 2u);
    EXPECT_EQ(table->back().answer, "AAA");
    EXPECT_EQ(t->content.levelTable(code), table) << "loaded once and shared";
    const auto& tutorial = t->content.levelsForTutorial();
    ASSERT_TRUE(tutorial.contains(code));
    EXPECT_EQ(tutorial.at(code).size(), 3u);
  }
  t->localization.setLanguage("en");
  t->staticData["en"] = t->content.levelTable("en");
  t->gameData.readProgress();
  // The total counts the placeholder row: level 146 is the last one and answers AAA, so levels are
  // numbered from 1.
  EXPECT_EQ(t->gameData.getTotalLevels(), 146);
  t->gameData.setCurrentLevel(146);
  EXPECT_EQ(t->gameData.getString(), "AAA");
  EXPECT_EQ(t->gameData.getImages(), (std::vector<std::string>{"123.png"}));
}

TEST(BuiltInContent, TheOtherGameTypesPlayTheirDemoContentWithTheGamesTexts) {
  for (const char* type : {"4x1", "scratch"}) {
    SCOPED_TRACE(type);
    ShippedGame t(type);
    auto table = t->content.levelTable("en");
    ASSERT_GE(table->size(), 2u);
    EXPECT_EQ(table->back().answer, "AAA");
    for (const LevelEntry& row : *table) EXPECT_TRUE(row.heroku && !row.heroku->empty()) << row.answer;
    const auto& tutorial = t->content.levelsForTutorial().at("en");
    ASSERT_EQ(tutorial.size(), 3u);
    EXPECT_EQ(tutorial[0].answer, "ROME") << "tutorial answers are upper-cased as they are read";
    t->localization.setLanguage("en");
    t->staticData["en"] = table;
    t->gameData.readProgress();
    t->gameData.setCurrentLevel(2);
    EXPECT_EQ(t->gameData.getString(), "NEW YORK");
    // The image folder is the answer with its space turned into an underscore; the extension
    // depends on the game type.
    EXPECT_EQ(t->gameData.getImages().front(),
              std::string(type) == "4x1" ? "NEW_YORK/1.jpg" : "NEW_YORK/1.png");
    EXPECT_EQ(t->localization.text("how_to_play"), "How to play");
  }
  ShippedGame pikto;
  // An empty type plays pikto, whose first row carries no heroku value.
  EXPECT_FALSE(pikto->content.levelTable("en")->front().heroku);
}

TEST(BuiltInContent, TheTextTableReadsListsAndEnglishFallbacks) {
  ShippedGame t;
  Localization& l = t->localization;
  EXPECT_EQ(l.string("gameover_text", "en"),
            TextValue(std::vector<std::string>{
                "You have completed the game! New levels coming soon. Stay tuned."}));
  // Asking for nl gives the English text, not an empty value.
  EXPECT_EQ(l.string("gameover_header", "nl"), TextValue(std::string("Congratulations!")));
  EXPECT_EQ(l.text("fb_description", "en"), "Available letters:");
}

}  // namespace
}  // namespace pikto
