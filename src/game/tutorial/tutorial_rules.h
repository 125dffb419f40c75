#pragma once
// The rules of the three-page tutorial without pixels: the page states and where the next
// button leads from each, the analytics event names with their exact blanks, the auto-typing
// timeline of page one and which key each auto-tap takes, and the page dots.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_kinds.h"

namespace pikto::tutorial {

// `CURRENT_STATE`: "first" when the module loads, "second", "third", and "no" once ended.
enum class PageState { First, Second, Third, No };
std::string_view stateName(PageState state);

// "Tutorial: " followed by " start " (two blanks before "start", one after).
inline constexpr const char* kStartEvent = "Tutorial:  start ";
inline constexpr const char* kStartGameButtonEvent = "Tutorial: start game button";
// "Tutorial: " + the page state + " next button" / " skip button" (the state before the tap).
std::string nextButtonEvent(PageState state);
std::string skipButtonEvent(PageState state);

// Where the next button leads: "first" to "second" in game type "pikto" and straight to "third"
// in "4x1"; "second" to "third"; none from "third" or "no".
std::optional<PageState> nextPage(PageState from, GameType gameType);

// Seconds of the page turn and of the ending.
inline constexpr double kPageSlide = 1.0;      // the new page in, the old one out
inline constexpr double kDotMoveAt = 0.5;      // the active dot moves
inline constexpr double kOldPageGoneAt = 1.0;  // the old page is destroyed
inline constexpr double kButtonsSwapAt = 0.5;  // page three: skip and next hidden, start shown
inline constexpr double kSkipFade = 0.5;
inline constexpr double kEndSlide = 0.7;        // tutorial out, main screen in
inline constexpr double kCallBackAt = 0.7;      // CallBackAfterTutorial
inline constexpr double kEverythingGoneAt = 2;  // common objects and pages destroyed
inline constexpr double kPulseGrowth = 0.3;     // ActLetter: to 1.2 in 0.3 s, then back to 1
inline constexpr double kPulseScale = 1.2;

// Auto-typing: tap i of n (from 1) fires 1 + 0.7 i s after page one was built.
double autoTapTime(int i);

// The key an auto-tap takes for a letter: the first one in keyboard order with that letter
// that is not in a slot; none when every such key is placed.
std::optional<std::size_t> pickKey(const std::vector<std::string>& keyLetters,
                                   const std::vector<bool>& inSlot, std::string_view letter);

struct DotPoint {
  double x = 0;
  double y = 0;
};
// The centres of the three page dots. "pikto": at half the view width - 15, + 0 and + 15, y the
// view height - 30. "4x1": centre - 8 and + 8, with the middle dot below the view.
std::array<DotPoint, 3> dotCoordinates(double viewWidth, double viewHeight, GameType gameType);
// The dot of a page: 0, 1 or 2.
int dotIndex(PageState state);

// Game type "4x1": page three's demo block stands at 255 (its answer field lies below it; the
// photos stand where the grid puts them). Page one's block and its two texts by device class,
// clear of the photos, the slots and the keys: the first text under the keys, the second between
// the slots and the keys, each in a box of the view width - 20 by its height.
inline constexpr double kFourPicsPageThreeY = 255;
struct FourPicsPageOne {
  double blockY, firstY, firstHeight, secondY, secondHeight;
};
FourPicsPageOne fourPicsPageOne(DeviceClass device, double viewHeight);

}  // namespace pikto::tutorial
