// The start-up order as a recorded trace for a desktop, an iOS and an Android host.
#include "game/state/startup_sequence.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "startup_game.h"

namespace pikto {
namespace {

using test::StartupGame;

// Records the calls start-up makes of the host, in order.
class RecordingHost final : public StartupHost {
 public:
  std::vector<std::string> calls;
  AdProviderTable providers;
  std::string adsBase;
  std::string title;
  PixelSize window;

  void enableDiagnostics() override { calls.push_back("enableDiagnostics"); }
  void createAds(const AdProviderTable& table, const std::string& base) override {
    providers = table;
    adsBase = base;
    calls.push_back("createAds");
  }
  void cacheInterstitial() override { calls.push_back("cacheInterstitial"); }
  void updateWeights() override { calls.push_back("updateWeights"); }
  void openWindow(const std::string& t, PixelSize size) override {
    title = t;
    window = size;
    calls.push_back("openWindow");
  }
  void advertisementInit() override { calls.push_back("advertisementInit"); }
  void reportInstall() override { calls.push_back("reportInstall"); }
  void openScene(const std::string& name) override { calls.push_back("openScene " + name); }
};

class StartupSequence : public testing::Test {
 protected:
  void TearDown() override { log::setLevel(log::Level::Info); }
  StartupGame g;
  RecordingHost host;
};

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
  g.restart();
  const StartupReport report = runStartup(*g.game, host);
  EXPECT_EQ(report.trace, traceFor("iphone5", "507x900", "ios", "none", "en", ""));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"enableDiagnostics", "createAds", "cacheInterstitial",
                                                  "updateWeights", "openWindow", "advertisementInit",
                                                  "reportInstall", "openScene scenes.mainMenu"}));
  // A desktop host takes the iOS side's ids and analytics key, and has no native exceptions.
  EXPECT_EQ(g->startup.platformIds.FLURRY_APP, "IOSKEY0000000000000A");
  EXPECT_EQ(g->startup.nativeExceptions, NativeExceptionVariant::None);
  EXPECT_EQ(g.analytics.sessionKeys, std::vector<std::string>{"IOSKEY0000000000000A"});
  EXPECT_EQ(host.title, "Piktoria");
  EXPECT_EQ(host.window, (PixelSize{507, 900}));
  EXPECT_EQ(log::level(), log::Level::Error);
}

TEST_F(StartupSequence, IosHost) {
  g.device.platformValue = Platform::Ios;
  g.device.resolutionValue = std::pair{640, 960};
  g.device.languageValue = "es";
  g.settings.set("services.base_url", "https://services.test");
  g.restart();
  const StartupReport report = runStartup(*g.game, host);
  EXPECT_EQ(report.trace, traceFor("iphone4", "640x960", "ios", "ios", "es", ""));
  EXPECT_EQ(host.window, (PixelSize{640, 960}));
  EXPECT_EQ(g->startup.platformIds.FLURRY_APP, "IOSKEY0000000000000A");
  EXPECT_EQ(host.adsBase, "https://services.test/app/piktoterra/");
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
  EXPECT_EQ(g.scripted.push.cloudRegistrations, 1);
  const std::vector<std::string> tail(host.calls.end() - 4, host.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"openWindow", "advertisementInit", "reportInstall",
                                            "openScene scenes.mainMenu"}));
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
  EXPECT_EQ(g->startup.DEVICE, "iphone5");
  EXPECT_EQ(host.window, (PixelSize{640, 1136}));
}

TEST_F(StartupSequence, AmazonBuildHandsThreeProviders) {
  g.restart();
  g->config.ANDROID_BUILD_FOR = "Amazon Appstore";
  runStartup(*g.game, host);
  EXPECT_EQ(host.providers.size(), 3u);
  EXPECT_FALSE(host.providers.contains("playhaven"));
}

// The tutorial draws its extra letters without reseeding, so start-up must leave the shared
// generator exactly where the order puts it: after the group draw's seed, its five draws, one
// draw per progress write, and the three draws the ad module discards.
TEST_F(StartupSequence, SharedGeneratorIsWhereTheOrderLeavesIt) {
  g.restart();
  runStartup(*g.game, host);
  Random expected(static_cast<std::uint64_t>(g.device.utcSecondsValue));
  for (int i = 0; i < 5; ++i) expected.range(1, 5);
  expected.range(test::kShiftMin, test::kShiftMax);  // the new record of the first run is written once
  for (int i = 0; i < 3; ++i) expected.unit();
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
