#include "game/scene_wiring.h"

#include "game/game.h"

namespace pikto {

shell::SceneHooks makeSceneHooks(Game& game, Engine& engine) {
  shell::SceneHooks hooks;
  // Level flow: the win panel and the game-completed overlay.
  game.levelFlow = std::make_unique<flow::LevelFlowModule>(game, engine);
  game.levelFlow->install(hooks);
  // The coin shop, on the desktop's store stand-in.
  game.shop = std::make_unique<shop::CoinShop>(game, engine);
  game.shop->install(hooks);
  return hooks;
}

}  // namespace pikto
