/*
 * Deals the keys, builds their buttons and moves them between their homes, the answer slots and
 * the place they start from. Expected order: the constructor deals the letters,
 * CreateLetterDisplayObjects makes the buttons, CalculateInitPositions sets the homes and
 * SetLettersPositions sends the keys there. After that a tap moves a key into the first free slot
 * or back home. Each key records its own slot while the field's table records the key, and the two
 * must change together.
 */
#include "game/board/keyboard.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/text.h"
#include "game/board/board.h"
#include "game/board/level_plan.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/priorities.h"

namespace pikto::board {

namespace {

// The factors multiply the label's scale as built, so 1 and 1 bring back the look on the keyboard.
// The time equals that of the short flights, so look and place change together.
TweenTo labelLook(Color color, const LetterScale& scale, double sx, double sy, Ease ease) {
  TweenTo to;
  to.color = color;
  to.xScale = scale.x * sx;
  to.yScale = scale.y * sy;
  to.time = 0.1;
  to.ease = ease;
  return to;
}

}  // namespace

Keyboard::Keyboard(Board& board, int n, const Letters& lettersFromAnswer, const Letters& additionalLetters,
                   std::optional<double> yPosition)
    : lettersNumber(n), answerLettersNumber(static_cast<int>(lettersFromAnswer.size())), board_(board) {
  group = board.host.layer().newGroup();
  const Point start = keyStartPlace(board.space());
  for (const auto& dealt : dealKeys(lettersFromAnswer, additionalLetters, board.game.random)) {
    auto key = std::make_shared<KeyboardLetter>();
    key->letter = dealt.letter;
    key->isAdditional = dealt.isAdditional;
    // Home is the common starting place until CalculateInitPositions runs; sending the keys home
    // before that would leave them stacked there.
    key->initPositionX = start.x;
    key->initPositionY = start.y;
    allLetters.push_back(std::move(key));
  }
  geometry = keyboardGeometry(board.space(), lettersNumber, board.game.localization.curLanguage, yPosition);
}

Keyboard::~Keyboard() {
  DeleteLetters();
  if (group) group->removeSelf();
}

void Keyboard::CreateLetterDisplayObjects() {
  auto& ui = board_.ui();
  // Stored before any label is made, because the labels below and the field's punctuation take
  // their size from it.
  ui.LETTER_FONT_SIZE = geometry.letterFontSize;
  const bool japanese = board_.game.localization.curLanguage == "ja";
  const int letters = shell::PRIORITIES.letters;
  const Point start = keyStartPlace(board_.space());

  for (const auto& key : allLetters) {
    ButtonOptions options = atlasButton(ui.KEY_BG, ui.KEY_BG_ACT);
    setLabel(options, key->letter, board_.font(), ui.LETTER_FONT_SIZE, toColor(ui.LETTER_COLOR));
    // The label's centre: 1 point left of and 2 points above the key's (2 below in Japanese).
    options.look.labelInset = japanese ? Insets{0, 4, 2, 0} : Insets{0, 0, 2, 4};
    // The button belongs to the key, so a strong pointer in its handler would form a cycle and
    // keep both alive. The lifetime check guards the use of this.
    std::weak_ptr<KeyboardLetter> weakKey = key;
    options.onClick = [this, weakKey, alive = Owner(lifetime_)] {
      if (!alive.alive()) return;
      if (auto k = weakKey.lock()) onLetterClick(k);
    };
    auto button = group->newButton(options);
    // A letter width of 40 gives scale 1, and 50 gives 1.25.
    button->setScl(geometry.letterWidth / 40);
    button->setLoc(start.x, start.y);
    button->setPriority(letters);
    button->label()->keepPriority(letters + 5);
    // Read from the fresh label before any tween touches it: later label scales are multiples of
    // this value.
    ui.LETTER_SCALE = {button->label()->xScale(), button->label()->yScale(), 1.0};
    key->displayObject = std::move(button);
  }
}

void Keyboard::CalculateInitPositions() {
  const auto homes = keyHomePlaces(geometry, board_.space().viewWidth);
  // Stops at the shorter list; a key without a computed home keeps the one it had.
  for (size_t i = 0; i < allLetters.size() && i < homes.size(); ++i) {
    allLetters[i]->initPositionX = homes[i].x;
    allLetters[i]->initPositionY = homes[i].y;
  }
}

void Keyboard::SetLettersPositions() {
  const bool atOnce = board_.screenShotMode();
  for (size_t i = 0; i < allLetters.size(); ++i) {
    const auto& key = allLetters[i];
    if (!key->displayObject) continue;
    if (atOnce) {
      key->displayObject->setLoc(key->initPositionX, key->initPositionY);
      continue;
    }
    TweenTo to;
    to.x = key->initPositionX;
    to.y = key->initPositionY;
    to.time = 0.3;
    // The keys leave one after another: the first at once, the eleventh after 0.6 s, arriving at
    // 0.9 s. isMovingNow is not set here, so a key can be tapped during the deal; fly() then stops
    // this flight through the stored handle.
    to.delay = 0.06 * static_cast<double>(i);
    to.ease = Ease::In;
    key->flight = board_.engine.animations().to(key->displayObject, to);
  }
}

void Keyboard::fly(const KeyRef& key, Point to, double seconds, Ease ease) {
  if (!key->displayObject) return;
  // Two tweens running on one key would pull its position two ways, so the earlier one ends first.
  key->flight.stop();
  // Taps on the key are ignored until the flight's completion callback clears this.
  key->isMovingNow = true;
  TweenTo tween;
  tween.x = to.x;
  tween.y = to.y;
  tween.time = seconds;
  tween.ease = ease;
  std::weak_ptr<KeyboardLetter> weakKey = key;
  key->flight = board_.engine.animations().to(key->displayObject, tween, [weakKey] {
    if (auto k = weakKey.lock()) k->isMovingNow = false;
  });
}

void Keyboard::onLetterClick(const KeyRef& key) {
  BoardHost& host = board_.host;
  // isFixed covers both hinted keys and extra keys sent off the board.
  if (host.allButtonsBlocked() || host.isMainScreenBisy() || key->isMovingNow || key->isFixed) return;
  if (host.gameMode() != GameMode::Tutorial) host.restartIdleHintTimer();

  // A second tap on a placed key takes it back. This comes before the search for a free slot, so
  // it works on a full field as well.
  if (key->isMoved) {
    SetLetterOnInitPlace(key);
    host.playSound(BoardSound::LetterBack);
    return;
  }
  InputField* field = board_.myInputField.get();
  if (!field) return;
  const auto slot = field->FindFirstFreePosition();
  if (!slot) return;

  field->place(*slot, key);
  key->wordNumber = slot->word;
  key->positionInWord = slot->position;
  fly(key, slotPlace(*field, *slot), 0.1, Ease::Default);
  host.playSound(BoardSound::LetterIn);
  key->isMoved = true;

  auto& ui = board_.ui();
  auto& animations = board_.engine.animations();
  TweenTo fade;
  fade.alpha = 0;
  fade.time = 0.1;
  animations.to(key->displayObject->background(), fade);
  const auto& in = ui.LETTER_SCALE_IN_FIELD;
  animations.to(key->displayObject->label(),
                labelLook(toColor(ui.LETTER_COLOR_IN_FIELD), ui.LETTER_SCALE, in.x, in.y, Ease::In));

  // Waits for the flight to end. If the last two slots are filled 0.05 s apart, the first check
  // already sees a full field and judges it, and the second stops at the field's flag. The lambda
  // holds a raw pointer, hence the owner tied to the field's lifetime.
  board_.engine.timers().after(
      0.1, [field] { field->CheckAnswer(); }, Owner(field->lifetime()));
}

void Keyboard::SetLetterOnInitPlace(const KeyRef& key) {
  InputField* field = board_.myInputField.get();
  // Has to come before the slot is cleared: StopAnimations does nothing on a field with a gap, and
  // the remaining letters would stay red.
  if (field && field->isFull()) field->StopAnimations();
  key->isMoved = false;
  if (field && key->wordNumber && key->positionInWord) field->clear({*key->wordNumber, *key->positionInWord});
  key->wordNumber.reset();
  key->positionInWord.reset();
  // The records above are updated even for a key that has no button.
  if (!key->displayObject) return;
  fly(key, {key->initPositionX, key->initPositionY}, 0.1, Ease::Linear);

  auto& ui = board_.ui();
  auto& animations = board_.engine.animations();
  TweenTo back;
  back.color = kWhite;
  back.time = 0.1;
  animations.to(key->displayObject->background(), back);
  animations.to(key->displayObject->label(),
                labelLook(toColor(ui.LETTER_COLOR), ui.LETTER_SCALE, 1, 1, Ease::Linear));
}

// The key stays in allLetters and keeps its slot record; a caller removing a placed key must empty
// the slot itself, as Hints::DeleteAdditionalLetters does.
void Keyboard::LetterGoOut(const KeyRef& key) {
  if (!key->displayObject) return;
  key->displayObject->setTakesTaps(false);
  fly(key, keyStartPlace(board_.space()), 0.2, Ease::Default);
  key->isFixed = true;
  key->isOut = true;
}

Point Keyboard::slotPlace(const InputField& field, Slot slot) const {
  // Keys and slots live in different groups, so the point goes through world coordinates; this
  // also holds when the two groups stand at different places.
  return group->toLocal(field.groupOfSquares->toWorld(field.keyPlace(slot)));
}

KeyRef Keyboard::FindNotFixedAndNotAdditionalLetterOnKeyboard(const std::string& letter) const {
  for (const auto& key : allLetters)
    if (key->letter == letter && !key->isFixed && !key->isAdditional) return key;
  return nullptr;
}

void Keyboard::DeleteLetters() {
  InputField* field = board_.myInputField.get();
  for (const auto& key : allLetters) {
    key->flight.stop();
    key->action.stop();
    if (field && key->wordNumber && key->positionInWord) {
      const Slot slot{*key->wordNumber, *key->positionInWord};
      // The slot may hold a different key by now, for instance in a newer field, and that key must
      // stay.
      if (field->placed(slot) == key) field->clear(slot);
    }
    if (key->displayObject) {
      key->displayObject->removeSelf();
      key->displayObject.reset();
    }
  }
  allLetters.clear();
  // Ends the lifetime that the tap handlers check, so one still held somewhere does nothing.
  lifetime_.reset();
}

std::vector<int> Keyboard::CalculateNumberOfLettersAtString() const {
  // The namespace is needed: inside the class the bare name would find this member, which takes no
  // argument.
  return board::CalculateNumberOfLettersAtString(lettersNumber);
}

}  // namespace pikto::board
