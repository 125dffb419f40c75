#pragma once
// The game-state start-up (`gameData` `init`): puts the game state in order for the playing
// language. Runs at program start (before the window opens) and again after a language change,
// a progress restart, when the levels run out and in the screenshot mode; callers read level,
// coins and level content again afterwards. Its requests block, 5 s at most each.
//
// Order: crash report; content-server addresses (kept only by the umbrella edition); take-over
// of progress under the former file name; in the first run the monetization draw (and maybe
// the request); stored monetization settings; progress; content choice; experiment request;
// content-update request; analytics session.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "game/state/content_sync.h"

namespace pikto {

class GameCore;

class GameStateStartup {
 public:
  explicit GameStateStartup(GameCore& game);

  void init();

  // The stored content version of a language (none: "-1"), and setting it.
  std::optional<std::string> getContentVersion(const std::string& language) const;
  void setContentVersion(const std::string& language, const std::string& version);

  // The version this run reported as new (language code, ".", version), or none.
  const std::optional<std::string>& lastNewVersion() const { return new_version_; }

 private:
  void takeOverFormerProgress();
  void monetizationDraw();
  void applyStoredMonetization();
  void chooseContent();
  void experimentRequest();
  void contentUpdateRequest();
  void useLevels(const nlohmann::json& pack);
  void useBuiltIn();

  GameCore& game_;
  ContentFiles content_;
  std::optional<std::string> new_version_;
};

}  // namespace pikto
