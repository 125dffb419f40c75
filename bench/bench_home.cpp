/*
 * Makes a player's home by running the game's own start-up inside the calling process. The
 * environment is redirected first, then settings, storage, host services and the game are built in
 * that order, each from the ones before it.
 */
#include "bench_home.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/host_services.h"
#include "app/settings_provision.h"
#include "base/log.h"
#include "game/game.h"
#include "platform/device.h"
#include "platform/file_storage.h"
#include "platform/scripted_analytics.h"
#include "platform/scripted_http.h"
#include "platform/settings.h"

namespace pikto::bench {

void useHome(const std::filesystem::path& home) {
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
  // Values inherited from the calling shell would otherwise reach this process and the programs it
  // starts.
  unsetenv("PIKTO_SETTINGS");
  unsetenv("PIKTO_DATA_DIR");
  unsetenv("PIKTO_CACHE_DIR");
}

bool prepareHome(const std::filesystem::path& home, int level) {
  // Has to come before the settings are loaded, and stays in force after the return, so a game
  // started later inherits the same home.
  useHome(home);
  log::setLevel(log::Level::Error);
  std::string note;
  Settings settings = loadOrProvisionSettings(note);
  DesktopFileStorage storage(settings);
  ScriptedHttp http;
  DesktopDevice device(settings);
  ScriptedAnalytics analytics;
  HostServices hostServices = chooseHostServices(settings, storage, http, device);
  try {
    Game game(hostServices.services(storage, http, device, settings, analytics));
    game.localization.init();
    game.stateStartup.init();
    const int wanted = level > 0 ? level : game.gameData.getTotalLevels();
    game.gameData.setCurrentLevel(wanted);
    // Reading the level back turns a value that did not take into false.
    return game.gameData.getCurrentLevel() == wanted;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench: %s (%s)\n", e.what(), note.c_str());
    return false;
  }
}

}  // namespace pikto::bench
