/*
 * Works out plain numbers for the coin count-up and the level label, keeping no state between
 * calls.
 */
#include "game/shell/top_bar_rules.h"

namespace pikto::shell {

std::vector<CountUpStep> moneyCountUpSteps(long long current, int award) {
  std::vector<CountUpStep> steps;
  if (award <= 0) return steps;
  const double m = award;
  for (int i = 1; i <= award; ++i) {
    // An award of 3 from 10 shows 11, 12 and 13 at 0, 0.3 and 0.6 s; a pop of 0.8 / m ends before
    // the next step, 0.9 / m later.
    steps.push_back({(i - 1) * 0.9 / m, current + i, 0.8 / m});
  }
  return steps;
}

LevelLabelStyle levelLabelStyle(int newLevel, bool wasSmall, double viewWidth, GameType gameType,
                                int normalSize, int smallSize) {
  LevelLabelStyle style;
  style.centreX = viewWidth / 2 - 1;
  // Level 199 still gets the normal size, 200 the small one. The caller has to pass the returned
  // `small` back as `wasSmall` for the size to stick.
  style.small = wasSmall || newLevel > 199;
  if (style.small) {
    style.fontSize = smallSize;
    style.centreY = gameType == GameType::Pikto ? 23 : 25;
  } else {
    style.fontSize = normalSize;
    style.centreY = 25;
  }
  return style;
}

}  // namespace pikto::shell
