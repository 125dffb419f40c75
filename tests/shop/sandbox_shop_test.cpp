// The coin shop on the sandbox store, through the router: the sheet over the spinner and the
// shop, Cancel and Buy, for both faces of the store.
#include <gtest/gtest.h>

#include "engine/filled_rect.h"
#include "shop/shop_fixture.h"

namespace pikto::shop {
namespace {

using sandbox::SandboxStore;
using sandbox::StoreSheet;

struct SandboxRig : test::ShopFixture {
  SandboxStore& sandboxStore;
  explicit SandboxRig(Platform host) : sandboxStore(makeSandboxStore(host, {{"coins5dollars", "4,99 €"}})) {
    tg.device.platformValue = host;
    openShopScene(&sandboxStore);
  }
  StoreSheet* sheet() { return sandboxStore.sheet(); }
};

TEST(SandboxShop, TheSheetOverTheShopCancelThenBuy) {
  struct Case {
    Platform host;
    std::string price;  // the store's price text where its face gives one
  };
  for (const Case& c : {Case{Platform::Desktop, "4,99 €"}, Case{Platform::Android, "$4.99"}}) {
    SCOPED_TRACE(platformName(c.host));
    SandboxRig rig(c.host);
    rig.slideIn();
    EXPECT_EQ(rig.label(3), c.price);
    const auto coins = rig.game().gameData.getMoney();

    rig.tap(rig.buy(3));
    ASSERT_TRUE(rig.sheet());
    EXPECT_TRUE(rig.scene().mySpinner->active());
    EXPECT_EQ(rig.sheet()->product->text(), rig.productId(3));
    EXPECT_EQ(rig.sheet()->price->text(), "4,99 €");
    // The shop beneath takes no tap while the sheet shows.
    rig.tap(rig.buy(2));
    rig.tap(*rig.shop->closeButton);
    EXPECT_EQ(rig.count("Shop : go out"), 0);
    EXPECT_EQ(rig.sheet()->product->text(), rig.productId(3));

    rig.tap(*rig.sheet()->cancelButton);
    rig.te().advance(0.6);
    EXPECT_FALSE(rig.sheet());
    EXPECT_FALSE(rig.scene().mySpinner->active());
    EXPECT_TRUE(rig.scene().GroupOfShop.in());
    EXPECT_EQ(rig.game().gameData.getMoney(), coins);
    EXPECT_FALSE(rig.event("in-app done"));

    rig.tap(rig.buy(3));
    ASSERT_TRUE(rig.sheet());
    rig.tap(*rig.sheet()->buyButton);
    rig.te().advance(0.1);
    EXPECT_EQ(rig.game().gameData.getMoney(), coins + 1800);
    EXPECT_EQ(rig.event("in-app done")->params.at("purchaseSize"), c.price);
    const auto reports = rig.tg.http.requestsTo("/payments/report");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].body,
              "&fb_id=unknown&os=android&locale=en&app_id=piktoterra&purchaseString=" + c.price);
    rig.te().advance(0.8);
    EXPECT_FALSE(rig.scene().GroupOfShop.in());
    EXPECT_FALSE(rig.scene().mySpinner->active());
  }
}

}  // namespace
}  // namespace pikto::shop
