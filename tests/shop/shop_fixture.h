#pragma once
// The coin shop on a whole headless game screen: taps go through the router, the store is
// scripted, the clock is the test's.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/spinner.h"
#include "engine/text.h"
#include "game/sandbox/sandbox_store.h"
#include "game/sandbox/store_sheet.h"
#include "game/shell/scroll_view.h"
#include "game/shop/coin_shop.h"
#include "platform/scripted_store_billing.h"
#include "shell/scene_fixture.h"
#include "support/recording_seams.h"

namespace pikto::shop::test {

using shell::test::SceneFixture;

constexpr const char* kServices = "https://services.test";

class ShopFixture : public SceneFixture {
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

  // A sandbox store of the host whose sheets show on a layer in front of the scene's (the
  // stand-ins' layer), for openShopScene.
  sandbox::SandboxStore& makeSandboxStore(Platform host, std::map<std::string, std::string> catalogue) {
    auto made = std::make_unique<sandbox::SandboxStore>(
        host, std::move(catalogue),
        [this](const sandbox::StoreSheetContent& content, std::function<void(bool)> answer) {
          if (!standInLayer) {
            standInLayer = &te().engine().scene().newLayer();
            standInLayer->setTouchEnabled(true);
          }
          return std::make_unique<sandbox::StoreSheet>(te().engine(), *standInLayer, content,
                                                       std::move(answer));
        });
    sandbox::SandboxStore& sandboxStore = *made;
    ownStore = std::move(made);
    return sandboxStore;
  }
  std::unique_ptr<StoreBilling> ownStore;
  Layer* standInLayer = nullptr;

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
  void tap(const DisplayObject& o) {
    const Point p = o.toWorld({o.width() / 2, o.height() / 2});
    te().tap(p.x, p.y);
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
