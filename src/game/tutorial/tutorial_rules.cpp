/*
 * Works out page order, event names, tap times, key choice and layout numbers from the arguments
 * alone, with no state kept between calls. Each switch names every page state, so a new state has
 * to be placed in all three.
 */
#include "game/tutorial/tutorial_rules.h"

namespace pikto::tutorial {

std::string_view stateName(PageState state) {
  switch (state) {
    case PageState::First:
      return "first";
    case PageState::Second:
      return "second";
    case PageState::Third:
      return "third";
    case PageState::No:
      break;
  }
  return "no";
}

std::string nextButtonEvent(PageState state) {
  return "Tutorial: " + std::string(stateName(state)) + " next button";
}

std::string skipButtonEvent(PageState state) {
  return "Tutorial: " + std::string(stateName(state)) + " skip button";
}

std::optional<PageState> nextPage(PageState from, GameType gameType) {
  switch (from) {
    case PageState::First:
      return gameType == GameType::FourPics ? PageState::Third : PageState::Second;
    case PageState::Second:
      return PageState::Third;
    case PageState::Third:
    case PageState::No:
      break;
  }
  return std::nullopt;
}

// Counting starts at 1, so the first tap comes at 1.7 s and the third at 3.1 s.
double autoTapTime(int i) {
  return 1 + 0.7 * i;
}

std::optional<std::size_t> pickKey(const std::vector<std::string>& keyLetters,
                                   const std::vector<bool>& inSlot, std::string_view letter) {
  for (std::size_t k = 0; k < keyLetters.size(); ++k) {
    // A key past the end of `inSlot` counts as free. With keys A, B, A and the first one placed,
    // letter A gives index 2.
    const bool placed = k < inSlot.size() && inSlot[k];
    if (!placed && keyLetters[k] == letter) return k;
  }
  return std::nullopt;
}

std::array<DotPoint, 3> dotCoordinates(double viewWidth, double viewHeight, GameType gameType) {
  const double centre = viewWidth / 2;
  const double y = viewHeight - 30;
  // The middle dot keeps its index although it lies off the view, so `dotIndex` serves both game
  // types.
  if (gameType == GameType::FourPics) return {{{centre - 8, y}, {centre, viewHeight + 30}, {centre + 8, y}}};
  return {{{centre - 15, y}, {centre, y}, {centre + 15, y}}};
}

int dotIndex(PageState state) {
  switch (state) {
    case PageState::First:
      return 0;
    case PageState::Second:
      return 1;
    case PageState::Third:
    case PageState::No:
      break;
  }
  return 2;
}

FourPicsPageOne fourPicsPageOne(DeviceClass device, double viewHeight) {
  const double h = viewHeight;
  // Positions scale with the view height, while the two text heights (48 and 32 here) stay fixed.
  if (device == DeviceClass::Iphone4) return {h * 214 / 480, h * 408 / 480, 48, h * 313 / 480, 32};
  if (device == DeviceClass::Ipad) return {h * 214 / 480, h * 415 / 480, 36, h * 320 / 480, 30};
  return {h * 210 / 568, h * 488 / 568, 64, h * 372 / 568, 36};
}

}  // namespace pikto::tutorial
