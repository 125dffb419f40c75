/*
 * Checks the rules that decide what happens between levels by calling them with plain values, so
 * no engine, scene or saved game is needed. Levels, dialog results, languages and device classes
 * go in; decisions, text keys, event names, font sizes and animation times come out. An empty
 * optional stands for "nothing to do", such as no event to log or no choice to store. The tests
 * share no state and can run in any order.
 */
#include "game/flow/flow_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pikto::flow {
namespace {

// The login rows start at 6 and lie on steps of 20 (6, 26, 46, 66, 146), the push rows start at 9
// and lie on steps of 25 (9, 34, 59, 84). Level 16 is half a login step off and must ask for
// neither.
TEST(FlowRules, PromptLevels) {
  struct Case {
    int level;
    bool asksLogin;
    bool pushes;
  };
  for (const Case c :
       {Case{2, false, false}, Case{5, false, false}, Case{6, true, false}, Case{9, false, true},
        Case{16, false, false}, Case{26, true, false}, Case{34, false, true}, Case{46, true, false},
        Case{59, false, true}, Case{66, true, false}, Case{84, false, true}, Case{146, true, false}}) {
    EXPECT_EQ(scorePostAsksLogin(c.level), c.asksLogin) << c.level;
    EXPECT_EQ(asksForPushes(c.level), c.pushes) << c.level;
  }
}

// The result is the zero-based place of an exact match. 120 would continue the step of 30 but is
// not in the list, so it has no place, just as 31 has none.
TEST(FlowRules, DialogLevelsAreTheFirstThreeEntries) {
  const std::array<int, 3> rate = {30, 60, 90};
  EXPECT_EQ(levelListPlace(30, rate), 0);
  EXPECT_EQ(levelListPlace(60, rate), 1);
  EXPECT_EQ(levelListPlace(90, rate), 2);
  EXPECT_EQ(levelListPlace(31, rate), std::nullopt);
  EXPECT_EQ(levelListPlace(120, rate), std::nullopt);
}

// With 2 as the second argument the answer changes between 2 and 3, so the limit itself still
// passes; -1 passes as well.
TEST(FlowRules, ShareAfterTheSecondWrongAnswerUpToTwoCloses) {
  EXPECT_TRUE(shareAfterWrongAnswer(-1, 2));
  EXPECT_TRUE(shareAfterWrongAnswer(0, 2));
  EXPECT_TRUE(shareAfterWrongAnswer(2, 2));
  EXPECT_FALSE(shareAfterWrongAnswer(3, 2));
  EXPECT_FALSE(shareAfterWrongAnswer(7, 2));
}

TEST(FlowRules, RatingDialogResults) {
  struct Case {
    DialogResult result;
    std::optional<std::string> event;
    // Three outcomes: true and false are values to store, while empty means the stored value is
    // left alone, as after a cancel.
    std::optional<bool> stores;
  };
  for (const Case& c : {Case{DialogResult::Positive, "Rate in appstore dialog: positive", true},
                        Case{DialogResult::Neutral, "Rate in appstore dialog: neutral", false},
                        Case{DialogResult::Negative, "Rate in appstore dialog: negative", false},
                        Case{DialogResult::Cancel, "Rate in appstore dialog: cancel ", std::nullopt},
                        Case{DialogResult::Other, std::nullopt, std::nullopt}}) {
    // The event text is compared whole, including the trailing space of the cancel event, so
    // trimming it would fail here.
    EXPECT_EQ(rateDialogEvent(c.result), c.event);
    EXPECT_EQ(rateDialogStores(c.result), c.stores);
  }
  EXPECT_EQ(rateDialogKeys(Platform::Android).message, "rate_body_android");
  const AlertDialog ios = rateDialogKeys(Platform::Ios);
  EXPECT_EQ(ios.message, "rate_body");
  EXPECT_EQ(ios.positive, "rate_ok");
  EXPECT_EQ(ios.neutral, "rate_later");
  EXPECT_EQ(ios.negative, "rate_cancel");
  EXPECT_FALSE(ios.cancellable);
}

// The argument is a zero-based place and the text key counts from one: place 0 gives "_1", place 2
// gives "_3".
TEST(FlowRules, FreeCoinsDialog) {
  EXPECT_EQ(freeCoinsDialogKeys(0).message, "alert_free_coins_descr_1");
  EXPECT_EQ(freeCoinsDialogKeys(2).message, "alert_free_coins_descr_3");
  const AlertDialog d = freeCoinsDialogKeys(1);
  EXPECT_EQ(d.title, "alert_free_coins_header");
  EXPECT_EQ(d.message, "alert_free_coins_descr_2");
  EXPECT_EQ(d.positive, "ok");
  // No neutral text means a dialog with two buttons.
  EXPECT_EQ(d.neutral, std::nullopt);
  EXPECT_EQ(d.negative, "cancel");
  EXPECT_FALSE(d.cancellable);
  EXPECT_EQ(freeCoinsDialogEvent(DialogResult::Positive), "Ternwick Group: dialog positive");
  EXPECT_EQ(freeCoinsDialogEvent(DialogResult::Neutral), "Ternwick Group: dialog neutral");
  EXPECT_EQ(freeCoinsDialogEvent(DialogResult::Negative), "Ternwick Group: dialog negative");
  EXPECT_EQ(freeCoinsDialogEvent(DialogResult::Cancel), "Ternwick Group: dialog cancel");
  // Unlike the rating dialog, an unknown result still has an event here.
  EXPECT_EQ(freeCoinsDialogEvent(DialogResult::Other), "Ternwick Group: dialog unknown");
}

// The percentage is cut, not rounded: 145 * 100 / 146 = 99.3 gives 99, and 1 of 146 is 0.68 and
// gives 0. The total includes the placeholder row, so the last real level stays below 100. A total
// of zero gives 0 instead of a division by zero.
TEST(FlowRules, ProgressCountsThePlaceholderRow) {
  EXPECT_EQ(progressPercent(73, 146), 50);
  EXPECT_EQ(progressPercent(145, 146), 99);
  EXPECT_EQ(progressPercent(1, 146), 0);
  EXPECT_EQ(progressPercent(2, 146), 1);
  EXPECT_EQ(progressPercent(5, 0), 0);
}

// Only the iPhone 4 class has sizes of its own; the other two classes tested share one column.
TEST(FlowRules, WinMessageSizeTable) {
  struct Case {
    const char* language;
    int iphone4;
    int other;
  };
  for (const Case c : {Case{"th", 16, 19}, Case{"id", 11, 19}, Case{"es", 11, 25}, Case{"vi", 11, 25},
                       Case{"ko", 11, 25}, Case{"ms", 7, 21}, Case{"en", 22, 25}, Case{"ru", 22, 25}}) {
    EXPECT_EQ(winMessageFontSize(c.language, DeviceClass::Iphone4), c.iphone4) << c.language;
    EXPECT_EQ(winMessageFontSize(c.language, DeviceClass::Iphone5), c.other) << c.language;
    EXPECT_EQ(winMessageFontSize(c.language, DeviceClass::Ipad), c.other) << c.language;
  }
}

TEST(FlowRules, CoinsLeaveTheRightColumnFirstTopDown) {
  // Entry 0 is a filler so that the index equals the coin's number. Higher numbers leave earlier,
  // 0.08 apart, with a wider gap of 0.12 between coins 6 and 5 where the column changes.
  const double expected[11] = {0, 0.77, 0.69, 0.61, 0.53, 0.45, 0.33, 0.25, 0.17, 0.09, 0.01};
  for (int coin = 1; coin <= 10; ++coin) EXPECT_NEAR(coinDeparture(coin), expected[coin], 1e-9) << coin;
}

TEST(FlowRules, SlideKeysFromTheParkedPlace) {
  // From -600 the slide passes 0 to 30, swings back to -18, then to 12, and rests at 0: 5, 3 and 2
  // percent of the distance, on alternating sides.
  const auto keys = winSlideKeys(-600);
  EXPECT_DOUBLE_EQ(keys[0].y, -600);
  EXPECT_NEAR(keys[1].y, 30, 1e-9);
  EXPECT_NEAR(keys[2].y, -18, 1e-9);
  EXPECT_NEAR(keys[3].y, 12, 1e-9);
  EXPECT_DOUBLE_EQ(keys[4].y, 0);
  // Curve time 0.6 at speed 0.85 is the overshoot at about 0.71 s; the rest at about 1.18 s.
  EXPECT_NEAR(keys[1].time / kWinSlideSpeed, 0.71, 0.01);
  // Key times are in curve time, and dividing by the speed gives seconds: 0.86 s at 0.85 is a
  // curve time of about 0.73, and the last key's 1.18 s is about 1.
  EXPECT_NEAR(keys[2].time / kWinSlideSpeed, 0.86, 0.01);
  EXPECT_NEAR(keys[3].time / kWinSlideSpeed, 1.02, 0.01);
  EXPECT_NEAR(keys[4].time / kWinSlideSpeed, 1.18, 0.01);
}

}  // namespace
}  // namespace pikto::flow
