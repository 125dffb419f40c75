#pragma once
// The level flow of a run, joined to the main scene: the win panel, the game-completed overlay,
// the right- and wrong-answer flows and the alert dialogs. install() gives the scene its
// CreateWinField and CreateOverScene before the scene is made; attach() joins the flow to the
// scene and its board when the scene builds the win panel (or later, for a board of its own). The
// hand-overs to the tutorial, the ads, the social side and the notifications go through the game's
// seams (scene_flow_host.h); pages open through the run's link opener.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/flow/flow_host.h"
#include "game/flow/game_over_scene.h"
#include "game/flow/win_panel.h"

namespace pikto {
class Dialogs;
class Engine;
class GameCore;
class InGameDialogs;
namespace board {
class Board;
}
namespace shell {
class MainScene;
struct SceneHooks;
}  // namespace shell
}  // namespace pikto

namespace pikto::flow {

class AnswerFlow;
class SceneFlowHost;

class LevelFlowModule {
 public:
  // With no dialogs given, the game draws its own (InGameDialogs).
  LevelFlowModule(GameCore& game, Engine& engine, Dialogs* dialogs = nullptr);
  ~LevelFlowModule();
  LevelFlowModule(const LevelFlowModule&) = delete;
  LevelFlowModule& operator=(const LevelFlowModule&) = delete;

  void install(shell::SceneHooks& hooks);
  // Joins the flow to the scene and its board (the board's level flow becomes this one).
  void attach(shell::MainScene& scene, board::Board& board);

  AnswerFlow& answers() { return *answers_; }
  WinPanel& winPanel() { return *winPanel_; }
  GameOverScene& gameOverScene() { return gameOverScene_; }
  Dialogs& dialogs() { return *dialogs_; }

 private:
  GameCore& game_;
  Engine& engine_;
  std::unique_ptr<InGameDialogs> ownDialogs_;
  Dialogs* dialogs_;
  GameOverScene gameOverScene_;
  std::unique_ptr<WinPanel> winPanel_;
  std::unique_ptr<SceneFlowHost> host_;
  std::shared_ptr<AnswerFlow> answers_;  // made by attach()
};

}  // namespace pikto::flow
