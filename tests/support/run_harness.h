#pragma once
// The play layer of the test harness for the tutorial, options and screenshot tests: the scene
// layer (support/scene_harness.h) with the real main scene, its board, the real level flow,
// tutorial, options panel and screenshot walk joined as the run joins them, on the shipped
// content (640 x 1136 pixels: a 320 x 568 view, the "iphone5" class; scripted dialogs).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/loop_timer.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "game/board/board.h"
#include "game/board/four_photo_grid.h"
#include "game/flow/win_panel.h"
#include "game/game.h"
#include "game/options/options_panel.h"
#include "game/scene_wiring.h"
#include "game/shell/main_scene.h"
#include "game/tutorial/game_tutorial.h"
#include "platform/scripted_dialogs.h"
#include "support/scene_harness.h"

namespace pikto::test {

struct RunHarness : SceneHarness {
  ScriptedDialogs dialogs;
  std::vector<std::pair<int, int>> builds;  // InitLevel calls: level, used hints
  // Runs after the subsystems are installed, before the scene is made.
  std::function<void()> beforeScene;

  // Another game type plays its demo content with its own art first.
  explicit RunHarness(PixelSize screen = {640, 1136}, GameType gameType = GameType::Pikto)
      : SceneHarness(screen, board::gameTypeArtRoot(gameType)) {
    if (gameType != GameType::Pikto) {
      tg.settings.set(kGameTypeKey, std::string(gameTypeName(gameType)));
      tg.restart();
    }
  }
  ~RunHarness() { close(); }

  // The scene and everything made with it go before the engine.
  void close() {
    if (!tg.game) return;
    dropScene(*tg.game);
    tg.game->levelFlow.reset();
  }

  Engine& eng() { return te().engine(); }
  board::Board& board() { return *scene().board; }
  tutorial::GameTutorial* tutorial() { return game().tutorial.get(); }
  options::Options& options() { return *game().optionsPanel; }
  flow::WinPanel& winPanel() { return game().levelFlow->winPanel(); }

  // The game-state start-up in `language`, then the scene opens at `level` (none: as saved)
  // with the run's level flow, tutorial, options panel and screenshot walk (the dialogs are
  // scripted).
  MainScene& open(std::optional<int> level = std::nullopt, const std::string& language = "en",
                  bool withTutorial = true) {
    Game& g = game();
    g.localization.init();
    g.localization.setLanguage(language);
    g.analytics.flurryOn = true;
    g.stateStartup.init();
    if (level) g.gameData.setCurrentLevel(*level);

    SceneHooks hooks;
    g.levelFlow = std::make_unique<flow::LevelFlowModule>(g, eng(), &dialogs);
    g.levelFlow->install(hooks);
    if (withTutorial) tutorial::installTutorial(g, hooks);
    options::installOptions(g, hooks);
    screenshots::installScreenshots(g, hooks);
    if (beforeScene) beforeScene();

    g.mainMenu = std::make_unique<MainScene>(g, eng(), shell::standInHooks(std::move(hooks)));
    auto build = g.mainMenu->hooks.InitLevel;
    g.mainMenu->hooks.InitLevel = [this, build](int levelNumber, int hints) {
      builds.emplace_back(levelNumber, hints);
      build(levelNumber, hints);
    };
    g.mainMenu->onCreate();
    return *g.mainMenu;
  }

  using SceneHarness::tap;
  void tap(const board::KeyRef& key) { tap(*key->displayObject); }
};

}  // namespace pikto::test
