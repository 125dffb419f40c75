// The start-up order as a recorded trace for a desktop, an iOS and an Android host.
#include "game/state/startup_sequence.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "base/log.h"
#include "game/shop/ads.h"
#include "platform/ad_networks.h"
#include "startup_game.h"
#include "support/log_capture.h"

namespace pikto {
namespace {

using test::StartupGame;

// What the scripted services had recorded at one of the host's calls: the steps before it have
// run, the ones after it not yet.
struct ServicesSeen {
  log::Level logLevel = log::Level::Debug;
  std::vector<std::string> sessionKeys;
  std::map<std::string, std::string> files;
  std::size_t requests = 0;
  int pushRegistrations = 0;
};

// Records the calls start-up makes of the host, in order, and what the ad networks, HTTP, the
// files, the analytics and the push service had been asked at the window and at the scene.
class RecordingHost final : public StartupHost {
 public:
  explicit RecordingHost(StartupGame& g) : g_(g) {}
  std::vector<std::string> calls;
  std::string title;
  PixelSize window;
  std::vector<std::string> adCallsBeforeWindow;
  std::size_t requestsBeforeWindow = 0;
  ServicesSeen atWindow, atScene;

  void enableDiagnostics() override { calls.push_back("enableDiagnostics"); }
  void openWindow(const std::string& t, PixelSize size) override {
    title = t;
    window = size;
    calls.push_back("openWindow");
    adCallsBeforeWindow = g_.scripted.ads.calls;
    requestsBeforeWindow = g_.http.requests().size();
    atWindow = seen();
  }
  void openScene(const std::string& name) override {
    calls.push_back("openScene " + name);
    atScene = seen();
  }

 private:
  ServicesSeen seen() const {
    return {log::level(), g_.analytics.sessionKeys, g_.storage.files(), g_.http.requests().size(),
            g_.scripted.push.cloudRegistrations};
  }
  StartupGame& g_;
};

class StartupSequence : public testing::Test {
 protected:
  void TearDown() override { log::setLevel(log::Level::Info); }
  // The maker's services' requests (path and query), in order: before the window, after it.
  std::pair<std::vector<std::string>, std::vector<std::string>> servicesRequests() const {
    std::vector<std::string> before, after;
    const auto& sent = g.http.requests();
    for (std::size_t i = 0; i < sent.size(); ++i) {
      std::string url = sent[i].url;
      for (const char* base : {"https://services.test", "https://install.test"}) {
        if (url.starts_with(base)) url = url.substr(std::string(base).size());
      }
      (i < host.requestsBeforeWindow ? before : after).push_back(url);
    }
    return {before, after};
  }
  StartupGame g;
  RecordingHost host{g};
};

// Step 20 on the scripted networks, none with an ad: the four providers start in key order, then
// each without an ad caches one (AdColony preloads by itself).
const std::vector<std::string> kAdsAtStartUp = {
    "adcolony start",     "chartboost start",     "inmobi start",     "playhaven start",
    "adcolony hasCached", "chartboost hasCached", "chartboost cache", "inmobi hasCached",
    "inmobi cache",       "playhaven hasCached",  "playhaven cache"};

// The steps every host runs; the host-specific lines are filled in per host.
std::vector<std::string> traceFor(const std::string& device, const std::string& window,
                                  const std::string& side, const std::string& exceptions,
                                  const std::string& language, const std::string& pushes) {
  return {
      "1 scene framework and widget kit",
      "2 utility module",
      "3 social-network module",
      "4 configuration",
      "5 utf8 functions; performance overlay not started",
      "6 sizes",
      "7 log: errors only",
      "8 http: verbose output off",
      "9 interface constants and RATIOS",
      "10 DEVICE " + device,
      "11 SCREEN_SHOTS absent, DEVICE " + device,
      "12 window size " + window,
      "13 stdout unbuffered, diagnostics on",
      "14 per-platform values " + side + ", native exceptions " + exceptions,
      "15 analytics: platform service",
      "16 localization and gameData loaded; file_exists defined",
      "17 localization init: " + language + ", first run",
      "19 gameData init",
      "20 Ads adcolony,chartboost,inmobi,playhaven; cacheInterstitial, updateWeights",
      "21 window \"Piktoria\" " + window,
      "22 tw_services" + pushes,
      "23 advertisement init, reportInstall",
      "24 scene scenes.mainMenu",
  };
}

TEST_F(StartupSequence, DesktopHost) {
  g.settings.set("services.base_url", "https://services.test");
  g.restart();
  const StartupReport report = runStartup(*g.game, host);
  EXPECT_EQ(report.trace, traceFor("iphone5", "507x900", "ios", "none", "en", ""));
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"enableDiagnostics", "openWindow", "openScene scenes.mainMenu"}));
  // Ads built, cache, weights; then the window; then the list, the preferences (no install
  // report off iOS).
  EXPECT_EQ(host.adCallsBeforeWindow, kAdsAtStartUp);
  EXPECT_EQ(g.scripted.ads.calls, kAdsAtStartUp) << "nothing after the window";
  const auto [before, after] = servicesRequests();
  EXPECT_EQ(before, std::vector<std::string>{"/app/piktoterra/preferences?os=ios"});
  EXPECT_EQ(after, (std::vector<std::string>{"/app/piktoterra/promo_list?&os=android&locale=en",
                                             "/app/piktoterra/preferences?locale=en&os=Android+OS&v=1.6"}));
  // A desktop host takes the iOS side's ids and analytics key, and has no native exceptions.
  EXPECT_EQ(g->startup.platformIds.FLURRY_APP, "IOSKEY0000000000000A");
  EXPECT_EQ(g->startup.nativeExceptions, NativeExceptionVariant::None);
  EXPECT_EQ(g.analytics.sessionKeys, std::vector<std::string>{"IOSKEY0000000000000A"});
  EXPECT_EQ(host.title, "Piktoria");
  EXPECT_EQ(host.window, (PixelSize{507, 900}));
  EXPECT_EQ(log::level(), log::Level::Error);
  // What the steps left with the scripted services by the window (1 to 20) and by the scene (21
  // to 23): errors only in the log (7); the first run's language stored (17); the progress, the
  // content versions and the monetization group written and the analytics session on the iOS
  // side's key (14, 19); the preferences asked (20); after the window, the promotion list and
  // the preferences in the player's language (23).
  EXPECT_EQ(host.atWindow.logLevel, log::Level::Error);
  std::vector<std::string> filesAtWindow;
  for (const auto& [path, bytes] : host.atWindow.files) filesAtWindow.push_back(path);
  EXPECT_EQ(filesAtWindow,
            (std::vector<std::string>{g.doc("contentVersions.json"), g.doc("piktoen"),
                                      g.doc("piktoterracurLang"), g.doc("piktoterramonetization_enabled")}));
  EXPECT_EQ(host.atWindow.files.at(g.doc("piktoterracurLang")), "en");
  EXPECT_EQ(host.atWindow.sessionKeys, std::vector<std::string>{"IOSKEY0000000000000A"});
  EXPECT_EQ(host.atWindow.requests, 1u);
  EXPECT_EQ(host.atScene.requests, 3u);
  EXPECT_EQ(host.atScene.sessionKeys, host.atWindow.sessionKeys) << "one session";
}

