// The end of the game and the prompts between levels, played through the router.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/button.h"
#include "engine/group.h"
#include "engine/text.h"
#include "support/play_harness.h"

namespace pikto::test {
namespace {

TEST(GameEnd, EveryEnglishLevelToTheOverlayWhichStopsEveryTap) {
  PlayHarness h;
  // The last row uses a placeholder picture, which would otherwise fail the test as missing art,
  // so it is allowed before play begins.
  h.missingArt.allow(FailOnMissingArt::kPlaceholderPicture);
  h.start();
  const int total = h.data().getTotalLevels();
  ASSERT_GT(total, 2);
  // The total counts the placeholder row, so the levels that can be solved run from 1 to total -
  // 1, and solving the last one makes the placeholder row current.
  for (int level = 1; level < total; ++level) {
    ASSERT_TRUE(h.waitForInput()) << level;
    h.solve();
    // Checked before moving on, so a level that cannot be solved is named here and does not
    // surface as a confusing failure one level later.
    ASSERT_EQ(h.data().getCurrentLevel(), level + 1) << "level " << level << " not solved";
    h.next();
  }
  h.advance(1);
  ASSERT_TRUE(h.scene->OverSceneGroup->visible());
  EXPECT_EQ(h.data().getCurrentLevel(), total);
  // The saved data is read back as well, since a level advanced only in memory would be lost at
  // the next start.
  EXPECT_EQ(h.reread()->gameData.getCurrentLevel(), total);
  const auto texts = h.te->visibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Congratulations!"), texts.end());
  // The placeholder row stands beneath as an ordinary level.
  ASSERT_TRUE(h.board->myKeyboard);
  EXPECT_FALSE(h.board->myKeyboard->allLetters.empty());

  // Taps on the keys, the hint buttons and the next button change nothing.
  const long long coins = h.data().getMoney();
  for (const auto& key : h.board->myKeyboard->allLetters) h.tapObject(*key->displayObject);
  h.tapObject(*h.scene->insertButton);
  h.tapObject(*h.scene->deleteButton);
  h.tapObject(*h.flow->winPanel().nextButton);
  h.advance(1);
  // A key that took a tap would be marked as moved; the unchanged coins show in the same way that
  // the hint buttons did not charge.
  for (const auto& key : h.board->myKeyboard->allLetters) EXPECT_FALSE(key->isMoved);
  EXPECT_EQ(h.data().getMoney(), coins);
  EXPECT_EQ(h.data().getCurrentLevel(), total);
  EXPECT_TRUE(h.scene->OverSceneGroup->visible());
}

// Solves the level before `newLevel` and lets the 0.4 s step and the frame after it run.
void solveInto(PlayHarness& h, int newLevel) {
  h.start(newLevel - 1);
  ASSERT_TRUE(h.waitForInput());
  h.solve();
  ASSERT_EQ(h.data().getCurrentLevel(), newLevel);
  h.advance(0.5);
}

TEST(GameEnd, RatingAndFreeCoinsDialogsAtTheirLevelsOnlineUntilAccepted) {
  struct Case {
    int newLevel;
    bool online;
    const char* title;  // none: no dialog
  };
  // Level 16 offers free coins and 30 asks for a rating, both only when online. 17 and 31 show
  // that the level must match exactly and that having passed it is not enough.
  for (const Case c :
       {Case{16, true, "Free coins!"}, Case{16, false, nullptr}, Case{30, true, "Enjoying the game?"},
        Case{30, false, nullptr}, Case{31, true, nullptr}, Case{17, true, nullptr}}) {
    PlayHarness h;
    // Set before the game starts, so the whole run sees the same connection state.
    h.device.connectedValue = c.online;
    solveInto(h, c.newLevel);
    if (c.title) {
      ASSERT_EQ(h.dialogs.openCount(), 1u) << c.newLevel;
      EXPECT_EQ(h.dialogs.shown().back().dialog.title, c.title);
    } else {
      // Looks at all dialogs shown so far and not just the open ones, so one that opened and
      // closed again would also fail.
      EXPECT_EQ(h.dialogs.shown().size(), 0u) << c.newLevel << " online " << c.online;
    }
  }
}

// One harness plays all three levels: the offer is cancelled at 16, returns at 51 and is accepted
// there, and stays away at 101.
TEST(GameEnd, FreeCoinsPayOnceAcceptedAndComeBackWhenCancelled) {
  PlayHarness h;
  solveInto(h, 16);
  ASSERT_EQ(h.dialogs.openCount(), 1u);
  EXPECT_EQ(h.dialogs.shown().back().dialog.message, h.game->localization.text("alert_free_coins_descr_1"));
  const long long before = h.data().getMoney();
  h.dialogs.answer(DialogResult::Cancel);
  EXPECT_EQ(h.data().getMoney(), before);
  const auto names = h.eventNames();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[names.size() - 2], "Ternwick Group: dialog started");
  EXPECT_EQ(names.back(), "Ternwick Group: dialog cancel");

