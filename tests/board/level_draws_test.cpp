// The level's draws on a real game: the same level gives the same plan in a fresh game, and a
// progress write between the seeding and the draws moves them on by one.
#include <gtest/gtest.h>

#include "game/board/level_plan.h"
#include "support/test_game.h"

namespace pikto::board {
namespace {

struct PlayingGame {
  test::TestGame t;
  explicit PlayingGame(int level) {
    t->localization.setLanguage("en");
    t->staticData["en"] = t->content.levelTable("en");
    t->gameData.readProgress();
    t->gameData.setCurrentLevel(level);
  }
  Game& game() { return *t.game; }
};

LevelPlan planFor(Game& g) {
  AnswerPattern shared;
  SeedForLevel(g.random, g.gameData.getString());
  return planLevel(*g.gameData.getLetters(), g.gameData.getCurrentLevel(),
                   g.localization.randomAlphabet.at(g.localization.curLanguage), g.random, shared);
}

TEST(LevelDraws, SameLevelSameKeysInAFreshGame) {
  PlayingGame first(2);
  first.game().random.seed(77);
  const auto a = planFor(first.game());
  const auto keysA = dealKeys(a.keyLetters, a.extraLetters, first.game().random);

  PlayingGame fresh(2);
  for (int i = 0; i < 5; ++i) fresh.game().random.unit();
  const auto b = planFor(fresh.game());
  const auto keysB = dealKeys(b.keyLetters, b.extraLetters, fresh.game().random);

  EXPECT_EQ(a.rightAnswer, b.rightAnswer);
  EXPECT_EQ(a.extraLetters, b.extraLetters);
  ASSERT_EQ(keysA.size(), keysB.size());
  for (size_t i = 0; i < keysA.size(); ++i) EXPECT_EQ(keysA[i].letter, keysB[i].letter) << i;
}

TEST(LevelDraws, AProgressWriteAfterSeedingMovesTheDrawsOnByOne) {
  PlayingGame g(2);
  Game& game = g.game();
  const std::string stored = game.gameData.getString();
  const auto& alphabet = game.localization.randomAlphabet.at("en");
  const int size = static_cast<int>(alphabet.size());

  SeedForLevel(game.random, stored);
  game.gameData.useAddHint();  // writes the progress file: one draw for the scrambler's shift
  EXPECT_EQ(game.random.drawCount(), 4u);
  const auto moved = GenerateAdditionalLetters(6, alphabet, game.random);

  Random reference;
  SeedForLevel(reference, stored);
  reference.range(test::kShiftMin, test::kShiftMax);
  for (const auto& letter : moved)
    EXPECT_EQ(letter, alphabet[static_cast<size_t>(reference.range(1, size) - 1)]);

  Random unmoved;
  SeedForLevel(unmoved, stored);
  EXPECT_NE(GenerateAdditionalLetters(6, alphabet, unmoved), moved);
}

}  // namespace
}  // namespace pikto::board
