/*
 * Works out which languages the preview steps through, where it stands, and the rebuilt win
 * message's size, using only arguments and its own state.
 */
#include "game/options/options_rules.h"

#include <algorithm>

namespace pikto::options {

std::vector<std::string> languageCycle(std::string_view playing,
                                       const std::set<std::string, std::less<>>& availableLanguages) {
  // Added without a check against availableLanguages, so the cycle is not empty and position 1 is
  // valid.
  std::vector<std::string> cycle{std::string(playing)};
  for (std::string_view code : langsPriorityList) {
    if (code != playing && availableLanguages.contains(code)) cycle.emplace_back(code);
  }
  return cycle;
}

const std::string& LanguagePreview::next() {
  // With three languages, position 3 goes to 1.
  settedLang_ = settedLang_ >= static_cast<int>(cycle_.size()) ? 1 : settedLang_ + 1;
  return language();
}

void LanguagePreview::moveTo(std::string_view code) {
  const auto found = std::find(cycle_.begin(), cycle_.end(), code);
  if (found != cycle_.end()) settedLang_ = static_cast<int>(found - cycle_.begin()) + 1;
}

int reloadWinMessageSize(std::string_view language, DeviceClass device) {
  int base = 31;
  if (language == "th" || language == "id") base = 25;
  // "id" meets both rules: 20 replaces 25, so it gets 15 on Iphone4 and 20 elsewhere.
  if (device == DeviceClass::Iphone4 &&
      (language == "es" || language == "ms" || language == "id" || language == "vi" || language == "ko")) {
    base = 20;
  }
  return base - 5;
}

}  // namespace pikto::options
