#pragma once
// A game for the start-up tests on scripted storage, device and analytics and the state tests'
// small content, with either the scripted HTTP client or the real one (for the maker's server
// on loopback). The storage outlives the Game, so restart() is the next program run on the
// same files.
#include <memory>
#include <string>

#include "base/random.h"
#include "game/game.h"
#include "platform/curl_http_client.h"
#include "platform/scripted_analytics.h"
#include "platform/scripted_device.h"
#include "platform/scripted_file_storage.h"
#include "platform/scripted_http.h"
#include "platform/settings.h"
#include "state/test_game.h"

namespace pikto::test {

inline Settings startupSettings() {
  Settings settings = stateSettings();
  settings.set("flurry.app_ios", "IOSKEY0000000000000A");
  settings.set("flurry.app_android", "ANDROIDKEY000000000B");
  return settings;
}

// The fifth draw after seeding with these seconds decides the monetization group: a clock
// reading whose draw gives the control group (4) or the experiment (anything else).
inline std::int64_t secondsForGroup(bool control) {
  for (std::int64_t seconds = 1700000000;; ++seconds) {
    Random random(static_cast<std::uint64_t>(seconds));
    for (int i = 0; i < 4; ++i) random.range(1, 5);
    if ((random.range(1, 5) == 4) == control) return seconds;
  }
}

enum class HttpKind { Scripted, Real };

struct StartupGame {
  ScriptedFileStorage storage;
  ScriptedHttp scriptedHttp;
  CurlHttpClient realHttp;
  HttpKind httpKind;
  ScriptedDevice device;
  ScriptedAnalytics analytics;
  Settings settings = startupSettings();
  ScriptedServices scripted;
  std::unique_ptr<Game> game;

  explicit StartupGame(HttpKind kind = HttpKind::Scripted, bool hasDocuments = true)
      : storage(hasDocuments), httpKind(kind) {
    device.utcSecondsValue = secondsForGroup(true);
  }

  HttpClient& http() {
    return httpKind == HttpKind::Real ? static_cast<HttpClient&>(realHttp) : scriptedHttp;
  }

  // A new program run on the same files (settings and device as they stand now).
  Game& restart() {
    game.reset();
    game = std::make_unique<Game>(scripted.services(storage, http(), device, settings, analytics),
                                  GameOptions{PIKTO_STATE_FIXTURES});
    return *game;
  }

  // A new run up to the end of the game-state start-up: language, then gameData init.
  Game& start() {
    restart();
    game->localization.init();
    game->stateStartup.init();
    return *game;
  }

  Game* operator->() { return game.get(); }
  std::string doc(const std::string& name) const { return storage.path(StorageDir::Documents, name); }
};

}  // namespace pikto::test
