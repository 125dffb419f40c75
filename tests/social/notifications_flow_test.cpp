// The push prompt, the local notifications, their gifts and the help push on the main scene as
// the app wires it, with the real board, the real level flow, the game's own dialogs and the
// real content. The player types with taps through the router.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/board/answer_model.h"
#include "game/board/board.h"
#include "game/board/hints.h"
#include "game/board/keyboard.h"
#include "game/flow/in_game_dialog.h"
#include "game/flow/level_flow.h"
#include "game/flow/win_panel.h"
#include "game/options/options_panel.h"
#include "game/scene_wiring.h"
#include "game/social/notifications.h"
#include "game/social/tw_services.h"
#include "support/board_keys.h"
#include "support/scene_harness.h"

namespace pikto::social {
namespace {

// The levels of the shipped English table these tests play.
constexpr int kCanada = 8;         // solved: level 9
constexpr int kTexas = 9;          // solved: level 10
constexpr int kTokyo = 10;         // 5 letters
constexpr int kThailand = 22;      // 8 letters
constexpr int kIceland = 33;       // solved: level 34
constexpr int kHongKong = 55;      // two words
constexpr int kBuenosAires = 145;  // the last real level
constexpr int kPlaceholder = 146;  // "AAA" under the game-completed overlay

struct SceneRun {
  pikto::test::SceneHarness f;
  ScriptedNotifications& notifications = f.tg.scripted.notifications;
  ScriptedRemotePush& push = f.tg.scripted.push;

  ~SceneRun() {
    if (!f.tg.game) return;
    dropScene(f.game());
    f.game().levelFlow.reset();
  }
  Game& game() { return f.game(); }
  GameData& data() { return f.game().gameData; }
  std::int64_t now() const { return f.tg.device.utcSecondsValue; }

