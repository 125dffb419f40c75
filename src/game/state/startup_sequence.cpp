/*
 * Takes a freshly built game to its open main scene in one straight pass. Each step leaves its
 * result in the shared `game.startup` globals or in a member of the game, and later steps read it:
 * the resolution gives the device class, class and sizes give the window, and the platform ids
 * give the ad providers. Steps can therefore not be reordered without checking what they read. The
 * host is called for the diagnostics, the window and the scene. An exception from the ad step
 * leaves before a window is open, and the trace is lost with it.
 */
#include "game/state/startup_sequence.h"

#include <cstdio>

#include "base/log.h"
#include "base/strings.h"
#include "game/game_core.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace pikto {

// The destructor is defined out of line, which gives common ABIs one place to emit the class's
// virtual table.
StartupHost::~StartupHost() = default;

namespace {

// Having no default lets a compiler warn when a variant is added; None and unlisted values both
// leave the switch and read "none".
const char* variantName(NativeExceptionVariant variant) {
  switch (variant) {
    case NativeExceptionVariant::Ios:
      return "ios";
    case NativeExceptionVariant::Android:
      return "android";
    case NativeExceptionVariant::None:
      break;
  }
  return "none";
}

std::string sizeText(PixelSize size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

}  // namespace

std::string startAdRotation(GameCore& game) {
  // Loading the ad rotator's module discards three draws of the shared generator; AdColony draws
  // its zone as it is made.
  for (int i = 0; i < 3; ++i) {
    // The result is dropped on purpose: the call moves the shared generator on, so leaving it out
    // would shift every later draw from the same seed.
    game.random.unit();
  }
  StartupGlobals& globals = game.startup;
  globals.adProviders = buildAdProviders(globals.platformIds, game.config.ANDROID_BUILD_FOR);
  std::string kinds;
  // The comma goes before each kind except the first, while the text is still empty.
  for (const auto& [kind, settings] : globals.adProviders) {
    kinds += (kinds.empty() ? "" : ",") + kind;
  }
  game.ads = std::make_unique<shop::Ads>(
      shop::AdsContext{game.services.ads, game.random, game.services.http, game.services.device.platform()},
      globals.adProviders, game.config.SERVICES_BASE_URL, "/app/" + game.config.TW_APP + "/");
  // The reference is taken from game.ads, so the object must have been made by now and must stay
  // in place while the interstitials use it.
  game.interstitials.bind(*game.ads);
  game.ads->cacheInterstitial();
  game.ads->updateWeights();
  return kinds;
}

StartupReport runStartup(GameCore& game, StartupHost& host) {
  StartupReport report;
  // Steps are noted after their work, so the last line names the last step completed. OpenScene,
  // for example, is noted as "24 scene scenes.mainMenu".
  auto step = [&report](StartupStep number, const std::string& what) {
    report.trace.push_back(std::to_string(static_cast<int>(number)) + " " + what);
  };
  StartupGlobals& globals = game.startup;
  const Device& device = game.services.device;
  const bool android = device.platform() == Platform::Android;

  // Steps 1 to 5 load modules; in this program they are the members the Game was built with.
  step(StartupStep::SceneFramework, "scene framework and widget kit");
  step(StartupStep::UtilityModule, "utility module");
  step(StartupStep::SocialNetworkModule, "social-network module");
  step(StartupStep::Configuration, "configuration");
  step(StartupStep::Utf8Functions, "utf8 functions; performance overlay not started");

  globals.sizes = defaultSizes();
  step(StartupStep::Sizes, "sizes");

  log::setLevel(log::Level::Error);
  step(StartupStep::LogLevel, "log: errors only");

  // The HTTP client of this program has no verbose output to switch off.
  step(StartupStep::HttpVerbosity, "http: verbose output off");

  globals.ui = InterfaceConstants{};
  step(StartupStep::InterfaceConstants, "interface constants and RATIOS");

  const auto resolution = device.screenResolution();
  globals.DEVICE = deviceClassFor(resolution);
  step(StartupStep::DeviceClass, joined({"DEVICE ", deviceClassName(globals.DEVICE)}));

  const std::string screenShots = game.services.settings.get(kScreenShotsKey);
  // An empty setting counts as absent, so the global holds either nothing or a non-empty text.
  globals.SCREEN_SHOTS = screenShots.empty() ? std::nullopt : std::optional<std::string>(screenShots);
  // The overrides work on the device class and sizes chosen above, and the window size below is
  // computed from the same two, so this call has to stand between them. The trace names DEVICE
  // again for that reason.
  applyScreenShotOverrides(globals.SCREEN_SHOTS, globals.DEVICE, globals.sizes);
  step(StartupStep::ScreenShots, joined({"SCREEN_SHOTS ", globals.SCREEN_SHOTS.value_or("absent"),
                                         ", DEVICE ", deviceClassName(globals.DEVICE)}));

  globals.windowSize = windowSizeFor(resolution, globals.DEVICE, globals.sizes);
  step(StartupStep::WindowSize, "window size " + sizeText(globals.windowSize));

  // The C standard wants this call before any other operation on stdout. Without a buffer, printed
  // text gets out at once, even if the process dies right after.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  host.enableDiagnostics();
  step(StartupStep::Diagnostics, "stdout unbuffered, diagnostics on");

  // startAdRotation builds its providers from these ids, so they must be set before the Ads step.
  globals.platformIds = game.config.forPlatform(android);
  globals.nativeExceptions = nativeExceptionVariantFor(device.platform());
  step(StartupStep::PlatformValues, std::string("per-platform values ") + (android ? "android" : "ios") +
                                        ", native exceptions " + variantName(globals.nativeExceptions));

  // The pointer form of the cast gives null instead of throwing for any other service; the answer
  // only changes the trace text.
  const bool substitute = dynamic_cast<LoggingAnalytics*>(&game.services.analytics) != nullptr;
  step(StartupStep::Analytics, substitute ? "analytics: logging substitute" : "analytics: platform service");

  step(StartupStep::StateModules, "localization and gameData loaded; file_exists defined");

  game.localization.init();
  step(StartupStep::LocalizationInit, "localization init: " + game.localization.curLanguage +
                                          (game.localization.first ? ", first run" : ""));

  // An absent optional compares unequal to the text, so it needs no check of its own. The language
  // list must have at least one entry here.
  if (globals.SCREEN_SHOTS == "facebook") {
    game.localization.curLanguage = *game.config.AVAILABLE_LANGUAGES.begin();
    step(StartupStep::ScreenShotsLanguage,
         "playing language " + game.localization.curLanguage + " (in memory only)");
  }

  // The game state is put in order for the playing language, so this follows both steps that can
  // set curLanguage.
  game.stateStartup.init();
  step(StartupStep::GameDataInit, "gameData init");

  const std::string kinds = startAdRotation(game);
  step(StartupStep::Ads, "Ads " + kinds + "; cacheInterstitial, updateWeights");

  host.openWindow(kWindowTitle, globals.windowSize);
  step(StartupStep::OpenWindow,
       std::string("window \"") + kWindowTitle + "\" " + sizeText(globals.windowSize));

  // The push module's load; Android registers at every start.
  game.twServices = std::make_unique<social::TwServices>(game, game.services.push);
  if (android) {
    game.twServices->initAndroidPushes();
    step(StartupStep::TwServices, "tw_services; initAndroidPushes");
  } else {
    step(StartupStep::TwServices, "tw_services");
  }

  game.advertisement.init();
  game.advertisement.reportInstall();
  step(StartupStep::Advertisement, "advertisement init, reportInstall");

  // The scene opens last, when game.ads, game.twServices and the game state are all in place.
  host.openScene(kMainScene);
  step(StartupStep::OpenScene, std::string("scene ") + kMainScene);
  return report;
}

}  // namespace pikto
