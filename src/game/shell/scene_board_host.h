#pragma once
// The main scene as the puzzle board's host: the layer, the busy test and the input gate, the
// sounds, the idle timers, the coin counter, the shop's parking and the hint bar. It also stands
// in for the level-complete flow until that flow is given to the board (Board::setLevelFlow):
// meanwhile a full answer goes nowhere, and a level build clears the next button's guard.
#include "game/board/board_host.h"

namespace pikto::shell {

class MainScene;

class SceneBoardHost final : public board::BoardHost, public board::LevelFlow {
 public:
  explicit SceneBoardHost(MainScene& scene) : scene_(scene) {}

  Layer& layer() override;
  Group& view() override;
  bool isMainScreenBisy() const override;
  bool allButtonsBlocked() const override;
  void setAllButtonsBlocked(bool blocked) override;
  GameMode gameMode() const override;
  void playSound(board::BoardSound sound) override;
  void restartIdleHintTimer() override;
  void restartLevelTimers() override;
  void stopLevelTimers() override;
  void resumeLevelTimers() override;
  void AddToMoneyAndUpdateLabel(long long money) override;
  void placeCoinCounter(double left, double top, double textX, double textY) override;
  void showBalanceOnCounter(double labelScale) override;
  void parkShop() override;
  void ButtonsReturn() override;
  void ShopGoIn() override;
  // Android's push service keeps the last received push; no other host does.
  std::optional<nlohmann::json> lastReceivedPush() override;
  void removeLastReceivedPush() override;

  void RightAnswer(board::InputField&) override {}
  void WrongAnswer(board::InputField&) override {}
  void clearNextButtonClicked() override;

 private:
  MainScene& scene_;
};

}  // namespace pikto::shell
