// The between-levels, idle and share rules played through the real level flow: taps through the
// router on the simulated clock, the real scene, board, level flow and share sheet, the game's
// rules, and the game's ad rotation on the scripted ad SDKs.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/text.h"
#include "game/shop/ads.h"
#include "support/board_keys.h"
#include "support/play_harness.h"

namespace pikto::test {
namespace {

constexpr double kTick = 1.0 / 60;

// One program run on the harness. Chartboost's SDK always has an ad ready, so every request of
// the rotation shows one there: the requests are Chartboost's shows. The SDK raises its events
// when the test says (closeAd).
struct PromoRun {
  PlayHarness h;

  void open(int level, const std::function<void(Game&)>& before = {}) {
    h.start(level, [&](Game& game) {
      network().cached = true;
      if (before) before(game);
    });
    ASSERT_TRUE(h.waitForInput());
    h.scripted.ads.calls.clear();  // the start-up's cache round
  }
  ScriptedAdNetworkSdk& network() { return *h.scripted.ads.scripted(AdNetworkKind::Chartboost); }
  int requests() { return static_cast<int>(network().shown.size()); }
  // Every call the rotation made on the SDKs since the scene opened.
  const std::vector<std::string>& sdkCalls() { return h.scripted.ads.calls; }
  // The shown ad's will-show and, at once, its dismissal.
  void closeAd() {
    network().events.willShow();
    network().events.dismissed();
  }
  shell::MainScene& scene() { return *h.scene; }
  SessionState& session() { return h.game->session; }
  Timer& sinceLastPromo() { return *scene().fromLastPromoTimer; }
  bool sheetIn() { return scene().GroupOfShare.in(); }
  bool pulsing(const std::shared_ptr<Button>& button) { return button->xScale() > 1 + 1e-9; }

