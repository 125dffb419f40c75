/*
 * Reveals answer letters and removes the extra keys by changing the same key and slot records that
 * ordinary taps change. A hint takes a slot from chooseHintSlot, finds a key with its letter,
 * fixes that key in the slot and has the field judged at once. The removal sends the extra keys
 * away and empties the slots they held. Keyboard and field are fetched from the board on each
 * call, and without a keyboard nothing happens.
 */
#include "game/board/hints.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/board/board.h"
#include "game/board/input_field.h"
#include "game/game_core.h"

namespace pikto::board {

Hints::Hints(Board& board, std::vector<Letters> letters) : answerLetters(std::move(letters)), board_(board) {
  // Reads the member, since the parameter has been moved from by now. The flags get the same shape
  // as the letters: words of 3 and 4 letters give rows of 3 and 4.
  for (const auto& word : answerLetters) wasAlreadyHinted.emplace_back(word.size(), false);
}

void Hints::GetNewHint(bool firstLetterFirst) {
  Keyboard* keyboard = board_.myKeyboard.get();
  InputField* field = board_.myInputField.get();
  if (!keyboard || !field) return;
  const auto slot = chooseHintSlot(wasAlreadyHinted, firstLetterFirst, board_.game.random);
  if (!slot) return;
  wasAlreadyHinted[static_cast<size_t>(slot->word)][static_cast<size_t>(slot->position)] = true;
  const auto& letter = answerLetters[static_cast<size_t>(slot->word)][static_cast<size_t>(slot->position)];
  const KeyRef key = keyboard->FindNotFixedAndNotAdditionalLetterOnKeyboard(letter);
  if (!key) return;  // only when the keyboard does not hold the answer's letters
  MakeLetterFixedAndDisposeIt(key, *slot);
  // The hint may have filled the last gap. A wrong text is then judged and reported without the
  // red flash.
  field->CheckAnswer(true);
}

void Hints::MakeLetterFixedAndDisposeIt(const KeyRef& key, Slot slot) {
  Keyboard* keyboard = board_.myKeyboard.get();
  InputField* field = board_.myInputField.get();
  if (!keyboard || !field) return;
  std::optional<Slot> before;
  // The key may already stand in the field, even in this very slot; its old place is noted before
  // the next lines overwrite it.
  if (key->wordNumber && key->positionInWord) before = Slot{*key->wordNumber, *key->positionInWord};
  key->wordNumber = slot.word;
  key->positionInWord = slot.position;

  // Another key in the slot goes home first. That call empties the slot through the other key's
  // own record, so it must precede the placing below.
  if (const KeyRef other = field->placed(slot); other && other != key) keyboard->SetLetterOnInitPlace(other);
  // Must also precede the placing: when the old slot is the target slot, clearing it later would
  // wipe the hint out. Emptying it also lets a field already judged be judged again.
  if (before) field->clear(*before);

  if (key->displayObject) {
    const auto& ui = board_.ui();
    const Point place = keyboard->slotPlace(*field, slot);
    const Color green = toColor(ui.LETTER_HINT_COLOR);
    const double sx = ui.LETTER_SCALE.x * ui.LETTER_SCALE_IN_FIELD.x;
    const double sy = ui.LETTER_SCALE.y * ui.LETTER_SCALE_IN_FIELD.y;
    auto& button = *key->displayObject;
    button.setTakesTaps(false);  // before its look is changed: a press held now ends here
    if (board_.screenShotMode()) {
      key->flight.stop();
      button.setLoc(place.x, place.y);
      button.label()->setColor(green);
      button.label()->setScl(sx, sy);
      button.background()->setAlpha(0);
    } else {
      keyboard->fly(key, place, 0.1, Ease::Default);
      auto& animations = board_.engine.animations();
      TweenTo look;
      look.color = green;
      look.xScale = sx;
      look.yScale = sy;
      look.time = 0.1;
      animations.to(button.label(), look);
      TweenTo fade;
      fade.alpha = 0;
      fade.time = 0.1;
      animations.to(button.background(), fade);
    }
  }
  field->place(slot, key);
  key->isMoved = true;
  // From here on taps ignore the key and later hints pass it over.
  key->isFixed = true;
}

void Hints::DeleteAdditionalLetters() {
  Keyboard* keyboard = board_.myKeyboard.get();
  InputField* field = board_.myInputField.get();
  if (!keyboard) return;
  bool tookFromField = false;
  for (const auto& key : keyboard->allLetters) {
    if (!key->isAdditional) continue;
    keyboard->LetterGoOut(key);
    if (key->wordNumber && key->positionInWord) {
      // The slot is emptied directly, because SetLetterOnInitPlace would replace the flight off
      // the board with one to the key's home.
      if (field) field->clear({*key->wordNumber, *key->positionInWord});
      key->wordNumber.reset();
      key->positionInWord.reset();
      key->isMoved = false;
      tookFromField = true;
    }
  }
  if (!field || !tookFromField || field->isFull()) return;
  const auto& ui = board_.ui();
  for (const auto& word : field->lettersPlaced) {
    for (const auto& key : word) {
      if (!key || !key->displayObject) continue;
      key->action.stop();  // a red flash still running would paint over the colours
      key->displayObject->label()->setColor(
          toColor(key->isFixed ? ui.LETTER_HINT_COLOR : ui.LETTER_COLOR_IN_FIELD));
    }
  }
}

}  // namespace pikto::board
