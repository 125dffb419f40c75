// The options panel on a whole headless game screen with the shipped content.
#include <gtest/gtest.h>

#include "platform/scripted_facebook_sdk.h"
#include "support/run_harness.h"

namespace pikto::options {
namespace {

using test::RunHarness;

// Runs the tests on RunHarness: a test opens a level, brings the panel in with openPanel() and
// taps its buttons. Time moves only through te().advance(), so delayed work such as a board reload
// happens when a test advances far enough. builds gains an entry for each board built, which is
// how tests tell a reload from none.
class OptionsPanel : public testing::Test, public RunHarness {
 protected:
  Options& o() { return options(); }
  // Progress saved in another language: level and coins, written as that language's file.
  void saveProgressIn(const std::string& language, int level) {
    Game& g = game();
    // Progress belongs to the current language, so the playing one is remembered and restored.
    // Each setLanguage() is followed by stateStartup.init() to load that language's record;
    // without the last pair the game would go on with the other language's progress.
    const std::string playing = g.localization.curLanguage;
    g.localization.setLanguage(language);
    g.stateStartup.init();
    g.gameData.setCurrentLevel(level);
    g.localization.setLanguage(playing);
    g.stateStartup.init();
  }
  void previewUntil(const std::string& language) {
    // The cycle returns to its start after 13 taps, so 20 are enough to reach any language in it
    // and still end the loop for one that is not there. A failed ASSERT_EQ leaves only this
    // helper, and the calling test goes on.
    for (int i = 0; i < 20 && o().preview().language() != language; ++i) tap(*o().languageButton);
    ASSERT_EQ(o().preview().language(), language);
  }
  void openPanel() {
    scene().OptionsGoIn();
    // Lets the panel finish coming in before a test taps it.
    te().advance(0.8);
  }
  std::string boardAnswer() { return board().myInputField->rightAnswer; }
};

TEST_F(OptionsPanel, PreviewShowsTheNextLanguageAndSurvivesClosingThePanel) {
  open(3);
  openPanel();
  EXPECT_EQ(o().title->text(), game().localization.text("settings", "en"));
  tap(*o().languageButton);
  EXPECT_EQ(o().preview().language(), "ru");
  EXPECT_EQ(o().title->text(), game().localization.text("settings", "ru"));
  EXPECT_EQ(o().startAgainLabel->text(), game().localization.text("start again", "ru"));
  EXPECT_EQ(o().flag->source(), "./assets/flags/ru.png");
  EXPECT_DOUBLE_EQ(o().title->style().width, 200);  // relabelled boxes are 200 wide
  EXPECT_EQ(o().title->priority(), o().GroupOfOptions->priority() + 2);
  EXPECT_EQ(game().localization.curLanguage, "en") << "a preview changes nothing";

  scene().OptionsGoOut();
  te().advance(0.8);
  openPanel();
  EXPECT_EQ(o().preview().language(), "ru");
  // Round the cycle: back to the language that was playing when the panel was built.
  for (int i = 0; i < 12; ++i) tap(*o().languageButton);
  // One tap before the panel was closed and twelve after it make the full round of 13.
  EXPECT_EQ(o().preview().language(), "en");
  const auto events = tg.analytics.events.size();
  tap(*o().setLanguageButton);
  te().advance(2);
  EXPECT_EQ(tg.analytics.events.size(), events) << "set language on the playing one does nothing";
  // The one build is the board made by open(3).
  EXPECT_EQ(builds.size(), 1u);
}

TEST_F(OptionsPanel, ApplyingALanguageReloadsThatLanguagesBoardAndProgress) {
  open(1, "en", false);
  saveProgressIn("de", 5);
  // Comes after saveProgressIn, which ends by loading the English record again. English is now on
  // level 3 and German on 5, so a 5 after the switch can only come from the German file.
  game().gameData.setCurrentLevel(3);
  scene().hooks.InitLevel(3, 0);
  te().advance(2);
  openPanel();
  previewUntil("de");
  tap(*o().setLanguageButton);
  EXPECT_EQ(game().localization.curLanguage, "de");
  EXPECT_EQ(game().gameData.getCurrentLevel(), 5);
  EXPECT_EQ(scene().session.lastLevelPromoShowed, 5);
  EXPECT_EQ(count("Change language"), 1);
  for (const auto& e : tg.analytics.events) {
    if (e.name != "Change language") continue;
    EXPECT_EQ(e.params.at("old_lang"), "en");
    EXPECT_EQ(e.params.at("new_lang"), "de");
  }
  EXPECT_EQ(o().title->text(), game().localization.text("settings", "de"));
  const std::size_t before = builds.size();
  // The reload falls between 0.65 and 0.75 seconds after the tap: nothing is built at the first
  // check, and one board is there after another 0.1.
  te().advance(0.65);
  EXPECT_EQ(builds.size(), before) << "the new level waits for the old keys";
  te().advance(0.1);
  ASSERT_EQ(builds.size(), before + 1);
  EXPECT_EQ(builds.back().first, 5);
  // The stored letters are stripped of extra symbols first, because the board's answer is kept
  // without them.
  EXPECT_EQ(boardAnswer(), board::DeleteExtraSymbolsExceptSpaces(*game().gameData.getLetters()));
  EXPECT_EQ(scene().levelLabel->text(), "5");
  EXPECT_FALSE(scene().GroupOfOptions.in());
  // The win message is rebuilt at the reload's size in the new language.
  EXPECT_EQ(winPanel().nextLabel->text(), game().localization.text("win_message", "de"));
  EXPECT_DOUBLE_EQ(winPanel().nextLabel->style().size, 26);
  EXPECT_DOUBLE_EQ(winPanel().nextLabel->style().width, 265);
  EXPECT_EQ(winPanel().nextButton->priority(), winPanel().nextLabel->priority() + 5);
}

TEST_F(OptionsPanel, ALanguageOnThePlaceholderShowsTheOverlayWithoutAReload) {
  open(2, "en", false);
  te().advance(2);
  game().localization.setLanguage("de");
  game().stateStartup.init();
  const int total = game().gameData.getTotalLevels();
  // German is put on its last level number, the one shown as a placeholder, and English is then
  // made the playing language again.
  game().gameData.setCurrentLevel(total);
  game().localization.setLanguage("en");
  game().stateStartup.init();
  openPanel();
  previewUntil("de");
  const std::size_t before = builds.size();
  tap(*o().setLanguageButton);
  EXPECT_TRUE(scene().overlayVisible());
  // Well past the 0.75 seconds within which a reload shows up in the test above, so an unchanged
  // count means that none was started.
  te().advance(2);
  EXPECT_EQ(builds.size(), before) << "no reload under the overlay";
}

TEST_F(OptionsPanel, StartAgainAfterConfirmationResetsEveryLanguageAndReloadsLevelOne) {
  open(1, "en", false);
  // German gets progress of its own, so the end of the test can show that the reset reaches a
  // language that was not playing.
  saveProgressIn("de", 7);
  game().gameData.setCurrentLevel(4);
  te().advance(1);
  openPanel();
  tap(*o().languageButton);  // a preview, which the restart takes back
  tap(*o().startAgainButton);
  EXPECT_EQ(count("Delete Progress"), 1);
  ASSERT_EQ(dialogs.openCount(), 1u);
  const AlertDialog& shown = dialogs.shown().back().dialog;
  EXPECT_EQ(shown.title, "");
  EXPECT_EQ(shown.message, game().localization.text("reset confirmation"));
  EXPECT_EQ(shown.positive, game().localization.text("ok"));
  EXPECT_EQ(shown.negative, game().localization.text("cancel"));
  EXPECT_FALSE(shown.neutral);
  EXPECT_FALSE(shown.cancellable);
  // The tap reports its event at once, but progress is touched only when the dialog is answered.
  EXPECT_EQ(game().gameData.getCurrentLevel(), 4) << "nothing before the answer";

  dialogs.answer(DialogResult::Positive);
  EXPECT_EQ(game().gameData.getCurrentLevel(), 1);
  EXPECT_EQ(o().preview().language(), "en");
  te().advance(0.75);
  EXPECT_EQ(builds.back(), (std::pair<int, int>{1, 0}));
  EXPECT_FALSE(tutorial()) << "the tutorial runs only when the scene opens";
  // Loads the German record from its file, where level 7 was saved; level 1 shows that it was
  // reset too.
  game().localization.setLanguage("de");
  game().stateStartup.init();
  EXPECT_EQ(game().gameData.getCurrentLevel(), 1) << "every language starts again";
}

TEST_F(OptionsPanel, StartAgainCancelledChangesNothing) {
  open(3, "en", false);
  te().advance(1);
  openPanel();
  const auto events = tg.analytics.events.size();
  const std::size_t before = builds.size();
  tap(*o().startAgainButton);
  ASSERT_TRUE(dialogs.answer(DialogResult::Negative));
  te().advance(2);
  // The one new event comes from the tap itself, before the answer, so it is there even when the
  // player cancels.
  EXPECT_EQ(tg.analytics.events.size(), events + 1);
  EXPECT_EQ(tg.analytics.events.back().name, "Delete Progress");
  EXPECT_EQ(game().gameData.getCurrentLevel(), 3);
  EXPECT_EQ(builds.size(), before);
  EXPECT_TRUE(scene().GroupOfOptions.in());
}

TEST_F(OptionsPanel, WithoutADialogStartAgainDeletesNothing) {
  // With no dialog to confirm in, the tap is still reported but progress must stay.
  dialogs.setAvailable(false);
  open(3, "en", false);
  te().advance(1);
  openPanel();
  tap(*o().startAgainButton);
  te().advance(2);
  EXPECT_EQ(count("Delete Progress"), 1);
  EXPECT_EQ(game().gameData.getCurrentLevel(), 3);
}

TEST_F(OptionsPanel, TheSoundToggleIsTheScenesAndTheLogoutWaitsForItsService) {
  open(2, "en", false);
  // Checked first, because two empty pointers would also pass the comparison below.
  ASSERT_TRUE(scene().soundButtonToggle);
  EXPECT_EQ(scene().soundButtonToggle, o().soundButtonToggle);
  openPanel();
  tap(*o().logoutButton);  // no Facebook service: nothing
  EXPECT_EQ(count("Facebook logout"), 0);
  ScriptedFacebookSdk facebook;
  // Once a service is bound, the same button logs out and reports it; the tap before this did
  // neither.
  game().facebookHelper.bindSdk(facebook);
  tap(*o().logoutButton);
  EXPECT_EQ(facebook.logouts, 1);
  EXPECT_EQ(count("Facebook logout"), 1);
}

}  // namespace
}  // namespace pikto::options
