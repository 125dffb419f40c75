#pragma once
// The run's session values that the scene, the board, the level flow, the tutorial, the panels
// and the share sheet share. They live for the program run (the close counts count "since the
// program started"); the main scene's module load gives the input gate and the game mode their
// first values.
#include <optional>
#include <string>

namespace pikto {

// `GAME_MODE`: Unset ("") from the scene's build, Tutorial ("tutorial") while the tutorial runs,
// No ("no") after it.
enum class GameMode { Unset, Tutorial, No };

struct SessionState {
  GameMode GAME_MODE = GameMode::Unset;
  // `allButtonsBlocked`: the input gate, set while a level is built and after a right answer.
  bool allButtonsBlocked = true;
  // Closes of the cross-promotion dialog and of the share sheet without action since the
  // program started; an action sets -1, so that the close after it brings the count back to 0.
  int times_promo_closed_without_actions = 0;
  int times_share_closed_without_actions = 0;
  // `lastLevelPromoShowed`: the level of the last positive between-levels decision.
  std::optional<int> lastLevelPromoShowed;
};

}  // namespace pikto
