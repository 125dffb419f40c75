// The coin shop on a whole headless game screen: taps go through the router, the store is
// scripted, the clock is the test's.
#include "game/shop/coin_shop.h"

#include <gtest/gtest.h>

#include "shop/shop_fixture.h"

namespace pikto::shop {
namespace {

using test::kServices;

// Adds nothing to its two bases. The tests reach the game, the scripted store, the clock and the
// taps through ShopFixture, and openShopScene() has to run before anything reads shop or scene().
class CoinShopTest : public testing::Test, public test::ShopFixture {};

TEST_F(CoinShopTest, AConfirmedPurchasePaysSavesReportsAndCloses) {
  openShopScene();
  const auto coins = game().gameData.getMoney();
  slideIn();
  tap(buy(3));
  // A tap only asks the store for payment. The spinner shows and no purchase event exists until
  // the store confirms, so coins must not be credited here.
  ASSERT_EQ(store.payments, std::vector<std::string>{productId(3)});
  EXPECT_TRUE(scene().mySpinner->active());
  EXPECT_FALSE(event("in-app done"));

  // The clock is set before the confirmation because the purchase stamps the current time. The
  // same 1800000000 is expected below both as stored text and as the shop's number.
  tg.device.utcSecondsValue = 1800000000;
  store.confirm(productId(3));
  te().advance(0.1);
  // Pack 3 pays its number plus its bonus: 1500 + 300 = 1800.
  EXPECT_EQ(game().gameData.getMoney(), coins + 1800);
  EXPECT_EQ(scene().moneyLabel->text(), std::to_string(coins + 1800));
  EXPECT_TRUE(game().gameData.getIsDonator());
  EXPECT_EQ(game().gameData.getLastInAppTime(), "1800000000");
  EXPECT_EQ(shop->last_in_app_time, 1800000000);
  EXPECT_FALSE(game().gameData.getAdsEnabled());
  ASSERT_TRUE(event("in-app done"));
  EXPECT_EQ(event("in-app done")->params.at("purchaseSize"), "$4.99");
  // The second event has the price in its name, rounded to whole dollars: $4.99 becomes 5 dollars.
  // The purchaseSize parameter keeps the exact price text in both events.
  ASSERT_TRUE(event("in-app done: 5 dollars"));
  EXPECT_EQ(event("in-app done: 5 dollars")->params.at("purchaseSize"), "$4.99");
  // Nobody tapped the close button: the confirmed purchase itself starts the slide-out. The slide
  // needs more time, so the shop is checked to be out only after the further 0.8 seconds.
  EXPECT_EQ(count("Shop : go out"), 1);

  const auto reports = tg.http.requestsTo("/payments/report");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].url, std::string(kServices) + "/payments/report");
  EXPECT_EQ(reports[0].method, HttpRequest::Method::Post);
  // The test sets no Facebook id, so the report says unknown. The price goes into the body as it
  // is, with the dollar sign unescaped.
  EXPECT_EQ(reports[0].body, "&fb_id=unknown&os=android&locale=en&app_id=piktoterra&purchaseString=$4.99");

  te().advance(0.8);
  EXPECT_FALSE(scene().GroupOfShop.in());
  EXPECT_FALSE(scene().mySpinner->active());

  // The marks last: the next run on the same files keeps interstitials off.
  tg.restart();
  EXPECT_FALSE(tg.game->gameData.getAdsEnabled());
  EXPECT_TRUE(tg.game->gameData.getIsDonator());
}

TEST_F(CoinShopTest, AFailedPurchasePaysNothingHidesTheSpinnerAndStaysIn) {
  openShopScene();
  const auto coins = game().gameData.getMoney();
  slideIn();
  tap(buy(2));
  EXPECT_TRUE(scene().mySpinner->active());
  // The failure names the product that was tapped. After it the coins, the donator mark and the
  // ads setting must be as they were before the tap, and no report may be sent.
  store.fail(productId(2));
  te().advance(0.6);
  EXPECT_FALSE(scene().mySpinner->active());
  EXPECT_EQ(game().gameData.getMoney(), coins);
  EXPECT_FALSE(game().gameData.getIsDonator());
  EXPECT_TRUE(game().gameData.getAdsEnabled());
  EXPECT_FALSE(event("in-app done"));
  EXPECT_TRUE(tg.http.requestsTo("/payments/report").empty());
  EXPECT_TRUE(scene().GroupOfShop.in());
  // The player may try again.
  tap(buy(2));
  // The payments list keeps the failed try as well, so two entries mean that the second tap
  // reached the store again and the failure left the shop usable.
  EXPECT_EQ(store.payments.size(), 2u);
}

