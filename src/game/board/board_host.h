#pragma once
// What the puzzle board needs of the main scene that hosts it, and of the level-complete flow
// it hands full answers to. The main scene implements BoardHost; the level flow implements
// LevelFlow. Both outlive the Board that uses them.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/session_state.h"

namespace pikto {

class Group;
class Layer;

namespace board {

class InputField;

enum class BoardSound { LetterBack, LetterIn, Key };

class BoardHost {
 public:
  virtual ~BoardHost() = default;

  // The main layer every board object goes on, and the widget root `view` (its root group).
  virtual Layer& layer() = 0;
  virtual Group& view() = 0;

  // The one busy question, and the input gate (`allButtonsBlocked`) the level build sets and
  // clears.
  virtual bool isMainScreenBisy() const = 0;
  virtual bool allButtonsBlocked() const = 0;
  virtual void setAllButtonsBlocked(bool blocked) = 0;
  // `GAME_MODE`: Tutorial while the tutorial runs.
  virtual GameMode gameMode() const = 0;

  virtual void playSound(BoardSound sound) = 0;

  // timerForAnimateHints: stop, then start.
  virtual void restartIdleHintTimer() = 0;
  // stupidnessPromoTimer, stupidnessShareTimer and timerForAnimateHints: stop, then start each.
  virtual void restartLevelTimers() = 0;
  // The same three stopped, and then the promotion and share timers resumed from where they
  // stood with the idle-hint timer started anew (a zoomed photo).
  virtual void stopLevelTimers() = 0;
  virtual void resumeLevelTimers() = 0;

  // Coins added (or spent, negative) through gameData with the coin counter refreshed.
  virtual void AddToMoneyAndUpdateLabel(long long money) = 0;

  // The coin counter (`moneyButton`): place it (top-left corner and text anchor; its text stays);
  // show the balance with the label at `labelScale` times its rest scale, eased back to the rest
  // scale in 0.1 s and set exactly to it 0.1 s later, the placement unchanged.
  virtual void placeCoinCounter(double left, double top, double textX, double textY) = 0;
  virtual void showBalanceOnCounter(double labelScale) = 0;

  // `GroupOfShop` back to its parked place (top-left corner at (0, -520)).
  virtual void parkShop() = 0;
  virtual void ButtonsReturn() = 0;
  virtual void ShopGoIn() = 0;

  // Android's last received remote push, when the platform keeps one (none elsewhere), and
  // its removal.
  virtual std::optional<nlohmann::json> lastReceivedPush() = 0;
  virtual void removeLastReceivedPush() = 0;
};

// The level-complete flow the answer check hands over to.
class LevelFlow {
 public:
  virtual ~LevelFlow() = default;
  // A full field whose text equals the answer; called once per fill.
  virtual void RightAnswer(InputField& field) = 0;
  // A full wrong field, when the check was not asked to leave the flash out (hints).
  virtual void WrongAnswer(InputField& field) = 0;
  // The next button's one-shot guard (`nextButtonClicked`), cleared when a level opens.
  virtual void clearNextButtonClicked() = 0;
};

}  // namespace board
}  // namespace pikto