  // An Android host whose push service is Google Cloud Messaging, registered as start-up does.
  void onAndroid() {
    f.tg.device.platformValue = Platform::Android;
    push.face = ScriptedRemotePush::Face::CloudMessaging;
  }
  // The scene opens at `level` with the run's modules and the game's own dialogs.
  shell::MainScene& open(std::optional<int> level) {
    game().analytics.flurryOn = true;
    shell::SceneHooks hooks = makeSceneHooks(game(), f.te().engine());
    shell::MainScene& s = f.openWith(level, std::move(hooks));
    game().twServices->initAndroidPushes();  // only on Android
    return s;
  }
  // The next program run on the same files, at the saved level.
  shell::MainScene& replay() {
    dropScene(game());
    game().levelFlow.reset();
    f.tg.restart();
    return play(std::nullopt);
  }
  // The same, then waits until the level takes input and its bought hints are replayed.
  shell::MainScene& play(std::optional<int> level) {
    shell::MainScene& s = open(level);
    EXPECT_TRUE(waitForInput(s));
    f.te().advance(0.5);
    return s;
  }
  bool waitForInput(shell::MainScene& s) {
    for (int i = 0; i < 600 && !(s.board->isLevelLoaded && !s.session.allButtonsBlocked); ++i)
      f.te().advanceTicks(1);
    return s.board->isLevelLoaded && !s.session.allButtonsBlocked;
  }
  board::Board& board() { return *game().mainMenu->board; }
  int hinted() {
    int count = 0;
    for (const auto& word : board().myHints->wasAlreadyHinted)
      for (bool h : word) count += h ? 1 : 0;
    return count;
  }
  int fixedKeys() {
    int count = 0;
    for (const auto& key : board().myKeyboard->allLetters) count += key->isFixed ? 1 : 0;
    return count;
  }
  int keySounds() {
    int count = 0;
    for (const std::string& path : f.te().sound().heard()) count += path.ends_with("key.wav") ? 1 : 0;
    return count;
  }
  void tap(const DisplayObject& o) { f.te().tap(o); }
  // Types the first `count` letters of the answer (all: the whole answer), one tap every 0.15 s.
  void type(std::size_t count = 99) {
    auto letters = board::DeleteExtraSymbols(*data().getLetters());
    letters.resize(std::min(letters.size(), count));
    test::typeLetters(
        board(), letters, [this](const DisplayObject& key) { tap(key); }, [this] { f.te().advance(0.15); });
  }
  // Types the answer and lets the level flow run past its 0.4 s step.
  void solve() {
    type();
    f.te().advance(0.5);
  }
  InGameDialogs& dialogs() { return static_cast<InGameDialogs&>(game().levelFlow->dialogs()); }
  void answerDialog(DialogResult place) {
    const auto p = dialogs().buttonCentre(place);
    ASSERT_TRUE(p);
    f.te().tap(p->x, p->y);
  }
  // Three notification times around now: the first `due` of them already passed.
  void scheduleDue(int due) {
    const std::int64_t t = now();
    data().setLocalPushTimes(due > 0 ? t - 300 : t + 100, due > 1 ? t - 200 : t + 200,
                             due > 2 ? t - 100 : t + 300);
    data().setLocalPushesCountReceived(0);
  }
  int count(const std::string& event) const { return f.count(event); }
  int levelsCompleted() const { return count("level complete"); }
};

class NotificationsFlow : public testing::Test, protected SceneRun {};

TEST_F(NotificationsFlow, ASessionStartRevealsTheGiftsFirstLetterFirst) {
  shell::MainScene& s = play(kThailand);
  scheduleDue(2);
  f.tg.scripted.appSession.start();
  EXPECT_EQ(data().getUsedAddHints(), 2 + 1);
  EXPECT_EQ(count("Local pushes: first local push elapsed"), 1);
  EXPECT_EQ(count("Local pushes: second local push elapsed"), 1);
  EXPECT_EQ(hinted(), 0);
  f.te().advance(1.05);
  EXPECT_EQ(hinted(), 3);
  EXPECT_TRUE(s.board->myHints->wasAlreadyHinted[0][0]);
  EXPECT_EQ(game().notifications->local_pushes_hints, 0);
  // A second start grants nothing more.
  f.tg.scripted.appSession.end();
  f.tg.scripted.appSession.start();
  f.te().advance(1.05);
  EXPECT_EQ(hinted(), 3);
  EXPECT_EQ(data().getUsedAddHints(), 3);
}

TEST_F(NotificationsFlow, WithoutTheServiceTheGiftsWaitForTheNextBuildAndTheTimersStillMove) {
  notifications.availableValue = false;
  shell::MainScene& s = play(kThailand);
  scheduleDue(2);
  s.timerForAnimateHints->stop();
  s.stupidnessPromoTimer->stop();
  s.stupidnessShareTimer->stop();
  f.tg.scripted.appSession.start();
  f.te().advance(1.05);
  EXPECT_EQ(data().getUsedAddHints(), 3);
  EXPECT_EQ(hinted(), 0);
  EXPECT_TRUE(s.timerForAnimateHints->running());
  EXPECT_EQ(s.stupidnessPromoTimer->state(), Timer::State::Running);
  EXPECT_EQ(s.stupidnessShareTimer->state(), Timer::State::Running);
  // The next build replays them.
  replay();
  EXPECT_EQ(hinted(), 3);
}

TEST_F(NotificationsFlow, AllThreeDueOnFiveLettersCompleteTheLevelOnce) {
  play(kTokyo);
  scheduleDue(3);
  f.tg.scripted.appSession.start();
  EXPECT_EQ(data().getUsedAddHints(), 1 + 1 + 25);
  f.te().advance(1.05);
  EXPECT_EQ(levelsCompleted(), 1);
  EXPECT_EQ(data().getCurrentLevel(), kTokyo + 1);
  EXPECT_EQ(game().notifications->local_pushes_hints, 0);
  f.te().advance(3);
  EXPECT_EQ(levelsCompleted(), 1);
  EXPECT_EQ(data().getCurrentLevel(), kTokyo + 1);
}

TEST_F(NotificationsFlow, UnderTheWinPanelOnlyTheCounterMoves) {
  play(kTokyo);
  solve();
  ASSERT_EQ(data().getCurrentLevel(), kTokyo + 1);  // CHINA: 5 letters
  scheduleDue(2);
  const int fixedOnSolvedBoard = fixedKeys();
  f.tg.scripted.appSession.start();
  f.te().advance(1.05);
  EXPECT_EQ(data().getUsedAddHints(), 1 + 1);
  EXPECT_EQ(fixedKeys(), fixedOnSolvedBoard);
  EXPECT_EQ(levelsCompleted(), 1);
  // The level advanced to shows them when it is built.
  f.te().advance(1);
  tap(*game().levelFlow->winPanel().nextButton);
  f.te().advance(0.1);
  ASSERT_TRUE(waitForInput(*game().mainMenu));
  f.te().advance(0.5);
  EXPECT_EQ(hinted(), 2);
}

TEST_F(NotificationsFlow, DuringTheTutorialOnlyTheCounterMoves) {
  shell::MainScene& s = open(1);
  ASSERT_EQ(s.session.GAME_MODE, GameMode::Tutorial);
  scheduleDue(1);
  f.te().advance(1);
  f.tg.scripted.appSession.start();
  const int fixed = fixedKeys();
  f.te().advance(1.05);
  EXPECT_EQ(data().getUsedAddHints(), 1);
  EXPECT_FALSE(s.timerForAnimateHints->running());
  EXPECT_NE(s.stupidnessPromoTimer->state(), Timer::State::Running);
  EXPECT_NE(s.stupidnessShareTimer->state(), Timer::State::Running);
  EXPECT_EQ(fixedKeys(), fixed);
}

// The prompt 0.4 s after the answer that reaches level 9, 34, ..., in the game's own dialog on
// the desktop; on "ok" the registration is tried, and the desktop has no push service.
TEST(NotificationsPrompt, ComesAtItsLevelsAfterTheRightAnswer) {
  for (auto [level, asks] : {std::pair{kCanada, true}, std::pair{kTexas, false}, std::pair{kIceland, true}}) {
    SCOPED_TRACE(level);
    SceneRun run;
    run.play(level);
    run.solve();
    ASSERT_EQ(run.dialogs().isOpen(), asks);
    EXPECT_EQ(run.count("Ask Push Without FB Sharing"), asks ? 1 : 0);
    if (!asks) continue;
    const auto texts = run.f.te().visibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), run.game().localization.text("turn_on_pushes")),
              texts.end());
    run.answerDialog(DialogResult::Positive);
    EXPECT_FALSE(run.dialogs().isOpen());
    const auto names = run.f.tg.analytics.names();
    const auto asked = std::find(names.begin(), names.end(), "Ask Push Without FB Sharing");
    ASSERT_GE(names.end() - asked, 3);
    EXPECT_EQ(asked[1], "Ask Push Positive");
    EXPECT_EQ(asked[2], "IOS registration for pushes");
    EXPECT_EQ(run.push.registrationsAsked, 0);
  }
}

