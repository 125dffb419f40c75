#pragma once
// The keyboard of a level: one key per answer letter and per extra letter, shuffled, in one to
// four centred rows below the answer field. Keys fly in at the start of a level; a tap sends a
// key into the first free slot of the current field (`myInputField`) or back home. The hints fix
// keys into slots and send the extra keys off the board through the operations below.
//
// Keys are shared records: the field's slot table refers to them too. Every flight, delayed call
// and click handler of a key holds it weakly and is dropped once the keyboard or the key is gone;
// a new flight of a key stops its running one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/owner.h"
#include "game/board/answer_model.h"
#include "game/board/board_layout.h"

namespace pikto {
class Button;
class Group;
}  // namespace pikto

namespace pikto::board {

class Board;
class InputField;

struct KeyboardLetter {
  std::string letter;
  bool isAdditional = false;
  bool isMoved = false;               // sits in a slot
  bool isFixed = false;               // fixed by a hint or off the board: ignores taps for the level
  bool isOut = false;                 // off the board
  bool isMovingNow = false;           // a tap flight, a flight home or off the board is running
  std::optional<int> wordNumber;      // the slot it sits in (0-based), none at home
  std::optional<int> positionInWord;  //
  double initPositionX = 0;           // centre of its home place
  double initPositionY = 0;
  std::shared_ptr<Button> displayObject;  // null once removed
  // The animation running on the key or its label for the level flow and the tutorial (the red
  // flash, the tutorial's pulse); StopAnimations stops it.
  AnimationHandle action;

  // The key's running flight.
  AnimationHandle flight;
};

using KeyRef = std::shared_ptr<KeyboardLetter>;

class Keyboard {
 public:
  // Builds the records (answer letters, then extra letters), shuffles them with the shared
  // generator and works out the geometry; draws nothing. `yPosition` is the tutorial's.
  Keyboard(Board& board, int lettersNumber, const Letters& lettersFromAnswer,
           const Letters& additionalLetters, std::optional<double> yPosition = std::nullopt);
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // Called in this order right after construction.
  void CreateLetterDisplayObjects();
  void CalculateInitPositions();
  void SetLettersPositions();

  void onLetterClick(const KeyRef& key);
  // A key in a slot goes back home.
  void SetLetterOnInitPlace(const KeyRef& key);
  // A key leaves the board for the rest of the level (the caller empties a slot it held).
  void LetterGoOut(const KeyRef& key);
  // The first key in keyboard order with this letter that is neither fixed nor extra.
  KeyRef FindNotFixedAndNotAdditionalLetterOnKeyboard(const std::string& letter) const;
  // Takes every key off the display and forgets them.
  void DeleteLetters();
  std::vector<int> CalculateNumberOfLettersAtString() const;

  // Flies a key so that its centre lands on `to` in `seconds`, with `isMovingNow` set until the
  // flight ends; a flight already running on the key stops.
  void fly(const KeyRef& key, Point to, double seconds, Ease ease);

  // The place of a key in a slot of the field, in this keyboard's coordinates.
  Point slotPlace(const InputField& field, Slot slot) const;

  std::shared_ptr<Group> group;
  int lettersNumber = 0;
  int answerLettersNumber = 0;
  std::vector<KeyRef> allLetters;  // dealt order
  KeyboardGeometry geometry;
  // Seconds until the keys being sent off the board have gone (the level flow sets it).
  double timeToWait = 0;

 private:
  Board& board_;
  Lifetime lifetime_;
};

}  // namespace pikto::board
