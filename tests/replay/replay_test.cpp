// Whole games recorded from real runs of the game (tests/fixtures/replays, README there) replay
// headless tick for tick and end on the saved progress and coins the runs left; a changed game
// fails its replay at the first tick whose digest differs.
#include <gtest/gtest.h>

#include "game/game.h"
#include "replay/replay_runner.h"

namespace pikto::test {
namespace {

std::string fixture(const std::string& name) {
  return std::string(PIKTO_REPLAYS) + "/" + name;
}

TEST(Replays, RecordedGamesReplayToTheirSavedProgress) {
  const struct {
    const char* record;
    int level;  // saved, of the playing language
    std::int64_t coins;
    const char* language;  // the stored playing language
  } cases[] = {
      // The tutorial, levels 1 to 5, both hints on level 2 (50 and 90 coins), a wrong answer on 3.
      {"levels.record", 6, 200 + 5 * 5 - 50 - 90, "en"},
      // The tutorial and level 1 in English, the switch to Russian (its own progress), its level 1.
      {"language.record", 2, 205, "ru"},
      // The tutorial, level 1, the coin shop with a pack tapped (no store: nothing bought), level 2.
      {"shop.record", 3, 210, "en"},
      // The next launch after levels.record's run, an hour later on its files (a progress file,
      // the notification schedule): the shop, a pack tapped, level 6.
      {"second_launch.record", 7, 90, "en"},
  };
  for (const auto& c : cases) {
    const ReplayOutcome outcome = replayFile(fixture(c.record));
    EXPECT_TRUE(outcome.passed) << c.record << ": " << outcome.failure;
    EXPECT_EQ(outcome.savedLevel, c.level) << c.record;
    EXPECT_EQ(outcome.savedCoins, c.coins) << c.record;
    EXPECT_EQ(outcome.level, c.level) << c.record;
    EXPECT_EQ(outcome.coins, c.coins) << c.record;
    const auto language = outcome.files.find("documents/piktoterracurLang");
    ASSERT_NE(language, outcome.files.end()) << c.record;
    EXPECT_EQ(language->second, c.language) << c.record;
  }
}

TEST(Replays, AChangedGameFailsAtTheFirstTickWhoseDigestDiffers) {
  std::string error;
  const auto record = readRecordFile(fixture("levels.record"), error);
  ASSERT_TRUE(record) << error;
  // Level 1 is won at the first digest that shows level 2: the award comes with the level.
  int won = -1;
  for (const auto& [tick, digest] : record->digests) {
    if (digest.find(" level=2 ") != std::string::npos) {
      won = tick;
      break;
    }
  }
  ASSERT_GT(won, 0);

  const ReplayOutcome outcome =
      replayRecord(*record, {.change = [](Game& game) { game.config.MONEY_PER_LEVEL_INCREMENT = 6; }});
  EXPECT_FALSE(outcome.passed);
  EXPECT_EQ(outcome.failedTick, won);
  EXPECT_TRUE(
      outcome.failure.starts_with("tick " + std::to_string(won) + " differs: recorded coins=205 level=2"))
      << outcome.failure;
  EXPECT_NE(outcome.failure.find("replayed coins=206 level=2"), std::string::npos) << outcome.failure;
}

}  // namespace
}  // namespace pikto::test
