#pragma once
// The first layer of the test harness: a game on scripted services (storage, HTTP, device,
// analytics, settings and the rest of ScriptedServices) with a restart. The storage outlives
// the Game, so restart() is the next program run on the same files. The scene layer
// (support/scene_harness.h) and the play layer (support/play_harness.h) stand on it.
#include <memory>
#include <string>
#include <utility>

#include "game/game.h"
#include "platform/scripted_analytics.h"
#include "platform/scripted_device.h"
#include "platform/scripted_file_storage.h"
#include "platform/scripted_http.h"
#include "platform/settings.h"
#include "support/scripted_services.h"

namespace pikto::test {

// Valid progress integrity constants: 4 two-byte letters and 50 ASCII ones.
inline constexpr const char* kSalt = "ÄÖÜßabcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
inline constexpr int kKeyOffset = 20;
inline constexpr int kShiftMin = 3;
inline constexpr int kShiftMax = 90;

inline Settings stateSettings() {
  Settings settings;
  settings.set("progress.salt", kSalt);
  settings.set("progress.key_offset", std::to_string(kKeyOffset));
  settings.set("progress.shift_min", std::to_string(kShiftMin));
  settings.set("progress.shift_max", std::to_string(kShiftMax));
  return settings;
}

struct TestGameOptions {
  bool hasDocuments = true;  // the documents folder can be written
  // The content the game reads: the test target's PIKTO_STATE_FIXTURES (the state tests' small
  // content, or the shipped "data"), or the shipped content from the run folder.
#ifdef PIKTO_STATE_FIXTURES
  std::string contentRoot = PIKTO_STATE_FIXTURES;
#else
  std::string contentRoot = "data";
#endif
  Settings settings = stateSettings();
  bool startNow = true;  // false: no Game until restart()
};

struct TestGame {
  ScriptedFileStorage storage;
  ScriptedHttp http;
  ScriptedDevice device;
  ScriptedAnalytics analytics;
  Settings settings;
  ScriptedServices scripted;
  // Another HTTP client for the games made from now on (a real one, say) instead of `http`.
  HttpClient* otherHttp = nullptr;
  std::string contentRoot;
  std::unique_ptr<Game> game;

  explicit TestGame(bool hasDocuments = true) : TestGame(TestGameOptions{.hasDocuments = hasDocuments}) {}
  explicit TestGame(TestGameOptions options)
      : storage(options.hasDocuments),
        settings(std::move(options.settings)),
        contentRoot(options.contentRoot) {
    if (options.startNow) restart();
  }

  // The services a Game of this run is made on (settings and device as they stand now).
  Services services() {
    return scripted.services(storage, otherHttp ? *otherHttp : http, device, settings, analytics);
  }

  // A new program run on the same files: the old Game goes first.
  Game& restart() {
    game.reset();
    game = std::make_unique<Game>(services(), GameOptions{contentRoot});
    return *game;
  }

  Game* operator->() { return game.get(); }
};

// The test's own scrambler, written from the file format: first byte key offset + shift, then
// every byte raised by the shift.
inline std::string scramble(const std::string& text, int shift) {
  std::string out(1, static_cast<char>(kKeyOffset + shift));
  for (char c : text) out.push_back(static_cast<char>(static_cast<unsigned char>(c) + shift));
  return out;
}

inline std::string unscramble(const std::string& stored) {
  const int shift = static_cast<unsigned char>(stored.at(0)) - kKeyOffset;
  std::string out;
  for (std::size_t i = 1; i < stored.size(); ++i) {
    out.push_back(static_cast<char>(static_cast<unsigned char>(stored[i]) - shift));
  }
  return out;
}

}  // namespace pikto::test
