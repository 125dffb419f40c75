/*
 * Builds a level's pieces from the saved game, starts play and handles the paid hint buttons.
 * `InitLevel` seeds the generator, plans the level and creates the input field, keyboard and
 * hints; play then starts at once in screenshot mode, or in timed steps otherwise. Delayed steps
 * belong to `buildLifetime_`, which the next `InitLevel` resets, and they also compare the level
 * they were made for with the current one. The host's button block holds back `activateHints`, so
 * unblocking has to come before it.
 */
#include "game/board/board.h"

#include "engine/engine.h"
#include "game/board/level_plan.h"
#include "game/game_core.h"
#include "game/social/push_rules.h"

namespace pikto::board {

Color toColor(const Rgba& c) {
  return {c.r, c.g, c.b, c.a};
}

Board::Board(GameCore& g, Engine& e, BoardHost& h, LevelFlow* flow)
    : game(g), engine(e), host(h), levelFlow_(flow) {}

Board::~Board() {
  // Released in the reverse of the order in which the level creates them, images last.
  myHints.reset();
  myKeyboard.reset();
  myInputField.reset();
  if (myImages) myImages->destroy();
}

BoardSpace Board::space() const {
  return {engine.viewWidth(), engine.viewHeight(), game.startup.DEVICE, game.config.GAME_TYPE};
}

bool Board::screenShotMode() const {
  return screenShotModeOn(game.startup.SCREEN_SHOTS);
}

ScreenShotMode Board::screenShots() const {
  return game.startup.SCREEN_SHOTS;
}

InterfaceConstants& Board::ui() const {
  return game.startup.ui;
}

const std::string& Board::font() const {
  return game.config.DEFAULT_FONT;
}

// Delayed steps ask this when they fire, because the saved level can move on between scheduling
// and running.
bool Board::levelStillOn(int level) const {
  return game.gameData.getCurrentLevel() == level;
}

void Board::InitLevel(int /*levelNumber*/, int numberOfUsedHints) {
  GameData& data = game.gameData;
  buildLifetime_.reset();  // the steps of an earlier build go
  isLevelLoaded = false;
  // Has to come before `planLevel`, which is handed the same generator. The seed is the length of
  // the stored answer, so building the same level again starts from the same sequence.
  SeedForLevel(game.random, data.getString());
  // Stays in force until `startLevelAtOnce` or the second timed step lifts it.
  host.setAllButtonsBlocked(true);
  contentWidth = levelContentWidth(space());

  if (!myImages) {
    myImages = std::make_unique<Images>(*this, contentWidth);
  } else {
    myImages->destroy();
    myImages->init(contentWidth);
  }

  const int level = data.getCurrentLevel();
  const auto letters = data.getLetters();
  const auto& alphabet = game.localization.randomAlphabet[game.localization.curLanguage];
  const LevelPlan plan = planLevel(*letters, level, alphabet, game.random, pattern);
  buildPieces(plan);

  if (screenShotMode()) {
    startLevelAtOnce(numberOfUsedHints);
  } else {
    scheduleLevelStart(level, static_cast<int>(plan.keyLetters.size() + plan.extraLetters.size()));
  }

  // A friend's answer that came as a push on Android reveals the level letter by letter; past
  // the last real level (the placeholder under the game-completed overlay) the push waits.
  const auto push = host.lastReceivedPush();
  if (push && level <= data.getTotalLevels() - 1 && social::helpPushMatches(*push, plan.rightAnswer)) {
    helpedByPush(1);
    // Taken away once used, so the next level build does not find the same push again.
    host.removeLastReceivedPush();
  }
}

void Board::buildPieces(const LevelPlan& plan) {
  myInputField =
      std::make_unique<InputField>(*this, static_cast<int>(plan.wordsLengths.size()), plan.wordsLengths,
                                   plan.rightAnswer, plan.split.extraSymbolsAtTheWordsEnds);
  myInputField->CreateSquares();
  myInputField->CalculateWordsPositionsAndSetThemToSquares();

  const int keys = static_cast<int>(plan.keyLetters.size() + plan.extraLetters.size());
  // The count covers both lists: 7 answer letters and 3 extra ones make 10 keys.
  myKeyboard = std::make_unique<Keyboard>(*this, keys, plan.keyLetters, plan.extraLetters);
  myKeyboard->CreateLetterDisplayObjects();
  myKeyboard->CalculateInitPositions();
  myKeyboard->SetLettersPositions();

  const auto counter = coinCounterPlace(space(), game.gameData.getMoney());
  host.placeCoinCounter(counter.left, counter.top, counter.textX, counter.textY);

  myHints = std::make_unique<Hints>(*this, plan.split.answerLetters);
}

void Board::startLevelAtOnce(int numberOfUsedHints) {
  // Must precede `activateHints`, which reveals nothing while the buttons are blocked.
  host.setAllButtonsBlocked(false);
  if (levelFlow_) levelFlow_->clearNextButtonClicked();
  // A negative number counts back from the full answer: with 5 answer letters, -1 reveals 4 and
  // leaves one open.
  const int hints =
      numberOfUsedHints < 0 ? myKeyboard->answerLettersNumber + numberOfUsedHints : numberOfUsedHints;
  activateHints(hints);
  host.ButtonsReturn();
}

// The delays grow with the number of keys: 14 keys put the three steps at 1.4, 1.6 and 1.8. The
// order matters, as the second step lifts the button block that would make the third one skip its
// hints.
void Board::scheduleLevelStart(int level, int keys) {
  const Owner build(buildLifetime_);
  auto& timers = engine.timers();
  const double n = keys;
  timers.after(
      0.1 * n,
      [this, level] {
        if (!levelStillOn(level)) return;
        host.parkShop();
        host.ButtonsReturn();
      },
      build);
  timers.after(
      0.1 * n + 0.2,
      [this, level] {
        // Done before the level check, so the click flag is cleared even if the level has changed
        // meanwhile.
        if (levelFlow_) levelFlow_->clearNextButtonClicked();
        if (!levelStillOn(level)) return;
        host.setAllButtonsBlocked(false);
        isLevelLoaded = true;
        host.restartLevelTimers();
      },
      build);
  timers.after(
      0.1 * n + 0.4,
      [this, level] {
        if (!levelStillOn(level)) return;
        activateHints(game.gameData.getUsedAddHints());
      },
      build);
}

void Board::helpedByPush(double firstAt) {
  if (!myKeyboard || !myHints) return;
  game.analytics.SendFlurryEvent("Helped by push");
  revealOneByOne(firstAt);
}

void Board::revealOneByOne(double firstAt) {
  const int level = game.gameData.getCurrentLevel();
  const int letters = myKeyboard ? myKeyboard->answerLettersNumber : 0;
  for (int i = 1; i <= letters; ++i) {
    engine.timers().after(
        firstAt + 0.2 * (i - 1),
        [this, level] {
          if (!levelStillOn(level) || !myHints) return;
          host.playSound(BoardSound::Key);
          myHints->GetNewHint();
        },
        Owner(buildLifetime_));
  }
}

// Repeats hints already used, without charging for them. The block is checked before each hint, so
// revealing stops as soon as the buttons become blocked.
void Board::activateHints(int numberOfUsedHints) {
  for (int i = 0; i < numberOfUsedHints; ++i)
    if (!host.allButtonsBlocked() && myHints) myHints->GetNewHint();
  // A rebuilt keyboard has its extra letters again, so a remove hint already used is applied once
  // more.
  if (game.gameData.getUsedRemoveHints() != 0 && myHints) myHints->DeleteAdditionalLetters();
}

void Board::onInsertBtnClick() {
  if (host.isMainScreenBisy()) return;
  GameData& data = game.gameData;
  const int price = game.config.HINT_ADD_COST;
  // A balance equal to the price is enough; a smaller one opens the shop and changes nothing else.
  if (data.getMoney() < price) {
    host.ShopGoIn();
    return;
  }
  host.restartIdleHintTimer();
  data.addMoney(-price);
  // Counted in the game data because the last step of `scheduleLevelStart` reads the used hints
  // back to show them again.
  data.useAddHint();
  if (myHints) myHints->GetNewHint();
  host.showBalanceOnCounter(0.8);
  host.playSound(BoardSound::Key);
  game.analytics.SendFlurryEvent("used add hint");
}

void Board::onDeleteBtnClick() {
  if (host.isMainScreenBisy()) return;
  GameData& data = game.gameData;
  // Checked before the price, so a second press neither charges nor opens the shop.
  if (data.getUsedRemoveHints() != 0) return;
  const int price = game.config.HINT_REMOVE_COST;
  if (data.getMoney() < price) {
    host.ShopGoIn();
    return;
  }
  host.restartIdleHintTimer();
  if (myHints) myHints->DeleteAdditionalLetters();
  data.useRemoveHint();
  data.addMoney(-price);
  host.showBalanceOnCounter(0.8);
  host.playSound(BoardSound::Key);
  game.analytics.SendFlurryEvent("used remove hint");
}

void Board::onNextHintBtnClick() {
  if (host.isMainScreenBisy()) return;
  GameData& data = game.gameData;
  const int price = game.config.NEXT_LEVEL_HINT_COST;
  if (data.getMoney() < price) {
    host.ShopGoIn();
    return;
  }
  host.restartIdleHintTimer();
  // Blocks the buttons while the answer fills in; the reveal itself does not depend on them.
  host.setAllButtonsBlocked(true);
  data.addMoney(-price);
  host.showBalanceOnCounter(0.8);
  revealOneByOne(0);
  game.analytics.SendFlurryEvent("used next level hint");
}

}  // namespace pikto::board
