#pragma once
// A game whose maker's services and tracking endpoints are a loopback server, on the real HTTP
// client, real files in a fresh folder and the SDL image codec; the rest scripted. The storage
// outlives the Game, so restart() is the next program run on the same files.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "game/game.h"
#include "platform/curl_http_client.h"
#include "platform/file_storage.h"
#include "platform/image_codec.h"
#include "support/fixtures.h"
#include "support/loopback_server.h"
#include "support/test_game.h"

namespace pikto::test {

// The bytes of a PNG picture of w x h pixels.
inline std::string pngBody(int w, int h, Rgba fill = {200, 40, 40, 255}) {
  TempDir dir;
  Picture(w, h, fill).writePng(dir.file("p.png"));
  std::ifstream in(dir.file("p.png"), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct PromoGame {
  LoopbackServer server;
  TempDir dir;
  DesktopFileStorage storage{dir.path() + "/docs", dir.path() + "/caches"};
  CurlHttpClient http;
  SdlImageCodec codec{storage};
  ScriptedDevice device;
  ScriptedAnalytics analytics;
  Settings settings = stateSettings();
  ScriptedServices scripted;
  std::unique_ptr<Game> game;

  PromoGame() {
    settings.set("services.base_url", server.base());
    settings.set("tracking.install_url", server.url("/install"));
    settings.set("tracking.click_url", server.url("/click"));
    settings.set("store.itunes_app_id", "123456789");
    scripted.otherImages = &codec;
    restart();
  }

  Game& restart() {
    game.reset();
    game = std::make_unique<Game>(scripted.services(storage, http, device, settings, analytics),
                                  GameOptions{PIKTO_STATE_FIXTURES});
    game->localization.init();
    return *game;
  }

  // Pumps as the game loop does until every request has its answer (20 s at most).
  void settle() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
      http.pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (http.pending() > 0 && std::chrono::steady_clock::now() < giveUp);
    http.pump();
  }

  std::string docs() const { return dir.path() + "/docs"; }
  // Every file of the document folder and its bytes.
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> out;
    if (!std::filesystem::exists(docs())) return out;
    for (const auto& entry : std::filesystem::directory_iterator(docs())) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      out[entry.path().filename().string()] = bytes.str();
    }
    return out;
  }

  Game* operator->() { return game.get(); }
};

}  // namespace pikto::test
