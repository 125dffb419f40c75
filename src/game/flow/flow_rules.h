#pragma once
// The rules of the level-complete and wrong-answer flows, without pixels: when each timed
// step of a right answer runs, which prompt a new level brings, the dialogs' texts and events,
// the win panel's numbers (progress, message size, coin departures, slide keys) and the
// letters' pulse and flash. L is always the new level (the solved one plus 1).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/alert_dialog.h"
#include "base/game_kinds.h"
#include "base/platform_kind.h"

namespace pikto::flow {

// Seconds after a right answer.
inline constexpr double kLettersWhiteAt = 0.2;  // letters white, win pulse
inline constexpr double kPromoAt = 0.3;         // between-levels interstitial rule
inline constexpr double kPromptsAt = 0.4;       // score, pushes, notifications, dialogs
inline constexpr double kCoinsFlyAt = 1.0;      // coins fly to the counter
inline constexpr double kCountUpAt = 1.2;       // the counter counts the award up
// The tutorial: the page turns this long after its right answer.
inline constexpr double kTutorialPageTurnAt = 1.0;
// The second wrong answer of a level opens the share sheet this long after it.
inline constexpr double kShareAfterWrongAt = 0.6;

// The score post asks for a missing login or permission at L = 6, 26, 46, ...
bool scorePostAsksLogin(int newLevel);
// The push prompt comes at L = 9, 34, 59, ...
bool asksForPushes(int newLevel);
// The place (0, 1 or 2) of L among the first three entries of a level list, if it is one.
std::optional<int> levelListPlace(int newLevel, const std::array<int, 3>& levels);

// The second wrong answer of a level (and only the second) schedules the share sheet; when it
// comes due the sheet opens unless it was closed without action more than `timesToShowPerSession`
// times.
inline constexpr int kWrongAnswerThatShares = 2;
bool shareAfterWrongAnswer(int timesShareClosedWithoutActions, int timesToShowPerSession);

// The rating dialog (buttons: rate_ok, rate_later, rate_cancel; not cancellable).
AlertDialog rateDialogKeys(Platform platform);
// The event sent after "Rate in appstore dialog: started" for a result; none for Other.
std::optional<std::string> rateDialogEvent(DialogResult result);
// True: the player agreed (store true); false: neutral or negative (store false); none: store nothing.
std::optional<bool> rateDialogStores(DialogResult result);
inline constexpr const char* kRateDialogStarted = "Rate in appstore dialog: started";

// The free-coins dialog for the place of L in FACEBOOK_FREE_COINS (buttons ok, cancel; not
// cancellable). The texts are interface-text keys.
AlertDialog freeCoinsDialogKeys(int place);
std::string freeCoinsDialogEvent(DialogResult result);
inline constexpr const char* kFreeCoinsDialogStarted = "Ternwick Group: dialog started";
inline constexpr int kFreeCoinsReward = 100;

// Win panel: whole percent of the solved level n among the N rows of the table.
int progressPercent(int solvedLevel, int totalLevels);
// Size of the win message by playing language and device class.
int winMessageFontSize(std::string_view language, DeviceClass device);

// Coins 1..10 (1 to 5 the left column from its lowest coin up, 6 to 10 the right one): seconds
// after AnimateCoins at which coin i sets off.
double coinDeparture(int coin);
inline constexpr double kCoinFlight = 0.3;      // move to the counter
inline constexpr double kCoinFade = 0.4;        // fade out
inline constexpr double kCoinSoundAt = 0.2;     // after AnimateCoins
inline constexpr double kCoinsRaisedFor = 1.5;  // coinsGroup above the top bar

// The win panel's slide from the parked offset y0 to 0: curve keys (curve time, y), the first
// span sharp ease-out, the others soft; the curve time runs 0 to 1 at this speed per second.
struct SlideKey {
  double time;
  double y;
};
std::array<SlideKey, 5> winSlideKeys(double parkedY);
inline constexpr double kWinSlideSpeed = 0.85;
inline constexpr double kWinPanelLeaveY = -700;
inline constexpr double kWinPanelLeaveTime = 0.5;

// Win pulse: factor of the rest scale s at each key of the 0.4 s loop; letter k waits 0.04 k s.
struct PulseKey {
  double time;
  double factor;
};
inline constexpr std::array<PulseKey, 4> kPulseKeys = {{{0, 1}, {0.1, 1.2}, {0.3, 0.8}, {0.4, 1}}};
inline constexpr double kPulseLoop = 0.4;
inline constexpr double pulseDelay(int letter) {
  return 0.04 * letter;
}

// Red flash: seven colour steps of 0.1 s, red first and last.
inline constexpr int kFlashSteps = 7;
inline constexpr double kFlashStep = 0.1;
inline constexpr bool flashStepIsRed(int step) {
  return step % 2 == 0;
}

}  // namespace pikto::flow
