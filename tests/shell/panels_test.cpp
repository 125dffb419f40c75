// The overlay panels through the router and the simulated clock: slides, the guard, the busy
// test, the dimmer and the idle timers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "game/board/board.h"
#include "support/recording_seams.h"
#include "support/scene_harness.h"

namespace pikto::shell::test {
namespace {

class Panels : public testing::Test, public pikto::test::SceneHarness {
 protected:
  MainScene& play() {
    MainScene& s = open(2);
    // What a level build does once its keys are dealt.
    s.stupidnessPromoTimer->start();
    s.stupidnessShareTimer->start();
    s.timerForAnimateHints->start();
    te().advance(1);
    return s;
  }
  void tapKey() { te().tap(pikto::test::FakeBoard::kKeyX, pikto::test::FakeBoard::kKeyY); }
  void expectIdleTimersStopped(MainScene& s) {
    EXPECT_EQ(s.stupidnessPromoTimer->state(), Timer::State::Stopped);
    EXPECT_EQ(s.stupidnessShareTimer->state(), Timer::State::Stopped);
    EXPECT_FALSE(s.timerForAnimateHints->running());
    EXPECT_EQ(s.fromLastPromoTimer->state(), Timer::State::Running);
  }
};

TEST_F(Panels, ShopInStopsTheIdleTimersAndOnlyItsOwnIconClosesIt) {
  MainScene& s = play();
  tapKey();
  EXPECT_EQ(board.keyTaps, 1);

  te().tap(kCoinX, kCoinY);
  EXPECT_EQ(count("Shop : go in"), 1);
  EXPECT_EQ(s.GroupOfShop.isIn, true);
  EXPECT_TRUE(s.isMainScreenBisy());
  EXPECT_TRUE(s.emptyBg->visible());
  expectIdleTimersStopped(s);

  // While the shop is in: the board and the other top-bar icons do nothing.
  tapKey();
  te().tap(kOptionsX, kOptionsY);
  EXPECT_EQ(board.keyTaps, 1);
  EXPECT_FALSE(s.GroupOfOptions.isIn.has_value());

  // A second tap during the 0.7 s fade sends its event and is refused.
  te().advance(0.3);
  te().tap(kCoinX, kCoinY);
  EXPECT_EQ(count("Shop : go out"), 1);
  te().advance(0.5);
  EXPECT_DOUBLE_EQ(s.GroupOfShop.group->y(), 0);
  EXPECT_EQ(s.GroupOfShop.isIn, true);
  EXPECT_NEAR(s.emptyBg->alpha(), 0.7, 1e-9);

  // Its own icon closes it; the screen stays busy until the slide-out has ended.
  te().tap(kCoinX, kCoinY);
  EXPECT_EQ(count("Shop : go out"), 2);
  te().advance(0.65);
  EXPECT_EQ(s.GroupOfShop.isIn, true);
  EXPECT_TRUE(s.isMainScreenBisy());
  tapKey();
  EXPECT_EQ(board.keyTaps, 1);
  te().advance(0.1);
  EXPECT_EQ(s.GroupOfShop.isIn, false);
  EXPECT_FALSE(s.isMainScreenBisy());
  EXPECT_FALSE(s.emptyBg->visible());
  EXPECT_DOUBLE_EQ(s.GroupOfShop.group->y(), -520);
  tapKey();
  EXPECT_EQ(board.keyTaps, 2);

  // The promotion and share times resume from their counts; the idle pulse starts a new period.
  EXPECT_EQ(s.stupidnessPromoTimer->state(), Timer::State::Running);
  EXPECT_NEAR(s.stupidnessPromoTimer->getTimeLeft(), 45 - 1 - 0.75, 0.02);
  EXPECT_NEAR(s.stupidnessShareTimer->getTimeLeft(), 53 - 1 - 0.75, 0.02);
  EXPECT_TRUE(s.timerForAnimateHints->running());
  EXPECT_NEAR(s.timerForAnimateHints->elapsed(), 0.75, 0.02);
}

TEST_F(Panels, RealBoardKeysIgnoreTapsWhileAPanelIsIn) {
  MainScene& s = openWith(2);
  te().advance(3);  // the keys are dealt and input opens
  ASSERT_TRUE(s.board && s.board->myKeyboard);
  EXPECT_FALSE(s.session.allButtonsBlocked);
  EXPECT_DOUBLE_EQ(s.buttonsGroup->y(), 568 - 47);
  EXPECT_TRUE(s.timerForAnimateHints->running());
  const auto& keys = s.board->myKeyboard->allLetters;
  auto tap = [&](const board::KeyRef& key) { te().tap(*key->displayObject); };
  tap(keys[0]);
  te().advance(0.2);
  EXPECT_TRUE(keys[0]->isMoved);

  te().tap(kCoinX, kCoinY);
  ASSERT_TRUE(s.GroupOfShop.in());
  te().advance(0.8);
  tap(keys[1]);
  te().advance(0.2);
  EXPECT_FALSE(keys[1]->isMoved);
}

TEST_F(Panels, EventsCarryTheSaleStateAndAreSentAlsoWhenRefused) {
  MainScene& s = play();
  game().gameData.setSaleState("sale");
  s.ShopGoIn();
  s.ShopGoIn();
  ASSERT_EQ(count("Shop : go in"), 2);
  for (const auto& e : analytics().events) {
    if (e.name == "Shop : go in") {
      EXPECT_EQ(e.params.at("saleState"), "sale");
    }
  }
}

TEST_F(Panels, OptionsIconTogglesTheOptionsPanel) {
  MainScene& s = play();
  te().tap(kOptionsX, kOptionsY);
  EXPECT_EQ(s.GroupOfOptions.isIn, true);
  expectIdleTimersStopped(s);
  te().tap(kCoinX, kCoinY);  // the screen is busy: the shop stays parked
  EXPECT_FALSE(s.GroupOfShop.isIn.has_value());
  te().advance(0.8);
  EXPECT_DOUBLE_EQ(s.GroupOfOptions.group->y(), 0);
  te().tap(kOptionsX, kOptionsY);
  te().advance(0.75);
  EXPECT_EQ(s.GroupOfOptions.isIn, false);
  EXPECT_DOUBLE_EQ(s.GroupOfOptions.group->y(), -450);
}

TEST_F(Panels, ShareSheetCoversTheTopBarAndRestartsTheShareTime) {
  MainScene& s = play();
  s.ButtonsReturn();
  te().advance(0.4);
  te().tap(s.shareButton->x(), s.buttonsGroup->y() + s.shareButton->y());
  EXPECT_EQ(s.GroupOfShare.isIn, true);
  EXPECT_EQ(s.session.times_share_closed_without_actions, -1);
  EXPECT_EQ(s.emptyBg->priority(), 895);
  expectIdleTimersStopped(s);
  te().advance(0.35);
  EXPECT_NEAR(s.GroupOfShare.group->y(), 353.5, 1e-9);

  // The dimmer lies over the top bar: the coin counter takes no tap.
  te().tap(kCoinX, kCoinY);
  EXPECT_FALSE(sent("Shop : go in"));

  s.ShareGoOut();
  EXPECT_TRUE(sent("sharing closed"));
  EXPECT_EQ(s.session.times_share_closed_without_actions, 0);
  te().advance(0.35);  // the dimmer is gone after 0.3 s, back at 300
  EXPECT_FALSE(s.emptyBg->visible());
  EXPECT_EQ(s.emptyBg->priority(), 300);
  EXPECT_EQ(s.GroupOfShare.isIn, true);  // the sheet still moves, the screen is busy
  EXPECT_TRUE(s.isMainScreenBisy());
  te().advance(0.4);
  EXPECT_EQ(s.GroupOfShare.isIn, false);
  EXPECT_DOUBLE_EQ(s.GroupOfShare.group->y(), 568);
  EXPECT_EQ(s.stupidnessShareTimer->state(), Timer::State::Running);
  EXPECT_NEAR(s.stupidnessShareTimer->getTimeLeft(), 53 - 0.75, 0.02);
  EXPECT_NEAR(s.stupidnessPromoTimer->getTimeLeft(), 45 - 1.4 - 0.75, 0.02);  // resumed, not restarted
}

TEST_F(Panels, ShareSheetBackInWhileItsSlideOutStillMovesStaysIn) {
  MainScene& s = play();
  s.ShareGoIn();
  te().advance(0.4);
  s.ShareGoOut();
  te().advance(0.2);
  s.ShareGoIn();  // the dimmer's fade still runs: refused
  EXPECT_EQ(count("sharing closed"), 1);
  te().advance(0.2);
  s.ShareGoIn();  // the sheet still moves down; its end step must not run any more
  te().advance(0.8);
  EXPECT_EQ(s.GroupOfShare.isIn, true);
  EXPECT_TRUE(s.isMainScreenBisy());
  EXPECT_TRUE(s.emptyBg->visible());
  EXPECT_EQ(s.emptyBg->priority(), 895);
  EXPECT_NEAR(s.GroupOfShare.group->y(), 353.5, 1e-9);
}

TEST_F(Panels, ASlideOutOfAnotherPanelLeavesTheDimmerUnderThePanelThatIsIn) {
  MainScene& s = play();
  s.ShopGoIn();
  te().advance(0.8);
  s.OptionsGoOut();  // as the game-completed overlay does, the options panel not being in
  te().advance(0.3);
  EXPECT_NEAR(s.emptyBg->alpha(), 0.7, 1e-9);  // no fade either
  s.OptionsGoOut();                            // its guard still covers the slide time
  te().advance(0.5);
  EXPECT_TRUE(s.emptyBg->visible());
  EXPECT_NEAR(s.emptyBg->alpha(), 0.7, 1e-9);
  EXPECT_EQ(s.GroupOfOptions.isIn, false);
  EXPECT_EQ(s.GroupOfShop.isIn, true);
  s.ShopGoOut();
  te().advance(0.8);
  EXPECT_FALSE(s.emptyBg->visible());
}

TEST_F(Panels, BusyTestAnswersFalseDuringTheTutorial) {
  MainScene& s = play();
  s.ShopGoIn();
  s.session.allButtonsBlocked = true;
  EXPECT_TRUE(s.isMainScreenBisy());
  s.session.GAME_MODE = GameMode::Tutorial;
  EXPECT_FALSE(s.isMainScreenBisy());
  s.session.GAME_MODE = GameMode::No;
  EXPECT_TRUE(s.isMainScreenBisy());
}

TEST_F(Panels, CrossPromotionDialogNeedsAConnectionAndARow) {
  pikto::test::RecordingCrossPromotion promo;
  game().crossPromotion.bind(promo);
  int& rows = promo.rows;
  int& refreshes = promo.fetches;
  std::function<void()>& close = promo.close;
  SceneHooks hooks;
  MainScene& s = open(2, hooks);
  s.timerForAnimateHints->start();

  tg.device.connectedValue = false;
  s.PromoGoIn(1003);
  EXPECT_FALSE(sent("Our promo showed"));
  tg.device.connectedValue = true;
  s.PromoGoIn(1003);  // an empty list: the event, nothing else
  EXPECT_EQ(count("Our promo showed"), 1);
  EXPECT_FALSE(s.GroupOfPromo.in());
  EXPECT_TRUE(s.timerForAnimateHints->running());

  rows = 2;
  s.PromoGoIn(1003);
  EXPECT_EQ(count("Our promo showed"), 2);
  EXPECT_TRUE(s.GroupOfPromo.in());
  EXPECT_EQ(s.GroupOfPromo.group->priority(), 1003);
  te().advance(0.8);
  EXPECT_DOUBLE_EQ(s.GroupOfPromo.group->y(), -25);

  // Two quick taps on close: one slide-out, but both are counted.
  close();
  close();
  EXPECT_EQ(s.session.times_promo_closed_without_actions, 2);
  EXPECT_EQ(count("promo_closed"), 2);
  EXPECT_EQ(s.stupidnessPromoTimer->state(), Timer::State::Running);
  EXPECT_EQ(s.fromLastPromoTimer->state(), Timer::State::Running);
  te().advance(0.75);
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(s.GroupOfPromo.in());
  EXPECT_DOUBLE_EQ(s.GroupOfPromo.group->y(), -450);
}

TEST_F(Panels, FriendsPanelComesWithTheThirdReplyOfItsBatch) {
  pikto::test::RecordingSocialNetwork friends;
  friends.oldFriends = 2;
  friends.newFriends = 7;
  game().socialNetwork.bind(friends);
  MainScene& s = open(2);

  // A batch that ended without a panel does not count toward the next one.
  s.startFacebookFriendsBatch();
  s.CreateFacebookFriends();
  s.CreateFacebookFriends();
  s.startFacebookFriendsBatch();
  s.CreateFacebookFriends();
  s.CreateFacebookFriends();
  EXPECT_FALSE(s.GroupOfFacebookFriends.group);
  s.CreateFacebookFriends();
  ASSERT_TRUE(s.GroupOfFacebookFriends.group);
  EXPECT_TRUE(sent("Facebook Friends: Show"));
  for (const auto& e : analytics().events) {
    if (e.name == "Facebook Friends: Show") {
      EXPECT_EQ(e.params.at("oldFriendsCount"), "2");
      EXPECT_EQ(e.params.at("newFriendsCount"), "7");
    }
  }
  EXPECT_EQ(s.GroupOfFacebookFriends.group->priority(), 700);
  EXPECT_DOUBLE_EQ(s.facebookFriendsList->y(), 120);
  EXPECT_EQ(friends.listBounds, (Box{0, 0, 320, 568 - 175}));
  EXPECT_EQ(friends.listSteps, 2);
  EXPECT_TRUE(s.isMainScreenBisy());
  te().advance(0.8);
  EXPECT_DOUBLE_EQ(s.GroupOfFacebookFriends.group->y(), 0);

  s.FacebookFriendsGoOut();
  te().advance(0.75);
  EXPECT_FALSE(s.GroupOfFacebookFriends.group);
  EXPECT_EQ(friends.clears, 1);
  EXPECT_FALSE(s.isMainScreenBisy());

  // Over the game-completed overlay the panel is drawn at 1001.
  s.TurnOnOverScene();
  s.startFacebookFriendsBatch();
  for (int i = 0; i < 3; ++i) s.CreateFacebookFriends();
  EXPECT_EQ(s.GroupOfFacebookFriends.group->priority(), 1001);
}

// The idle timers after 1 s of play, 0.8 s with the panel in and 0.75 s after its slide-out: a
// time the slide-out resumed has lost 1.75 s, one it restarted 0.75 s; the time since the last
// promotion runs on through any slide but the promotion's own.
struct TimerCase {
  PanelKind kind;
  bool restartsPromo = false;
  bool restartsShare = false;
  bool restartsSinceLastPromo = false;
  friend void PrintTo(const TimerCase& c, std::ostream* os) { *os << panelName(c.kind); }
};

class PanelTimers : public Panels, public testing::WithParamInterface<TimerCase> {};

TEST_P(PanelTimers, ASlideOutResumesOrRestartsTheTimersItsPanelStopped) {
  const TimerCase& c = GetParam();
  pikto::test::RecordingCrossPromotion promo;
  promo.rows = 2;
  game().crossPromotion.bind(promo);
  MainScene& s = play();
  const std::map<PanelKind, std::pair<std::function<void()>, std::function<void()>>> slides{
      {PanelKind::Shop, {[&] { s.ShopGoIn(); }, [&] { s.ShopGoOut(); }}},
      {PanelKind::Options, {[&] { s.OptionsGoIn(); }, [&] { s.OptionsGoOut(); }}},
      {PanelKind::FacebookFriends, {[&] { s.FacebookFriendsGoIn(); }, [&] { s.FacebookFriendsGoOut(); }}},
      {PanelKind::Promo, {[&] { s.PromoGoIn(1003); }, [&] { s.PromoGoOut(); }}},
      {PanelKind::Share, {[&] { s.ShareGoIn(); }, [&] { s.ShareGoOut(); }}},
  };
  const double sinceLastPromo = s.fromLastPromoTimer->getTimeLeft();
  slides.at(c.kind).first();
  expectIdleTimersStopped(s);
  te().advance(0.8);
  slides.at(c.kind).second();
  te().advance(0.75);
  EXPECT_NEAR(s.stupidnessPromoTimer->getTimeLeft(), c.restartsPromo ? 45 - 0.75 : 45 - 1.75, 0.02);
  EXPECT_NEAR(s.stupidnessShareTimer->getTimeLeft(), c.restartsShare ? 53 - 0.75 : 53 - 1.75, 0.02);
  EXPECT_NEAR(s.fromLastPromoTimer->getTimeLeft(),
              c.restartsSinceLastPromo ? 120 - 0.75 : sinceLastPromo - 1.55, 0.02);
  EXPECT_TRUE(s.timerForAnimateHints->running());
  EXPECT_NEAR(s.timerForAnimateHints->elapsed(), 0.75, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    EachPanel, PanelTimers,
    testing::Values(TimerCase{.kind = PanelKind::Shop}, TimerCase{.kind = PanelKind::Options},
                    TimerCase{.kind = PanelKind::FacebookFriends},
                    TimerCase{
                        .kind = PanelKind::Promo, .restartsPromo = true, .restartsSinceLastPromo = true},
                    TimerCase{.kind = PanelKind::Share, .restartsShare = true}),
    [](const testing::TestParamInfo<TimerCase>& param) { return std::string(panelName(param.param.kind)); });

}  // namespace
}  // namespace pikto::shell::test
