#pragma once
// Which network buttons the share sheet shows, and where: the horizontal centres of the row by
// platform, game type, playing language and edition. A host that is not Android lays the row out
// as iOS does.
#include <array>
#include <optional>
#include <string>

#include "base/game_kinds.h"
#include "platform/device.h"

namespace pikto::social {

enum ShareButton { kVk = 0, kSms = 1, kFacebook = 2, kTwitter = 3 };

struct ShareRowSetup {
  Platform platform = Platform::Desktop;
  GameType gameType = GameType::Pikto;  // GAME_TYPE
  std::string language;                 // the playing language
  std::string twApp;                    // TW_APP
  double viewWidth = 320;
};

// Indexed by ShareButton; none: the button is hidden.
using ShareRow = std::array<std::optional<double>, 4>;

ShareRow shareButtonCentres(const ShareRowSetup& setup);

}  // namespace pikto::social
