#pragma once
// A whole game screen on the headless engine for the tutorial, options and screenshot tests:
// the real main scene, the real puzzle board on it, the real win panel and the shipped content
// on scripted services (640 x 1136 pixels: a 320 x 568 view, the "iphone5" class). The scene's
// sides that the board and the level flow need are joined here as the app joins them; the level
// flow itself is a stand-in that does what a right answer does to the level (and, in the
// tutorial, turns the page 1 s later), so these tests see the board, the panels and the saved
// state as a player would.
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
#include "game/flow/win_panel.h"
#include "game/game.h"
#include "game/options/options_panel.h"
#include "game/shell/main_scene.h"
#include "game/tutorial/game_tutorial.h"
#include "platform/scripted_dialogs.h"
#include "state/test_game.h"
#include "support/test_engine.h"

namespace pikto::test {

// The main scene as the board's host.
class SceneBoardHost final : public board::BoardHost {
 public:
  explicit SceneBoardHost(Game& game) : game_(game) {}
  shell::MainScene& scene() { return *game_.mainMenu; }
  const shell::MainScene& scene() const { return *game_.mainMenu; }

  Layer& layer() override { return *scene().layer; }
  bool isMainScreenBisy() const override { return scene().isMainScreenBisy(); }
  bool allButtonsBlocked() const override { return scene().allButtonsBlocked; }
  void setAllButtonsBlocked(bool blocked) override { scene().allButtonsBlocked = blocked; }
  std::string gameMode() const override { return scene().GAME_MODE; }
  void playSound(board::BoardSound) override {}
  void restartIdleHintTimer() override {
    if (auto& t = scene().timerForAnimateHints) t->start();
  }
  void restartLevelTimers() override {
    for (auto* t : {scene().stupidnessPromoTimer.get(), scene().stupidnessShareTimer.get()})
      if (t) t->start();
    restartIdleHintTimer();
  }
  void placeCoinCounter(double, double, double, double) override { scene().placeMoneyButton(); }
  void showBalanceOnCounter(double) override { scene().popMoneyLabel(game_.gameData.getMoney(), 0.1); }
  void parkShop() override {
    if (auto& g = scene().GroupOfShop.group) g->setPos(0, -520);
  }
  void ButtonsReturn() override { scene().ButtonsReturn(); }
  void ShopGoIn() override { scene().ShopGoIn(); }

 private:
  Game& game_;
};

// The level flow's effect on the level: a right answer blocks input and, in the tutorial, turns
// the page 1 s later with the next button's handler cleared; in play it saves the next level.
class StandInFlow final : public board::LevelFlow {
 public:
  StandInFlow(Game& game, Engine& engine) : game_(game), engine_(engine) {}
  std::function<tutorial::GameTutorial*()> tutorial;

  void RightAnswer(board::InputField&) override {
    ++rights;
    shell::MainScene& scene = *game_.mainMenu;
    scene.allButtonsBlocked = true;
    if (scene.GAME_MODE == "tutorial") {
      if (auto* t = tutorial()) {
        t->clearNextButtonHandler();
        engine_.timers().after(1.0, [this] {
          if (auto* tt = tutorial()) tt->nextTutorialButtonOnClick();
        });
      }
      return;
    }
    if (scene.screenShotMode()) return;
    game_.gameData.setCurrentLevel(game_.gameData.getCurrentLevel() + 1,
                                   game_.config.MONEY_PER_LEVEL_INCREMENT);
  }
  void WrongAnswer(board::InputField&) override { ++wrongs; }
  void clearNextButtonClicked() override { game_.mainMenu->nextButtonClicked.reset(); }

  int rights = 0;
  int wrongs = 0;

 private:
  Game& game_;
  Engine& engine_;
};

struct SceneHarness {
  std::unique_ptr<TestEngine> engine;
  TestGame tg;
  ScriptedDialogs dialogs;
  std::unique_ptr<SceneBoardHost> boardHost;
  std::unique_ptr<StandInFlow> flow;
  std::unique_ptr<board::Board> board;
  std::unique_ptr<flow::WinPanel> winPanel;
  std::unique_ptr<tutorial::GameTutorial> tutorial;
  std::unique_ptr<options::Options> options;
  std::vector<std::pair<int, int>> builds;  // InitLevel calls: level, used hints
  std::function<void()> afterWinPanel;      // runs once the win panel exists

