/*
 * Decides everything about the screenshot walk that needs no scene: which mode is on, which
 * languages it visits, which level matches a store picture, where a picture goes and how it looks.
 * The functions keep no state; the random generator is passed in by the caller.
 */
#include "game/screenshots/screenshot_rules.h"

#include <algorithm>

#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/utf8.h"

namespace pikto::screenshots {

bool isKnownMode(std::string_view value) {
  return std::find(std::begin(kModes), std::end(kModes), value) != std::end(kModes);
}

std::optional<std::string> screenShotsSwitch(std::span<const char* const> args,
                                             const char* environmentValue) {
  constexpr std::string_view kOption = "--screenshots";
  std::optional<std::string> value;
  // Starts at 1 to pass over the program's name. Both "--screenshots=facebook" and "--screenshots
  // facebook" are read, and the last one given wins.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i] ? args[i] : "";
    if (arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == '=') {
      value = std::string(arg.substr(kOption.size() + 1));
    } else if (arg == kOption && i + 1 < args.size() && args[i + 1]) {
      value = std::string(args[++i]);
    }
  }
  // The environment counts only when the command line gave no value. An unknown value on the
  // command line therefore turns the switch off and does not fall back to the environment.
  if (!value && environmentValue && *environmentValue) value = std::string(environmentValue);
  if (value && !isKnownMode(*value)) {
    log::warning("screenshot mode: unknown value ignored");
    return std::nullopt;
  }
  return value;
}

std::vector<std::string> walkList(std::string_view mode, const std::vector<std::string>& availableLanguages,
                                  const ScreensForAppstore& screensForAppstore) {
  if (mode != "appstore") return availableLanguages;
  std::vector<std::string> codes;
  // Here the table alone decides, whatever languages the game offers.
  for (const auto& [code, answers] : screensForAppstore) codes.push_back(code);
  return codes;
}

// Gives the place in the list counted from 1, or nothing. With the list "ROM", "PARIS", the
// element "PA|RIS" loses its bar and gives 2. Only the list's entries are put in upper case, so
// the element must already be.
std::optional<int> isElementInList(std::string_view element, const std::vector<std::string>& list) {
  std::string withoutBars;
  for (char c : element) {
    if (c != '|') withoutBars.push_back(c);
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string entry = utf8::upper(list[i]);
    if (entry == withoutBars || entry == element) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

// Separators are refused, as are "." and "..", so a part stays a single name within its folder.
// Letters outside ASCII are refused too.
bool isSafeNamePart(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  return std::all_of(part.begin(), part.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

std::optional<std::string> capturePath(const CaptureName& name) {
  if (!isSafeNamePart(name.language) || !isSafeNamePart(name.twApp)) return std::nullopt;
  if (name.mode == "appstore") {
    return joined({"../../screens_for_appstore/", name.language, "/", deviceClassName(name.device), "/",
                   std::to_string(name.screenshotNumber), ".png"});
  }
  if (name.mode != "facebook" && name.mode != "translators") return std::nullopt;
  std::string file;
  if (name.gameType == GameType::FourPics) {
    file = std::to_string(name.levelNumber);
  } else {
    // Picture ids "sun" and "sea" give the file name "sun-sea"; one refused id drops the whole
    // path.
    for (const auto& id : name.pictureIds) {
      if (!isSafeNamePart(id)) return std::nullopt;
      file += (file.empty() ? "" : "-") + id;
    }
    if (file.empty()) return std::nullopt;
  }
  return "../../../../screenshots/" + name.twApp + "/" + name.mode + "/" + name.language + "/" + file +
         ".png";
}

// The mode is tested first, so "facebook" gives 0 whatever the number. The random generator is
// used only when neither test applies.
int revealedLetters(std::string_view mode, int screenshotNumber, Random& rng) {
  if (mode == "facebook") return 0;
  if (mode == "translators" || screenshotNumber == kWinPanelScreenshot) return 100;
  return -rng.range(1, 2);
}

int screenshotWinMessageSize(std::string_view language, DeviceClass device) {
  // Must come before the general test, since "id" is in both: it gets 10 on this device and 15 on
  // others, while "es" goes from 10 to 21.
  if (device == DeviceClass::Iphone4 &&
      (language == "es" || language == "ms" || language == "id" || language == "vi" || language == "ko")) {
    return 10;
  }
  if (language == "th" || language == "id") return 15;
  return 21;
}

}  // namespace pikto::screenshots
