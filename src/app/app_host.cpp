#include "app/app_host.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "app/recorder.h"
#include "base/log.h"
#include "engine/resources.h"
#include "engine/view_fit.h"
#include "game/board/images.h"
#include "game/game.h"
#include "game/sandbox/sandbox.h"
#include "game/scene_wiring.h"
#include "game/screenshots/screenshot_mode.h"
#include "game/shell/main_scene.h"
#include "platform/settings.h"

namespace pikto {

void applyCommandLine(Settings& settings, int argc, char** argv) {
  screenshots::applyScreenShotsSwitch(settings, {argv, static_cast<size_t>(argc)},
                                      std::getenv("SCREEN_SHOTS"));
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--screenshots") {
      ++i;  // its value was taken above
    } else if (arg.starts_with("--screenshots=")) {
      // taken above
    } else if (arg == "--sandbox") {
      sandbox::switchAllOn(settings);
    } else if (arg == "--record" && i + 1 < argc) {
      settings.set(kRecordSetting, argv[++i]);
    } else if (arg.starts_with("--resolution=")) {
      settings.set("device.screen_resolution", std::string(arg.substr(std::strlen("--resolution="))));
    } else {
      log::warning("unknown argument: " + std::string(arg));
    }
  }
}

namespace {

// The atlases the main scene draws from its first frame on, read on worker threads while the
// window opens (the background follows the device class as the scene picks it, and the game
// type's own art comes first).
std::vector<std::string> firstFrameImages(DeviceClass device, const std::string& typeRoot, PixelSize size) {
  const char* background = device == DeviceClass::Iphone4 ? "interface/bg4"
                           : device == DeviceClass::Ipad  ? "interface/bg_ipad"
                                                          : "interface/bg";
  const bool wantsDouble = fitView(size).wantsDouble();
  std::vector<std::string> roots;
  if (!typeRoot.empty()) roots.push_back(typeRoot);
  roots.push_back(EngineOptions{}.resourceRoot);
  std::vector<std::string> files;
  for (const char* atlas : {background, "interface/dialog_bg", "interface/interface"})
    files.push_back(atlasImageFile(roots, atlas, wantsDouble));
  return files;
}

}  // namespace

std::optional<WindowChange> windowChangeOf(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowChange::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowChange::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowChange::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
      return WindowChange::Restored;
    default:
      return std::nullopt;
  }
}

AppHost::AppHost(Game& game, WindowAppSession& session, sandbox::StandInLayer& standIns)
    : game_(game), session_(session), standIns_(standIns) {}

AppHost::~AppHost() {
  closeScene();
}

void AppHost::openWindow(const std::string& title, PixelSize size) {
  // The window keeps the start-up's size when it fits the display, else it is scaled down; the
  // view keeps what that size gives it. The screenshot mode's window keeps the size as it is.
  const bool screenShots = game_.startup.SCREEN_SHOTS.has_value() && game_.startup.SCREEN_SHOTS != "no";
  const std::string typeRoot = board::gameTypeArtRoot(game_.config.GAME_TYPE);
  backend_ = std::make_unique<SdlBackend>(
      SdlBackendOptions{.title = title,
                        .size = size,
                        .fitDisplay = !screenShots,
                        .preload = firstFrameImages(game_.startup.DEVICE, typeRoot, size)});
  if (!backend_->ok()) {
    failure_ = backend_->failure();
    backend_.reset();
    return;
  }
  engine_ = std::make_unique<Engine>(*backend_, sound_,
                                     EngineOptions{.firstResourceRoot = typeRoot, .viewFor = size});
  backend_->setOnWindowEvent([this](const SDL_WindowEvent& event) {
    if (const auto change = windowChangeOf(event)) session_.windowChanged(*change);
  });
  standIns_.attach(*engine_);
}

void AppHost::openScene(const std::string& /*name*/) {
  if (!engine_) return;
  game_.mainMenu = std::make_unique<shell::MainScene>(game_, *engine_, makeSceneHooks(game_, *engine_));
  game_.mainMenu->onCreate();
}

bool AppHost::fixedStep() const {
  return game_.screenShots && game_.screenShots->fixedSteps();
}

bool AppHost::finished() const {
  return game_.screenShots && game_.screenShots->finished();
}

void AppHost::closeScene() {
  standIns_.detach();
  dropScene(game_);
  game_.levelFlow.reset();  // it holds display objects of the engine that goes next
}

}  // namespace pikto