// Each right answer below the level count reschedules; the last real level clears instead,
// where the host has the service.
TEST(LocalNotificationsFlow, RescheduledBelowTheCountAndClearedAfterTheLastLevel) {
  struct Case {
    const char* what;
    int level;
    bool service;
  };
  const Case cases[] = {
      {"below the count", kTokyo, true},
      {"the last level", kBuenosAires, true},
      {"the last level, no service", kBuenosAires, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneRun run;
    run.notifications.availableValue = c.service;
    run.play(c.level);
    run.data().setLocalPushTimes(1, 2, 3);
    run.data().setLocalPushesCountReceived(2);
    run.solve();
    ASSERT_EQ(run.levelsCompleted(), 1);
    const auto times = run.data().getLocalPushTimes();
    if (c.level < kBuenosAires) {
      EXPECT_EQ(run.notifications.scheduled.size(), 3u);
      EXPECT_GT(times[0], run.now());
      EXPECT_EQ(run.data().getLocalPushesCountReceived(), 0);
    } else if (c.service) {
      EXPECT_TRUE(run.notifications.scheduled.empty());
      EXPECT_EQ(times, (std::array<std::int64_t, 3>{0, 0, 0}));
      EXPECT_EQ(run.data().getLocalPushesCountReceived(), 0);
    } else {
      EXPECT_EQ(times, (std::array<std::int64_t, 3>{1, 2, 3}));
      EXPECT_EQ(run.data().getLocalPushesCountReceived(), 2);
    }
    EXPECT_EQ(run.notifications.cancelCount, c.service ? 1 : 0);
    EXPECT_EQ(run.notifications.badges, c.service ? std::vector<int>{0} : std::vector<int>{});
  }
}

TEST(LocalNotificationsFlow, RescheduledAtTutorialStartAndAtTheOptionsReload) {
  {
    SceneRun run;
    run.open(1);
    EXPECT_EQ(run.game().session.GAME_MODE, GameMode::Tutorial);
    EXPECT_EQ(run.notifications.scheduled.size(), 3u);
    EXPECT_GT(run.data().getLocalPushTimes()[0], run.now());
  }
  SceneRun run;
  run.play(kTokyo);
  EXPECT_TRUE(run.notifications.scheduled.empty());
  run.game().optionsPanel->SetNewLanguage("de");
  run.f.te().advance(0.3);
  EXPECT_TRUE(run.notifications.scheduled.empty());
  run.f.te().advance(0.2);
  ASSERT_EQ(run.notifications.scheduled.size(), 3u);
  EXPECT_EQ(run.notifications.cancelCount, 1);
  // The third tells the answer in the new language's table.
  EXPECT_EQ(run.notifications.scheduled[2].text,
            run.game().localization.text("puzzle_answer") + " " + run.data().getString());
}

// A friend's answer that arrives as a push while the level is in play (Android).
TEST(HelpPushLive, OnlyTheExactAnswerRevealsTheLevel) {
  struct Case {
    const char* what;
    PushData data;
    bool helps;
  };
  const Case cases[] = {
      {"exact text", {{"answer", "HONG KONG"}}, true},
      {"lower case", {{"answer", "hong kong"}}, false},
      {"trailing space", {{"answer", "HONG KONG "}}, false},
      {"double space", {{"answer", "HONG  KONG"}}, false},
      {"another answer", {{"answer", "TOKYO"}}, false},
      {"no record", PushData("HONG KONG"), false},
      {"answer not a text", {{"answer", 8}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneRun run;
    run.onAndroid();
    run.play(kHongKong);
    run.f.te().sound().clear();
    run.push.cloudEvents.message(c.data);
    EXPECT_EQ(run.count("Helped by push"), c.helps ? 1 : 0);
    run.f.te().advanceTicks(1);
    EXPECT_EQ(run.hinted(), c.helps ? 1 : 0);
    EXPECT_EQ(run.keySounds(), c.helps ? 1 : 0);
    if (!c.helps) continue;
    // One more every 0.2 s.
    run.f.te().advance(0.1 - 1.0 / 60);
    EXPECT_EQ(run.hinted(), 1);
    run.f.te().advance(0.2);
    EXPECT_EQ(run.hinted(), 2);
    run.f.te().advance(0.2);
    EXPECT_EQ(run.hinted(), 3);
    EXPECT_EQ(run.keySounds(), 3);
    EXPECT_TRUE(run.push.last == std::nullopt);  // the live path removes nothing
  }
}

TEST(HelpPushLive, FiveLettersWithThreePlacedCompleteOnceAndTheRestIdle) {
  SceneRun run;
  run.onAndroid();
  run.play(kTokyo);
  run.type(3);
  ASSERT_EQ(run.levelsCompleted(), 0);
  run.f.te().sound().clear();
  run.push.cloudEvents.message({{"answer", "TOKYO"}});
  double waited = 0;
  while (run.levelsCompleted() == 0 && waited < 1) {
    run.f.te().advanceTicks(1);
    waited += 1.0 / 60;
  }
  ASSERT_EQ(run.levelsCompleted(), 1);
  const int revealsUntilDone = run.keySounds();
  EXPECT_GE(revealsUntilDone, 2);
  EXPECT_LE(revealsUntilDone, 5);
  run.f.te().advance(2);
  EXPECT_EQ(run.levelsCompleted(), 1);
  EXPECT_EQ(run.keySounds(), revealsUntilDone);
  EXPECT_EQ(run.data().getCurrentLevel(), kTokyo + 1);
}

// The same run with and without the push: the push changes nothing.
TEST(HelpPushLive, NothingDuringTheTutorialOrOverThePlaceholder) {
  struct Outcome {
    std::vector<std::string> heard;
    int fixedKeys, levelsCompleted, currentLevel;
    std::int64_t money;
    std::vector<std::string> events;
    bool operator==(const Outcome&) const = default;
  };
  for (int level : {1, kPlaceholder}) {
    SCOPED_TRACE(level);
    std::vector<Outcome> outcomes;
    for (bool pushed : {false, true}) {
      SceneRun run;
      if (level == kPlaceholder) run.f.missingArt.allow(test::FailOnMissingArt::kPlaceholderPicture);
      run.onAndroid();
      shell::MainScene& s = run.open(level);
      run.f.te().advance(1);
      EXPECT_EQ(s.session.GAME_MODE == GameMode::Tutorial, level == 1);
      const std::string answer = board::DeleteExtraSymbolsExceptSpaces(*run.data().getLetters());
      run.f.te().sound().clear();
      run.f.tg.analytics.events.clear();
      if (pushed) run.push.cloudEvents.message({{"answer", answer}});
      run.f.te().advance(2);
      outcomes.push_back({run.f.te().sound().heard(), run.fixedKeys(), run.levelsCompleted(),
                          run.data().getCurrentLevel(), run.data().getMoney(), run.f.tg.analytics.names()});
    }
    EXPECT_EQ(outcomes[1], outcomes[0]);
    EXPECT_EQ(outcomes[1].currentLevel, level);
  }
}

// On iOS a received push only sends its event, even one that carries the level's answer.
TEST(HelpPushLive, OnIosAReceivedPushOnlySendsItsEvent) {
  SceneRun run;
  run.f.tg.device.platformValue = Platform::Ios;
  run.push.face = ScriptedRemotePush::Face::Registration;
  run.play(kHongKong);
  ASSERT_TRUE(run.push.pushReceived);
  run.f.te().sound().clear();
  run.f.tg.analytics.events.clear();
  run.push.pushReceived({{"answer", "HONG KONG"}});
  run.f.te().advance(2);
  EXPECT_EQ(run.f.tg.analytics.names(), std::vector<std::string>{"Opened From Remote Push"});
  EXPECT_EQ(run.hinted(), 0);
  EXPECT_EQ(run.fixedKeys(), 0);
  EXPECT_EQ(run.keySounds(), 0);
}

// The last received push at level start: a match is used and removed, another answer stays, and
// the placeholder under the overlay leaves it.
TEST(HelpPushAtLevelStart, UsedWhenItMatchesAndKeptOtherwise) {
  struct Case {
    int level;
    const char* answer;
    bool helps;
  };
  for (const Case& c :
       {Case{kTokyo, "TOKYO", true}, Case{kTokyo, "PARIS", false}, Case{kPlaceholder, "AAA", false}}) {
    SCOPED_TRACE(c.answer);
    SceneRun run;
    if (c.level == kPlaceholder) run.f.missingArt.allow(test::FailOnMissingArt::kPlaceholderPicture);
    run.onAndroid();
    run.push.last = PushData{{"answer", c.answer}};
    run.open(c.level);
    EXPECT_EQ(run.count("Helped by push"), c.helps ? 1 : 0);
    EXPECT_EQ(run.push.last.has_value(), !c.helps);
    run.f.te().advance(3);
    EXPECT_EQ(run.levelsCompleted(), c.helps ? 1 : 0);
  }
}

}  // namespace
}  // namespace pikto::social
