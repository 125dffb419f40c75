// The sale loop against a recording host: the target state, the steps of entering it in order,
// the clock rewrites and the loop's timing.
#include "game/shop/timed_sale.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/loop_timer.h"
#include "game/shop/shop_rules.h"
#include "support/test_engine.h"
#include "support/test_game.h"

namespace pikto::shop {
namespace {

using pikto::test::TestEngine;
using pikto::test::TestGame;

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kNow = 1800000000;

// Calls are logged in the order they come, so a test can compare whole sequences. The countdown
// text is kept apart from the steps, so a tick that enters no new state leaves the list empty.
struct RecordingHost : SaleHost {
  std::int64_t clock = 0;
  std::vector<std::string> steps;
  std::string countdown;
  std::int64_t saleClock() const override { return clock; }
  // The value is stored as well as logged, because remaining() must see the rewritten clock after
  // the tick.
  void setSaleClock(std::int64_t seconds) override {
    clock = seconds;
    steps.push_back("clock");
  }
  void showSaleSign(bool shown) override { steps.push_back(shown ? "sign" : "no sign"); }
  void showSaleRow(bool shown, bool scrollToTop) override {
    steps.push_back(std::string(shown ? "row" : "no row") + (scrollToTop ? " top" : ""));
  }
  void setShopCountdown(const std::string& text) override { countdown = text; }
  void CreateSaleDialog() override { steps.push_back("dialog"); }
  void fadeOutSaleDialog() override { steps.push_back("fade dialog"); }
  void resumeIdleTimers() override { steps.push_back("timers"); }
};

// The sale is built from the game, the engine and the host, so it must be declared after all
// three. It then also goes before them.
struct SaleRig {
  TestEngine te;
  TestGame tg;
  RecordingHost host;
  TimedSale sale{*tg.game, te.engine(), host};

