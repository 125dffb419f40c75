#pragma once
// The play layer of the test harness for the level-flow tests, on the game layer
// (support/test_game.h): a whole headless game, the game state on scripted services, the
// engine on the headless back end with the generated art, the main scene with the real board, the
// real level flow, the share sheet, the game's between-levels, idle and share rules and the ad
// rotation on the scripted ad SDKs, joined as the app joins them. A player's taps go through the
// engine's router at the places where the keys and buttons stand; time moves only when the test
// says.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "game/board/board.h"
#include "game/flow/level_flow.h"
#include "game/game.h"
#include "game/shell/main_scene.h"
#include "game/social/share_sheet.h"
#include "platform/scripted_dialogs.h"
#include "support/missing_art.h"
#include "support/test_engine.h"
#include "support/test_game.h"

namespace pikto::test {

// The game layer with the shipped content on a 640 x 1136 device; its Game is made by start().
struct PlayHarness : TestGame {
  FailOnMissingArt missingArt;
  ScriptedDialogs dialogs;
  std::unique_ptr<TestEngine> te;
  std::unique_ptr<flow::LevelFlowModule> flow;
  std::unique_ptr<social::ShareSheet> share;
  std::unique_ptr<shell::MainScene> scene;
  board::Board* board = nullptr;  // the scene's

  PlayHarness();
  ~PlayHarness();

  // A program run on the saved files: the game-state start-up, then the main scene opens.
  // `beforeScene` runs on the new game before the scene is made (binding a seam, say).
  void start(int startLevel = 0, const std::function<void(Game&)>& beforeScene = {});
  // The game state of a fresh run on the same files (what the disk holds).
  std::unique_ptr<Game> reread();

  Engine& engine() { return te->engine(); }
  GameData& data() { return game->gameData; }
  void advance(double seconds) { te->advance(seconds); }
  double now() { return engine().clock().seconds(); }

  // Taps the centre of a display object through the router.
  void tapObject(const DisplayObject& object);
  // Waits until the level's keys are dealt and input is open (at most `limit` seconds).
  bool waitForInput(double limit = 10);
  // Types `letters` with the keys (the first free key of each letter), one tap every 0.15 s.
  void type(const std::vector<std::string>& letters);
  // The answer's letters in order, separators left out.
  std::vector<std::string> answerLetters();
  // Types the right answer and waits for the check.
  void solve();
  // Waits for the win panel to rest and taps its next button.
  void next();
  std::string counterText() const;
  std::vector<std::string> eventNames() const { return analytics.names(); }
};

}  // namespace pikto::test
