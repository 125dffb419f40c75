#pragma once
// A headless board: the real engine (hand-driven clock, real touch router), a game on scripted
// services with the shipped content, and doubles of the main scene (FakeHost) and of the level
// flow (FakeFlow) that record what the board asked of them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/board/board.h"
#include "support/missing_art.h"
#include "support/test_engine.h"
#include "support/test_game.h"

namespace pikto::board::test {

class FakeHost : public BoardHost {
 public:
  explicit FakeHost(Layer& layer) : layer_(layer) {}

  Layer& layer() override { return layer_; }
  Group& view() override { return layer_.root(); }
  bool isMainScreenBisy() const override { return gameMode_ != GameMode::Tutorial && (panelIn || blocked); }
  bool allButtonsBlocked() const override { return blocked; }
  void setAllButtonsBlocked(bool b) override { blocked = b; }
  GameMode gameMode() const override { return gameMode_; }
  void playSound(BoardSound sound) override { sounds.push_back(sound); }
  void restartIdleHintTimer() override { ++idleRestarts; }
  void restartLevelTimers() override { ++levelTimerRestarts; }
  void stopLevelTimers() override { timersRunning = false; }
  void resumeLevelTimers() override { timersRunning = true; }
  void AddToMoneyAndUpdateLabel(long long money) override {
    if (data) data->addMoney(money);
    moneyChanges.push_back(money);
  }
  void placeCoinCounter(double left, double top, double textX, double textY) override {
    counter = {left, top, textX, textY};
  }
  void showBalanceOnCounter(double labelScale) override { counterPops.push_back(labelScale); }
  void parkShop() override { ++shopParks; }
  void ButtonsReturn() override { ++buttonsReturns; }
  void ShopGoIn() override { ++shopGoIns; }
  std::optional<nlohmann::json> lastReceivedPush() override { return push; }
  void removeLastReceivedPush() override { push.reset(); }

  bool blocked = true;
  bool panelIn = false;
  GameMode gameMode_ = GameMode::Unset;
  std::vector<BoardSound> sounds;
  int idleRestarts = 0;
  int levelTimerRestarts = 0;
  bool timersRunning = true;  // the three level timers, as the zoom leaves them
  GameData* data = nullptr;   // where AddToMoneyAndUpdateLabel adds
  std::vector<long long> moneyChanges;
  int shopParks = 0;
  int buttonsReturns = 0;
  int shopGoIns = 0;
  std::vector<double> counter;
  std::vector<double> counterPops;
  std::optional<nlohmann::json> push;

 private:
  Layer& layer_;
};

// Stands in for the level-complete flow: a right answer advances and saves the level with the
// award and blocks input, as the real flow does.
class FakeFlow : public LevelFlow {
 public:
  FakeFlow(Game& game, FakeHost& host) : game_(game), host_(host) {}
  void RightAnswer(InputField&) override {
    ++rights;
    game_.gameData.setCurrentLevel(game_.gameData.getCurrentLevel() + 1,
                                   game_.config.MONEY_PER_LEVEL_INCREMENT);
    host_.setAllButtonsBlocked(true);
  }
  void WrongAnswer(InputField&) override { ++wrongs; }
  void clearNextButtonClicked() override { ++nextCleared; }

  int rights = 0;
  int wrongs = 0;
  int nextCleared = 0;

 private:
  Game& game_;
  FakeHost& host_;
};

// The texts of the labels directly in each group, in order.
inline std::vector<std::string> labelTexts(const std::vector<std::shared_ptr<Group>>& groups) {
  std::vector<std::string> out;
  for (const auto& group : groups)
    for (const auto& child : group->children())
      if (auto* text = dynamic_cast<Text*>(child.get())) out.push_back(text->text());
  return out;
}

struct BoardHarness {
  pikto::test::FailOnMissingArt missingArt;
  pikto::test::TestEngine te;
  pikto::test::TestGame tg;
  FakeHost host;
  std::unique_ptr<FakeFlow> flowPtr;
  std::unique_ptr<Board> board;
  std::string language;
  DeviceClass device;

  // iphone5: a 640 x 1136 screen gives the 320 x 568 view. Another game type plays its demo
  // content with its own art first.
  explicit BoardHarness(const std::string& lang = "en", int level = 2, pikto::PixelSize screen = {640, 1136},
                        DeviceClass deviceClass = DeviceClass::Iphone5, GameType gameType = GameType::Pikto)
      : te({screen, "", gameTypeArtRoot(gameType)}), host(te.layer()), language(lang), device(deviceClass) {
    te.sound().setCheckFiles(false);
    if (gameType != GameType::Pikto) {
      tg.settings.set(kGameTypeKey, std::string(gameTypeName(gameType)));
      tg.restart();
    }
    startGame();
    game().gameData.setCurrentLevel(level);
  }

  // The next program run on the same files: a new game and a new board (the old board's objects
  // are taken off first).
  void restartGame() {
    board.reset();
    tg.restart();
    startGame();
  }

  FakeFlow& flow() { return *flowPtr; }

  void startGame() {
    Game& g = game();
    g.startup.DEVICE = device;
    g.analytics.flurryOn = true;
    g.localization.setLanguage(language);
    g.staticData[language] = g.content.levelTable(language);
    g.gameData.readProgress();
    host.data = &g.gameData;
    flowPtr = std::make_unique<FakeFlow>(g, host);
    board = std::make_unique<Board>(g, te.engine(), host, flowPtr.get());
  }

  Game& game() { return *tg.game; }
  Keyboard& keyboard() { return *board->myKeyboard; }
  InputField& field() { return *board->myInputField; }

  void build() { board->InitLevel(game().gameData.getCurrentLevel(), game().gameData.getUsedAddHints()); }
  int keys() { return board->myKeyboard->lettersNumber; }
  // Builds and waits until input is open and the bought hints are back (0.1 N + 0.4 s).
  void buildAndOpen() {
    build();
    te.advance(0.1 * keys() + 0.4 + 1.0 / 60);
  }

  void tap(const KeyRef& key) { te.tap(*key->displayObject); }
  // The key at home (not in a slot, not out) whose letter is `letter`, answer keys first.
  KeyRef homeKey(const std::string& letter, bool extra = false) {
    for (const auto& k : keyboard().allLetters)
      if (k->letter == letter && !k->isMoved && !k->isOut && k->isAdditional == extra) return k;
    return nullptr;
  }
  // Types the answer's letters into the slots in order, `gap` seconds apart.
  void typeAnswer(double gap = 0.2, int letters = -1) {
    int typed = 0;
    for (const auto& word : board->myHints->answerLetters)
      for (const auto& l : word) {
        if (letters >= 0 && typed == letters) return;
        tap(homeKey(l));
        ++typed;
        te.advance(gap);
      }
  }
  Point placeOf(const KeyRef& key) { return {key->displayObject->x(), key->displayObject->y()}; }
};

}  // namespace pikto::board::test