TEST_F(StartupSequence, IosHost) {
  g.device.platformValue = Platform::Ios;
  g.device.resolutionValue = std::pair{640, 960};
  g.device.languageValue = "es";
  g.settings.set("services.base_url", "https://services.test");
  g.settings.set("tracking.install_url", "https://install.test");
  g.restart();
  const StartupReport report = runStartup(*g.game, host);
  EXPECT_EQ(report.trace, traceFor("iphone4", "640x960", "ios", "ios", "es", ""));
  EXPECT_EQ(host.window, (PixelSize{640, 960}));
  EXPECT_EQ(g->startup.platformIds.FLURRY_APP, "IOSKEY0000000000000A");
  EXPECT_EQ(g->ads->url, "https://services.test/app/piktoterra/");
  EXPECT_EQ(host.adCallsBeforeWindow, kAdsAtStartUp);
  const auto [before, after] = servicesRequests();
  EXPECT_EQ(before, std::vector<std::string>{"/app/piktoterra/preferences?os=ios"});
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], "/app/piktoterra/promo_list?&os=ios&locale=es");
  EXPECT_EQ(after[1], "/app/piktoterra/preferences?locale=es&os=iPhone+OS&v=1.6");
  EXPECT_TRUE(after[2].starts_with("/sdk/?")) << after[2];
  EXPECT_NE(after[2].find("device=iphone4"), std::string::npos) << after[2];
  // The push module is loaded; iOS asks for no push permission at start-up.
  EXPECT_TRUE(g->twServices);
  EXPECT_EQ(g.scripted.push.cloudRegistrations, 0);
  EXPECT_EQ(g.scripted.push.registrationsAsked, 0);
}

TEST_F(StartupSequence, AndroidHost) {
  g.device.platformValue = Platform::Android;
  g.device.resolutionValue = std::pair{1080, 1920};
  g.scripted.push.face = ScriptedRemotePush::Face::CloudMessaging;
  g.restart();
  const StartupReport report = runStartup(*g.game, host);
  EXPECT_EQ(report.trace,
            traceFor("iphone5", "1080x1920", "android", "android", "en", "; initAndroidPushes"));
  EXPECT_EQ(g->startup.platformIds.FLURRY_APP, "ANDROIDKEY000000000B");
  EXPECT_EQ(g.analytics.sessionKeys, std::vector<std::string>{"ANDROIDKEY000000000B"});
  // The push registration (step 22) starts after the window opens and before the main scene.
  EXPECT_EQ(host.atWindow.pushRegistrations, 0);
  EXPECT_EQ(host.atScene.pushRegistrations, 1);
  EXPECT_EQ(g.scripted.push.cloudRegistrations, 1);
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"enableDiagnostics", "openWindow", "openScene scenes.mainMenu"}));
  EXPECT_EQ(g->ads->os, "android");
}

