// The whole start-up on the desktop services of the real program (storage in a fresh folder,
// the libcurl client, the desktop device, the logging analytics substitute) and the shipped
// content: the language file and the progress are on disk when the window would open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/log.h"
#include "game/game.h"
#include "game/state/startup_sequence.h"
#include "platform/analytics.h"
#include "platform/curl_http_client.h"
#include "platform/device.h"
#include "platform/file_storage.h"
#include "support/test_game.h"

namespace pikto {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesktopStartup, FreshInstallationWritesTheLanguageFileAndOpensPiktoria) {
  const fs::path home = fs::temp_directory_path() / ("pikto-startup-" + std::to_string(::getpid()));
  fs::remove_all(home);
  ::setenv("LC_ALL", "pt_BR.UTF-8", 1);

  Settings settings = test::stateSettings();
  DesktopFileStorage storage((home / "data").string(), (home / "cache").string());
  CurlHttpClient http;
  DesktopDevice device(settings);
  std::unique_ptr<Analytics> analytics = mockGlobal(nullptr);
  test::ScriptedServices scripted;
  Game game(scripted.services(storage, http, device, settings, *analytics));

  struct Host final : StartupHost {
    std::string title;
    bool languageStoredBeforeWindow = false;
    fs::path languageFile;
    void enableDiagnostics() override {}
    void openScene(const std::string&) override {}
    void openWindow(const std::string& t, PixelSize) override {
      title = t;
      languageStoredBeforeWindow = fs::exists(languageFile);
    }
  } host;
  host.languageFile = home / "data" / "piktoterracurLang";

  const StartupReport report = runStartup(game, host);
  log::setLevel(log::Level::Info);
  ::unsetenv("LC_ALL");

  EXPECT_EQ(host.title, "Piktoria");
  EXPECT_TRUE(host.languageStoredBeforeWindow);
  EXPECT_EQ(readFile(host.languageFile), "pt");
  EXPECT_TRUE(fs::exists(home / "data" / "piktopt"));
  EXPECT_EQ(nlohmann::json::parse(readFile(home / "data" / "contentVersions.json")),
            nlohmann::json::parse(R"({"pt": "1.6"})"));
  EXPECT_EQ(report.trace.at(14), "15 analytics: logging substitute");
  EXPECT_GT(game.gameData.getTotalLevels(), 1);  // the shipped Portuguese table
  fs::remove_all(home);
}

}  // namespace
}  // namespace pikto
