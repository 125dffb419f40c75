/*
 * Keeps the table of which key sits in which answer slot, draws the slots and their punctuation,
 * and judges the text once no slot is empty. The constructor fixes the table's shape from the word
 * lengths; CreateSquares then makes the slot images, and the layout step sizes and places them.
 * The keyboard and the hints write the table through place and clear, and ask for a check
 * afterwards. A flag keeps one fill from being judged twice, and emptying a slot resets it.
 */
#include "game/board/input_field.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/text.h"
#include "game/board/board.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/priorities.h"

namespace pikto::board {

namespace {
// Gives placed() something to return a reference to when the slot lies outside the table.
const KeyRef kNoKey;
}

InputField::InputField(Board& board, int words, std::vector<int> lengths, std::string answer,
                       std::vector<Letters> marks, std::optional<double> startY)
    : wordsNumber(words),
      wordsLengths(std::move(lengths)),
      rightAnswer(std::move(answer)),
      extraSymbolsAtTheWordsEnds(std::move(marks)),
      board_(board) {
  const BoardSpace space = board.space();
  startPositionY = startY ? *startY : StartPositionYForGame(space, board.screenShots());
  screenWidth = fieldScreenWidth(space, board.contentWidth);
  // Starts at 1 so that an empty answer does not divide by zero below.
  int longest = 1;
  for (int len : wordsLengths) longest = std::max(longest, len);
  // A first size, used until the layout step replaces the whole layout. A screen width of 300 and
  // a longest word of 12 letters give 25 points less the gap; short words stop at 30.
  layout.squareWidth = std::min(30.0, screenWidth / longest - layout.gapBetweenSquares);
  extraSymbolsAtTheWordsEnds.resize(wordsLengths.size());
  lettersPlaced.clear();
  // A negative length would turn into a huge size_t, so it counts as an empty word, just as the
  // loop in CreateSquares makes no squares for it.
  for (int len : wordsLengths) lettersPlaced.emplace_back(static_cast<size_t>(std::max(0, len)));
  groupOfSquares = board.host.layer().newGroup();
}

InputField::~InputField() {
  DeleteSquares();
  if (groupOfSquares) groupOfSquares->removeSelf();
}

void InputField::CreateSquares() {
  const int bg = shell::PRIORITIES.bg;
  allSquares.clear();
  for (int len : wordsLengths) {
    auto& word = allSquares.emplace_back();
    for (int p = 0; p < len; ++p) {
      auto square = groupOfSquares->newImage(kInterfaceAtlas, board_.ui().LETTER_BG);
      square->keepPriority(bg + 10);
      word.push_back(std::move(square));
    }
  }
  scaleSquares();
}

void InputField::scaleSquares() {
  // Width 26 and height 31 mean scale 1; a width of 30 gives about 1.15. Runs again after the
  // layout step, which may change the size.
  for (auto& word : allSquares)
    for (auto& square : word) square->setScl(layout.squareWidth / 26, layout.squareHeight / 31);
}

void InputField::CalculateWordsPositionsAndSetThemToSquares() {
  FieldInput in;
  in.wordsLengths = wordsLengths;
  in.extraSymbolsAtTheWordsEnds = extraSymbolsAtTheWordsEnds;
  in.apostrophs = board_.pattern.apostrophs;
  in.dashs = board_.pattern.dashs;
  in.screenWidth = screenWidth;
  in.viewWidth = board_.space().viewWidth;
  in.startPositionY = startPositionY;
  layout = layoutField(in);
  scaleSquares();

  auto& ui = board_.ui();
  // Shared through the board: the keyboard and the hints multiply the label's own scale by this
  // when a key enters a slot, so the layout has to run before the first key is placed.
  ui.LETTER_SCALE_IN_FIELD = {layout.letterScaleInField, layout.letterScaleInField, std::nullopt};

  // Indexes the layout by the squares, so CreateSquares must have run from the same word lengths;
  // before it there would be nothing to place.
  for (size_t w = 0; w < allSquares.size(); ++w)
    for (size_t p = 0; p < allSquares[w].size(); ++p)
      allSquares[w][p]->setLoc(layout.slots[w][p].x, layout.slots[w][p].y);

  const int bg = shell::PRIORITIES.bg;
  TextStyle style;
  style.font = board_.font();
  // Follows the font size that Keyboard::CreateLetterDisplayObjects stores, so the marks match the
  // keys only when that has run before.
  style.size = ui.LETTER_FONT_SIZE - 4;
  style.color = toColor(ui.LETTER_COLOR);
  style.width = layout.extraSymbolWidth;
  style.height = layout.squareHeight;
  for (const auto& mark : layout.marks) {
    auto label = groupOfSquares->newText(mark.text, style);
    label->keepPriority(bg + 1);
    label->setLoc(mark.centre.x, mark.centre.y);
    // Added to what is there already: DeleteSquares has to come between two layouts, or the marks
    // are drawn twice.
    extraLabels.push_back(std::move(label));
  }
}

// Searches in reading order, so a gap in the middle is filled before the slots after it.
std::optional<Slot> InputField::FindFirstFreePosition() const {
  for (size_t w = 0; w < lettersPlaced.size(); ++w)
    for (size_t p = 0; p < lettersPlaced[w].size(); ++p)
      if (!lettersPlaced[w][p]) return Slot{static_cast<int>(w), static_cast<int>(p)};
  return std::nullopt;
}

std::optional<std::string> InputField::GetCurrentText() const {
  std::string text;
  for (size_t w = 0; w < lettersPlaced.size(); ++w) {
    // Words are joined by one space and punctuation is left out: slots of 3 and 4 letters can give
    // "NEW YORK". The right answer has to be in the same form, as the two are compared exactly.
    if (w > 0) text += ' ';
    for (const auto& key : lettersPlaced[w]) {
      if (!key) return std::nullopt;
      text += key->letter;
    }
  }
  return text;
}

void InputField::CheckAnswer(bool dontFlash) {
  const auto text = GetCurrentText();
  if (!text || judged_) return;
  // Set before the level flow is called, so a check that comes due during or after that call stops
  // above.
  judged_ = true;
  LevelFlow* flow = board_.levelFlow();
  if (*text == rightAnswer) {
    if (flow) flow->RightAnswer(*this);
    return;
  }
  if (!dontFlash && flow) flow->WrongAnswer(*this);
  board_.game.analytics.SendFlurryEvent("unsuccessful attempt",
                                        {{"wrongAnswer", board_.game.gameData.getString() + " " + *text}});
}

// Paints hinted keys too, unlike StopAnimations, and also works on a field with gaps.
void InputField::makeLettersColorInField() {
  const Color white = toColor(board_.ui().LETTER_COLOR_IN_FIELD);
  for (const auto& word : lettersPlaced)
    for (const auto& key : word)
      if (key && key->displayObject) key->displayObject->label()->setColor(white);
}

void InputField::StopAnimations() {
  // With no slot empty, every key below is non-null, which is why the loop does not test for it.
  if (!isFull()) return;
  const auto& ui = board_.ui();
  for (const auto& word : lettersPlaced) {
    for (const auto& key : word) {
      key->action.stop();
      key->action = {};
      if (key->displayObject)
        key->displayObject->label()->setColor(
            toColor(key->isFixed ? ui.LETTER_HINT_COLOR : ui.LETTER_COLOR_IN_FIELD));
    }
  }
}

void InputField::DeleteSquares() {
  for (auto& word : allSquares)
    for (auto& square : word) square->removeSelf();
  // The slot table and the group stay, so the keys keep their slots; the destructor removes the
  // group itself.
  allSquares.clear();
  for (auto& label : extraLabels) label->removeSelf();
  extraLabels.clear();
}

const KeyRef& InputField::placed(Slot slot) const {
  if (slot.word < 0 || slot.word >= static_cast<int>(lettersPlaced.size())) return kNoKey;
  const auto& word = lettersPlaced[static_cast<size_t>(slot.word)];
  if (slot.position < 0 || slot.position >= static_cast<int>(word.size())) return kNoKey;
  return word[static_cast<size_t>(slot.position)];
}

void InputField::place(Slot slot, const KeyRef& key) {
  if (slot.word < 0 || slot.word >= static_cast<int>(lettersPlaced.size())) return;
  auto& word = lettersPlaced[static_cast<size_t>(slot.word)];
  if (slot.position < 0 || slot.position >= static_cast<int>(word.size())) return;
  word[static_cast<size_t>(slot.position)] = key;
  // Only emptying a slot starts a new fill. Writing one key straight over another keeps the old
  // verdict, so callers clear the slot first.
  if (!key) judged_ = false;
}

void InputField::clear(Slot slot) {
  place(slot, nullptr);
}

// A field with no slots at all counts as full.
bool InputField::isFull() const {
  return !FindFirstFreePosition().has_value();
}

Point InputField::keyPlace(Slot slot) const {
  // Before the layout step there are no slot centres, and the answer is the origin.
  if (slot.word < 0 || slot.word >= static_cast<int>(layout.slots.size())) return {};
  const auto& word = layout.slots[static_cast<size_t>(slot.word)];
  if (slot.position < 0 || slot.position >= static_cast<int>(word.size())) return {};
  const Point centre = word[static_cast<size_t>(slot.position)];
  return {centre.x, centre.y + 2};
}

}  // namespace pikto::board
