/*
 * Chooses the visible share buttons and their centres, scaling positions from a 320-wide layout:
 * 69 becomes 138 at width 640.
 */
#include "game/social/share_layout.h"

namespace pikto::social {

ShareRow shareButtonCentres(const ShareRowSetup& s) {
  const double w = s.viewWidth;
  const bool russian = s.language == "ru";
  // Tested first, so on Android neither game type nor language matters.
  if (s.platform == Platform::Android) return {std::nullopt, std::nullopt, w / 2, std::nullopt};
  if (s.gameType == GameType::FourPics) {
    if (russian && s.twApp != "4x1lexis") return {69 * w / 320, std::nullopt, w / 2, 251 * w / 320};
    return {std::nullopt, std::nullopt, w / 2 - 60, w / 2 + 60};
  }
  if (russian) return {49 * w / 320, w / 2 - 37, w / 2 + 37, 271 * w / 320};
  return {std::nullopt, 69 * w / 320, w / 2, 251 * w / 320};
}

}  // namespace pikto::social
