#pragma once
// The hints of a level: which slots a hint has filled, the reveal of one letter and the removal
// of the extra keys, on the current keyboard and field (`myKeyboard`, `myInputField`).
#include <vector>

#include "game/board/answer_model.h"
#include "game/board/keyboard.h"

namespace pikto::board {

class Board;

class Hints {
 public:
  Hints(Board& board, std::vector<Letters> answerLetters);

  // Reveals one unrevealed letter (with `firstLetterFirst`, slot (0, 0) when it is free); does
  // nothing once every letter is revealed.
  void GetNewHint(bool firstLetterFirst = false);
  // Puts the key into that slot for good, in the hint colour.
  void MakeLetterFixedAndDisposeIt(const KeyRef& key, Slot slot);
  // Sends every extra key off the board; a field left with a gap loses its red.
  void DeleteAdditionalLetters();

  std::vector<Letters> answerLetters;
  std::vector<std::vector<bool>> wasAlreadyHinted;

 private:
  Board& board_;
};

}  // namespace pikto::board
