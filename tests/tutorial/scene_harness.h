#pragma once
// A whole game screen on the headless engine for the tutorial, options and screenshot tests:
// the real main scene with its board, the real level flow, tutorial, options panel and
// screenshot walk joined as the run joins them, and the shipped content on scripted services
// (640 x 1136 pixels: a 320 x 568 view, the "iphone5" class; scripted dialogs).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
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
#include "support/missing_art.h"
#include "support/test_engine.h"
#include "support/test_game.h"

namespace pikto::test {

struct SceneHarness {
  FailOnMissingArt missingArt;
  std::unique_ptr<TestEngine> engine;
  TestGame tg;
  ScriptedDialogs dialogs;
  std::vector<std::pair<int, int>> builds;  // InitLevel calls: level, used hints
  // Runs after the subsystems are installed, before the scene is made.
  std::function<void()> beforeScene;

  // Another game type plays its demo content with its own art first.
  explicit SceneHarness(PixelSize screen = {640, 1136}, const std::string& gameType = "pikto") {
    log::setLevel(log::Level::Warning);
    engine = std::make_unique<TestEngine>(
        TestEngineOptions{.screen = screen, .firstResourceRoot = board::gameTypeArtRoot(gameType)});
    engine->sound().setCheckFiles(false);
    if (gameType != "pikto") {
      tg.settings.set(kGameTypeKey, gameType);
      tg.restart();
    }
  }
  ~SceneHarness() { close(); }

  // The scene and everything made with it go before the engine.
  void close() {
    if (!tg.game) return;
    dropScene(*tg.game);
    tg.game->levelFlow.reset();
  }

  Game& game() { return *tg.game; }
  shell::MainScene& scene() { return *tg.game->mainMenu; }
  TestEngine& te() { return *engine; }
  Engine& eng() { return engine->engine(); }
  board::Board& board() { return *scene().board; }
  tutorial::GameTutorial* tutorial() { return game().tutorial.get(); }
  options::Options& options() { return *game().optionsPanel; }
  flow::WinPanel& winPanel() { return game().levelFlow->winPanel(); }

  // The game-state start-up in `language`, then the scene opens at `level` (none: as saved)
  // with the run's level flow, tutorial, options panel and screenshot walk (the dialogs are
  // scripted).
  shell::MainScene& open(std::optional<int> level = std::nullopt, const std::string& language = "en",
                         bool withTutorial = true) {
    Game& g = game();
    g.localization.init();
    g.localization.setLanguage(language);
    g.analytics.flurryOn = true;
    g.stateStartup.init();
    if (level) g.gameData.setCurrentLevel(*level);

    shell::SceneHooks hooks;
    g.levelFlow = std::make_unique<flow::LevelFlowModule>(g, eng(), &dialogs);
    g.levelFlow->install(hooks);
    if (withTutorial) tutorial::installTutorial(g, hooks);
    options::installOptions(g, hooks);
    screenshots::installScreenshots(g, hooks);
    if (beforeScene) beforeScene();

    g.mainMenu = std::make_unique<shell::MainScene>(g, eng(), shell::standInHooks(std::move(hooks)));
    auto build = g.mainMenu->hooks.InitLevel;
    g.mainMenu->hooks.InitLevel = [this, build](int levelNumber, int hints) {
      builds.emplace_back(levelNumber, hints);
      build(levelNumber, hints);
    };
    g.mainMenu->onCreate();
    return *g.mainMenu;
  }

  // Tap at the centre of a display object.
  void tap(const DisplayObject& o) { te().tap(o); }
  void tap(const board::KeyRef& key) { tap(*key->displayObject); }

  int count(const std::string& name) const {
    int n = 0;
    for (const auto& e : tg.analytics.events) n += e.name == name;
    return n;
  }
  std::vector<std::string> eventsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : tg.analytics.events)
      if (e.name.rfind(prefix, 0) == 0) out.push_back(e.name);
    return out;
  }
};

}  // namespace pikto::test
