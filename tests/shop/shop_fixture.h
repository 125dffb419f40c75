#pragma once
// The coin shop on a whole headless game screen: taps go through the router, the store is
// scripted, the clock is the test's.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/spinner.h"
#include "engine/text.h"
#include "game/sandbox/sandbox_store.h"
#include "game/sandbox/stand_in_layer.h"
#include "game/sandbox/store_sheet.h"
#include "game/shell/scroll_view.h"
#include "game/shop/coin_shop.h"
#include "platform/scripted_store_billing.h"
#include "support/recording_seams.h"
#include "support/scene_harness.h"

namespace pikto::shop::test {

constexpr const char* kServices = "https://services.test";

class ShopFixture : public pikto::test::SceneHarness {
 public:
  ScriptedStoreBilling& store = tg.scripted.store;
  pikto::test::RecordingSocialNetwork social;
  std::unique_ptr<CoinShop> shop;

  ShopFixture() {
    tg.settings.set("services.base_url", kServices);
    tg.restart();
    // The store's answers come as the app's per-tick pump delivers them.
    te().setServicePump([this] { tg.game->services.store.pump(); });
    social.onFriendsClick = [this] {
      EXPECT_FALSE(scene().GroupOfShop.in()) << "the friends panel waits for the shop to leave";
    };
  }
  ~ShopFixture() {
    if (tg.game) tg.game->mainMenu.reset();
    tg.game.reset();  // before the store it refers to
  }

  // The sandbox store as the app makes it for the host, with this catalogue in the settings,
  // its sheets on the stand-ins' layer over the whole game; for openShopScene.
  sandbox::SandboxStore& makeSandboxStore(Platform host,
                                          const std::map<std::string, std::string>& catalogue) {
    for (const auto& [suffix, price] : catalogue) tg.settings.set("sandbox.store_prices." + suffix, price);
    standIns.attach(te().engine());
    ownStore = sandbox::makeSandboxStore(host, standIns, tg.settings);
    return dynamic_cast<sandbox::SandboxStore&>(*ownStore);
  }
  sandbox::StandInLayer standIns;
  std::unique_ptr<StoreBilling> ownStore;  // goes before the stand-ins' layer

  // The shop on a scene of a run whose store is the scripted one, or `other`.
  shell::MainScene& openShopScene(StoreBilling* other = nullptr) {
    if (other) {
      tg.scripted.otherStore = other;
      tg.restart();
    }
    game().socialNetwork.bind(social);
    shop = std::make_unique<CoinShop>(game(), te().engine());
    shell::SceneHooks hooks;
    shop->install(hooks);
    shell::MainScene& s = open(2, std::move(hooks));
    te().advance(1);
    return s;
  }

  void slideIn() {
    te().tap(kCoinX, kCoinY);
    te().advance(0.8);
    ASSERT_TRUE(scene().GroupOfShop.in());
  }
  Button& buy(int row) { return *shop->buyButtons[static_cast<std::size_t>(row - 1)]; }
  std::string label(int row) { return shop->buttonLabels[static_cast<std::size_t>(row - 1)]->text(); }
  const ScriptedAnalytics::Event* event(const std::string& name) const {
    for (const auto& e : tg.analytics.events)
      if (e.name == name) return &e;
    return nullptr;
  }
  const std::string& productId(int pack) {
    return shop->params.MONEY_PRODUCT_ID[static_cast<std::size_t>(pack - 1)];
  }
};

}  // namespace pikto::shop::test
