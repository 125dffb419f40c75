#pragma once
// The options panel's rules without pixels: the language menu order, the cycle of languages
// that the language button previews (built once with the panel), the preview position and the
// win message size that the level reload rebuilds.
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_kinds.h"

namespace pikto::options {

// `langsPriorityList`: the menu order of language codes.
inline constexpr std::array<std::string_view, 16> langsPriorityList = {
    "en", "ru", "es", "th", "fr", "de", "it", "pt", "ko", "nl", "ja", "vi", "ms", "id", "sv", "da"};

// The playing language first, then every code of the menu order that is a playing language and
// is not the playing one, in menu order.
std::vector<std::string> languageCycle(std::string_view playing,
                                       const std::set<std::string, std::less<>>& availableLanguages);

// The preview position (`settedLang`, 1-based) over the cycle.
class LanguagePreview {
 public:
  explicit LanguagePreview(std::vector<std::string> cycle) : cycle_(std::move(cycle)) {}

  // The language at the position.
  const std::string& language() const { return cycle_.at(static_cast<std::size_t>(settedLang_ - 1)); }
  int settedLang() const { return settedLang_; }
  // One step on, back to 1 past the end; answers the new language.
  const std::string& next();
  // Moves to the language's place in the cycle (left alone when it is not in it).
  void moveTo(std::string_view code);
  const std::vector<std::string>& cycle() const { return cycle_; }

 private:
  std::vector<std::string> cycle_;
  int settedLang_ = 1;
};

// The win message's size when the reload rebuilds it: 5 less than a base of 31; 25 for "th"
// and "id"; 20 on "iphone4" for "es", "ms", "id", "vi" and "ko" (this rule first).
int reloadWinMessageSize(std::string_view language, DeviceClass device);

// Seconds of the reload sequence.
inline constexpr double kReloadWait = 0.4;          // before the board is cleared
inline constexpr double kBuildAfterKeysGone = 0.3;  // the new level, after the keys' fly-off time

}  // namespace pikto::options
