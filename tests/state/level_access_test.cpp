/*
 * Checks how a level or tutorial number turns into an answer text, a list of letters, picture
 * names and optional row members. A fixture builds a whole game on scripted services, installs the
 * level table of one language, reads the progress and then picks a level, and the getters work
 * from that state. The getters return different results as the level, the playing language or the
 * config changes, so several tests switch one of these on a running game and ask again.
 */
#include "game/state/level_access.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace pikto {
namespace {

using Letters = std::vector<std::string>;

// A game playing the language with its fixture table in staticData, at the given level.
struct LevelGame {
  test::TestGame t;
  // Refers into the game owned by t, so t must be declared first and must not be restarted while
  // this reference is in use.
  GameData& data;

  explicit LevelGame(const std::string& language, int level = 1) : data(t->gameData) {
    // The order matters: the language selects the progress file, and readProgress() on empty
    // storage starts at level 1, so the level is set last or it would be lost.
    t->localization.setLanguage(language);
    t->staticData[language] = t->content.levelTable(language);
    data.readProgress();
    data.setCurrentLevel(level);
  }
};

TEST(LevelAccess, RowsAndThePlaceholder) {
  LevelGame g("en");
  EXPECT_EQ(g.data.getTotalLevels(), 5);
  // Levels count from 1, so the total, 5, is also the number of the last row.
  g.data.setCurrentLevel(g.data.getTotalLevels());
  EXPECT_EQ(g.data.getString(), "AAA");
  EXPECT_EQ(*g.data.getLetters(), (Letters{"A", "A", "A"}));
  EXPECT_EQ(g.data.getImages(), (std::vector<std::string>{"123.png"}));

  LevelGame th("th", 2);
  EXPECT_EQ(th.data.getString(), "AAA");
  EXPECT_EQ(*th.data.getLetters(), (Letters{"AAA"})) << "no \"|\": one cluster";
}

TEST(LevelAccess, LettersKeepSeparatorsAndSplitThaiIntoClusters) {
  struct Case {
    const char* language;
    int level;
    Letters letters;
  };
  // Separators such as the space, hyphen, full stop and apostrophe stay as entries of their own.
  const Case cases[] = {
      {"en", 2, {"N", "E", "W", " ", "Y", "O", "R", "K"}},
      {"en", 3, {"G", "U", "I", "N", "E", "A", "-", "B", "I", "S", "S", "A", "U"}},
      {"en", 4, {"S", "T", ".", " ", "J", "O", "H", "N", "'", "S"}},
      {"th", 1, {"ภู", "เ", "ก็", "ต"}},
  };
  for (const Case& c : cases) {
    LevelGame g(c.language, c.level);
    EXPECT_EQ(*g.data.getLetters(), c.letters) << c.language << " level " << c.level;
  }
}

TEST(LevelAccess, TheMemoHandsOutTheSameListForTheSameText) {
  LevelGame g("en", 2);
  // Comparing two results compares the handles, while comparing through * compares the letters.
  auto first = g.data.getLetters();
  EXPECT_EQ(g.data.getLetters(), first) << "same object";
  g.data.setCurrentLevel(1);
  auto other = g.data.getLetters();
  EXPECT_EQ(*other, (Letters{"P", "A", "R", "I", "S"}));
  g.data.setCurrentLevel(2);
  auto again = g.data.getLetters();
  EXPECT_NE(again, first) << "split anew after another answer";
  EXPECT_EQ(*again, *first);
  EXPECT_EQ(*first, (Letters{"N", "E", "W", " ", "Y", "O", "R", "K"})) << "an old list stays as it was";
}

TEST(LevelAccess, ALevelPastTheEndOrWithoutATable) {
  LevelGame g("en", 9);
  // Level 9 of 5 gives empty values that can still be used: the letter list may be dereferenced,
  // and the puzzle ID is "0", unlike the nullopt of a row that exists without one.
  EXPECT_EQ(g.data.getString(), "");
  EXPECT_TRUE(g.data.getLetters()->empty());
  EXPECT_EQ(g.data.getPuzzleID(), "0");

  test::TestGame none;
  none->localization.setLanguage("fr");
  none->gameData.readProgress();
  EXPECT_EQ(none->gameData.getTotalLevels(), 0);
  EXPECT_EQ(none->gameData.getPuzzleID(), "0");
  EXPECT_EQ(none->gameData.getString(), "");
}

TEST(LevelAccess, OptionalMembersOfARow) {
  LevelGame g("en", 1);
  EXPECT_EQ(g.data.getPuzzleID(), std::nullopt) << "built-in rows carry none";
  g.data.setCurrentLevel(3);
  EXPECT_EQ(g.data.getPuzzleID(), "77");
  g.data.setCurrentLevel(4);
  EXPECT_EQ(g.data.getHeroku(), "st_johns");
  EXPECT_EQ(g.data.getKey(), "k1");
}

TEST(LevelAccess, TutorialRowsAreUpperCasedAndFollowThePlayingLanguage) {
  struct Case {
    const char* language;
    int tutorial;
    const char* answer;
    Letters letters;
  };
  const Case cases[] = {
      {"es", 1, "ESPAÑA", {"E", "S", "P", "A", "Ñ", "A"}},
      {"en", 3, "CÔTE D'IVOIRE", {"C", "Ô", "T", "E", " ", "D", "'", "I", "V", "O", "I", "R", "E"}},
      {"de", 1, "STRAßE", {"S", "T", "R", "A", "ß", "E"}},
      {"th", 1, "ภู|เ|ก็|ต", {"ภู", "เ", "ก็", "ต"}},
  };
  for (const Case& c : cases) {
    LevelGame g(c.language);
    EXPECT_EQ(g.data.getString(c.tutorial), c.answer);
    EXPECT_EQ(*g.data.getLetters(c.tutorial), c.letters) << c.language;
  }
  LevelGame en("en");
  EXPECT_EQ(en.data.getImages(2), (std::vector<std::string>{"1", "2", "3"}));
  for (const char* language : {"en", "th", "fr"}) {
    LevelGame g(language);
    EXPECT_EQ(g.data.getImages(4), (std::vector<std::string>{"11", "12", "14", "15"})) << language;
  }
}

TEST(LevelAccess, PicturesOfTheOtherGameTypes) {
  LevelGame g("en", 4);  // heroku "st_johns"
  // The config is read on each call, so changing it affects the same game at once. TW_APP keeps
  // its value through the Scratch checks below.
  g.t->config.GAME_TYPE = GameType::FourPics;
  EXPECT_EQ(g.data.getImages(), (std::vector<std::string>{"ST_JOHNS/1.jpg", "ST_JOHNS/2.jpg",
                                                          "ST_JOHNS/3.jpg", "ST_JOHNS/4.jpg"}));
  g.t->config.TW_APP = "4x1toon";
  EXPECT_EQ(g.data.getImages(), (std::vector<std::string>{"ST_JOHNS/4.png", "ST_JOHNS/3.png",
                                                          "ST_JOHNS/2.png", "ST_JOHNS/1.png"}));
  g.t->config.GAME_TYPE = GameType::Scratch;
  EXPECT_EQ(g.data.getImages(1), (std::vector<std::string>{"ST_JOHNS/1.png"}))
      << "the tutorial number is ignored";
  EXPECT_EQ(g.data.getImages(4), (std::vector<std::string>{"11", "12", "14", "15"}));
}

}  // namespace
}  // namespace pikto
