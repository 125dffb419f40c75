#pragma once
// The answer field of a level: one slot per answer letter, grouped in words on one or two
// centred lines, each word's punctuation drawn after it. It keeps which key sits in which slot,
// builds the typed text and judges a full field, handing it to the level flow: once per fill,
// however many checks come due for it (a slot that empties starts a new fill).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/owner.h"
#include "game/board/answer_model.h"
#include "game/board/board_layout.h"
#include "game/board/keyboard.h"

namespace pikto {
class Group;
class Image;
class Text;
}  // namespace pikto

namespace pikto::board {

class Board;

class InputField {
 public:
  // Constructs without drawing; `startPositionY` is the tutorial's (default: the game's).
  InputField(Board& board, int wordsNumber, std::vector<int> wordsLengths, std::string rightAnswer,
             std::vector<Letters> extraSymbolsAtTheWordsEnds,
             std::optional<double> startPositionY = std::nullopt);
  ~InputField();
  InputField(const InputField&) = delete;
  InputField& operator=(const InputField&) = delete;

  void CreateSquares();
  // Lays the slots out (reading the last split's apostrophs and dashs), sets the in-field letter
  // scale, places the slots and makes the punctuation labels.
  void CalculateWordsPositionsAndSetThemToSquares();

  std::optional<Slot> FindFirstFreePosition() const;
  // Nothing while a slot is empty.
  std::optional<std::string> GetCurrentText() const;
  // Judges a full field (once per fill): RightAnswer, or WrongAnswer unless `dontFlash`, and
  // "unsuccessful attempt" for every wrong one.
  void CheckAnswer(bool dontFlash = false);
  // Every key in the field to LETTER_COLOR_IN_FIELD at once.
  void makeLettersColorInField();
  // On a full field: stops the keys' running actions (the red flash) and gives the labels their
  // colours back (hinted green, others white). Otherwise nothing.
  void StopAnimations();
  void DeleteSquares();

  // The slot table, written by the keyboard and the hints.
  const KeyRef& placed(Slot slot) const;
  void place(Slot slot, const KeyRef& key);
  void clear(Slot slot);
  bool isFull() const;
  // Where a key stands in a slot: 2 points below the slot's centre, in the field group's
  // coordinates.
  Point keyPlace(Slot slot) const;

  int wordsNumber = 0;
  std::vector<int> wordsLengths;
  std::string rightAnswer;
  std::vector<Letters> extraSymbolsAtTheWordsEnds;

  double startPositionY = 0;
  double screenWidth = 0;
  FieldLayout layout;  // squareWidth, gaps, word widths and start positions once laid out

  std::vector<std::vector<std::shared_ptr<Image>>> allSquares;
  std::vector<std::shared_ptr<Text>> extraLabels;
  std::shared_ptr<Group> groupOfSquares;
  std::vector<std::vector<KeyRef>> lettersPlaced;
  int wrongAnswers = 0;

  const Lifetime& lifetime() const { return lifetime_; }

 private:
  void scaleSquares();

  Board& board_;
  bool judged_ = false;  // this fill has been judged
  Lifetime lifetime_;
};

}  // namespace pikto::board
