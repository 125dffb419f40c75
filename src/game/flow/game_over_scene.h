#pragma once
// The game-completed overlay (`gameOverScene`): a full-screen finish picture with the
// congratulation header and the first line of `gameover_text`, on the main layer at the
// "gameoverscene" priority. Built hidden; its visibility is the game's state of having no level
// left. While shown it stops every touch-down that reaches it, so nothing beneath can be
// pressed; only what the scene raises above it takes touches.
#include <memory>

namespace pikto {
class Engine;
class GameCore;
class Group;
class Layer;
}  // namespace pikto

namespace pikto::flow {

class GameOverScene {
 public:
  GameOverScene(GameCore& game, Engine& engine) : game_(game), engine_(engine) {}

  // A new hidden overlay in the playing language; it becomes OverSceneGroup.
  std::shared_ptr<Group> CreateOverScene(Layer& layer, int priority);
  // Takes every child of OverSceneGroup off the display; the empty group stays.
  void DestroyOverScene();

  std::shared_ptr<Group> OverSceneGroup;

 private:
  GameCore& game_;
  Engine& engine_;
};

}  // namespace pikto::flow