  explicit SceneHarness(PixelSize screen = {640, 1136}) {
    log::setLevel(log::Level::Warning);
    engine = std::make_unique<TestEngine>(TestEngineOptions{.screen = screen});
    engine->sound().setCheckFiles(false);
  }
  ~SceneHarness() { close(); }

  // The scene and everything on it go before the engine.
  void close() {
    options.reset();
    tutorial.reset();
    board.reset();
    if (tg.game) tg.game->mainMenu.reset();
    winPanel.reset();
  }

  Game& game() { return *tg.game; }
  shell::MainScene& scene() { return *tg.game->mainMenu; }
  TestEngine& te() { return *engine; }
  Engine& eng() { return engine->engine(); }

  // The game-state start-up in `language`, then the scene opens at `level` (none: as saved).
  // `hooks` may add the subsystems a test wants; the board, win panel, tutorial and options
  // panel are joined unless `withTutorial` is false.
  shell::MainScene& open(std::optional<int> level = std::nullopt, const std::string& language = "en",
                         bool withTutorial = true, shell::SceneHooks hooks = {}) {
    Game& g = game();
    g.localization.init();
    g.localization.setLanguage(language);
    g.analytics.flurryOn = true;
    g.stateStartup.init();
    if (level) g.gameData.setCurrentLevel(*level);
    boardHost = std::make_unique<SceneBoardHost>(g);
    flow = std::make_unique<StandInFlow>(g, eng());
    flow->tutorial = [this] { return tutorial.get(); };
    board = std::make_unique<board::Board>(g, eng(), *boardHost, flow.get());

    hooks.InitLevel = [this](int levelNumber, int hints) {
      builds.emplace_back(levelNumber, hints);
      board->InitLevel(levelNumber, hints);
    };
    hooks.StopAnimations = [this] {
      if (board->myInputField) board->myInputField->StopAnimations();
    };
    hooks.DeleteSquares = [this] {
      if (board->myInputField) board->myInputField->DeleteSquares();
    };
    hooks.DeleteLetters = [this] {
      if (board->myKeyboard) board->myKeyboard->DeleteLetters();
    };
    hooks.timeToWait = [this] { return board->myKeyboard ? board->myKeyboard->timeToWait : 0.0; };
    hooks.CreateWinField = [this](shell::MainScene& s) {
      winPanel = std::make_unique<flow::WinPanel>(eng(), *s.layer, [&s] { s.onNextButtonClick(); });
      flow::WinPanelSetup setup;
      setup.device = game().startup.DEVICE;
      setup.language = game().localization.curLanguage;
      setup.font = game().config.DEFAULT_FONT;
      setup.message = game().localization.text("win_message");
      winPanel->CreateWinField(setup);
      if (afterWinPanel) afterWinPanel();
      return shell::WinParts{winPanel->GroupOfWinObjects, winPanel->nextButton};
    };
    if (withTutorial) {
      hooks.initTutorial = [this](shell::MainScene& s) {
        tutorial = std::make_unique<tutorial::GameTutorial>(game(), s, *board);
        tutorial->initTutorial();
      };
    }
    options::OptionsDeps deps;
    deps.dialogs = &dialogs;
    deps.board = board.get();
    deps.fastTempLettersGoOut = [this] {
      // As the level flow does: the keys not in a slot leave the board.
      if (board->myKeyboard)
        for (const auto& key : board->myKeyboard->allLetters)
          if (!key->isMoved) board->myKeyboard->LetterGoOut(key);
      return 0.2;
    };
    options = std::make_unique<options::Options>(g, deps);
    hooks.CreateOptions = [this](shell::MainScene& s) { return options->CreateOptions(s); };
    g.mainMenu = std::make_unique<shell::MainScene>(g, eng(), std::move(hooks));
    g.mainMenu->onCreate();
    options->deps.winPanel = winPanel.get();
    return *g.mainMenu;
  }

  // Tap at the centre of a display object.
  void tap(const DisplayObject& o) {
    const Point p = o.toWorld({o.width() / 2, o.height() / 2});
    te().tap(p.x, p.y);
  }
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
