// The shipped content (data/ in the build tree) read through the game's own loaders.
#include "game/state/built_in_content.h"

#include <gtest/gtest.h>

#include "test_game.h"

namespace pikto {
namespace {

struct ShippedGame : test::TestGame {
  ShippedGame() {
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
  EXPECT_EQ(t->gameData.getTotalLevels(), 146);
  t->gameData.setCurrentLevel(146);
  EXPECT_EQ(t->gameData.getString(), "AAA");
  EXPECT_EQ(t->gameData.getImages(), (std::vector<std::string>{"123.png"}));
}

TEST(BuiltInContent, TheTextTableReadsListsAndEnglishFallbacks) {
  ShippedGame t;
  Localization& l = t->localization;
  EXPECT_EQ(l.string("gameover_text", "en"),
            TextValue(std::vector<std::string>{
                "You have completed the game! New levels coming soon. Stay tuned."}));
  EXPECT_EQ(l.string("gameover_header", "nl"), TextValue(std::string("Congratulations!")));
  EXPECT_EQ(l.text("fb_description", "en"), "Available letters:");
}

}  // namespace
}  // namespace pikto
