// Joining the flow to the scene's board.
#include "game/board/board.h"
#include "game/flow/answer_flow.h"
#include "game/flow/in_game_dialog.h"
#include "game/flow/level_flow.h"
#include "game/flow/scene_flow_host.h"
#include "game/game_core.h"

namespace pikto::flow {

// The order counts: the answer flow is built on the host, and it receives its panel and board
// before the board can call it.
void LevelFlowModule::attach(shell::MainScene& scene, board::Board& board) {
  // Only dialogs this module owns take the game's fonts.
  if (ownDialogs_) ownDialogs_->setFonts({game_.config.DEFAULT_FONT, game_.config.DEFAULT_FONT_NOT_BOLD});
  host_ = std::make_unique<SceneFlowHost>(scene, *this);
  answers_ = std::make_shared<AnswerFlow>(game_, engine_, *host_, *dialogs_);
  answers_->setWinPanel(winPanel_.get());
  answers_->setBoard(&board);
  board.setLevelFlow(answers_.get());
}

}  // namespace pikto::flow
