// demo_progress LEVEL: sets the saved progress of the playing language to LEVEL, in the settings
// and saves this environment gives the game (scripts/demo runs it in its throwaway home before
// the game starts, from the build's runtime folder). "completed" is the level past the last
// one, where the game opens at its game-completed overlay. Like the game's own first start, it
// makes the installation's progress constants when the settings file has none and stores the
// playing language; the game's start that follows is then no longer the installation's first.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/desktop_run.h"
#include "app/settings_provision.h"
#include "game/game.h"
#include "game/state/config.h"

int main(int argc, char** argv) {
  using namespace pikto;
  const std::string wanted = argc == 2 ? argv[1] : "";
  char* end = nullptr;
  const long number = std::strtol(wanted.c_str(), &end, 10);
  const bool completed = wanted == "completed";
  if (!completed && (wanted.empty() || *end != '\0' || number < 1)) {
    std::fprintf(stderr, "usage: demo_progress LEVEL|completed\n");
    return 2;
  }
  // The run's host holds a sound player; this tool plays nothing.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  try {
    std::string note;
    // The run as the program makes it, up to its start-up.
    DesktopRun run(loadOrProvisionSettings(note));
    Game& game = *run.game;
    game.localization.init();
    // A fresh home plays the built-in levels.
    const std::string& language = game.localization.curLanguage;
    game.staticData[language] = game.content.levelTable(language);
    game.gameData.readProgress();
    const int level = completed ? game.gameData.getTotalLevels() : static_cast<int>(number);
    game.gameData.setCurrentLevel(level);
    if (!game.gameData.writeProgress()) {
      std::fprintf(stderr, "demo_progress: the progress file could not be written\n");
      return 1;
    }
    std::printf("demo progress: level %d of %d (%s)\n", level, game.gameData.getTotalLevels(),
                game.localization.curLanguage.c_str());
  } catch (const ConfigError& e) {
    std::fprintf(stderr, "demo_progress: %s (settings file: %s)\n", e.what(),
                 Settings::defaultPath().c_str());
    return 1;
  }
  return 0;
}
