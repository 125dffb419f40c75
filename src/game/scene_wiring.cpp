#include "game/scene_wiring.h"

#include "game/game.h"

namespace pikto {

shell::SceneHooks makeSceneHooks(Game& game, Engine& engine) {
  shell::SceneHooks hooks;
  // Level flow: the win panel and the game-completed overlay.
  game.levelFlow = std::make_unique<flow::LevelFlowModule>(game, engine);
  game.levelFlow->install(hooks);
  // Sharing: the share sheet and its cloud hint.
  game.share = std::make_unique<social::ShareSheet>(game);
  game.share->dialogs = &game.levelFlow->dialogs();
  game.share->install(hooks);
  return hooks;
}

}  // namespace pikto
