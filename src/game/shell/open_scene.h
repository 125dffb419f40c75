#pragma once
// What the run-long modules (the Facebook helper, the push registration, the notifications' scene
// side, the friends panel) ask of the open main scene: its engine for their delayed calls, its busy
// spinner, its board, its coin counter and its idle timers. The main scene fills the game's
// `openScene` seam from its construction to its destruction; NoOpenScene stands in while no
// scene is open: nothing to schedule on, no spinner, no board.
#include <memory>

namespace pikto {
class Engine;
class Spinner;
namespace board {
class Board;
}
}  // namespace pikto

namespace pikto::shell {

class OpenScene {
 public:
  virtual ~OpenScene() = default;

  // The scene's engine (none: no scene is open).
  virtual Engine* sceneEngine() = 0;
  // `mySpinner` (none before the scene has built it).
  virtual Spinner* spinner() = 0;
  // The level's puzzle board (none before the first level is built).
  virtual board::Board* sceneBoard() = 0;
  // `MainSceneGroup`, to tell whether the scene's screen still stands.
  virtual std::weak_ptr<const void> screenAlive() = 0;
  // True once no real level is left (the game-completed overlay's placeholder).
  virtual bool noRealLevelLeft() const = 0;
  // Adds coins and counts the counter up to them.
  virtual void AddToMoneyAndUpdateLabel(long long money) = 0;
  // A session start out of the tutorial: the idle-hint loop starts again and the promotion and
  // share timers resume, where the scene has made them.
  virtual void onSessionStartTimers() = 0;
};

// No scene is open: the calls find nothing and do nothing; coins are not counted here (the
// caller adds them to the saved state itself).
class NoOpenScene final : public OpenScene {
 public:
  Engine* sceneEngine() override { return nullptr; }
  Spinner* spinner() override { return nullptr; }
  board::Board* sceneBoard() override { return nullptr; }
  std::weak_ptr<const void> screenAlive() override { return {}; }
  bool noRealLevelLeft() const override { return false; }
  void AddToMoneyAndUpdateLabel(long long /*money*/) override {}
  void onSessionStartTimers() override {}
};

}  // namespace pikto::shell
