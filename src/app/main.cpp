// The game's entry point: creates the real services, runs the start-up (which opens the window
// and the main scene) and then runs the frame loop (60 ticks per second) until the window closes.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/app_host.h"
#include "app/frame_loop.h"
#include "app/host_services.h"
#include "app/recorder.h"
#include "app/settings_provision.h"
#include "base/log.h"
#include "game/game.h"
#include "game/state/analytics_crash_report.h"
#include "game/state/config.h"
#include "game/state/startup_sequence.h"
#include "platform/analytics.h"
#include "platform/curl_http_client.h"
#include "platform/device.h"
#include "platform/file_storage.h"

int main(int argc, char** argv) {
  using namespace pikto;
  std::string note;
  Settings settings;
  try {
    settings = loadOrProvisionSettings(note);
  } catch (const ConfigError& e) {
    std::fprintf(stderr, "piktoterra: %s (settings file: %s)\n", e.what(), Settings::defaultPath().c_str());
    return 1;
  }
  log::info(note);
  applyCommandLine(settings, argc, argv);

  DesktopFileStorage storage(settings);
  storage.removeStaleTemporaryFiles();
  CurlHttpClient http("piktoterra", CurlHttpClient::timeoutSetting(settings));
  DesktopDevice device(settings);
  std::unique_ptr<Analytics> analytics = mockGlobal(nullptr);
  Recorder recorder(settings.get(kRecordSetting), storage, device, *analytics);
  HostServices hostServices = chooseHostServices(settings, recorder.storage(), recorder.device());
  for (const std::string& choice : hostServices.choices()) log::info("services: " + choice);

  auto settingsError = [](const ConfigError& e) {
    std::fprintf(stderr, "piktoterra: %s (settings file: %s)\n", e.what(), Settings::defaultPath().c_str());
    return 1;
  };
  std::unique_ptr<Game> game;
  try {
    game = std::make_unique<Game>(
        hostServices.services(recorder.storage(), http, recorder.device(), settings, recorder.analytics()));
  } catch (const ConfigError& e) {
    return settingsError(e);
  }

  // The notifications that fell due while the game was closed show before start-up opens the
  // scene, which may schedule anew (the tutorial does) and so cancel them.
  recorder.watch(*game);
  hostServices.pump();
  AppHost host(*game, hostServices.windowSession(), hostServices.standInLayer());
  try {
    runStartup(*game, host);  // it checks the ad providers' settings
  } catch (const ConfigError& e) {
    return settingsError(e);
  }
  if (!host.ready()) {
    std::fprintf(stderr, "piktoterra: %s\n", host.failure().c_str());
    return 1;
  }

  // Developer switch of the start-up benchmark (bench/startup): PIKTO_EXIT_AFTER_FIRST_FRAME=scene
  // ends the run after the first frame drawn with the main scene taking input, =keys after the
  // first frame in which the letter keys take taps (they fly in first). The frame is marked with
  // the line "first interactive frame" on stdout.
  const char* exitSwitch = std::getenv("PIKTO_EXIT_AFTER_FIRST_FRAME");
  const std::string_view exitAfter = exitSwitch ? exitSwitch : "";
  auto firstInteractiveFrame = [&] {
    if (exitAfter == "scene") return true;
    return exitAfter == "keys" && game->mainMenu && !game->session.allButtonsBlocked;
  };

  recorder.begin(host.engine(), hostServices.windowSession());
  FrameLoop loop(host, game->crashReport);
  loop.addTickService([&] { recorder.beforeTick(); });
  loop.addTickService([&] { http.pump(); });
  loop.addTickService([&] { hostServices.pump(); });  // the store's answers, due notifications
  loop.run([&] {
    if (!firstInteractiveFrame()) return false;
    std::puts("first interactive frame");
    return true;
  });
  host.closeScene();
  recorder.finish(settings, hostServices.choices());
  return 0;
}