TEST_F(StartupSequence, FacebookScreenshotModePicksALanguageInMemoryOnly) {
  g.settings.set("developer.screen_shots", "facebook");
  g.device.languageValue = "es";
  g.restart();
  const StartupReport report = runStartup(*g.game, host);
  EXPECT_EQ(report.trace.at(10), "11 SCREEN_SHOTS facebook, DEVICE ipad");
  EXPECT_EQ(report.trace.at(17),
            "18 playing language " + *g->config.AVAILABLE_LANGUAGES.begin() + " (in memory only)");
  EXPECT_EQ(host.window, (PixelSize{768, 1024}));
  // The stored language is the one the language module chose.
  EXPECT_EQ(g.storage.files().at(g.doc("piktoterracurLang")), "es");
}

TEST_F(StartupSequence, AppstoreScreenshotModeBecomesAppstore) {
  g.settings.set("developer.screen_shots", "appstore_iphone5");
  g.restart();
  runStartup(*g.game, host);
  EXPECT_EQ(g->startup.SCREEN_SHOTS, std::optional<std::string>("appstore"));
  EXPECT_EQ(g->startup.DEVICE, DeviceClass::Iphone5);
  EXPECT_EQ(host.window, (PixelSize{640, 1136}));
}

TEST_F(StartupSequence, AmazonBuildHandsThreeProviders) {
  g.restart();
  g->config.ANDROID_BUILD_FOR = "Amazon Appstore";
  runStartup(*g.game, host);
  EXPECT_EQ(g->ads->providers.size(), 3u);
  EXPECT_FALSE(g->ads->providers.contains("playhaven"));
}

// The shipped example settings with their ad ids and secrets filled in, on a desktop without any
// ad SDK: every provider runs on its Mock, and nothing of the secrets reaches the log.
TEST_F(StartupSequence, ExampleSettingsRunEveryProviderOnItsMock) {
  std::ifstream in(std::string(PIKTO_SOURCE_DIR) + "/settings.example.json");
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<std::pair<const char*, const char*>> secrets = {
      {"chartboost.app_signature_ios", "CB-SIGNATURE-1"},
      {"playhaven.app_token_ios", "PH-TOKEN-2"},
      {"playhaven.app_secret_ios", "PH-SECRET-3"}};
  NoAdNetworks noSdk;
  g.scripted.otherAds = &noSdk;
  for (const char* store : {"Google Play", "Amazon Appstore"}) {
    SCOPED_TRACE(store);
    g.settings = Settings::fromJson(text.str());
    g.settings.set("chartboost.app_id_ios", "cb-app");
    for (const auto& [key, value] : secrets) g.settings.set(key, value);
    test::LogCapture log;
    g.restart();
    g->config.ANDROID_BUILD_FOR = store;
    const StartupReport report = runStartup(*g.game, host);
    ASSERT_EQ(report.trace.back(), "24 scene scenes.mainMenu");
    std::vector<std::string> kinds;
    for (const auto& [kind, provider] : g->ads->providers) {
      kinds.push_back(kind);
      EXPECT_TRUE(provider->onMock()) << kind;
    }
    EXPECT_EQ(kinds, std::string(store) == "Google Play"
                         ? (std::vector<std::string>{"adcolony", "chartboost", "inmobi", "playhaven"})
                         : (std::vector<std::string>{"adcolony", "chartboost", "inmobi"}));
    EXPECT_TRUE(log.containing("is required").empty());
    for (const std::string& line : log.lines)
      for (const auto& [key, value] : secrets) EXPECT_EQ(line.find(value), std::string::npos) << line;
  }
}

// The tutorial draws its extra letters without reseeding, so start-up must leave the shared
// generator exactly where the order puts it: after the group draw's seed, its five draws, one
// draw per progress write, the three draws the ad module discards and AdColony's zone draw.
TEST_F(StartupSequence, SharedGeneratorIsWhereTheOrderLeavesIt) {
  g.restart();
  runStartup(*g.game, host);
  Random expected(static_cast<std::uint64_t>(g.device.utcSecondsValue));
  for (int i = 0; i < 5; ++i) expected.range(1, 5);
  expected.range(test::kShiftMin, test::kShiftMax);  // the new record of the first run is written once
  for (int i = 0; i < 3; ++i) expected.unit();
  expected.range(1, 1);  // the one zone of "adcolony"
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g->random.range(1, 1000), expected.range(1, 1000));
  }
}

TEST_F(StartupSequence, WindowTitleIgnoresTheEditionName) {
  g.restart();
  g->config.GAME_NAME = "Another Title";
  runStartup(*g.game, host);
  EXPECT_EQ(host.title, "Piktoria");
}

}  // namespace
}  // namespace pikto