TEST_F(CoinShopTest, WithoutAStoreABuyTapDoesNothing) {
  NoStoreBilling none;
  // The scene gets this billing in place of the scripted store, so the tap on pack 6 has nobody to
  // ask: no spinner, no coins and no report.
  openShopScene(&none);
  const auto coins = game().gameData.getMoney();
  slideIn();
  tap(buy(6));
  EXPECT_FALSE(scene().mySpinner->active());
  te().advance(0.6);
  EXPECT_EQ(game().gameData.getMoney(), coins);
  EXPECT_TRUE(tg.http.requestsTo("/payments/report").empty());
  EXPECT_TRUE(scene().GroupOfShop.in());
  // With no store to name a price, the label stays on the built-in one.
  EXPECT_EQ(label(6), "$49.99");
}

TEST_F(CoinShopTest, PriceLabelsTakeTheStoresPricesAtTheNextSlideIn) {
  openShopScene();
  slideIn();
  // Built-in prices in pack order, shown until the store has answered. Packs count from 1 and the
  // vector from 0, so pack 3 reads entry 2, $4.99.
  const std::vector<std::string> fallback = {"$0.99", "$1.99", "$4.99", "$9.99", "$19.99", "$49.99"};
  for (int pack = 1; pack <= 6; ++pack) EXPECT_EQ(label(pack), fallback[static_cast<std::size_t>(pack - 1)]);
  // Only packs 2 and 5 are answered. Pack 3 is checked after the next slide-in to show that a
  // product missing from the answer keeps its built-in price.
  store.answerProducts({{productId(2), "2,29 €"}, {productId(5), "21,99 €"}});
  te().advance(0.1);
  EXPECT_EQ(label(2), "$1.99") << "an answer while the shop is in shows at the next slide-in";
  tap(*shop->closeButton);
  // The slide-out has to finish before the shop can slide in again, and it is that second slide-in
  // which copies the store's prices to the labels.
  te().advance(0.8);
  slideIn();
  EXPECT_EQ(label(2), "2,29 €");
  EXPECT_EQ(label(5), "21,99 €");
  EXPECT_EQ(label(3), "$4.99");

  // A purchase carries the store's price text.
  tap(buy(5));
  store.confirm(productId(5));
  te().advance(0.1);
  // The event's name still follows the built-in dollar price, $19.99 rounded to 20, while
  // purchaseSize and the report carry the store's 21,99 €.
  ASSERT_TRUE(event("in-app done: 20 dollars"));
  EXPECT_EQ(event("in-app done")->params.at("purchaseSize"), "21,99 €");
  EXPECT_NE(tg.http.requestsTo("/payments/report").at(0).body.find("purchaseString=21,99 €"),
            std::string::npos);
}

TEST_F(CoinShopTest, TheCloseButtonSlidesTheShopOut) {
  openShopScene();
  slideIn();
  // The main screen counts as busy while the shop is in, and must be free again once the slide-out
  // has ended.
  EXPECT_TRUE(scene().isMainScreenBisy());
  tap(*shop->closeButton);
  EXPECT_EQ(count("Shop : go out"), 1);
  te().advance(0.8);
  EXPECT_FALSE(scene().GroupOfShop.in());
  EXPECT_DOUBLE_EQ(shop->GroupOfShop->y(), -520);
  EXPECT_FALSE(scene().isMainScreenBisy());
}

