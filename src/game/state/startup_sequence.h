#pragma once
// The program's start-up, run once per launch by the app before the first frame:
//
//   pikto::StartupReport report = pikto::runStartup(game, host);
//
// `game` is a freshly built Game (its constructor has read the settings, the configuration and
// the built-in texts); `host` opens the window and is the seam to the modules of the other
// subsystems. Everything runs in one go on the game thread; the game-state start-up's requests
// block (5 s at most each), so nothing is drawn before the window opens (OpenWindow, step 21). Afterwards
// the app enters its frame loop (the crash report's boundary is game.crashReport.guard).
// Ads (step 20) throws ConfigError when an ad provider's settings lack a required field.
#include <string>
#include <vector>

#include "game/state/startup_constants.h"

namespace pikto {

class GameCore;

// The steps of start-up in their order; the trace numbers them so ("<number> <what>").
enum class StartupStep {
  SceneFramework = 1,   // 1 to 5 load modules: here the members the Game was built with
  UtilityModule,        // 2
  SocialNetworkModule,  // 3
  Configuration,        // 4
  Utf8Functions,        // 5: and the performance overlay left off
  Sizes,                // 6
  LogLevel,             // 7: errors only
  HttpVerbosity,        // 8
  InterfaceConstants,   // 9: and RATIOS
  DeviceClass,          // 10: DEVICE
  ScreenShots,          // 11: SCREEN_SHOTS and its overrides
  WindowSize,           // 12
  Diagnostics,          // 13: stdout unbuffered, the host's diagnostics
  PlatformValues,       // 14: per-platform values, native exceptions
  Analytics,            // 15: the platform service or the logging substitute
  StateModules,         // 16: localization and gameData loaded
  LocalizationInit,     // 17
  ScreenShotsLanguage,  // 18: only in the "facebook" screenshot walk
  GameDataInit,         // 19
  Ads,                  // 20: the ad rotation
  OpenWindow,           // 21
  TwServices,           // 22: and the Android push registration
  Advertisement,        // 23: the cross-promotion and the install report
  OpenScene,            // 24
};

// What start-up needs of the app: the diagnostics, the window and the scene. The ad rotation,
// the cross-promotion and the push registration are the game's own modules (game.ads,
// game.advertisement, game.twServices), which start-up makes and calls itself. Every host says
// what it does at each call: there is no default.
class StartupHost {
 public:
  virtual ~StartupHost();

  // Diagnostics (step 13): the engine's object histogram and leak tracking, where the host's
  // engine keeps them.
  virtual void enableDiagnostics() = 0;
  // OpenWindow (step 21): opens the host window; the display framework fits its logical view to
  // the size.
  virtual void openWindow(const std::string& title, PixelSize size) = 0;
  // OpenScene (step 24): opens the scene (the main scene builds the whole game screen).
  virtual void openScene(const std::string& name) = 0;
};

// The title of the window in every edition.
inline constexpr const char* kWindowTitle = "Piktoria";
inline constexpr const char* kMainScene = "scenes.mainMenu";
// Settings key of the developer screenshot switch (absent in play).
inline constexpr const char* kScreenShotsKey = "developer.screen_shots";

// One line per step that ran, in order ("<step> <what>"), with the values chosen.
struct StartupReport {
  std::vector<std::string> trace;
};

StartupReport runStartup(GameCore& game, StartupHost& host);

// Step 20: the ad rotator's module load (three draws of the shared generator discarded), then
// game.ads made from the running platform's providers (game.startup.platformIds) and bound to
// the interstitials seam, its cache round and its weights request. Answers the kinds made, in
// order ("adcolony,chartboost,..."). Throws ConfigError as the rotator does.
std::string startAdRotation(GameCore& game);

}  // namespace pikto
