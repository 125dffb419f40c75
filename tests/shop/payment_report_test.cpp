// A purchase in the shop, end to end, with the purchase report going over the real HTTP client to
// a maker's server on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/filled_rect.h"
#include "platform/curl_http_client.h"
#include "shop/shop_fixture.h"
#include "support/loopback_server.h"

namespace pikto::shop {
namespace {

using pikto::test::LoopbackServer;
using pikto::test::ServerRequest;
using Face = ScriptedStoreBilling::Face;

// Buys the third coin pack in a headless shop and checks what reaches a loopback server through
// the real HTTP client. The rig joins the game, that client and either a scripted or a sandbox
// store, and its pump drives client and store from the engine's ticks. A purchase taps the pack,
// has the store accept it, then mixes ticks with real sleeps until the report has gone through.
// The tests then compare the request, the coins, the events and the stored flags, and show that a
// failed report neither takes the coins back nor goes out twice.
constexpr std::int64_t kPurchaseTime = 1800000000;

// One run on a real HTTP client against `server`, with a scripted store of the face given, or
// the sandbox store.
struct ReportRig : test::ShopFixture {
  // Held by reference, so the server has to outlive the rig; the tests declare it first for that
  // reason.
  LoopbackServer& server;
  CurlHttpClient http;
  // Just one of these two pointers is set, by whether a face was given. Neither owns its store.
  ScriptedStoreBilling* scripted = nullptr;
  sandbox::SandboxStore* sandboxStore = nullptr;

