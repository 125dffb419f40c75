#pragma once
// The numbers behind the top bar's coin counter and level label: the steps of the level award's
// count-up and the label's size rule. (The counter's placement by digit count is the board's
// coinCounterPlace, which every level build uses too.)
#include <string>
#include <vector>

#include "base/game_kinds.h"

namespace pikto::shell {

// A pop: the label's scale jumps to kPopScale times its base, eases back to the base over the
// given time and is set exactly to the base the same time later.
inline constexpr double kPopScale = 1.5;
inline constexpr double kMoneyPopTime = 0.1;
inline constexpr double kLevelPopTime = 0.8;

// One step of the award's count-up: at `time` seconds the counter shows `value` and pops for
// `popTime` seconds.
struct CountUpStep {
  double time = 0;
  long long value = 0;
  double popTime = 0;
};

// The count-up from `current` by `award` coins, one coin per step: step i (from 1) comes at
// (i - 1) x 0.9 / award s and pops for 0.8 / award s. No step for an award of 0 or less.
std::vector<CountUpStep> moneyCountUpSteps(long long current, int award);

// The level label's text size and centre. Once a level above 199 has been shown the label keeps
// the small size for the rest of the run (`wasSmall`).
struct LevelLabelStyle {
  int fontSize = 30;
  double centreX = 0;
  double centreY = 25;
  bool small = false;
};
LevelLabelStyle levelLabelStyle(int newLevel, bool wasSmall, double viewWidth, GameType gameType,
                                int normalSize, int smallSize);

}  // namespace pikto::shell
