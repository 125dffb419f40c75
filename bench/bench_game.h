#pragma once
// A run of the real game for the benchmarks: desktop storage in a throwaway folder, scripted HTTP
// and analytics, the host's services, the game-state start-up at a level past the tutorial, and
// the main scene open on an offscreen engine of 640 x 1136 with SDL's software renderer.
#include <filesystem>
#include <memory>
#include <string>

#include "app/host_services.h"
#include "bench_figures.h"
#include "engine/engine.h"
#include "engine/sdl/sdl_backend.h"
#include "game/board/images.h"
#include "game/game.h"
#include "game/scene_wiring.h"
#include "game/shell/main_scene.h"
#include "platform/device.h"
#include "platform/file_storage.h"
#include "platform/scripted_analytics.h"
#include "platform/scripted_http.h"

namespace pikto::bench {

struct BenchGame {
  BenchGame(const std::string& name, const std::string& gameType, int level)
      : dir(std::filesystem::temp_directory_path() / name),
        settings(withGameType(benchSettings(dir), gameType)),
        storage(settings),
        device(settings),
        hostServices(chooseHostServices(settings, storage, http, device)),
        game(hostServices.services(storage, http, device, settings, analytics)),
        backend({.size = {640, 1136}, .window = false, .software = true, .vsync = false}) {
    game.localization.init();
    game.stateStartup.init();
    game.gameData.setCurrentLevel(level);
    if (!backend.ok()) return;
    engine = std::make_unique<Engine>(
        backend, sound, EngineOptions{.firstResourceRoot = board::gameTypeArtRoot(gameTypeFrom(gameType))});
    game.mainMenu = std::make_unique<shell::MainScene>(game, *engine, makeSceneHooks(game, *engine));
    game.mainMenu->onCreate();
  }
  ~BenchGame() {
    game.mainMenu.reset();
    game.levelFlow.reset();
    engine.reset();
    std::filesystem::remove_all(dir);
  }

  static Settings withGameType(Settings settings, const std::string& gameType) {
    settings.set(kGameTypeKey, gameType);
    return settings;
  }

  bool ok() const { return engine != nullptr; }
  shell::MainScene& scene() { return *game.mainMenu; }

  std::filesystem::path dir;
  Settings settings;
  DesktopFileStorage storage;
  ScriptedHttp http;
  DesktopDevice device;
  ScriptedAnalytics analytics;
  HostServices hostServices;
  Game game;
  SdlBackend backend;
  SilentSoundPlayer sound;
  std::unique_ptr<Engine> engine;
};

}  // namespace pikto::bench