  ReportRig(LoopbackServer& s, Platform platform, std::optional<Face> face, double timeoutSeconds = 30)
      : server(s), http("PiktoTerra", timeoutSeconds) {
    tg.device.platformValue = platform;
    tg.settings.set("services.base_url", server.base());
    tg.otherHttp = &http;
    // The game is looked up through tg at each call, so the pump holds no pointer of its own to a
    // game that a restart replaces.
    te().setServicePump([this] {
      tg.game->services.http.pump();
      tg.game->services.store.pump();
    });
    if (face) {
      auto made = std::make_unique<ScriptedStoreBilling>(*face);
      // The raw pointer is taken before the move, which leaves `made` null.
      scripted = made.get();
      ownStore = std::move(made);
    } else {
      sandboxStore = &makeSandboxStore(platform, {{"coins5dollars", "4,99 €"}});
    }
    openShopScene(ownStore.get());
  }
  // Runs the game until the client has no request left (at most 10 s of real time).
  void settle() {
    // An idle client is not enough to stop, because the report may not have been issued yet; the
    // server must have seen it too. The cap is 400 rounds of 25 ms.
    for (int i = 0; i < 400 && (http.pending() > 0 || server.requestsTo("/payments/report").empty()); ++i) {
      te().advanceTicks(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    te().advanceTicks(1);
  }
  void buyPack3() {
    slideIn();
    // Set before the tap, so the stored purchase time can be compared with an exact number.
    tg.device.utcSecondsValue = kPurchaseTime;
    tap(buy(3));
    if (scripted) {
      // The scripted store is told to accept, while the sandbox one needs a tap on the sheet that
      // the first tap opened.
      scripted->confirm(productId(3));
    } else {
      tap(*sandboxStore->sheet()->buyButton);
    }
    settle();
  }
  std::string flagFile(const char* name) {
    const auto& files = tg.storage.files();
    const auto it = files.find(game().documents.flag(name));
    // A flag never written reads as "missing", which keeps it apart from a file with empty
    // content.
    return it == files.end() ? "missing" : it->second;
  }
  // Positions of the names in the events sent, in the order given; -1 for one not sent.
  std::vector<long> positions(const std::vector<std::string>& names) {
    std::vector<long> found;
    const auto& events = tg.analytics.events;
    for (const std::string& name : names) {
      const auto it =
          std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
      found.push_back(it == events.end() ? -1 : it - events.begin());
    }
    return found;
  }
};

// Without a store price the report falls back to "$4.99"; with one it carries the store's own
// text. The desktop run reports its os as "android".
TEST(PaymentReport, OverTheWireByHost) {
  struct Case {
    const char* name;
    Platform platform;
    std::optional<Face> face;  // none: the sandbox store
    std::optional<std::string> storePrice;
    std::string os, price;
  };
  const std::vector<Case> cases = {
      {"android, no store price", Platform::Android, Face::Provider, std::nullopt, "android", "$4.99"},
      {"ios with a store price", Platform::Ios, Face::TransactionQueue, "4,99 €", "ios", "4,99 €"},
      {"desktop with the sandbox", Platform::Desktop, std::nullopt, std::nullopt, "android", "4,99 €"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server;
    server.post("/payments/report", [](const ServerRequest&) { return pikto::test::ServerAnswer{200, ""}; });
    ReportRig rig(server, c.platform, c.face);
    if (c.storePrice) rig.scripted->answerProducts({{rig.productId(3), *c.storePrice}});
    // Gives the sandbox store the ticks it needs to answer with its prices before the purchase
    // starts.
    rig.te().advanceTicks(sandbox::SandboxStore::kProductAnswerTicks);
    const auto coins = rig.game().gameData.getMoney();
    rig.buyPack3();

    const auto sent = server.requestsTo("/payments/report");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].path, "/payments/report");
    EXPECT_EQ(sent[0].body,
              "&fb_id=unknown&os=" + c.os + "&locale=en&app_id=piktoterra&purchaseString=" + c.price);
    EXPECT_EQ(sent[0].header("Authorization"), "");
    EXPECT_EQ(rig.event("in-app done")->params.at("purchaseSize"), c.price);
    EXPECT_EQ(rig.game().gameData.getMoney(), coins + 1800);
    EXPECT_EQ(rig.scene().moneyLabel->text(), std::to_string(coins + 1800));
    const auto order = rig.positions({"in-app done", "in-app done: 5 dollars", "Shop : go out"});
    // An event not sent fails this too: with positions 4, -1, 6 the test 4 < -1 is false, and a
    // missing first one fails the >= 0.
    EXPECT_TRUE(order[0] >= 0 && order[0] < order[1] && order[1] < order[2])
        << order[0] << order[1] << order[2];
    EXPECT_EQ(rig.flagFile("is_donator"), "true");
    EXPECT_EQ(rig.flagFile("last_in_app_time"), std::to_string(kPurchaseTime));
    EXPECT_EQ(rig.flagFile("ads_enabled"), "false");
    rig.tg.game->mainMenu.reset();
    rig.tg.restart();
    // The new run can know this just from what the first one stored.
    EXPECT_FALSE(rig.tg->gameData.getAdsEnabled()) << "after a restart";
  }
}

TEST(PaymentReport, AFailedReportKeepsTheCoinsAndIsNotSentAgain) {
  struct Case {
    const char* name;
    int status, delayMs;
    double clientTimeout;
  };
  // In the second case the server answers after 1.5 s, but the client gives up after 0.5 s.
  const std::vector<Case> cases = {
      {"server error", 500, 0, 30},
      {"no answer in time", 200, 1500, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server;
    server.respond(c.status, "", c.delayMs);
    ReportRig rig(server, Platform::Android, Face::TransactionQueue, c.clientTimeout);
    const auto coins = rig.game().gameData.getMoney();
    rig.buyPack3();
    // Shows that settle() ended because the request was over, not because its rounds ran out.
    EXPECT_EQ(rig.http.pending(), 0u);
    // Two more engine seconds leave room for a repeat to show up before the requests are counted.
    rig.te().advance(2);
    EXPECT_EQ(server.requestsTo("/payments/report").size(), 1u);
    EXPECT_EQ(rig.game().gameData.getMoney(), coins + 1800);
  }
}

}  // namespace
}  // namespace pikto::shop
