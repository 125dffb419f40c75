#pragma once
// A game on scripted services for the state tests. The storage outlives the Game, so
// restart() is the next program run on the same files.
#include <memory>
#include <string>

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

struct TestGame {
  ScriptedFileStorage storage;
  ScriptedHttp http;
  ScriptedDevice device;
  ScriptedAnalytics analytics;
  Settings settings = stateSettings();
  ScriptedServices scripted;
  // Another HTTP client for the games made from now on (a real one, say) instead of `http`.
  HttpClient* otherHttp = nullptr;
  std::unique_ptr<Game> game;

  explicit TestGame(bool hasDocuments = true) : storage(hasDocuments) { restart(); }

  Game& restart() {
    game.reset();
    game = std::make_unique<Game>(
        scripted.services(storage, otherHttp ? *otherHttp : http, device, settings, analytics),
        GameOptions{PIKTO_STATE_FIXTURES});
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
