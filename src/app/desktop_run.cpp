/*
 * Builds the run's parts in dependency order and starts them in a separate step. The host services
 * and the game get the recorder's storage and device, and the game its analytics too, not the
 * members they wrap.
 */
#include "app/desktop_run.h"

#include <string>
#include <utility>

#include "base/log.h"

namespace pikto {

namespace {

DesktopFileStorage cleanedStorage(const Settings& settings) {
  DesktopFileStorage storage(settings);
  storage.removeStaleTemporaryFiles();
  return storage;
}

}  // namespace

// Members are initialised in the header's order, so storage is cleaned before the recorder
// receives it; moving that declaration would break this.
DesktopRun::DesktopRun(Settings runSettings)
    : settings(std::move(runSettings)),
      storage(cleanedStorage(settings)),
      http("piktoterra", CurlHttpClient::timeoutSetting(settings)),
      device(settings),
      analytics(mockGlobal(nullptr)),
      recorder(settings.get(kRecordSetting), storage, device, *analytics),
      hostServices(chooseHostServices(settings, recorder.storage(), http, recorder.device())) {
  for (const std::string& choice : hostServices.choices()) log::info("services: " + choice);
  game = std::make_unique<Game>(
      hostServices.services(recorder.storage(), http, recorder.device(), settings, recorder.analytics()));
  // Watching begins before the host exists, so before any scene opens.
  recorder.watch(*game);
  host = std::make_unique<AppHost>(*game, hostServices.windowSession(), hostServices.standInLayer());
}

StartupReport DesktopRun::start() {
  hostServices.pump();
  return runStartup(*game, *host);  // it checks the ad providers' settings
}

}  // namespace pikto
