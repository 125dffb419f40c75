// The game's entry point: creates the real services, runs the start-up (which opens the window
// and the main scene; both in DesktopRun) and then runs the frame loop (60 ticks per second)
// until the window closes.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "app/app_host.h"
#include "app/desktop_run.h"
#include "app/frame_loop.h"
#include "app/settings_provision.h"
#include "base/log.h"
#include "game/game.h"
#include "game/state/analytics_crash_report.h"
#include "game/state/config.h"

int main(int argc, char** argv) {
  using namespace pikto;
  auto settingsError = [](const ConfigError& e) {
    std::fprintf(stderr, "piktoterra: %s (settings file: %s)\n", e.what(), Settings::defaultPath().c_str());
    return 1;
  };
  std::string note;
  Settings settings;
  try {
    settings = loadOrProvisionSettings(note);
  } catch (const ConfigError& e) {
    return settingsError(e);
  }
  log::info(note);
  applyCommandLine(settings, argc, argv);

  std::unique_ptr<DesktopRun> run;
  try {
    run = std::make_unique<DesktopRun>(std::move(settings));
    run->start();
  } catch (const ConfigError& e) {
    return settingsError(e);
  }
  AppHost& host = *run->host;
  Game& game = *run->game;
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
    return exitAfter == "keys" && game.mainMenu && !game.session.allButtonsBlocked;
  };

  run->recorder.begin(host.engine(), run->hostServices.windowSession());
  FrameLoop loop(host, game.crashReport);
  loop.addTickService([&] { run->recorder.beforeTick(); });
  loop.addTickService([&] { run->http.pump(); });
  loop.addTickService([&] { run->hostServices.pump(); });  // the store's answers, due notifications
  loop.run([&] {
    if (!firstInteractiveFrame()) return false;
    std::puts("first interactive frame");
    return true;
  });
  host.closeScene();
  run->recorder.finish(run->settings, run->hostServices.choices());
  return 0;
}
