/*
 * Works out the flow's decisions and numbers from arguments alone and keeps no state, so calls may
 * come in any order. The dialogs it builds hold text keys, which the caller must replace with
 * localized text before showing them.
 */
#include "game/flow/flow_rules.h"

#include <algorithm>
#include <cmath>

namespace pikto::flow {

namespace {

bool multipleOf(int value, int step) {
  return value % step == 0;
}

}  // namespace

bool scorePostAsksLogin(int newLevel) {
  return newLevel >= 6 && multipleOf(newLevel - 6, 20);
}

// Never falls on a level where scorePostAsksLogin is true: those levels leave 1 when divided by 5,
// these leave 4.
bool asksForPushes(int newLevel) {
  return newLevel >= 9 && multipleOf(newLevel - 9, 25);
}

// If a level is listed twice, the first place wins.
std::optional<int> levelListPlace(int newLevel, const std::array<int, 3>& levels) {
  for (int i = 0; i < 3; ++i) {
    if (levels[static_cast<std::size_t>(i)] == newLevel) return i;
  }
  return std::nullopt;
}

bool shareAfterWrongAnswer(int timesShareClosedWithoutActions, int timesToShowPerSession) {
  return timesShareClosedWithoutActions <= timesToShowPerSession;
}

AlertDialog rateDialogKeys(Platform platform) {
  AlertDialog d;
  d.title = "rate_app_title";
  d.message = platform == Platform::Android ? "rate_body_android" : "rate_body";
  d.positive = "rate_ok";
  d.neutral = "rate_later";
  d.negative = "rate_cancel";
  d.cancellable = false;
  return d;
}

std::optional<std::string> rateDialogEvent(DialogResult result) {
  switch (result) {
    case DialogResult::Positive:
      return "Rate in appstore dialog: positive";
    case DialogResult::Neutral:
      return "Rate in appstore dialog: neutral";
    case DialogResult::Negative:
      return "Rate in appstore dialog: negative";
    case DialogResult::Cancel:
      return "Rate in appstore dialog: cancel ";  // the trailing blank is the event's own
    case DialogResult::Other:
      break;
  }
  return std::nullopt;
}

// None differs from false: false overwrites the stored answer, none leaves it alone.
std::optional<bool> rateDialogStores(DialogResult result) {
  switch (result) {
    case DialogResult::Positive:
      return true;
    case DialogResult::Neutral:
    case DialogResult::Negative:
      return false;
    case DialogResult::Cancel:
    case DialogResult::Other:
      break;
  }
  return std::nullopt;
}

// The place is clamped, then counted from 1: 0 gives the key ending in 1, while 2 and anything
// above give 3.
AlertDialog freeCoinsDialogKeys(int place) {
  AlertDialog d;
  d.title = "alert_free_coins_header";
  d.message = "alert_free_coins_descr_" + std::to_string(std::clamp(place, 0, 2) + 1);
  d.positive = "ok";
  d.negative = "cancel";
  d.cancellable = false;
  return d;
}

// Unlike rateDialogEvent, this names an event for Other too, so the caller can send the result
// unchecked.
std::string freeCoinsDialogEvent(DialogResult result) {
  switch (result) {
    case DialogResult::Positive:
      return "Ternwick Group: dialog positive";
    case DialogResult::Neutral:
      return "Ternwick Group: dialog neutral";
    case DialogResult::Negative:
      return "Ternwick Group: dialog negative";
    case DialogResult::Cancel:
      return "Ternwick Group: dialog cancel";
    case DialogResult::Other:
      break;
  }
  return "Ternwick Group: dialog unknown";
}

// Rounds down, so 199 of 200 gives 99 and 100 appears only when the last level is solved. An empty
// table gives 0 instead of a division by zero.
int progressPercent(int solvedLevel, int totalLevels) {
  if (totalLevels <= 0) return 0;
  return static_cast<int>(std::floor(100.0 * solvedLevel / totalLevels));
}

// The steps build on each other, so their order matters. On Iphone4 "id" goes from 25 to 20 and
// ends at 11, and "ms" goes from 20 to 16 and ends at 7; elsewhere "ms" ends at 21.
int winMessageFontSize(std::string_view language, DeviceClass device) {
  const bool small = device == DeviceClass::Iphone4;
  int base = 31;
  if (language == "th" || language == "id") base = 25;
  if (small &&
      (language == "es" || language == "ms" || language == "id" || language == "vi" || language == "ko")) {
    base = 20;
  }
  if (language == "ms") base -= 4;
  return small ? base - 9 : base - 6;
}

// Higher numbers leave first: coin 10 at 0.01 s, coin 6 at 0.33, coin 5 at 0.45 and coin 1 at
// 0.77. An eleventh coin would get a negative time.
double coinDeparture(int coin) {
  const int d = coin <= 5 ? 2 * coin : 2 * coin + 1;
  return 0.85 - 0.04 * d;
}

// Overshoots and settles: parked at -500, the panel passes 25, -15 and 10. The last key is a
// literal 0, so it rests there without rounding error.
std::array<SlideKey, 5> winSlideKeys(double parkedY) {
  const double delta = -parkedY;
  return {{{0, parkedY},
           {0.6, parkedY + 1.05 * delta},
           {0.733, parkedY + 0.97 * delta},
           {0.866, parkedY + 1.02 * delta},
           {1, 0}}};
}

}  // namespace pikto::flow
