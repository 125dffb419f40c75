/*
 * Checks the tutorial's rules as plain functions, with no engine or scene: event names, page
 * order, auto-tap times, key choice and dot positions. The tests on the whole game screen lean on
 * the same numbers and names.
 */
#include "game/tutorial/tutorial_rules.h"

#include <gtest/gtest.h>

namespace pikto::tutorial {
namespace {

TEST(TutorialRules, EventNamesKeepTheirBlanks) {
  // Two blanks follow the colon and one ends the name. Names are compared whole, so a trimmed one
  // would be another event.
  EXPECT_STREQ(kStartEvent, "Tutorial:  start ");
  EXPECT_EQ(nextButtonEvent(PageState::First), "Tutorial: first next button");
  EXPECT_EQ(nextButtonEvent(PageState::No), "Tutorial: no next button");
  EXPECT_EQ(skipButtonEvent(PageState::Second), "Tutorial: second skip button");
  EXPECT_STREQ(kStartGameButtonEvent, "Tutorial: start game button");
}

TEST(TutorialRules, NextButtonLeadsByPageAndGameType) {
  struct Case {
    PageState from;
    GameType gameType;
    std::optional<PageState> to;
  };
  // An empty `to` means that the next button leads nowhere from that page.
  const Case cases[] = {
      {PageState::First, GameType::Pikto, PageState::Second},
      {PageState::First, GameType::FourPics, PageState::Third},
      {PageState::Second, GameType::Pikto, PageState::Third},
      {PageState::Third, GameType::Pikto, std::nullopt},
      {PageState::No, GameType::Pikto, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(nextPage(c.from, c.gameType), c.to) << stateName(c.from);
}

TEST(TutorialRules, AutoTapsComeEverySevenTenthsAfterTheFirstSecond) {
  // Tap n comes at 1 + 0.7 n seconds, counted from 1.
  EXPECT_DOUBLE_EQ(autoTapTime(1), 1.7);
  EXPECT_DOUBLE_EQ(autoTapTime(5), 4.5);
}

TEST(TutorialRules, AutoTapTakesTheFirstFreeKeyOfItsLetter) {
  const std::vector<std::string> keys = {"P", "A", "X", "A", "N"};
  // The flags mark keys already used, and an empty list means none is. With the A at index 1 used,
  // the one at index 3 is taken.
  EXPECT_EQ(pickKey(keys, {false, false, false, false, false}, "A"), 1u);
  EXPECT_EQ(pickKey(keys, {false, true, false, false, false}, "A"), 3u);
  EXPECT_EQ(pickKey(keys, {false, true, false, true, false}, "A"), std::nullopt);
  EXPECT_EQ(pickKey(keys, {}, "N"), 4u);
  EXPECT_EQ(pickKey(keys, {}, "Q"), std::nullopt);
}

TEST(TutorialRules, DotsByGameType) {
  const auto pikto = dotCoordinates(320, 568, GameType::Pikto);
  // Three dots stand 15 apart around the middle of the view, 30 above its bottom edge.
  EXPECT_DOUBLE_EQ(pikto[0].x, 145);
  EXPECT_DOUBLE_EQ(pikto[1].x, 160);
  EXPECT_DOUBLE_EQ(pikto[2].x, 175);
  EXPECT_DOUBLE_EQ(pikto[2].y, 538);
  const auto fourPics = dotCoordinates(320, 480, GameType::FourPics);
  // The two dots that show stand 8 to either side of the middle, 160.
  EXPECT_DOUBLE_EQ(fourPics[0].x, 152);
  EXPECT_DOUBLE_EQ(fourPics[2].x, 168);
  EXPECT_DOUBLE_EQ(fourPics[1].y, 510);  // below the view: only two dots show
}

}  // namespace
}  // namespace pikto::tutorial
