#pragma once
// One run of the desktop program up to its frame loop, made in the program's order: the desktop
// storage (stale temporary files removed), the libcurl client, the desktop device, the analytics
// substitute, the host's services, the Game on them, then the app host. start() delivers what
// fell due while the game was closed and runs the start-up, which opens the window and the main
// scene. main.cpp runs the frame loop on it; the tests build the same run headless.
#include <memory>

#include "app/app_host.h"
#include "app/host_services.h"
#include "app/recorder.h"
#include "game/game.h"
#include "game/state/startup_sequence.h"
#include "platform/analytics.h"
#include "platform/curl_http_client.h"
#include "platform/device.h"
#include "platform/file_storage.h"
#include "platform/settings.h"

namespace pikto {

class DesktopRun {
 public:
  // `settings`: loaded and with the command line applied. Throws ConfigError when they cannot
  // run the game.
  explicit DesktopRun(Settings settings);
  DesktopRun(const DesktopRun&) = delete;
  DesktopRun& operator=(const DesktopRun&) = delete;

  // The notifications that fell due while the game was closed show before start-up opens the
  // scene, which may schedule anew (the tutorial does) and so cancel them. Throws ConfigError
  // (the ad providers' settings); afterwards host->ready() tells whether the window opened.
  StartupReport start();

  // Destroyed in reverse order: the host drops the scene before the game and its services go.
  Settings settings;
  DesktopFileStorage storage;
  CurlHttpClient http;
  DesktopDevice device;
  std::unique_ptr<Analytics> analytics;
  // Between the game and the storage, device and analytics above when --record asks for it.
  Recorder recorder;
  HostServices hostServices;
  std::unique_ptr<Game> game;
  std::unique_ptr<AppHost> host;
};

}  // namespace pikto