  SaleRig() {
    tg.device.utcSecondsValue = kNow;
    tg->analytics.flurryOn = true;
  }
  // Sets r, the payer flag and the stored state, then runs one tick.
  void tickAt(std::int64_t r, bool payer, const std::string& stored) {
    // This inverts the sale's own sum, where r is the full span less the seconds since the sale
    // clock. The span is four days, so for r of a day less a second the clock lies three days and
    // a second back.
    host.clock = kNow - (kTimeFromLastInAppToSaleEnd - r);
    tg->gameData.setIsDonator(payer);
    // An empty text leaves the state unset, as it is on a first run.
    if (!stored.empty()) tg->gameData.setSaleState(stored);
    host.steps.clear();
    tg.analytics.events.clear();
    sale.tick();
  }
  std::vector<std::string> events() const { return tg.analytics.names(); }
};

TEST(TimedSale, EnteringEachState) {
  struct Case {
    const char* name;
    std::int64_t r;
    bool payer;
    std::string stored, state;
    std::vector<std::string> steps, events;
    std::int64_t remainingAfter;
  };
  // Steps and events are listed only where a state is entered, so a tick that stays in its state
  // must do nothing. Entering the sale sets the clock back to a full day, whether a day less a
  // second or minus a day was left. Entering the end sets it to now, which gives four days again.
  const std::vector<Case> cases = {
      {"long before a sale",
       4 * kDay,
       false,
       "",
       kSaleStateWaiting,
       {"no sign", "no row"},
       {"Sale : waiting for sale"},
       4 * kDay},
      {"one day left: still waiting", kDay, false, kSaleStateWaiting, kSaleStateWaiting, {}, {}, kDay},
      {"the sale starts with a day left",
       kDay - 1,
       false,
       kSaleStateWaiting,
       kSaleStateSale,
       {"sign", "clock", "row top"},
       {"Sale : started"},
       kDay},
      {"a payer gets no sale", kDay - 1, true, kSaleStateWaiting, kSaleStateWaiting, {}, {}, kDay - 1},
      {"r = 0 keeps the sale", 0, false, kSaleStateSale, kSaleStateSale, {}, {}, 0},
      {"r = -1 ends it",
       -1,
       false,
       kSaleStateSale,
       kSaleStateEnd,
       {"no sign", "clock", "no row top", "fade dialog", "timers"},
       {"Shop sale: sale ended =(", "Sale : end"},
       4 * kDay},
      {"a payer's clock runs out",
       0,
       true,
       kSaleStateWaiting,
       kSaleStateEnd,
       {"no sign", "clock", "no row top", "fade dialog", "timers"},
       {"Shop sale: sale ended =(", "Sale : end"},
       4 * kDay},
      {"back after an absence: a full day",
       -kDay,
       false,
       kSaleStateWaiting,
       kSaleStateSale,
       {"sign", "clock", "row top"},
       {"Sale : started"},
       kDay},
      {"stored sale, not a payer, clock later",
       2 * kDay,
       false,
       kSaleStateSale,
       kSaleStateWaiting,
       {"no sign", "no row"},
       {"Sale : waiting for sale"},
       2 * kDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own rig, so no stored state or rewritten clock reaches the next one.
    SaleRig rig;
    rig.tickAt(c.r, c.payer, c.stored);
    EXPECT_EQ(rig.tg->gameData.getSaleState().value_or(""), c.state);
    EXPECT_EQ(rig.host.steps, c.steps);
    EXPECT_EQ(rig.events(), c.events);
    EXPECT_EQ(rig.sale.remaining(), c.remainingAfter);
  }
}

// Entering the end moves the clock to now, so the next tick sees four days left and goes on to
// waiting. That second step leaves the clock alone.
TEST(TimedSale, APayerPassesThroughTheEndToWaiting) {
  SaleRig rig;
  rig.tickAt(0, true, kSaleStateWaiting);
  EXPECT_EQ(rig.tg->gameData.getSaleState(), kSaleStateEnd);
  rig.host.steps.clear();
  rig.tg.analytics.events.clear();
  rig.sale.tick();
  EXPECT_EQ(rig.tg->gameData.getSaleState(), kSaleStateWaiting);
  EXPECT_EQ(rig.events(), std::vector<std::string>{"Sale : waiting for sale"});
  EXPECT_EQ(rig.host.steps, (std::vector<std::string>{"no sign", "no row"}));
}

// Engine time drives the loop and the dialog's delay, while r comes from the device's clock, which
// the test moves by hand.
TEST(TimedSale, TheLoopTicksEverySecondAndTheDialogComesThreeSecondsAfterTheStart) {
  SaleRig rig;
  rig.host.clock = kNow - 3 * kDay + 2;  // r is a day and 2 s
  rig.sale.start();
  rig.te.advance(0.9);
  EXPECT_FALSE(rig.tg->gameData.getSaleState()) << "the first tick comes a second after the start";
  rig.te.advance(0.1);
  EXPECT_EQ(rig.tg->gameData.getSaleState(), kSaleStateWaiting);
  // A day and two seconds show as two seconds, since the countdown drops whole days.
  EXPECT_TRUE(rig.host.countdown.ends_with(": 00:00:02")) << rig.host.countdown;
  // Three seconds take r from a day and 2 s to a day less 1 s, just inside the sale. The loop sees
  // it at its next tick.
  rig.tg.device.utcSecondsValue += 3;
  rig.te.advance(1);
  EXPECT_EQ(rig.tg->gameData.getSaleState(), kSaleStateSale);
  EXPECT_TRUE(rig.host.countdown.ends_with(": 23:59:59")) << "the countdown shows r before the rewrite";
  EXPECT_EQ(std::count(rig.host.steps.begin(), rig.host.steps.end(), "dialog"), 0);
  // The dialog is due three seconds after the tick that started the sale, so it must be absent at
  // 2.9 and there at 3.1. It comes once, and the loop keeps running.
  rig.te.advance(2.9);
  EXPECT_EQ(std::count(rig.host.steps.begin(), rig.host.steps.end(), "dialog"), 0);
  rig.te.advance(0.2);
  EXPECT_EQ(std::count(rig.host.steps.begin(), rig.host.steps.end(), "dialog"), 1);
  EXPECT_TRUE(rig.sale.loopTimer->running());
}

}  // namespace
}  // namespace pikto::shop
