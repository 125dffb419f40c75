/*
 * Joins the level flow to the main scene through callbacks. install() builds nothing itself: it
 * stores two functions, and the scene's call to CreateWinField makes the win panel, fills it from
 * the game's settings and then attaches the flow to the board if there is one.
 */
#include "game/flow/level_flow.h"

#include <utility>

#include "engine/button.h"
#include "engine/engine.h"
#include "game/board/board.h"
#include "game/flow/in_game_dialog.h"
#include "game/flow/scene_flow_host.h"
#include "game/game_core.h"
#include "game/shell/main_scene.h"
#include "game/shell/scene_hooks.h"
#include "platform/device.h"

namespace pikto::flow {

LevelFlowModule::LevelFlowModule(GameCore& game, Engine& engine, Dialogs* dialogs)
    : game_(game), engine_(engine), dialogs_(dialogs), gameOverScene_(game, engine) {
  if (!dialogs_) {
    ownDialogs_ = std::make_unique<InGameDialogs>(engine, InGameDialogs::Fonts{});
    // dialogs_ is the pointer used everywhere; ownDialogs_ is set only when the caller passed
    // none.
    dialogs_ = ownDialogs_.get();
  }
}

// Defaulted here because the header only forward-declares types held by unique_ptr, and deleting
// them needs their full definitions.
LevelFlowModule::~LevelFlowModule() = default;

void LevelFlowModule::install(shell::SceneHooks& sceneHooks) {
  sceneHooks.CreateWinField = [this](shell::MainScene& scene) {
    // The click handler holds the scene by reference, so the scene must outlive the panel's
    // button.
    winPanel_ = std::make_unique<WinPanel>(engine_, *scene.layer, [&scene] { scene.onNextButtonClick(); });
    WinPanelSetup setup;
    setup.device = game_.startup.DEVICE;
    setup.language = game_.localization.curLanguage;
    setup.font = game_.config.DEFAULT_FONT;
    setup.message = game_.localization.text("win_message");
    setup.priority = shell::PRIORITIES.win;
    setup.topPriority = shell::PRIORITIES.top;
    winPanel_->CreateWinField(setup);
    // The scene has made its board by now: the answers it checks come to this flow.
    if (scene.board) attach(scene, *scene.board);
    return shell::WinParts{winPanel_->GroupOfWinObjects, winPanel_->nextButton};
  };
  sceneHooks.CreateOverScene = [this](shell::MainScene& scene) {
    return gameOverScene_.CreateOverScene(*scene.layer, shell::PRIORITIES.gameoverscene);
  };
}

}  // namespace pikto::flow
