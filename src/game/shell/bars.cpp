// The hint bar's slides, the coin counter and the level number of the top bar.
#include "game/board/board_layout.h"
#include "game/game_core.h"
#include "game/shell/main_scene.h"
#include "game/shell/top_bar_rules.h"

namespace pikto::shell {

// The bar slides from its rest line, 47 points above the view's bottom edge, to one button height
// below that edge, the same hidden place makeHintBar gives it at the start. Screenshot mode leaves
// the bar where it stands.
void MainScene::ButtonsGoOut() {
  if (screenShotMode()) return;
  engine_.animations().to(buttonsGroup, {.y = vh() + insertButton->height(), .time = 0.1, .ease = Ease::In});
}

void MainScene::ButtonsReturn() {
  const double restY = vh() - 47;
  if (screenShotMode()) {
    buttonsGroup->setY(restY);
  } else {
    engine_.animations().to(buttonsGroup, {.y = restY, .time = 0.3, .ease = Ease::In});
  }
}

// `scale` multiplies the base scale that makeTopBar recorded from the coin label, and this holds
// for the level number too, so makeTopBar must record it before the first pop. With a base of 1
// and `scale` 1.5 the label jumps to 1.5 and shrinks back to 1 within `popTime`.
void MainScene::popLabel(const std::shared_ptr<Text>& label, double scale, double popTime) {
  label->setScl(scale * moneyLabel_xScl, scale * moneyLabel_yScl);
  engine_.animations().to(label, {.xScale = moneyLabel_xScl, .yScale = moneyLabel_yScl, .time = popTime});
  // Pops are not queued: this exact reset may end a later pop early; the end state is the base.
  std::weak_ptr<Text> weak = label;
  engine_.timers().after(
      popTime,
      [this, weak] {
        // The timer holds the label weakly: it does not prolong the label's life, and the reset is
        // skipped when the label has gone.
        if (auto l = weak.lock()) l->setScl(moneyLabel_xScl, moneyLabel_yScl);
      },
      life_);
}

void MainScene::popMoneyLabel(long long balance, double popTime) {
  moneyLabel->setText(std::to_string(balance));
  if (screenShotMode()) {
    moneyLabel->setScl(moneyLabel_xScl, moneyLabel_yScl);
  } else {
    popLabel(moneyLabel, kPopScale, popTime);
  }
}

void MainScene::showBalanceOnCounter(double labelScale) {
  moneyLabel->setText(std::to_string(game_.gameData.getMoney()));
  popLabel(moneyLabel, labelScale, kMoneyPopTime);
}

void MainScene::placeMoneyButton() {
  const board::BoardSpace space{vw(), vh(), game_.startup.DEVICE, game_.config.GAME_TYPE};
  const board::CoinCounterPlace place = board::coinCounterPlace(space, game_.gameData.getMoney());
  moneyButton->setPos(place.left, moneyButtonY);
  moneyLabel->setLoc(place.textX, place.textY);
}

void MainScene::UpdateMoneyLabel() {
  popMoneyLabel(game_.gameData.getMoney(), kMoneyPopTime);
  placeMoneyButton();
}

// Only the label counts up from `current` to `current` plus the award; the stored balance is not
// written here. Screenshot mode shows the end value at once: 100 with an award of 4 gives "104".
void MainScene::UpdateMoneyLabelByTen(long long current) {
  const int award = game_.config.MONEY_PER_LEVEL_INCREMENT;
  if (screenShotMode()) {
    moneyLabel->setText(std::to_string(current + award));
    moneyLabel->setScl(moneyLabel_xScl, moneyLabel_yScl);
    return;
  }
  for (const CountUpStep& step : moneyCountUpSteps(current, award)) {
    // `step` is captured by value because the loop's reference no longer holds once a later timer
    // fires.
    auto show = [this, step] { popMoneyLabel(step.value, step.popTime); };
    if (step.time <= 0) {
      show();
    } else {
      engine_.timers().after(step.time, show, life_);
    }
  }
}

void MainScene::AddToMoneyAndUpdateLabel(long long money) {
  // The balance is stored first, since UpdateMoneyLabel reads it back from the game data.
  game_.gameData.addMoney(money);
  UpdateMoneyLabel();
}

void MainScene::UpdateLevelNumber(int newLevel) {
  const InterfaceConstants& ui = game_.startup.ui;
  // The text is the stored level, while `newLevel` only decides the font size: 199 keeps the
  // normal size and 200 switches to the small one, once per scene.
  levelLabel->setText(std::to_string(game_.gameData.getCurrentLevel()));
  // Nothing sets the small size back during the run.
  if (newLevel > 199 && !levelLabelSmall) {
    const LevelLabelStyle style = levelLabelStyle(newLevel, false, vw(), game_.config.GAME_TYPE,
                                                  ui.LEVEL_FONT_SIZE, ui.LEVEL_FONT_SIZE_SMALL);
    levelLabel->setFont(levelLabel->style().font, style.fontSize);
    levelLabel->setLoc(style.centreX, style.centreY);
    levelLabelSmall = true;
  }
  if (!screenShotMode()) popLabel(levelLabel, kPopScale, kLevelPopTime);
}

}  // namespace pikto::shell
