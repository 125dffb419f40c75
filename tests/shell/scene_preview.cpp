// A developer preview of the main scene: runs the start-up in its order on the desktop services,
// opens the window at the size of a device class and the main scene in it, and plays until the
// window is closed. The scene has its own board and stand-ins for the other subsystems.
//   shell_preview [iphone5|iphone4|ipad] [LEVEL]
// LEVEL sets the saved level of the playing language before the scene opens.
#include <SDL.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "app/host_services.h"
#include "app/settings_provision.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/frame_pacer.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_sound_player.h"
#include "game/game.h"
#include "game/state/startup_sequence.h"
#include "platform/analytics.h"
#include "platform/curl_http_client.h"
#include "platform/device.h"
#include "platform/file_storage.h"

namespace {

using namespace pikto;

class PreviewHost final : public StartupHost {
 public:
  PreviewHost(Game& game, int level) : game_(game), level_(level) {}
  ~PreviewHost() override {
    game_.mainMenu.reset();
    engine.reset();
  }

  void enableDiagnostics() override {}
  void openWindow(const std::string& title, PixelSize size) override {
    backend = std::make_unique<SdlBackend>(SdlBackendOptions{.title = title, .size = size});
    engine = std::make_unique<Engine>(*backend, sound, EngineOptions{.viewFor = size});
  }
  void openScene(const std::string&) override {
    if (!engine) return;
    if (level_ > 0) game_.gameData.setCurrentLevel(level_);
    game_.mainMenu = std::make_unique<shell::MainScene>(game_, *engine, shell::standInHooks());
    game_.mainMenu->onCreate();
  }

  SdlSoundPlayer sound;
  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<Engine> engine;

 private:
  Game& game_;
  int level_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, std::string> resolutions = {
      {"iphone5", "640x1136"}, {"iphone4", "640x960"}, {"ipad", "768x1024"}};
  const std::string device = argc > 1 ? argv[1] : "iphone5";
  const int level = argc > 2 ? std::atoi(argv[2]) : 0;
  const auto resolution = resolutions.find(device);
  if (resolution == resolutions.end()) {
    log::error("shell_preview: unknown device class " + device);
    return 2;
  }
  std::string note;
  Settings settings = loadOrProvisionSettings(note);
  settings.set("device.screen_resolution", resolution->second);
  DesktopFileStorage storage(settings);
  CurlHttpClient http;
  DesktopDevice desktop(settings);
  LoggingAnalytics analytics;
  HostServices hostServices = chooseHostServices(settings, storage, http, desktop);
  Game game(hostServices.services(storage, http, desktop, settings, analytics));
  PreviewHost host(game, level);
  runStartup(game, host);
  if (!host.backend || !host.backend->ok() || !game.mainMenu) return 1;

  FramePacer pacer;
  const double countsPerMicro = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
  Uint64 last = SDL_GetPerformanceCounter();
  while (host.backend->pumpEvents(*host.engine)) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto micros = static_cast<int64_t>(static_cast<double>(now - last) / countsPerMicro);
    last = now;
    for (int i = pacer.ticksFor(micros); i > 0; --i) host.engine->tick();
    http.pump();
    host.engine->render();
    SDL_Delay(1);
  }
  return 0;
}