  // 51 is the second level of the offer's list, hence the second description.
  solveInto(h, 51);
  ASSERT_EQ(h.dialogs.openCount(), 1u);
  EXPECT_EQ(h.dialogs.shown().back().dialog.message, h.game->localization.text("alert_free_coins_descr_2"));
  // Read after the level is solved and its reward paid, so the difference of 100 is the dialog's
  // alone.
  const long long atFiftyOne = h.data().getMoney();
  h.dialogs.answer(DialogResult::Positive);
  EXPECT_EQ(h.data().getMoney(), atFiftyOne + 100);
  EXPECT_EQ(h.reread()->gameData.getMoney(), atFiftyOne + 100);
  EXPECT_TRUE(h.data().getFbRated());
  EXPECT_EQ(h.eventNames().back(), "Ternwick Group: dialog positive");

  // The list of shown dialogs only grows, so an unchanged length means that no new one came up.
  const std::size_t shown = h.dialogs.shown().size();
  solveInto(h, 101);
  EXPECT_EQ(h.dialogs.shown().size(), shown);
}

// "Later" at 30 and a cancel at 60 both leave the question open, so it returns at 60 and at 90;
// only the yes at 90 ends it.
TEST(GameEnd, RatingDialogComesBackAfterLaterAndStopsAfterYes) {
  PlayHarness h;
  solveInto(h, 30);
  ASSERT_EQ(h.dialogs.openCount(), 1u);
  const AlertDialog& d = h.dialogs.shown().back().dialog;
  EXPECT_EQ(d.positive, h.game->localization.text("rate_ok"));
  EXPECT_EQ(d.neutral, h.game->localization.text("rate_later"));
  EXPECT_EQ(d.negative, h.game->localization.text("rate_cancel"));
  h.dialogs.answer(DialogResult::Neutral);
  EXPECT_EQ(h.eventNames().back(), "Rate in appstore dialog: neutral");
  EXPECT_FALSE(h.data().getAppstoreRated());

  solveInto(h, 60);
  ASSERT_EQ(h.dialogs.openCount(), 1u);
  h.dialogs.answer(DialogResult::Cancel);
  EXPECT_EQ(h.eventNames().back(), "Rate in appstore dialog: cancel ");

  solveInto(h, 90);
  ASSERT_EQ(h.dialogs.openCount(), 1u);
  h.dialogs.answer(DialogResult::Positive);
  EXPECT_TRUE(h.data().getAppstoreRated());
  const std::size_t shown = h.dialogs.shown().size();
  // Goes back to a level that did ask before, so the silence comes from the stored answer and not
  // from the level.
  solveInto(h, 30);
  EXPECT_EQ(h.dialogs.shown().size(), shown);
}

TEST(GameEnd, AcceptedRatingAndFreeCoinsOpenTheirPagesWithTheLinkOpener) {
  struct Case {
    Platform platform;
    // The expected addresses in the order of opening; one harness plays both levels, so they
    // gather in one list.
    std::vector<std::string> opened;  // free coins at 16, then rating at 30
  };
  const std::vector<Case> cases = {
      {Platform::Android,
       {"https://facebook.test/maker", "https://play.test/store/apps/details?id=com.ternwick.piktoria"}},
      {Platform::Desktop, {"https://facebook.test/maker"}},  // no store page to rate on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platformName(c.platform));
    PlayHarness h;
    // The platform and the addresses are set before solveInto starts the game that uses them.
    h.device.platformValue = c.platform;
    h.settings.set("facebook.page_url", "https://facebook.test/maker");
    h.settings.set("store.google_play_base_url", "https://play.test");
    solveInto(h, 16);
    h.dialogs.answer(DialogResult::Positive);
    solveInto(h, 30);
    h.dialogs.answer(DialogResult::Positive);
    EXPECT_EQ(h.scripted.urls.opened, c.opened);
  }
}

TEST(GameEnd, SecondWrongAnswerOpensTheShareSheetUpToTwoCloses) {
  for (const int closed : {0, 2, 3}) {
    PlayHarness h;
    h.start();
    // Set after the start, because the scene that owns the session exists only from then on.
    h.scene->session.times_share_closed_without_actions = closed;
    ASSERT_TRUE(h.waitForInput());
    auto wrong = h.answerLetters();
    // Rotating by one keeps the same letters, so all of them can be found on the keyboard, but in
    // the wrong order.
    std::rotate(wrong.begin(), wrong.begin() + 1, wrong.end());
    for (int attempt = 1; attempt <= 2; ++attempt) {
      h.type(wrong);
      // Tapping the placed letters sends them back to the keyboard, which frees the field for the
      // second attempt. Empty places hold null and are skipped.
      for (auto& word : h.board->myInputField->lettersPlaced) {
        for (auto& key : word) {
          if (key && key->displayObject) h.tapObject(*key->displayObject);
        }
      }
      h.advance(0.3);
    }
    h.advance(0.7);
    const bool opens = closed <= 2;
    // The flag is an optional that stays empty until the sheet has moved, and empty counts as not
    // shown.
    EXPECT_EQ(h.scene->GroupOfShare.isIn.value_or(false), opens) << closed;
    // Opening the sheet already adds one to the count: 2 becomes 3, so the next pair of wrong
    // answers would no longer open it, and 3 stays 3.
    EXPECT_EQ(h.scene->session.times_share_closed_without_actions, opens ? closed + 1 : closed);
  }
}

}  // namespace
}  // namespace pikto::test
