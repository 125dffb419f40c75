#include "game/scene_wiring.h"

#include "game/game.h"

namespace pikto {

shell::SceneHooks makeSceneHooks(Game& /*game*/, Engine& /*engine*/) {
  shell::SceneHooks hooks;
  return hooks;
}

}  // namespace pikto