  // The right answer, and past the flow's step that asks the between-levels rule; an ad that
  // came is closed at once.
  void solve() {
    const int before = requests();
    h.solve();
    for (int tick = 0; tick < 24; ++tick) {
      h.te->advanceTicks(1);
      if (requests() > before && requestedAt.size() < static_cast<std::size_t>(requests())) {
        requestedAt.push_back(h.now());
        closeAd();
      }
    }
  }
  std::vector<double> requestedAt;  // engine seconds of the requests solve() saw
  // Solves the level and goes on to the next one, input open.
  void solveAndGoOn() {
    solve();
    h.next();
    ASSERT_TRUE(h.waitForInput());
  }
  // Runs tick by tick until `done` holds; the engine seconds that took, or none within `limit`.
  std::optional<double> waitFor(const std::function<bool()>& done, double limit) {
    const double from = h.now();
    for (int tick = 0; tick < static_cast<int>(limit * 60); ++tick) {
      h.te->advanceTicks(1);
      if (done()) return h.now() - from;
    }
    return std::nullopt;
  }
  // The first key that is neither fixed nor moving.
  board::KeyRef& someKey() {
    for (board::KeyRef& key : h.board->myKeyboard->allLetters) {
      if (!key->isFixed && key->displayObject) return key;
    }
    return h.board->myKeyboard->allLetters.front();
  }
  // The player's cancel on the sheet once it has risen, through the router.
  void cancelShare() {
    h.advance(0.5);
    const double sheetY = scene().GroupOfShare.group->y();
    h.te->tap(scene().vw() / 2, sheetY + 166.5 * scene().vh() / 568);
    h.advance(1);
  }
};

// The idle share rule kept away: the sheet was closed twice without action.
void twoShareCloses(Game& game) {
  game.session.times_share_closed_without_actions = 2;
}

TEST(BetweenLevels, DistanceTermWithAndWithoutAds) {
  // From level 7, each level solved within the first 120 s: the first right answer takes the
  // level of the last request as its new level minus 2, so only a distance of 3 lets one through.
  struct Step {
    int reached;
    int requests;
    int lastLevelPromoShowed;
  };
  const std::vector<Step> steps = {{8, 0, 6}, {9, 1, 9}, {10, 1, 9}, {11, 1, 9}, {12, 2, 12}};
  for (const bool adsEnabled : {true, false}) {
    SCOPED_TRACE(adsEnabled ? "ads on" : "after a purchase");
    PromoRun r;
    r.open(7, [&](Game& game) { game.gameData.setAdsEnabled(adsEnabled); });
    const double opened = r.h.now() - (120 - r.sinceLastPromo().getTimeLeft());
    for (const Step& step : steps) {
      r.solve();
      EXPECT_EQ(r.h.data().getCurrentLevel(), step.reached);
      EXPECT_EQ(r.requests(), adsEnabled ? step.requests : 0) << step.reached;
      EXPECT_EQ(r.session().lastLevelPromoShowed, step.lastLevelPromoShowed) << step.reached;
      // The request restarts the time term; without ads it counts on from the scene's opening.
      const double since = adsEnabled && !r.requestedAt.empty() ? r.requestedAt.back() : opened;
      EXPECT_NEAR(r.sinceLastPromo().getTimeLeft(), 120 - (r.h.now() - since), 1e-6) << step.reached;
      r.h.next();
      ASSERT_TRUE(r.h.waitForInput());
    }
    EXPECT_LT(r.h.now() - opened, 120);
    if (!adsEnabled) {
      EXPECT_TRUE(r.sdkCalls().empty()) << "the rotation is never asked";
    }
  }
}

TEST(BetweenLevels, ReviewAtTheSceneStartAsksEvenOffline) {
  using nlohmann::json;
  for (const auto& [review, requests] : std::vector<std::pair<json, int>>{{true, 1}, {0, 0}}) {
    SCOPED_TRACE(review.dump());
    PromoRun r;
    r.h.device.connectedValue = false;
    r.open(3, [&](Game& game) { game.advertisement.REVIEW = review; });
    EXPECT_EQ(r.requests(), requests);
  }
}

TEST(BetweenLevels, TimeTermFromLevelSix) {
  // 120 s on the level without a request, then the right answer (a distance of 2 only).
  struct Case {
    int reached;
    bool online;
    int requests;
  };
  for (const Case& c : std::vector<Case>{{5, true, 0}, {6, true, 1}, {9, true, 1}, {9, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.reached) + (c.online ? " online" : " offline"));
    PromoRun r;
    r.h.device.connectedValue = c.online;
    r.open(c.reached - 1, twoShareCloses);
    r.h.advance(120);
    r.solve();
    EXPECT_EQ(r.requests(), c.requests);
  }
}

TEST(BetweenLevels, AfterFivePromotionClosesEveryThirdLevel) {
  PromoRun r;
  r.open(7, [](Game& game) {
    game.session.times_promo_closed_without_actions = 5;
    twoShareCloses(game);
  });
  std::vector<int> requestedAt;
  for (int reached = 8; reached <= 15; ++reached) {
    r.h.advance(600);
    const int before = r.requests();
    r.solveAndGoOn();
    if (r.requests() > before) requestedAt.push_back(reached);
    EXPECT_EQ(r.sinceLastPromo().loopTime(), 300);
  }
  EXPECT_EQ(requestedAt, (std::vector<int>{9, 12, 15}));
}

TEST(BetweenLevels, RuleOverReviewConnectionAndLevel) {
  using nlohmann::json;
  const std::vector<std::pair<std::string, std::optional<json>>> reviews = {
      {"unset", std::nullopt}, {"false", json(false)}, {"true", json(true)},
      {"0", json(0)},          {"\"\"", json("")},     {"null", json(nullptr)}};
  PromoRun r;
  r.open(3);
  for (const auto& [name, review] : reviews) {
    const bool lifts = name == "true" || name == "0" || name == "\"\"";
    for (const bool online : {true, false}) {
      for (const int level : {3, 8}) {
        SCOPED_TRACE(name + (online ? " online " : " offline ") + std::to_string(level));
        r.session().lastLevelPromoShowed.reset();
        r.h.game->advertisement.REVIEW = review;
        r.h.device.connectedValue = online;
        r.h.data().setCurrentLevel(level);
        r.sinceLastPromo().start();
        const bool yes = r.h.game->promoRules.ToTurnPromoBetweenLevels();
        EXPECT_EQ(yes, lifts && online);
        // The lifted limits record nothing; else the first call takes the level minus 2.
        EXPECT_EQ(r.session().lastLevelPromoShowed,
                  lifts && online ? std::nullopt : std::optional<int>(level - 2));
      }
    }
  }
  EXPECT_TRUE(r.sdkCalls().empty());  // the rule only decides
}

TEST(IdlePromo, NeverRequestsAndAfterFiveClosesRestartsTheTimeTerm) {
  struct Case {
    const char* name;
    int start;
    int closes;
    bool solveFirst;  // the right answer reaches the next level; input stays blocked
    bool restarted;
  };
  const std::vector<Case> cases = {
      {"level 5", 5, 5, false, true},
      {"level 4", 4, 5, false, false},
      {"four closes", 5, 4, false, false},
      {"busy under the win panel at level 5", 4, 5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PromoRun r;
    r.open(c.start, [&](Game& game) {
      game.session.times_promo_closed_without_actions = c.closes;
      twoShareCloses(game);
    });
    ASSERT_TRUE(r.waitFor([&] { return r.sinceLastPromo().isElapsed(); }, 121));
    if (c.solveFirst) r.solve();
    // Over one pulse period.
    const auto restartedAfter = r.waitFor([&] { return !r.sinceLastPromo().isElapsed(); }, 7.5);
    EXPECT_EQ(restartedAfter.has_value(), c.restarted);
    if (c.restarted) {
      EXPECT_EQ(r.sinceLastPromo().loopTime(), 300);
      EXPECT_NEAR(r.sinceLastPromo().getTimeLeft(), 300, kTick + 1e-9);
    } else {
      EXPECT_EQ(r.sinceLastPromo().loopTime(), 120);
    }
    EXPECT_TRUE(r.sdkCalls().empty());
  }
}

TEST(BetweenLevels, AnInterstitialHoldsTheWinPanelAndTheTimers) {
  PromoRun r;
  r.open(7, twoShareCloses);
  r.h.advance(120);  // the time term lets the next right answer through
  auto letters = r.h.answerLetters();
  const std::string last = letters.back();
  letters.pop_back();
  r.h.type(letters);
  const long long before = r.h.data().getMoney();
  const board::KeyRef lastKey = test::freeKey(*r.h.board, last);
  ASSERT_TRUE(lastKey);
  r.h.tapObject(*lastKey->displayObject);
  const double lastTap = r.h.now();
  ASSERT_TRUE(r.waitFor([&] { return r.requests() == 1; }, 1));
  EXPECT_NEAR(r.h.now() - lastTap, 0.4, kTick + 1e-9);  // the check 0.1 s after the tap, then 0.3 s
  r.network().events.willShow();

  flow::WinPanel& win = r.h.flow->winPanel();
  auto coinsAtHome = [&] {
    for (const auto& coin : win.coins) {
      if (coin.sprite->x() != coin.initialX || coin.sprite->y() != coin.initialY) return false;
    }
    return true;
  };
  const double clock = r.h.now();
  const double timeLeft = r.sinceLastPromo().getTimeLeft();
  const double pulseCount = r.scene().timerForAnimateHints->elapsed();
  const double panelY = win.GroupOfWinObjects->y();
  const std::string counter = r.h.counterText();
  r.h.te->advanceTicks(30 * 60);
  EXPECT_EQ(r.h.now(), clock);
  EXPECT_EQ(r.sinceLastPromo().getTimeLeft(), timeLeft);
  EXPECT_EQ(r.scene().timerForAnimateHints->elapsed(), pulseCount);
  EXPECT_EQ(win.GroupOfWinObjects->y(), panelY);
  EXPECT_EQ(r.h.counterText(), counter);
  EXPECT_TRUE(coinsAtHome());

  r.h.scripted.ads.calls.clear();
  r.network().events.dismissed();
  // Every network without an ad ready is asked to cache one.
  EXPECT_EQ(r.sdkCalls(),
            (std::vector<std::string>{"adcolony hasCached", "chartboost hasCached", "inmobi hasCached",
                                      "inmobi cache", "playhaven hasCached", "playhaven cache"}));
  // The coins leave 1 s after the right answer in engine time: 0.7 s after the dismissal.
  r.h.advance(0.6);
  EXPECT_TRUE(coinsAtHome());
  r.h.advance(0.2);
  EXPECT_FALSE(coinsAtHome());
  EXPECT_NEAR(r.sinceLastPromo().getTimeLeft(), timeLeft - 0.8, 1e-6);
  // The next button's pulse comes 7.5 s after the last tap, the paused time left out.
  ASSERT_TRUE(r.waitFor([&] { return r.pulsing(r.scene().nextButton); }, 8));
  EXPECT_NEAR(r.h.now() - lastTap, 7.5, kTick + 1e-9);
  EXPECT_EQ(r.h.counterText(), std::to_string(before + r.h.game->config.MONEY_PER_LEVEL_INCREMENT));
  EXPECT_EQ(r.requests(), 1);
}

TEST(IdleShare, OpensAtTheFirstPulseAfterTheShareTime) {
  PromoRun r;
  r.open(7);
  EXPECT_NEAR(*r.waitFor([&] { return r.sheetIn(); }, 70), 60, kTick + 1e-9);
  EXPECT_EQ(r.session().times_share_closed_without_actions, 0);  // opening does not count
}

TEST(IdleShare, TimeUnderTheShopDoesNotCount) {
  PromoRun r;
  r.open(7);
  r.h.advance(20);
  r.scene().onMoneyButtonClick();
  ASSERT_TRUE(r.scene().GroupOfShop.in());
  EXPECT_FALSE(r.waitFor([&] { return r.pulsing(r.scene().insertButton) || r.sheetIn(); }, 30));
  r.scene().onMoneyButtonClick();
  // 33 s of share time are left; the pulse starts its period again at the close.
  EXPECT_NEAR(*r.waitFor([&] { return r.pulsing(r.scene().insertButton); }, 8), 7.5, kTick + 1e-9);
  EXPECT_FALSE(r.sheetIn());
  EXPECT_NEAR(*r.waitFor([&] { return r.sheetIn(); }, 40), 30, kTick + 1e-9);
}

TEST(IdleShare, KeyTapsKeepThePulseAndTheSheetAway) {
  PromoRun r;
  r.open(7);
  board::KeyRef& key = r.someKey();
  for (int tap = 0; tap < 18; ++tap) {
    r.h.tapObject(*key->displayObject);  // into a slot, then back home
    EXPECT_FALSE(r.waitFor([&] { return r.pulsing(r.scene().insertButton) || r.sheetIn(); }, 5)) << tap;
  }
  r.h.tapObject(*key->displayObject);
  EXPECT_TRUE(r.scene().stupidnessShareTimer->isElapsed());
  EXPECT_NEAR(*r.waitFor([&] { return r.sheetIn(); }, 10), 7.5, kTick + 1e-9);
}

TEST(IdleShare, NeverOverTheOverlayNorOffline) {
  for (const bool overlay : {false, true}) {
    SCOPED_TRACE(overlay ? "overlay" : "offline");
    PromoRun r;
    r.h.device.connectedValue = overlay;
    if (overlay) {
      r.h.missingArt.allow(FailOnMissingArt::kPlaceholderPicture);
      r.h.start(0, [](Game& game) { game.gameData.setCurrentLevel(game.gameData.getTotalLevels()); });
      ASSERT_TRUE(r.scene().overlayVisible());
    } else {
      r.open(7);
    }
    bool pulsed = false;
    EXPECT_FALSE(r.waitFor(
        [&] {
          pulsed = pulsed || r.pulsing(r.scene().insertButton);
          return r.sheetIn();
        },
        130));
    EXPECT_TRUE(pulsed);
  }
}

TEST(IdleShare, TwoCancelsEndItThenARealActionBringsItBack) {
  for (const bool smsShare : {false, true}) {
    SCOPED_TRACE(smsShare ? "SMS share on iOS" : "cancels only");
    PromoRun r;
    r.h.device.platformValue = smsShare ? Platform::Ios : Platform::Desktop;
    r.open(7);
    for (int cancel = 1; cancel <= 2; ++cancel) {
      // From the input's opening, then from 1 s after the last close.
      EXPECT_NEAR(*r.waitFor([&] { return r.sheetIn(); }, 70), cancel == 1 ? 60 : 59, kTick + 1e-9);
      r.cancelShare();
      EXPECT_FALSE(r.sheetIn());
      EXPECT_EQ(r.session().times_share_closed_without_actions, cancel);
    }
    if (!smsShare) {
      EXPECT_FALSE(r.waitFor([&] { return r.sheetIn(); }, 150));
      continue;
    }
    r.h.tapObject(*r.scene().shareButton);
    r.h.advance(0.5);
    ASSERT_TRUE(r.sheetIn());
    EXPECT_EQ(r.session().times_share_closed_without_actions, -1);
    r.h.tapObject(*r.h.share->sms_image.lock());
    EXPECT_EQ(r.h.scripted.share.sms.bodies.size(), 1u);
    EXPECT_EQ(r.session().times_share_closed_without_actions, 0);
    // 53 s of share time from the close, then the next pulse.
    const double leaving = *r.waitFor([&] { return !r.sheetIn(); }, 1);
    EXPECT_NEAR(leaving + *r.waitFor([&] { return r.sheetIn(); }, 70), 60, kTick + 1e-9);
  }
}

TEST(IdleShare, ShareClickOpensClosesOrWaits) {
  PromoRun r;
  r.open(7);
  shop::PromoRules& rules = r.h.game->promoRules;
  rules.onShareClick();
  EXPECT_TRUE(r.sheetIn());
  r.h.advance(0.5);
  rules.onShareClick();  // the sheet is in: it leaves
  EXPECT_EQ(r.session().times_share_closed_without_actions, 1);
  r.h.advance(1);
  EXPECT_FALSE(r.sheetIn());
  r.scene().onMoneyButtonClick();
  rules.onShareClick();  // the shop is in: nothing
  r.h.advance(1);
  EXPECT_FALSE(r.sheetIn());
}

TEST(IdlePulse, OnePeriodButtonByButton) {
  PromoRun r;
  r.open(7);
  shell::MainScene& s = r.scene();
  // To the tick of the loop's end.
  double count = s.timerForAnimateHints->elapsed();
  ASSERT_TRUE(r.waitFor(
      [&] {
        const double now = s.timerForAnimateHints->elapsed();
        const bool wrapped = now < count;
        count = now;
        return wrapped;
      },
      8));
  struct Row {
    double at;
    const char* name;
    std::shared_ptr<Button> button;
    double scale;
  };
  // Half-way through a grow the default ease stands at half the way: 1.1.
  const std::vector<Row> rows = {
      {0.15, "insert", s.insertButton, 1.1},      {0.15, "next", s.nextButton, 1.1},
      {0.15, "delete", s.deleteButton, 1},        {0.45, "insert", s.insertButton, 1.1},
      {0.45, "next", s.nextButton, 1.1},          {0.65, "insert", s.insertButton, 1},
      {0.75, "delete", s.deleteButton, 1.1},      {1.05, "delete", s.deleteButton, 1.1},
      {1.25, "delete", s.deleteButton, 1},        {1.35, "next hint", s.nextHintButton, 1.1},
      {1.65, "next hint", s.nextHintButton, 1.1}, {1.95, "share", s.shareButton, 1.1},
      {1.95, "next hint", s.nextHintButton, 1},   {2.25, "share", s.shareButton, 1.1},
      {2.45, "share", s.shareButton, 1},          {2.45, "next", s.nextButton, 1},
  };
  const double start = r.h.now();
  EXPECT_FALSE(s.nextHintButton->visible());  // it pulses unseen
  for (const Row& row : rows) {
    r.h.advance(start + row.at - r.h.now());
    EXPECT_NEAR(row.button->xScale(), row.scale, 1e-9) << row.name << " at " << row.at;
    EXPECT_EQ(row.button->xScale(), row.button->yScale()) << row.name;
  }
}

TEST(IdlePulse, UnderTheWinPanelTheNextButtonPulsesAndTheSheetStaysShut) {
  PromoRun r;
  r.open(7);
  r.solve();
  ASSERT_TRUE(r.waitFor([&] { return r.pulsing(r.scene().nextButton); }, 8));
  EXPECT_FALSE(r.waitFor([&] { return r.sheetIn(); }, 70));
}

TEST(IdlePulse, NothingInTheScreenshotModeNorWithTheHandlerOff) {
  for (const bool screenshots : {true, false}) {
    SCOPED_TRACE(screenshots ? "screenshot mode" : "handler off");
    PromoRun r;
    if (screenshots) {
      // The board of this mode builds the level at once and leaves the idle timers alone; the
      // pulse timer runs as a session start would run it.
      r.h.start(7, [](Game& game) { game.startup.SCREEN_SHOTS = "yes"; });
      r.scene().timerForAnimateHints->start();
    } else {
      r.open(7, [](Game& game) { game.promoRules.switchIdleHandlerOff(); });
    }
    EXPECT_FALSE(r.waitFor(
        [&] {
          const auto& s = r.scene();
          return r.pulsing(s.insertButton) || r.pulsing(s.shareButton) || r.pulsing(s.nextButton);
        },
        70));
    if (!screenshots) {
      EXPECT_FALSE(r.sheetIn());
    }
  }
}

}  // namespace
}  // namespace pikto::test
