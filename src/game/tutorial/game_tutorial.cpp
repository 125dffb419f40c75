/*
 * Plays a paged how-to-play tutorial on a layer of its own, with demo blocks made from the board's
 * own picture, slot and key classes. initTutorial builds the common objects and page one; each
 * page turn builds the next group to the right of the view and slides both; skip or start slides
 * everything out, brings the main scene back and calls it. Page one lends its slots and keys to
 * the board, so they must be released before the level deals its own. CURRENT_STATE tells late
 * callbacks whether their page still stands, and the delayed steps are timers owned through
 * lifetime_.
 */
#include "game/tutorial/game_tutorial.h"

#include "base/strings.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/text.h"
#include "game/board/board.h"
#include "game/board/images.h"
#include "game/board/input_field.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/labels.h"
#include "game/shell/main_scene.h"
#include "game/shell/priorities.h"

namespace pikto::tutorial {

namespace {

// Letters in the demo slots get this fixed priority, so they lie above the slots, which the "4x1"
// blocks raise as well.
constexpr int kLetterPriority = 100;

TweenTo slideTo(double x, double seconds) {
  TweenTo to;
  to.x = x;
  to.time = seconds;
  return to;
}

// The third page's hint bar as the game shows it, but inert: each button's left edge on the
// 320-point design width, its price right-aligned in it (a little lower in Japanese).
std::array<std::shared_ptr<Button>, 4> addInertHintBar(Group& page, const InterfaceConstants& ui,
                                                       const Config& config, double vw, double barTop,
                                                       bool japanese) {
  // The names are references into the interface constants, which is fine because the table does
  // not outlive this call.
  struct HintLook {
    const std::string& frame;
    const std::string& active;
    std::optional<int> price;
    double left;
  };
  // The entries run from left to right. With the next-level hint off, the delete button moves from
  // 100 to 140, into the gap between insert at 11 and share at 279. Share has no price and gets an
  // empty label.
  const HintLook looks[] = {
      {ui.INSERT_BUTTON, ui.INSERT_BUTTON_ACT, config.HINT_ADD_COST, 11},
      {ui.DELETE_BUTTON, ui.DELETE_BUTTON_ACT, config.HINT_REMOVE_COST,
       config.NEXT_LEVEL_HINT_ENABLED ? 100.0 : 140.0},
      {ui.NEXT_HINT_BUTTON, ui.NEXT_HINT_BUTTON_ACT, config.NEXT_LEVEL_HINT_COST, 189},
      {ui.SHARE_BUTTON, ui.SHARE_BUTTON_ACT, std::nullopt, 279},
  };
  std::array<std::shared_ptr<Button>, 4> buttons;
  for (std::size_t k = 0; k < 4; ++k) {
    // No click handler is passed here, which is what makes these buttons inert.
    ButtonOptions options = atlasButton(looks[k].frame, looks[k].active);
    setLabel(options, looks[k].price ? std::to_string(*looks[k].price) : "", config.DEFAULT_FONT, 14);
    options.look.labelAlign = HAlign::Right;
    // The two opposite insets move the price by 3 points in Japanese without changing the height
    // of its box.
    const double lower = japanese ? 3 : 0;
    options.look.labelInset = Insets{0, lower, 6, -lower};
    auto b = page.newButton(options);
    // Design points are scaled to the view width: on a view 640 wide, the left edge 189 becomes
    // 378.
    b->setPos(looks[k].left * vw / 320, barTop + 12);
    buttons[k] = b;
  }
  // The button is hidden, not left out, so that the array holds four buttons and the indexes keep
  // their meaning.
  if (!config.NEXT_LEVEL_HINT_ENABLED) buttons[2]->setVisible(false);
  return buttons;
}

}  // namespace

// Nothing is built until initTutorial. The game, scene and board are held by reference and must
// outlive the tutorial.
GameTutorial::GameTutorial(GameCore& game, shell::MainScene& scene, board::Board& board)
    : game_(game), engine_(scene.engine()), scene_(scene), board_(board) {}

GameTutorial::~GameTutorial() {
  // The token goes first because every timer here is owned through it, and their callbacks use the
  // members torn down below.
  lifetime_.reset();
  // The board's objects of page one and the blocks leave their groups before the groups go.
  releasePageOne();
  for (auto& page : blocks_) page.clear();
  for (auto* group :
       {&CommonObjectsGroup, &FirstTutorialSceneGroup, &SecondTutorialSceneGroup, &ThirdTutorialSceneGroup}) {
    // A group is null when its page was not reached or has already been destroyed.
    if (*group) (*group)->removeSelf();
  }
  if (layer) engine_.scene().removeLayer(*layer);
}

double GameTutorial::vw() const {
  return engine_.viewWidth();
}
double GameTutorial::vh() const {
  return engine_.viewHeight();
}
DeviceClass GameTutorial::device() const {
  return game_.startup.DEVICE;
}
const std::string& GameTutorial::language() const {
  return game_.localization.curLanguage;
}
std::string GameTutorial::text(const std::string& key) const {
  return game_.localization.text(key);
}

// Blocks are filed under the same index as the page's dot, so dotIndex is the one mapping to keep
// right.
const std::vector<DemoBlock>& GameTutorial::blocks(PageState page) const {
  return blocks_[static_cast<std::size_t>(dotIndex(page))];
}

// Answers the member itself, not a copy, so that callers can fill or reset the page's pointer. The
// No state shares the third page's pointer, which gives every state something to refer to.
std::shared_ptr<Group>& GameTutorial::pageGroup(PageState page) {
  switch (page) {
    case PageState::First:
      return FirstTutorialSceneGroup;
    case PageState::Second:
      return SecondTutorialSceneGroup;
    case PageState::Third:
    case PageState::No:
      break;
  }
  return ThirdTutorialSceneGroup;
}

// ---- start

void GameTutorial::initTutorial() {
  game_.analytics.SendFlurryEvent(kStartEvent);
  // The layer must exist before the calls below, since the common objects and the pages are made
  // in it.
  layer = &engine_.scene().newLayer();
  layer->setTouchEnabled(true);
  initializeCommonObjectsOfScene();
  FirstTutorialSceneGroup = layer->newGroup();
  loadFirstTutorial(*FirstTutorialSceneGroup);
  // The active dot and the coordinates are made with the common objects, so it can only be placed
  // after them.
  dot_active->setLoc(dot_coordinates[0].x, dot_coordinates[0].y);
}

void GameTutorial::initializeCommonObjectsOfScene() {
  // endTutorial sets the mode back to No.
  scene_.session.GAME_MODE = GameMode::Tutorial;
  const auto& ui = game_.startup.ui;
  const GameType gameType = game_.config.GAME_TYPE;
  const bool japanese = language() == "ja";
  const bool german = language() == "de";
  CommonObjectsGroup = layer->newGroup();
  Group& common = *CommonObjectsGroup;

  // In "pikto" one background serves all pages, so it belongs to the common group and does not
  // slide when a page turns.
  if (gameType == GameType::Pikto) {
    auto bg = common.newImage("assets/tutorial_bg.png");
    bg->setSize(vw(), vh());
    bg->setPos(0, 0);
    bg->setPriority(shell::PRIORITIES.bg);
  }
  auto top = common.newImage(kInterfaceAtlas, ui.TOP_BG_TUTORIAL);
  top->setPivot(0, 0);
  if (gameType == GameType::FourPics) {
    top->setLoc(0, -2);
    // Width and height are scaled apart here, with a tenth more height: a view of 320 by 568 gives
    // 1 and 1.1. The other branch uses the width for both and so keeps the picture's proportions.
    top->setScl(vw() / 320, vh() / 568 * 1.1);
  } else {
    top->setLoc(0, 0);
    top->setScl(vw() / 320, vw() / 320);
  }

  TextStyle title;
  title.font = game_.config.DEFAULT_FONT;
  title.size = german ? 26 : language() == "id" ? 28 : 32;
  auto titleLabel = common.newText(text("how_to_play"), title);
  titleLabel->setLoc(vw() / 2, 18 + (japanese ? 7 : 0));

  // The helper takes the left edge in view units, already scaled, and puts each button's top 45
  // units above the lower edge. It captures locals by reference and is used only inside this
  // method; the click handlers outlive the method and capture `this` instead.
  auto button = [&](const char* frame, const char* activeFrame, const std::string& label, double fontSize,
                    double left, std::function<void()> onClick) {
    ButtonOptions options = atlasButton(frame, activeFrame, std::move(onClick));
    setLabel(options, label, game_.config.DEFAULT_FONT, fontSize);
    options.look.labelAlign = HAlign::Center;
    auto b = common.newButton(options);
    b->setPos(left, vh() - 45);
    return b;
  };
  const double buttonFont = german ? 18 : 21;
  const double nextLeft = (device() == DeviceClass::Ipad ? 207 : 190) * vw() / 320;
  skipTutorialButton = button("btn_skip_tutorial.png", "btn_skip_tutorial_active.png", text("skip"),
                              buttonFont, 0, [this] { onSkipButtonClick(); });
  nextTutorialButton = button("btn_next_tutorial.png", "btn_next_tutorial_active.png", text("tutorial_next"),
                              buttonFont, nextLeft, [this] { nextTutorialButtonOnClick(); });
  // The start button lies exactly where the next button is, and stays hidden until page three
  // swaps the two.
  startGameTutorialButton = button("btn_next_tutorial.png", "btn_next_tutorial_active.png",
                                   text("start_game"), 18, nextLeft, [this] { onStartGameButtonClick(); });
  startGameTutorialButton->setVisible(false);

  dot_coordinates = dotCoordinates(vw(), vh(), gameType);
  for (const auto& point : dot_coordinates)
    common.newImage(kInterfaceAtlas, "dot.png")->setLoc(point.x, point.y);
  // There is a single active dot, moved from place to place; initTutorial and turnPage set its
  // location.
  dot_active = common.newImage(kInterfaceAtlas, "dot_active.png");
  // In "4x1" each page brings the game background, which would cover the common objects.
  if (gameType == GameType::FourPics) common.setPriority(shell::PRIORITIES.top);
}

// ---- pages

void GameTutorial::makeFittedLabel(Group& page, const std::string& key, double width, double height,
                                   double y) {
  // The label is centred across the view and added to the page's group, so it slides and
  // disappears with the page.
  auto label =
      shell::CreateLabel(vw() / 2, y, width, height, text(key), game_.config.DEFAULT_FONT_NOT_BOLD, *layer);
  page.add(label);
}

void GameTutorial::loadFirstTutorial(Group& page) {
  const bool ipad = device() == DeviceClass::Ipad;
  const bool iphone4 = device() == DeviceClass::Iphone4;
  const bool fourPics = game_.config.GAME_TYPE == GameType::FourPics;
  const FourPicsPageOne fourPicsPlaces = fourPicsPageOne(device(), vh());
  if (fourPics) {
    // Below the photos: the first text under the keys, the second between the slots and the keys.
    makeFittedLabel(page, "first_tutorial", vw() - 20, fourPicsPlaces.firstHeight, fourPicsPlaces.firstY);
    makeFittedLabel(page, "second_tutorial", vw() - 20, fourPicsPlaces.secondHeight, fourPicsPlaces.secondY);
  } else {
    // Heights are given on a design height of 568: there the two texts lie at 85 and 370, before
    // the extra 10 for some devices.
    makeFittedLabel(page, "first_tutorial", vw() - 20, 60, vh() * 85 / 568 + (ipad || iphone4 ? 10 : 0));
    makeFittedLabel(page, "second_tutorial", vw() - 20, 22, vh() * 370 / 568 + (ipad ? 10 : 0));
  }

  // This must be set before the first block, as both block loaders read it for the pictures. The
  // later pages rely on it too.
  board_.contentWidth = vw() - (ipad ? 130 : 50);
  // The player's taps are blocked while the demo types; autoTap lifts the block at the last
  // letter.
  scene_.session.allButtonsBlocked = true;

  GameData& data = game_.gameData;
  const board::Letters letters = *data.getLetters(1);
  auto& block = blocks_[0].emplace_back(
      fourPics ? loadBlockWithImagesAndInputFieldAndLetterFor4Pics(page, fourPicsPlaces.blockY, 1, letters,
                                                                   FillMode::No)
               : loadBlockWithImagesAndInputFieldAndLetterForPikto(page, 210, 1, letters, FillMode::No));
  // The field now belongs to the board and the block's own pointer is empty, so page one's slots
  // are reached through board_. The flag below records the loan, and releasePageOne acts on it.
  board_.myInputField = std::move(block.myInputField);
  pageOneOnBoard_ = true;

  // The keys: the answer's letters, with extra letters of the language in "pikto" only.
  const board::Letters answerLetters = board::DeleteExtraSymbols(letters);
  // Counts the letters left after the extra symbols are removed; this is also the number of
  // automatic taps.
  const int n = static_cast<int>(answerLetters.size());
  const auto* alphabet = game_.localization.getAlphabet();
  // The extra letters are drawn with the game's shared generator. A language without an alphabet
  // passes an empty list.
  const board::Letters extra = fourPics
                                   ? board::Letters{}
                                   : board::GenerateAdditionalLetters(
                                         board::CalculateAdditionalLettersNumber(n, data.getCurrentLevel()),
                                         alphabet ? *alphabet : board::Letters{}, game_.random);
  const double keysY = vh() * (fourPics ? (ipad ? 440 : 430) : 420) / 568;
  // The key count covers both lists, the answer's letters and the extra ones.
  board_.myKeyboard = std::make_unique<board::Keyboard>(board_, n + static_cast<int>(extra.size()),
                                                        answerLetters, extra, keysY);
  board::Keyboard& keyboard = *board_.myKeyboard;
  // The order matters: the display objects are made first, then their places are worked out, then
  // they are put there.
  keyboard.CreateLetterDisplayObjects();
  keyboard.CalculateInitPositions();
  keyboard.SetLettersPositions();
  // As part of the page's group, the keys slide out together with the page.
  page.add(keyboard.group);

  // The taps count from 1 and all are scheduled now. The letters are copied into each timer
  // because the local list is gone by the time it fires.
  for (int i = 1; i <= n; ++i) {
    engine_.timers().after(
        autoTapTime(i), [this, i, n, answerLetters] { autoTap(i, n, answerLetters); }, Owner(lifetime_));
  }
}

void GameTutorial::autoTap(int i, int n, const board::Letters& letters) {
  // The timer may fire after the page was turned, the tutorial ended or the keys were released;
  // the tap is then dropped.
  if (CURRENT_STATE != PageState::First || !board_.myKeyboard) return;
  board::Keyboard& keyboard = *board_.myKeyboard;
  std::vector<std::string> keyLetters;
  std::vector<bool> inSlot;
  // Both lists run parallel to allLetters, so the index picked also names the key. The flags tell
  // a used key from a free one with the same letter, as with the two Ls of HELLO.
  for (const auto& key : keyboard.allLetters) {
    keyLetters.push_back(key->letter);
    inSlot.push_back(key->isMoved);
  }
  const auto picked = pickKey(keyLetters, inSlot, letters[static_cast<std::size_t>(i - 1)]);
  if (!picked) return;
  const board::KeyRef key = keyboard.allLetters[*picked];
  // With a word of four letters, taps 1 to 3 put their letters into the slots; the fourth only
  // makes its key pulse and unblocks the keys, leaving the last letter to the player. For the
  // earlier taps the block is lifted just for the length of the click.
  if (i < n) {
    scene_.session.allButtonsBlocked = false;
    keyboard.onLetterClick(key);
    scene_.session.allButtonsBlocked = true;
  } else {
    ActLetter(key);
    scene_.session.allButtonsBlocked = false;
  }
}

// Pulses a key by growing it, setting it back to normal size at once and starting over from the
// animation's end callback.
void GameTutorial::ActLetter(const board::KeyRef& key) {
  if (!key->displayObject) return;
  TweenTo grow;
  grow.xScale = kPulseScale;
  grow.yScale = kPulseScale;
  grow.time = kPulseGrowth;
  // The callback holds the key weakly, so a running pulse does not keep a deleted key alive.
  std::weak_ptr<board::KeyboardLetter> weakKey = key;
  key->action = engine_.animations().to(key->displayObject, grow, [this, weakKey] {
    auto k = weakKey.lock();
    if (!k || !k->displayObject) return;
    k->displayObject->setScl(1);
    // The pulse ends with the growth under way once page one is left or the keys are blocked. The
    // size has been reset by then, so the key does not stay enlarged.
    if (CURRENT_STATE == PageState::First && !scene_.session.allButtonsBlocked) ActLetter(k);
  });
}

// Shows two solved examples, tutorial words 2 and 3, with their letters already in the slots. The
// block heights are plain view units chosen per device class, while the text's height is scaled
// from the 568-point design.
void GameTutorial::loadSecondTutorial(Group& page) {
  const bool ipad = device() == DeviceClass::Ipad;
  const bool iphone4 = device() == DeviceClass::Iphone4;
  makeFittedLabel(page, "third_tutorial", vw() - 20, 40, vh() * 90 / 568);
  const double first = ipad || iphone4 ? 180 : 220;
  const double second = iphone4 ? 340 : ipad ? 350 : 410;
  GameData& data = game_.gameData;
  blocks_[1].push_back(loadBlockWithImagesAndInputFieldAndLetterForPikto(page, first, 2, *data.getLetters(2),
                                                                         FillMode::Normal));
  blocks_[1].push_back(loadBlockWithImagesAndInputFieldAndLetterForPikto(page, second, 3, *data.getLetters(3),
                                                                         FillMode::Normal));
}

void GameTutorial::loadThirdTutorial(Group& page) {
  const bool ipad = device() == DeviceClass::Ipad;
  const bool iphone4 = device() == DeviceClass::Iphone4;
  const double barTop = vh() * 430 / 568;
  // The hidden word is six question marks, so no answer is read from the game data for this page.
  const board::Letters questions(6, "?");
  if (game_.config.GAME_TYPE == GameType::FourPics) {
    auto& block = blocks_[2].emplace_back(loadBlockWithImagesAndInputFieldAndLetterFor4Pics(
        page, kFourPicsPageThreeY, 2, questions, FillMode::Questions));
    // The text goes between the slots and the hint bar, where it covers neither.
    const board::FieldLayout& field = block.myInputField->layout;
    // Finds the lower edge of the lowest slot. With the bar at 430 and slots ending at 380, the
    // text is 40 high and centred at 405; with slots ending at 400 it shrinks to 26 and is centred
    // at 415.
    double slotsBottom = 0;
    for (const auto& word : field.slots)
      for (const Point& slot : word) slotsBottom = std::max(slotsBottom, slot.y + field.squareHeight / 2);
    makeFittedLabel(page, "forth_tutorial", vw() - 20, std::min(40.0, barTop - slotsBottom - 4),
                    (slotsBottom + barTop) / 2);
  } else {
    makeFittedLabel(page, "forth_tutorial", vw() - 20, 40, vh() * 330 / 568 + (iphone4 ? 20 : ipad ? 23 : 0));
    blocks_[2].push_back(
        loadBlockWithImagesAndInputFieldAndLetterForPikto(page, 190, 4, questions, FillMode::Questions));
  }

  auto bar = page.newImage(kDialogAtlas, "tutorial_hints_bg.png");
  bar->setPivot(0, 0);
  // Only the width is stretched to the view; the height stays as drawn. The pivot at the corner
  // makes the location below the bar's left end.
  bar->setScl(vw() / bar->width(), 1);
  bar->setLoc(0, barTop);
  hintButtons = addInertHintBar(page, game_.startup.ui, game_.config, vw(), barTop, language() == "ja");
}

// The given height is the middle of the puzzle background; pictures and slots are placed from it.
// For 210 the pictures go to 180 and the slots to 240, or to 174 and 230 on the two small device
// classes.
DemoBlock GameTutorial::loadBlockWithImagesAndInputFieldAndLetterForPikto(Group& page, double y,
                                                                          int tutorialNumber,
                                                                          const board::Letters& letters,
                                                                          FillMode fill) {
  const bool small = device() == DeviceClass::Iphone4 || device() == DeviceClass::Ipad;
  DemoBlock block;
  block.group = page.newGroup();
  block.bg = block.group->newImage(kDialogAtlas, joined({"puzzle_bg_", deviceClassName(device()), ".png"}));
  block.bg->setLoc(vw() / 2, y);
  block.bg->keepPriority(shell::PRIORITIES.bg + 1);

  block.images =
      std::make_unique<board::Images>(board_, board_.contentWidth, y - (small ? 36 : 30), tutorialNumber);
  // The pictures may have no group, in which case nothing is added.
  if (block.images->group) block.group->add(block.images->group);
  addField(block, y + (small ? 20 : 30), letters, fill);
  return block;
}

DemoBlock GameTutorial::loadBlockWithImagesAndInputFieldAndLetterFor4Pics(Group& page, double y,
                                                                          int tutorialNumber,
                                                                          const board::Letters& letters,
                                                                          FillMode fill) {
  DemoBlock block;
  block.group = page.newGroup();
  // The game background over the view; the photos show through its open cells.
  block.bg = device() == DeviceClass::Iphone4
                 ? block.group->newImage(kBackgroundAtlasIphone4, "game_bg_iphone4.png")
             : device() == DeviceClass::Ipad ? block.group->newImage(kBackgroundAtlasIpad, "game_bg_ipad.png")
                                             : block.group->newImage(kBackgroundAtlas, "game_bg_iphone5.png");
  block.bg->setSize(vw(), vh());
  block.bg->setPos(0, 0);
  block.bg->keepPriority(shell::PRIORITIES.bg);

  // No height is passed for the pictures here, unlike in "pikto"; the given height places only the
  // slots.
  block.images = std::make_unique<board::Images>(board_, board_.contentWidth, std::nullopt, tutorialNumber);
  if (block.images->group) block.group->add(block.images->group);
  addField(block,
           y + (device() == DeviceClass::Iphone4 ? 36
                : device() == DeviceClass::Ipad  ? 46
                                                 : 96),
           letters, fill);
  // The slots are raised well above the background's priority, as the background covers the whole
  // view and would hide them.
  for (const auto& word : block.myInputField->allSquares)
    for (const auto& square : word) square->keepPriority(shell::PRIORITIES.bg + 20);
  return block;
}

// Adds the answer slots to a block and, unless the fill mode is No, a letter for each slot. Page
// one uses No because its slots are filled by the automatic taps.
void GameTutorial::addField(DemoBlock& block, double fieldY, const board::Letters& letters, FillMode fill) {
  const std::string answer = board::DeleteExtraSymbolsExceptSpaces(letters);
  const board::AnswerSplit split = board::DivideAnswerLettersOnWordsAndLetters(letters, board_.pattern);
  std::vector<int> wordsLengths;
  // The field is built from word lengths: a split into ICE and CREAM gives 3 and 5.
  for (const auto& word : split.answerLetters) wordsLengths.push_back(static_cast<int>(word.size()));
  block.myInputField =
      std::make_unique<board::InputField>(board_, static_cast<int>(wordsLengths.size()), wordsLengths, answer,
                                          split.extraSymbolsAtTheWordsEnds, fieldY);
  // The squares must exist before their places are worked out and set.
  block.myInputField->CreateSquares();
  block.myInputField->CalculateWordsPositionsAndSetThemToSquares();
  block.group->add(block.myInputField->groupOfSquares);

  if (fill != FillMode::No) {
    const auto& slots = block.myInputField->layout.slots;
    for (std::size_t w = 0; w < slots.size(); ++w) {
      for (std::size_t p = 0; p < slots[w].size(); ++p) {
        // The same word and letter indexes serve for slots and letters, since the layout was built
        // from the lengths of these very words.
        const std::string letter = fill == FillMode::Normal ? split.answerLetters[w][p] : "?";
        // Slot places are relative to the squares' group, while the letters belong to the block's
        // group. Going through world coordinates keeps them aligned even if the two groups are
        // offset.
        const Point centre = block.myInputField->groupOfSquares->toWorld({slots[w][p].x, slots[w][p].y});
        const Point local = block.group->toLocal(centre);
        block.letters.push_back(CreateLettersAndPutOnPlaces(*block.group, letter, local.x, local.y));
      }
    }
  }
}

std::shared_ptr<Text> GameTutorial::CreateLettersAndPutOnPlaces(Group& parent, const std::string& letter,
                                                                double x, double y) {
  TextStyle style;
  style.font = game_.config.DEFAULT_FONT;
  style.size = 20;
  auto label = parent.newText(letter, style);
  // Letters sit 1 unit above the slot's centre, in Japanese 2 below it: a centre at 240 gives 239
  // or 242.
  label->setLoc(x, y - 1 + (language() == "ja" ? 3 : 0));
  label->keepPriority(kLetterPriority);
  return label;
}

// ---- page turn

void GameTutorial::clearNextButtonHandler() {
  nextTutorialButton->setOnClick({});
}

void GameTutorial::nextTutorialButtonOnClick() {
  // The event is sent before the next page is looked up, so a click that leads nowhere is counted
  // as well.
  game_.analytics.SendFlurryEvent(nextButtonEvent(CURRENT_STATE));
  const auto to = nextPage(CURRENT_STATE, game_.config.GAME_TYPE);
  if (!to) return;
  const PageState from = CURRENT_STATE;
  // The state changes before the new page is built, so taps and pulses still pending for page one
  // see that it is over.
  CURRENT_STATE = *to;
  if (from == PageState::First) {
    // Page one's keys stay with page one's field; no tap may reach it any more.
    scene_.session.allButtonsBlocked = true;
  }
  turnPage(*to, pageGroup(from), pageGroup(*to));
  if (*to == PageState::Second) {
    nextTutorialButton->setOnClick([this] { nextTutorialButtonOnClick(); });
    return;
  }
  // Page three: skip fades, skip and next go inert, then give way to the start button.
  TweenTo fade;
  fade.alpha = 0;
  fade.time = kSkipFade;
  engine_.animations().to(skipTutorialButton, fade);
  nextTutorialButton->setOnClick({});
  skipTutorialButton->setOnClick({});
  // Next and start share one place, so the old buttons are hidden in the same step that shows the
  // new one.
  engine_.timers().after(
      kButtonsSwapAt,
      [this] {
        skipTutorialButton->setVisible(false);
        nextTutorialButton->setVisible(false);
        startGameTutorialButton->setVisible(true);
      },
      Owner(lifetime_));
}

// Both groups are references to the members, so the new page is stored by assignment. The new
// group is filled before it is moved, and the old page stays alive until its slide is over.
void GameTutorial::turnPage(PageState to, std::shared_ptr<Group>& oldPage, std::shared_ptr<Group>& newPage) {
  newPage = layer->newGroup();
  if (to == PageState::Second) {
    loadSecondTutorial(*newPage);
  } else {
    loadThirdTutorial(*newPage);
  }
  // On a view 320 wide, the new page travels from 320 to 0 while the old one goes from 0 to -320.
  newPage->setX(vw());
  engine_.animations().to(newPage, slideTo(0, kPageSlide));
  if (oldPage) engine_.animations().to(oldPage, slideTo(oldPage->x() - vw(), kPageSlide));
  const int dot = dotIndex(to);
  engine_.timers().after(
      kDotMoveAt,
      [this, dot] {
        const auto& point = dot_coordinates[static_cast<std::size_t>(dot)];
        dot_active->setLoc(point.x, point.y);
      },
      Owner(lifetime_));
  // The timer keeps the address of the member, not a share in the group. DestroyGroup can then
  // reset the member, and finds it null if the page has gone in the meantime.
  std::shared_ptr<Group>* old = &oldPage;
  engine_.timers().after(
      kOldPageGoneAt, [this, old] { DestroyGroup(*old); }, Owner(lifetime_));
}

// ---- ending

void GameTutorial::onSkipButtonClick() {
  game_.analytics.SendFlurryEvent(skipButtonEvent(CURRENT_STATE));
  // endTutorial sets the state to No, so further clicks during the ending are still reported but
  // start nothing.
  if (CURRENT_STATE == PageState::No) return;
  endTutorial();
}

void GameTutorial::onStartGameButtonClick() {
  game_.analytics.SendFlurryEvent(kStartGameButtonEvent);
  if (CURRENT_STATE == PageState::No) return;
  endTutorial();
}

void GameTutorial::endTutorial() {
  // The ending may run only once; a second pass would move the main scene again and schedule a
  // second callback.
  if (ended_) return;
  ended_ = true;
  // During a page turn two page groups can exist, so every group still present is sent off, not
  // just the current page's.
  for (auto* group : {&FirstTutorialSceneGroup, &SecondTutorialSceneGroup, &ThirdTutorialSceneGroup}) {
    if (*group) engine_.animations().to(*group, slideTo((*group)->x() - vw(), kEndSlide));
  }
  engine_.animations().to(CommonObjectsGroup, slideTo(CommonObjectsGroup->x() - vw(), kEndSlide));
  // From here on, pending automatic taps do nothing and a running pulse does not start again.
  CURRENT_STATE = PageState::No;
  scene_.session.GAME_MODE = GameMode::No;
  scene_.session.allButtonsBlocked = true;

  auto& main = scene_.MainSceneGroup;
  // With the scene parked at -320 on a view 320 wide, its place is 0: it is set to 320 and slides
  // in from the right as the tutorial leaves to the left.
  const double place = main->x() + vw();  // the scene parked it one view width to the left
  main->setX(place + vw());
  engine_.animations().to(main, slideTo(place, kEndSlide));

  engine_.timers().after(
      kCallBackAt,
      [this] {
        releasePageOne();  // page one's keys and slots go before the level deals its own
        scene_.CallBackAfterTutorial();
      },
      Owner(lifetime_));
  engine_.timers().after(
      kEverythingGoneAt,
      [this] {
        for (auto* group : {&CommonObjectsGroup, &FirstTutorialSceneGroup, &SecondTutorialSceneGroup,
                            &ThirdTutorialSceneGroup}) {
          DestroyGroup(*group);
        }
      },
      Owner(lifetime_));
}

// Takes the member by reference and resets it, so a second call for the same group does nothing.
// What the page holds goes before the group itself: the board's loan, then the blocks, then the
// running animations.
void GameTutorial::DestroyGroup(std::shared_ptr<Group>& group) {
  if (!group) return;
  if (group == FirstTutorialSceneGroup) releasePageOne();
  for (PageState page : {PageState::First, PageState::Second, PageState::Third}) {
    // The group is not null here, so it matches at most its own page; the common group matches
    // none and clears no blocks.
    if (group == pageGroup(page)) blocks_[static_cast<std::size_t>(dotIndex(page))].clear();
  }
  engine_.animations().stopAll(*group);
  group->removeSelf();
  group.reset();
}

// Takes page one's keys and slots back from the board, and may be called from several places. The
// flag makes every call after the first do nothing, so a late DestroyGroup cannot delete the keys
// and slots the level has dealt since.
void GameTutorial::releasePageOne() {
  if (!pageOneOnBoard_) return;
  pageOneOnBoard_ = false;
  // The letters are deleted through the keyboard while it still exists; keyboard and field go
  // afterwards.
  if (board_.myKeyboard) board_.myKeyboard->DeleteLetters();
  board_.myKeyboard.reset();
  board_.myInputField.reset();
}

// Answers false whatever the scene; the parameter's name is commented out because it is not used.
bool noTutorial(shell::MainScene& /*scene*/) {
  return false;
}

}  // namespace pikto::tutorial
