#pragma once
// A game for the start-up tests on the game layer of the harness (scripted storage, device and
// analytics and the state tests' small content), with either the scripted HTTP client or the
// real one (for the maker's server on loopback).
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
#include "support/test_game.h"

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

// The game layer with the start-up's settings, a clock reading that puts the run in the control
// group, and no Game until restart() or start().
struct StartupGame : TestGame {
  CurlHttpClient realHttp;

  explicit StartupGame(HttpKind kind = HttpKind::Scripted, bool hasDocuments = true)
      : TestGame(
            TestGameOptions{.hasDocuments = hasDocuments, .settings = startupSettings(), .startNow = false}) {
    if (kind == HttpKind::Real) otherHttp = &realHttp;
    device.utcSecondsValue = secondsForGroup(true);
  }
  ~StartupGame() { game.reset(); }  // before the real HTTP client it may use
  StartupGame(const StartupGame&) = delete;
  StartupGame& operator=(const StartupGame&) = delete;

  // A new run up to the end of the game-state start-up: language, then gameData init.
  Game& start() {
    restart();
    game->localization.init();
    game->stateStartup.init();
    return *game;
  }

  std::string doc(const std::string& name) const { return storage.path(StorageDir::Documents, name); }
};

}  // namespace pikto::test
