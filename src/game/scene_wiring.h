#pragma once
// Gathers what the main scene calls of every subsystem (board, level flow, tutorial, options,
// screenshot mode, shop, social) into one set of hooks. Each subsystem adds its part in
// scene_wiring.cpp, every one: the scene refuses a set with a hook left empty (the board's are the
// scene's own).
#include "game/shell/scene_hooks.h"

namespace pikto {

class Engine;
class Game;

// Also binds the ad rotation to the engine's clock and the cross-promotion to its resources.
shell::SceneHooks makeSceneHooks(Game& game, Engine& engine);

// Drops what the hooks made on the scene (tutorial, options panel, screenshot walk), then the
// scene itself, and unbinds the engine from the ads; call it before the engine goes.
void dropScene(Game& game);

}  // namespace pikto
