#pragma once
// The developer screenshot mode's rules without pixels: how the developer sets the switch, the
// languages a walk visits, the file each level is written to, the answer search of the store
// screenshots and the sizes the mode uses.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_kinds.h"

namespace pikto {
class Random;
}

namespace pikto::screenshots {

// The values of `SCREEN_SHOTS` a developer may set ("no" is normal play).
inline constexpr std::string_view kModes[] = {
    "no", "facebook", "translators", "appstore_iphone5", "appstore_iphone4", "appstore_ipad"};
bool isKnownMode(std::string_view value);

// The switch from the command line ("--screenshots=VALUE" or "--screenshots VALUE") or, when
// the command line has none, the environment variable SCREEN_SHOTS. None when neither is set;
// an unknown value is logged and ignored.
std::optional<std::string> screenShotsSwitch(std::span<const char* const> args, const char* environmentValue);

// `SCREENS_FOR_APPSTORE`: language code -> the answers its store screenshots show; the place of
// an answer (from 1) is its screenshot number. Number 5 is taken with the win panel shown.
using ScreensForAppstore = std::map<std::string, std::vector<std::string>, std::less<>>;
inline constexpr int kWinPanelScreenshot = 5;

// The walk list: the playing languages, or in "appstore" mode the languages of the table.
std::vector<std::string> walkList(std::string_view mode, const std::vector<std::string>& availableLanguages,
                                  const ScreensForAppstore& screensForAppstore);

// The place (from 1) of the first entry whose upper-cased text equals the element with every
// "|" removed, or equals the element unchanged; none when no entry matches.
std::optional<int> isElementInList(std::string_view element, const std::vector<std::string>& list);

// A picture id that can stand in a file name: letters, digits, ".", "_" and "-", and not a
// parent or current folder. Content may come from a server, so nothing else is written.
bool isSafeNamePart(std::string_view part);

// The output file, relative to the working directory; none when a part of the name is unsafe.
//   facebook / translators: "../../../../screenshots/" + TW_APP + "/" + mode + "/" + language +
//                           "/" + picture ids joined by "-" (the level number in game type
//                           "4x1") + ".png"
//   appstore:               "../../screens_for_appstore/" + language + "/" + DEVICE + "/" +
//                           screenshot number + ".png"
struct CaptureName {
  std::string mode;
  std::string twApp;
  std::string language;
  DeviceClass device = DeviceClass::Iphone5;
  GameType gameType = GameType::Pikto;
  std::vector<std::string> pictureIds;
  int levelNumber = 0;
  int screenshotNumber = 0;
};
std::optional<std::string> capturePath(const CaptureName& name);

// The letters a level is built with: "facebook" none, "translators" 100 (solved); "appstore"
// 100 for the win-panel screenshot, else minus 1 or minus 2 drawn from the shared generator.
int revealedLetters(std::string_view mode, int screenshotNumber, Random& rng);

// The win message while the mode runs: 21 points (15 for "th" and "id"; 10 on "iphone4" for
// "es", "ms", "id", "vi" and "ko"), 240 points wide.
int screenshotWinMessageSize(std::string_view language, DeviceClass device);
inline constexpr double kWinMessageWidth = 240;

inline constexpr long long kWalkCoins = 1234;
inline constexpr int kSpeedFactor = 100;

}  // namespace pikto::screenshots