TEST_F(CoinShopTest, TheInviteRowOpensTheFriendsPanelAfterTheSlideOut) {
  game().gameData.addInvitedFriend("f1");
  openShopScene();
  slideIn();
  // The invite row is the list's last: scroll it into the window first.
  shop->scrollView->yScrollPosition() = -(shop->extent - 342);
  // The position is written first and applied here, before the tap, so that the tap on row 7 lands
  // inside the visible window.
  shop->scrollView->updatePosition();
  tap(buy(7));
  ASSERT_TRUE(event("Shop: invite FB friends button pushed"));
  EXPECT_EQ(event("Shop: invite FB friends button pushed")->params.at("invited"), "1");
  EXPECT_EQ(count("Shop : go out"), 1);
  // The panel waits for the end of the slide-out: 0.6 seconds after the tap it has not been asked
  // for, at 0.8 it has, exactly once.
  te().advance(0.6);
  EXPECT_EQ(social.friendsClicks, 0);
  te().advance(0.2);
  EXPECT_EQ(social.friendsClicks, 1);
  // Row 7 is tapped through the same buy() helper as the packs, but it must never start a payment.
  EXPECT_TRUE(store.payments.empty());
}

TEST_F(CoinShopTest, RowsShownWhenTheShopIsBuilt) {
  // A null saleState means that no state was ever set. The extents show what a row adds: 80 for
  // the sale row (452 - 372) and 62 for the invite row (372 - 310). The invite row is still there
  // with 2 invited friends and gone with 3.
  struct Case {
    const char* saleState;
    int invited;
    bool saleRow, inviteRow;
    double extent;
  };
  const std::vector<Case> cases = {
      {nullptr, 0, false, true, 372},  {"sale_end", 2, false, true, 372}, {"sale", 0, true, true, 452},
      {nullptr, 3, false, false, 310}, {"sale", 4, true, false, 390},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.saleState ? c.saleState : "none") << " " << c.invited);
    if (tg.game->mainMenu) tg.game->mainMenu.reset();
    shop.reset();
    // Fresh storage before the restart keeps the sale state and the invited friends of the
    // previous case out of this one. Otherwise the friends would add up from case to case.
    tg.storage = ScriptedFileStorage(true);
    tg.restart();
    // The state and the friends are set before the scene opens, because the shop decides on its
    // rows while it is being built.
    if (c.saleState) game().gameData.setSaleState(c.saleState);
    for (int i = 0; i < c.invited; ++i) game().gameData.addInvitedFriend("f" + std::to_string(i));
    openShopScene();
    EXPECT_EQ(shop->rows[0]->visible(), c.saleRow);
    EXPECT_EQ(shop->rows[6]->visible(), c.inviteRow);
    EXPECT_DOUBLE_EQ(shop->scrollView->getScrollBounds()[3], c.extent);
    // The first row shown starts at the top of the list.
    EXPECT_DOUBLE_EQ(shop->rows[c.saleRow ? 0 : 1]->y(), c.saleRow ? -45 : -46);
  }
}

TEST_F(CoinShopTest, TheSaleClockStartsAtTheFirstBuildAndIsKept) {
  tg.device.utcSecondsValue = 1700000123;
  openShopScene();
  // Nothing was bought, yet a time is stored: the first build writes the current one, so that the
  // sale has a moment to count from.
  EXPECT_EQ(game().gameData.getLastInAppTime(), "1700000123");
  EXPECT_EQ(shop->TIME_FROM_LAST_IN_APP_TO_SALE_END, 4 * 24 * 3600);
  // The clock moves on by 9876 seconds. A second build that stamped the time again would store
  // 1700009999, and the checks below would catch it.
  tg.device.utcSecondsValue = 1700009999;
  tg.game->mainMenu.reset();
  shop.reset();
  tg.restart();
  openShopScene();
  EXPECT_EQ(game().gameData.getLastInAppTime(), "1700000123");
  EXPECT_EQ(shop->last_in_app_time, 1700000123);
}

