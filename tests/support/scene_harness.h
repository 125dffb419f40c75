#pragma once
// The scene layer of the test harness: a main scene on the headless engine (640 x 1136 pixels:
// a 320 x 568 view, the "iphone5" class) on the game layer (support/test_game.h) with the test
// target's content (the state tests' small content: four playable levels and the placeholder
// row). The scene opens on stand-ins for the hooks a test does not give, or on the real board.
// The game and its scene go before the engine.
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "game/game.h"
#include "game/shell/main_scene.h"
#include "support/missing_art.h"
#include "support/test_engine.h"
#include "support/test_game.h"

namespace pikto::test {

using shell::MainScene;
using shell::PRIORITIES;
using shell::SceneHooks;

// A stand-in for the board: InitLevel deals one key (at the letters' priority, in the middle of
// the view) that counts the taps it takes while the main screen is not busy, and opens input as
// a real level build does once its keys are dealt.
struct FakeBoard {
  std::vector<std::pair<int, int>> builds;  // (levelNumber, numberOfUsedHints)
  int keyTaps = 0;
  std::shared_ptr<Button> key;
  static constexpr double kKeyX = 160, kKeyY = 400;

  void install(SceneHooks& hooks, Game& game) {
    hooks.InitLevel = [this, &game](int level, int hints) {
      builds.emplace_back(level, hints);
      MainScene& scene = *game.mainMenu;
      if (key) key->removeSelf();
      ButtonOptions options;
      options.look.atlas = "interface/interface";
      options.look.normalFrame = game.startup.ui.KEY_BG;
      options.onClick = [this, &scene] {
        if (!scene.isMainScreenBisy()) ++keyTaps;
      };
      key = scene.layer->newButton(options);
      key->setLoc(kKeyX, kKeyY);
      key->setPriority(PRIORITIES.letters);
      scene.session.allButtonsBlocked = false;
      scene.nextButtonClicked.reset();
    };
  }
};

struct SceneHarness {
  FailOnMissingArt missingArt;
  std::unique_ptr<TestEngine> engine;
  TestGame tg;
  FakeBoard board;

  // `artRoot`: a folder of art looked up before the shipped one (another game type's).
  explicit SceneHarness(PixelSize screen = {640, 1136}, const std::string& artRoot = "")
      : engine(makeEngine(screen, artRoot)) {
    log::setLevel(log::Level::Warning);
  }

  static std::unique_ptr<TestEngine> makeEngine(PixelSize screen, const std::string& artRoot = "") {
    auto e = std::make_unique<TestEngine>(TestEngineOptions{.screen = screen, .firstResourceRoot = artRoot});
    e->sound().setCheckFiles(false);
    return e;
  }
  // Another screen, before the scene opens.
  void useScreen(PixelSize screen) { engine = makeEngine(screen); }
  TestEngine& te() { return *engine; }
  ~SceneHarness() {
    if (tg.game) tg.game->mainMenu.reset();
  }

  Game& game() { return *tg.game; }
  MainScene& scene() { return *tg.game->mainMenu; }
  ScriptedAnalytics& analytics() { return tg.analytics; }

  // The game-state start-up, then the scene opens at `level` (none: as saved), with stand-ins for
  // the hooks not given.
  MainScene& open(std::optional<int> level = std::nullopt, SceneHooks hooks = {}) {
    if (!hooks.InitLevel) board.install(hooks, game());
    return openWith(level, std::move(hooks));
  }
  // The same with the real puzzle board.
  MainScene& openWith(std::optional<int> level, SceneHooks hooks = {}) {
    Game& g = game();
    g.localization.init();
    g.stateStartup.init();
    if (level) g.gameData.setCurrentLevel(*level);
    g.mainMenu = std::make_unique<MainScene>(g, te().engine(), shell::standInHooks(std::move(hooks)));
    g.mainMenu->onCreate();
    return *g.mainMenu;
  }

  // The next program run on the same files: a new game and a new scene; the sound system starts
  // at full volume.
  MainScene& reopen(SceneHooks hooks = {}) {
    tg.game->mainMenu.reset();
    tg.restart();
    te().sound().setVolume(1);
    te().sound().clear();
    return open(std::nullopt, std::move(hooks));
  }

  bool sent(const std::string& name) const {
    for (const auto& e : tg.analytics.events)
      if (e.name == name) return true;
    return false;
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& e : tg.analytics.events) n += e.name == name;
    return n;
  }
  std::vector<std::string> eventsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : tg.analytics.events)
      if (e.name.starts_with(prefix)) out.push_back(e.name);
    return out;
  }
  // A tap at the centre of a display object, through the router.
  void tap(const DisplayObject& object) { te().tap(object); }

  // Tap points of the top bar's enlarged tap areas and the share button (a 568-high view).
  static constexpr double kCoinX = 300, kCoinY = 50;
  static constexpr double kOptionsX = 20, kOptionsY = 40;
  static constexpr double kFriendsX = 100, kFriendsY = 30;
};

}  // namespace pikto::test
