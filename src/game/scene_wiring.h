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

// The parts makeSceneHooks gives, one subsystem each, also asked by the tests that open a scene
// with only some of them.
namespace tutorial {
// Gives the scene its `initTutorial`: the run's tutorial, game.tutorial, is made on the scene's
// board when the scene opens at level 1 and fills the tutorialTurns seam (the level flow hands
// its page turns to it). The scratch picture has no tutorial form: there it is noTutorial.
void installTutorial(Game& game, shell::SceneHooks& hooks);
}  // namespace tutorial
namespace options {
// Makes the run's panel (game.optionsPanel) and gives the scene its CreateOptions; the dialogs, the
// win panel and the keys' send-off come from the run's level flow when they are needed.
void installOptions(Game& game, shell::SceneHooks& hooks);
}  // namespace options
namespace screenshots {
// Makes the run's walk (game.screenShots) when a screenshot mode is on, and gives the scene its
// GoThroughAllLevels; the win panel comes from the run's level flow. Outside the mode the scene's
// hook is noScreenshotWalk.
void installScreenshots(Game& game, shell::SceneHooks& hooks);
}  // namespace screenshots

}  // namespace pikto
