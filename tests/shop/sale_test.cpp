// The timed sale on the whole headless game screen: the shop's row 1 and countdown, the sale
// sign, the sale dialog, its close and its purchase, and what a restart keeps.
#include <gtest/gtest.h>

#include "engine/loop_timer.h"
#include "game/shop/sale_dialog.h"
#include "shop/shop_fixture.h"

namespace pikto::shop {
namespace {

// Runs the timed sale through its stored states: waiting for three days after the sale clock, on
// sale for one day, then ended, or back to waiting after a purchase. Each test stores a clock and
// a state, opens the shop, and moves time on to cross one of these borders. The calendar decides
// the state and the countdown, while engine time drives the dialog's arrival and its fades, so the
// helpers can move the two apart or together.
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kNow = 1800000000;

class SaleTest : public testing::Test, public test::ShopFixture {
 protected:
  SaleTest() { tg.device.utcSecondsValue = kNow; }

  // A run with the sale switched on; `clock` is the stored sale clock (none: a first start).
  void openSale(std::optional<std::int64_t> clock, const char* stored = nullptr) {
    // The stored values and the switch go in before the scene opens, so the shop starts from them.
    if (clock) game().gameData.setLastInAppTime(*clock);
    if (stored) game().gameData.setSaleState(stored);
    game().config.SALE_ENABLED = true;
    openShopScene();
  }
  void later(std::int64_t seconds) {
    // The calendar jumps by any amount while the engine runs for one second, so days can pass with
    // hardly any animation time.
    tg.device.utcSecondsValue += seconds;
    te().advance(1);
  }
  // Engine time with the calendar clock following it: its second turns as the tick that ends an
  // engine second begins.
  void play(double seconds) {
    // Adding 0.5 rounds to the nearest tick: 0.6 s gives 36 ticks, and 1.0 / 60 gives exactly one.
    for (int i = static_cast<int>(seconds * 60 + 0.5); i > 0; --i) {
      // The tick count carries over between calls. After play(2.5), at tick 150, the next second
      // turns at tick 180, half a second into the following call.
      if (++ticks_ % 60 == 0) ++tg.device.utcSecondsValue;
      te().advanceTicks(1);
    }
  }
  std::string state() { return game().gameData.getSaleState().value_or(""); }
  bool signShown() { return scene().saleSign->visible(); }
  bool rowShown() { return shop->rows[0]->visible(); }
  int ticks_ = 0;
  std::vector<std::string> namesAfter(std::size_t from) {
    std::vector<std::string> names;
    for (std::size_t i = from; i < tg.analytics.events.size(); ++i)
      names.push_back(tg.analytics.events[i].name);
    return names;
  }
};

// Without a stored clock the shop stores the present time and begins to wait.
TEST_F(SaleTest, AFirstStartWaitsThreeDays) {
  openSale(std::nullopt);
  EXPECT_EQ(game().gameData.getLastInAppTime(), std::to_string(kNow));
  EXPECT_EQ(state(), kSaleStateWaiting);
  EXPECT_TRUE(sent("Sale : waiting for sale"));
  EXPECT_FALSE(rowShown());
  later(3 * kDay - 1);
  EXPECT_EQ(state(), kSaleStateWaiting);
  // The time passed is now three days and one second, which leaves 23:59:59 of the sale day.
  later(2);
  EXPECT_EQ(state(), kSaleStateSale);
  EXPECT_TRUE(signShown());
  EXPECT_TRUE(rowShown());
  EXPECT_DOUBLE_EQ(shop->extent, 452);
  EXPECT_EQ(shop->saleCountdown->text(), "Time left: 23:59:59");
}

// The sign and the dialog belong to the moment a sale begins, so a sale already under way at the
// start brings back just the row.
TEST_F(SaleTest, ARestartDuringASaleShowsRowOneOnly) {
  openSale(kNow - 3 * kDay - kDay / 2, kSaleStateSale);  // half a day left
  EXPECT_TRUE(rowShown());
  te().advance(5);
  EXPECT_EQ(state(), kSaleStateSale);
  EXPECT_FALSE(signShown());
  EXPECT_FALSE(shop->saleDialog);
  // The calendar stood still during the five engine seconds, so exactly half a day is left.
  EXPECT_EQ(shop->saleCountdown->text(), "Time left: 12:00:00");
  later(kDay / 2 + 1);  // r = -1
  EXPECT_EQ(state(), kSaleStateEnd);
  EXPECT_FALSE(rowShown());
  EXPECT_TRUE(sent("Sale : end"));
}

TEST_F(SaleTest, TheDialogComesOverTheShopAndCloses) {
  // The clock is one second short of three days, so the two seconds below start the sale while the
  // shop is open.
  openSale(kNow - 3 * kDay + 1, kSaleStateWaiting);
  slideIn();
  te().advance(0.2);  // the loop ticks on whole seconds from here
  later(2);
  ASSERT_EQ(state(), kSaleStateSale);
  EXPECT_TRUE(signShown());
  EXPECT_TRUE(rowShown());
  // The dialog is still absent after 2.5 s of play and present after 3.5 s.
  play(2.5);
  EXPECT_FALSE(shop->saleDialog);
  play(1);
  ASSERT_TRUE(shop->saleDialog);
  // This reference holds only while the shop keeps the dialog; after the fade below the test goes
  // through the pointer again.
  SaleDialog& dialog = *shop->saleDialog;
  EXPECT_GT(dialog.GroupOfSale->priority(), scene().GroupOfShop.group->priority());
  EXPECT_FALSE(scene().timerForAnimateHints->running());
  play(1);
  EXPECT_DOUBLE_EQ(dialog.GroupOfSale->alpha(), 1);
  EXPECT_EQ(dialog.countdown->text().substr(0, 11), "Time left: ");

  // The shop beneath takes no tap; the dialog's close does.
  tap(*shop->closeButton);
  EXPECT_EQ(count("Shop : go out"), 0);
  tap(*dialog.closeButton);
  EXPECT_EQ(count("Sale : closed"), 1);
  // Hints start again at the close tap, before the fade is over.
  EXPECT_TRUE(scene().timerForAnimateHints->running());
  play(0.6);
  EXPECT_FALSE(shop->saleDialog) << "released after its fade";
  EXPECT_TRUE(scene().GroupOfShop.in());
  EXPECT_TRUE(rowShown()) << "the shop still offers pack 1 until the sale ends";
}

TEST_F(SaleTest, BuyingInTheDialog) {
  openSale(kNow - 3 * kDay + 1, kSaleStateWaiting);
  later(2);
  play(3.5);
  ASSERT_TRUE(shop->saleDialog);
  const auto coins = game().gameData.getMoney();
  tap(*shop->saleDialog->buyButton);
  ASSERT_EQ(store.payments, std::vector<std::string>{productId(1)});
  EXPECT_TRUE(scene().mySpinner->active());
  store.fail(productId(1));
  play(0.6);
  EXPECT_FALSE(scene().mySpinner->active());
  ASSERT_TRUE(shop->saleDialog) << "a failed purchase leaves the dialog open";
  EXPECT_EQ(game().gameData.getMoney(), coins);

  tap(*shop->saleDialog->buyButton);
  // Counted after the tap and before the confirmation, so the names below are those the purchase
  // itself sends.
  const std::size_t before = tg.analytics.events.size();
  store.confirm(productId(1));
  play(1.0 / 60);
  const auto names = namesAfter(before);
  ASSERT_GE(names.size(), 4u);
  // Just the first four names are compared; later events may follow them.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"in-app done - sale", "in-app done", "in-app done: 1 dollar",
                                      "Shop : go out"}));
  EXPECT_EQ(event("in-app done - sale")->params.at("purchaseSize"), "$0.99");
  EXPECT_EQ(game().gameData.getMoney(), coins + 500);
  EXPECT_FALSE(game().gameData.getAdsEnabled());
  EXPECT_TRUE(game().gameData.getIsDonator());
  // The purchase sets the sale clock to the present, so the three-day wait starts over.
  EXPECT_EQ(game().gameData.getLastInAppTime(), std::to_string(tg.device.utcSecondsValue));
  EXPECT_NE(tg.http.requestsTo("/payments/report").at(0).body.find("&purchaseString=$0.99"),
            std::string::npos);

  play(1);
  // Nearly the whole sale day was left, so it was the purchase that ended the sale.
  EXPECT_EQ(state(), kSaleStateWaiting);
  EXPECT_FALSE(signShown());
  EXPECT_FALSE(rowShown());
  EXPECT_FALSE(shop->saleDialog);
}

// With the sale switched off no sale object exists, so the countdown keeps its text through a
// minute of engine time. The stored state still shows row 1, and pack 1 still pays its 500 coins.
TEST_F(SaleTest, AStoredSaleWithTheSaleOff) {
  game().gameData.setSaleState(kSaleStateSale);
  openShopScene();
  te().advance(60);
  EXPECT_TRUE(rowShown());
  EXPECT_EQ(shop->saleCountdown->text(), "5:22:59:59");
  EXPECT_FALSE(shop->sale);
  slideIn();
  const auto coins = game().gameData.getMoney();
  tap(buy(1));
  store.confirm(productId(1));
  te().advance(0.1);
  EXPECT_EQ(game().gameData.getMoney(), coins + 500);
  EXPECT_TRUE(sent("in-app done: 1 dollar"));
  EXPECT_EQ(state(), kSaleStateSale) << "nothing moves the state";
}

}  // namespace
}  // namespace pikto::shop
