#pragma once
// The flows of a full answer field: the level-complete flow of a right answer (report, award
// and save at once, input blocked, win panel in, letters pulsing, then the timed steps: the
// interstitial rule at 0.3 s; score, push prompt, local notifications, rating and free-coins
// dialogs at 0.4 s; coins flying at 1.0 s; the count-up at 1.2 s), the wrong-answer flow (red
// flash, error sound, share sheet after the second wrong answer of a level) and their tutorial
// forms, and fastTempLettersGoOut for the options panel's level reload.
//
// Timed steps run on the engine clock, so an interstitial that pauses the clock holds them. The
// letters' steps die with their field; the other steps run whatever happens to the board.
#include <memory>
#include <string>

#include "engine/owner.h"
#include "game/board/board_host.h"
#include "game/flow/flow_host.h"

namespace pikto {
class Dialogs;
class Engine;
class GameCore;
namespace board {
class Board;
class InputField;
}  // namespace board
}  // namespace pikto

namespace pikto::flow {

class WinPanel;

class AnswerFlow final : public board::LevelFlow {
 public:
  AnswerFlow(GameCore& game, Engine& engine, FlowHost& host, Dialogs& dialogs);
  AnswerFlow(const AnswerFlow&) = delete;
  AnswerFlow& operator=(const AnswerFlow&) = delete;

  // The board whose keyboard fastTempLettersGoOut sends off (myKeyboard) and whose picture row
  // the right answer covers.
  void setBoard(board::Board* board) { board_ = board; }
  // The win panel the right answer slides in (made with the game screen).
  void setWinPanel(WinPanel* panel) { winPanel_ = panel; }

  // board::LevelFlow
  void RightAnswer(board::InputField& field) override;
  void WrongAnswer(board::InputField& field) override;
  void clearNextButtonClicked() override { host_.clearNextButtonClicked(); }

  // The red flash of the letters that no hint fixed: seven colour steps of 0.1 s, red first and
  // last; the running step is the key's `action`.
  void AnimateWrongLetters(board::InputField& field);
  // The win pulse: every letter of the field loops its label's scale, as a wave through the
  // answer, until the keys are deleted.
  void animateLetters(board::InputField& field);
  // Sends every key of myKeyboard that is not in a slot off the board one frame later and
  // answers 0.2, the seconds to wait before deleting the keys.
  double fastTempLettersGoOut();

 private:
  void rightAnswerInTutorial(board::InputField& field);
  void rightAnswerForScreenshots();
  void promptsForNewLevel();
  void showRateDialog();
  void showFreeCoinsDialog(int place);
  std::string text(const std::string& key) const;

  GameCore& game_;
  Engine& engine_;
  FlowHost& host_;
  WinPanel* winPanel_ = nullptr;
  Dialogs& dialogs_;
  board::Board* board_ = nullptr;
  Lifetime life_;
};

}  // namespace pikto::flow
