// The sandbox's ad SDK stand-ins: readiness in real time, the placeholder interstitial, its close.
#include "game/sandbox/sandbox_ads.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/random.h"
#include "game/sandbox/stand_in_layer.h"
#include "game/shop/ads.h"
#include "platform/device.h"
#include "platform/scripted_http.h"
#include "support/test_engine.h"

namespace pikto::sandbox {
namespace {

struct Events {
  int willShow = 0, dismissed = 0, loadFailed = 0;
  // The callbacks hold this object's address, so it has to stay in place as long as the SDK may
  // call them.
  AdNetworkEvents make() {
    return {[this] { ++willShow; }, [this] { ++dismissed; }, [this] { ++loadFailed; }};
  }
};

AdNetworkIds idsWith(std::vector<std::string> zones = {}) {
  AdNetworkIds ids;
  ids.appId = "app";
  ids.zones = std::move(zones);
  return ids;
}

// Matches a whole text on the screen, not a part of one.
bool onScreen(test::TestEngine& te, const std::string& text) {
  const auto texts = te.visibleTexts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(SandboxAds, ACacheRequestReadiesAnAdOneSecondLater) {
  StandInLayer noWindow;
  SandboxAdNetworks ads(noWindow);
  Events events;
  AdNetworkSdk& chartboost = *ads.sdk(AdNetworkKind::Chartboost);
  chartboost.start(idsWith(), events.make());
  // The pump's argument is the only clock here, so nothing really waits. The request below counts
  // from 100: not ready at 100.5, ready at 101.
  ads.pump(100);
  chartboost.cacheInterstitial();
  ads.pump(100.5);
  EXPECT_FALSE(chartboost.hasCachedInterstitial(""));
  ads.pump(101.0);
  EXPECT_TRUE(chartboost.hasCachedInterstitial(""));

  // AdColony loads every zone by itself, before any pump (the window is not open yet).
  SandboxAdNetworks early(noWindow);
  AdNetworkSdk& adcolony = *early.sdk(AdNetworkKind::AdColony);
  adcolony.start(idsWith({"z1", "z2"}), events.make());
  adcolony.cacheInterstitial();
  early.pump(5);
  // The zones were requested before any pump, so their second starts at the first one: pumped at
  // 5, ready at 6.
  EXPECT_FALSE(adcolony.hasCachedInterstitial("z1"));
  early.pump(6);
  EXPECT_TRUE(adcolony.hasCachedInterstitial("z1"));
  EXPECT_TRUE(adcolony.hasCachedInterstitial("z2"));
  // z3 was not among the zones given at start, so no ad is loaded for it.
  EXPECT_FALSE(adcolony.hasCachedInterstitial("z3"));

  // A show without an ad: load failed where the network reports it.
  AdNetworkSdk& inmobi = *early.sdk(AdNetworkKind::InMobi);
  Events quiet;
  // The load-failed callback is left empty, so a show without an ad has nobody to tell and must
  // simply do nothing.
  inmobi.start(idsWith(), {[&] { ++quiet.willShow; }, [&] { ++quiet.dismissed; }, {}});
  inmobi.showInterstitial("");
  early.pump(7);
  EXPECT_EQ(quiet.willShow, 0);
  adcolony.showInterstitial("z3");
  early.pump(8);
  EXPECT_EQ(events.loadFailed, 1);
}

TEST(SandboxAds, ThePlaceholderInterstitialAndItsClose) {
  test::TestEngine te;
  StandInLayer standIns;
  standIns.attach(te.engine());
  SandboxAdNetworks ads(standIns);
  Events events;
  AdNetworkSdk& adcolony = *ads.sdk(AdNetworkKind::AdColony);
  adcolony.start(idsWith({"z1"}), events.make());
  ads.pump(0);
  ads.pump(1);
  ASSERT_TRUE(adcolony.hasCachedInterstitial("z1"));
  adcolony.showInterstitial("z1");
  EXPECT_EQ(events.willShow, 0) << "events come from the pump";
  ads.pump(1.1);
  EXPECT_EQ(events.willShow, 1);
  EXPECT_EQ(ads.showing(), "AdColony");
  EXPECT_TRUE(onScreen(te, "AdColony"));
  EXPECT_TRUE(onScreen(te, "test advertisement"));
  // Showing the ad uses it up.
  EXPECT_FALSE(adcolony.hasCachedInterstitial("z1"));
  EXPECT_FALSE(ads.closeButtonCentre()) << "no close button in the first 2 s";
  // The ad went up at 1.1, so the button is due at 3.1.
  ads.pump(3.2);
  const auto close = ads.closeButtonCentre();
  ASSERT_TRUE(close);
  EXPECT_EQ(events.dismissed, 0);
  te.tap(close->x, close->y);
  // Unlike willShow, the dismissal arrives within the tap, with no pump in between.
  EXPECT_EQ(events.dismissed, 1);
  EXPECT_FALSE(ads.showing());
  EXPECT_FALSE(onScreen(te, "test advertisement"));
  // The zone's next ad loads by itself.
  ads.pump(4.3);
  // The last pump before the tap was at 3.2, so the next ad is due at 4.2 and there at 4.3.
  EXPECT_TRUE(adcolony.hasCachedInterstitial("z1"));

  // Left alone, an ad closes itself after 15 s.
  adcolony.showInterstitial("z1");
  ads.pump(5);
  // Up since 5, the ad is due to close at 20: still there at 19.9, gone at 20.1.
  ads.pump(19.9);
  EXPECT_TRUE(ads.showing());
  ads.pump(20.1);
  EXPECT_FALSE(ads.showing());
  // One dismissal from the tap and one from the time limit; both ways of closing report the same
  // event.
  EXPECT_EQ(events.dismissed, 2);
}

TEST(SandboxAds, TheRotationPausesTheEngineWhileTheAdIsUp) {
  test::TestEngine te;
  StandInLayer standIns;
  standIns.attach(te.engine());
  SandboxAdNetworks networks(standIns);
  Random random(1);
  ScriptedHttp http;
  AdProviderTable table = {{"chartboost", {.appId = "c", .appSignature = "s"}}};
  shop::Ads ads({networks, random, http, Platform::Desktop}, table, "", "/app/piktoterra/");
  // Gives the rotation the clock it stops while an ad is up.
  ads.bindClock(&te.engine().clock());
  ads.cacheInterstitial();
  networks.pump(0);
  EXPECT_FALSE(ads.showInterstitial()) << "not ready yet";
  networks.pump(1);
  ASSERT_TRUE(ads.showInterstitial());
  networks.pump(1.1);
  EXPECT_TRUE(te.engine().clock().paused());
  // A tap on the game beneath goes nowhere but the sheet.
  te.tap(10, 200);
  EXPECT_TRUE(networks.showing());
  // The ad went up at 1.1 and closes itself 15 seconds later, at 16.1, which lets the clock run
  // again.
  networks.pump(16.5);
  EXPECT_FALSE(te.engine().clock().paused());
  // The dismissal was handled by the pump at 16.5, so the next ad needs until 17.5.
  networks.pump(17.6);
  EXPECT_TRUE(ads.showInterstitial()) << "the dismissed event cached the next one";
}

}  // namespace
}  // namespace pikto::sandbox