TEST_F(CoinShopTest, NumbersAndBonusLines) {
  openShopScene();
  EXPECT_EQ(shop->numbers[2]->text(), "1500");
  ASSERT_TRUE(shop->bonusLines[2]);
  EXPECT_EQ(shop->bonusLines[2]->text(), "+300");
  // Pack 1 has words for its bonus instead of a number of coins, and pack 2 has no bonus object at
  // all, so bonusLines entries must be checked before use.
  EXPECT_EQ(shop->bonusLines[0]->text(), "+ No Ads");
  EXPECT_FALSE(shop->bonusLines[1]) << "pack 2 has no bonus";
  EXPECT_DOUBLE_EQ(shop->numbers[1]->y() - shop->numbers[2]->y(), 11) << "moved to the row's middle";
  // The invite row's number is the reward from the config, so changing the config changes the row
  // too.
  EXPECT_EQ(shop->numbers[6]->text(), std::to_string(game().config.MONEY_FOR_FRIENDS_INVITING));
  EXPECT_EQ(shop->saleCountdown->text(), "5:22:59:59");
  EXPECT_EQ(shop->caption->text(), game().localization.text("shop_caption", "en"));
}

TEST_F(CoinShopTest, DeviceLanguageForTheShopPlayingLanguageForTheSaleTexts) {
  tg.device.languageValue = "ru";
  game().localization.init();
  // The order matters: init() runs with the device on Russian, then the playing language becomes
  // Thai. The two now differ, and each text below shows which of them it follows.
  game().localization.setLanguage("th");
  openShopScene();
  const Localization& l10n = game().localization;
  ASSERT_EQ(l10n.curLanguage, "th");
  const FontPair ru = l10n.getFont("ru");
  EXPECT_EQ(shop->caption->text(), l10n.text("shop_caption", "ru"));
  EXPECT_EQ(shop->caption->style().font, ru.regular);
  EXPECT_EQ(shop->numbers[2]->style().font, ru.regular);
  EXPECT_EQ(shop->bonusLines[2]->style().font, ru.regular);
  EXPECT_EQ(label(7), " " + l10n.text("invite_three_friends", "ru"));
  EXPECT_EQ(shop->buttonLabels[6]->style().size, 11);
  for (int pack = 1; pack <= 6; ++pack) {
    EXPECT_EQ(shop->buttonLabels[static_cast<std::size_t>(pack - 1)]->style().size, 16);
    EXPECT_EQ(shop->buttonLabels[static_cast<std::size_t>(pack - 1)]->style().font, ru.bold);
  }

  // The dialog mixes both languages: its sale texts are in the playing language, while the
  // caption, number, bonus line and buy label use the device language's fonts. The countdown and
  // the description take the config's default fonts.
  shop->CreateSaleDialog();
  const SaleDialog& dialog = *shop->saleDialog;
  EXPECT_EQ(dialog.caption->text(), l10n.text("sale", "th") + "!");
  EXPECT_EQ(dialog.caption->style().font, ru.regular);
  EXPECT_EQ(dialog.number->style().font, ru.regular);
  EXPECT_EQ(dialog.bonusLine->style().font, ru.regular);
  EXPECT_EQ(dialog.buyLabel->style().font, ru.bold);
  EXPECT_EQ(dialog.buyLabel->style().size, 21);
  EXPECT_EQ(dialog.countdown->style().font, game().config.DEFAULT_FONT);
  EXPECT_EQ(dialog.description->text(), l10n.text("sale_description", "th"));
  EXPECT_EQ(dialog.description->style().font, game().config.DEFAULT_FONT_NOT_BOLD);
  // Guards the font checks above: were the default font the same as the Russian bold one, they
  // could not tell the two sources apart.
  EXPECT_NE(game().config.DEFAULT_FONT, ru.bold);
  tap(*dialog.closeButton);
  // The shop drops the dialog during this step, so the dialog reference above must not be used
  // after it.
  te().advance(0.6);
  EXPECT_FALSE(shop->saleDialog);

  slideIn();
  tap(buy(2));
  store.confirm(productId(2));
  te().advance(0.1);
  // The purchase report gives the playing language, Thai, although the shop itself was shown in
  // Russian. The closing ampersand makes sure that the whole value is compared.
  EXPECT_NE(tg.http.requestsTo("/payments/report").at(0).body.find("&locale=th&"), std::string::npos);
}

}  // namespace
}  // namespace pikto::shop
