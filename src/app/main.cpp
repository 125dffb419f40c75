// The game's entry point: creates the real services, runs the start-up (which opens the window
// and the main scene) and then ticks the engine at 60 ticks per second until the window closes.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/app_host.h"
#include "app/settings_provision.h"
#include "base/log.h"
#include "engine/frame_pacer.h"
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
  CurlHttpClient http("piktoterra");
  DesktopDevice device(settings);
  std::unique_ptr<Analytics> analytics = mockGlobal(nullptr);

  std::unique_ptr<Game> game;
  try {
    game = std::make_unique<Game>(Services{storage, http, device, settings, *analytics});
  } catch (const ConfigError& e) {
    std::fprintf(stderr, "piktoterra: %s (settings file: %s)\n", e.what(), Settings::defaultPath().c_str());
    return 1;
  }

  AppHost host(*game);
  runStartup(*game, host);
  if (!host.ready()) {
    std::fprintf(stderr, "piktoterra: no window could be opened\n");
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
    return exitAfter == "keys" && game->mainMenu && !game->mainMenu->allButtonsBlocked;
  };

  // The frame loop: input, whole ticks for the real time that passed (HTTP answers are handed
  // out once per tick), drawing. A handler that throws is reported and abandoned; the loop goes
  // on, except on a phone host, where the native crash ends the program.
  FramePacer pacer;
  pacer.setFixedStep(host.fixedStep());
  const double countsPerMicro = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  while (running && !host.finished()) {
    game->crashReport.guard("input", [&] { running = host.pumpEvents(); });
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto micros = static_cast<int64_t>(static_cast<double>(now - last) / countsPerMicro);
    last = now;
    for (int i = pacer.ticksFor(micros); i > 0; --i) {
      game->crashReport.guard("frame", [&] {
        http.pump();
        host.engine().tick();
      });
    }
    host.engine().render();
    if (firstInteractiveFrame()) {
      std::puts("first interactive frame");
      break;
    }
    if (!pacer.fixedStep()) SDL_Delay(1);
  }
  host.closeScene();
  return 0;
}
