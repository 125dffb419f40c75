// The sandbox's placeholder interstitial in play: the app's start-up opens its window on the SDL
// back end (the dummy video driver) and the main scene at a saved level; the rotation runs over
// the sandbox's ad stand-ins. The frames the back end draws show the ad over the whole game and
// the game again after its close. The frames go to screens/ in the runtime folder for a person to
// look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_host.h"
#include "engine/clock.h"
#include "game/game.h"
#include "game/sandbox/sandbox_ads.h"
#include "game/sandbox/stand_in_layer.h"
#include "game/state/startup_sequence.h"
#include "platform/app_session.h"
#include "platform/scripted_analytics.h"
#include "platform/scripted_device.h"
#include "platform/scripted_file_storage.h"
#include "platform/scripted_http.h"
#include "platform/settings.h"
#include "support/fixtures.h"
#include "support/png_pictures.h"
#include "support/scripted_services.h"
#include "support/test_game.h"

namespace pikto {
namespace {

using test::Rgba;

// Dark: the placeholder's cover (a dark blue at 0.96 over the game).
bool dark(Rgba p) {
  return p.r < 60 && p.g < 60 && p.b < 80;
}

TEST(SandboxInterstitial, DrawnByTheSdlBackEndOverTheGameInPlayAndGoneAfterItsClose) {
  ScriptedFileStorage storage;
  ScriptedHttp http;
  ScriptedDevice device;
  device.resolutionValue = std::make_pair(640, 1136);
  ScriptedAnalytics analytics;
  const Settings settings = test::stateSettings();
  test::ScriptedServices scripted;
  sandbox::StandInLayer standIns;
  sandbox::SandboxAdNetworks ads(standIns);
  scripted.otherAds = &ads;
  {
    // A saved level 7 (no tutorial).
    Game earlier(scripted.services(storage, http, device, settings, analytics), GameOptions{"data"});
    earlier.localization.init();
    earlier.stateStartup.init();
    earlier.gameData.setCurrentLevel(7);
  }

  Game game(scripted.services(storage, http, device, settings, analytics), GameOptions{"data"});
  WindowAppSession session;
  AppHost host(game, session, standIns);
  runStartup(game, host);
  ASSERT_TRUE(host.ready()) << host.failure();
  Engine& engine = host.engine();
  double realSeconds = 0;
  const auto run = [&](double seconds) {
    for (int tick = 0; tick < static_cast<int>(seconds * 60); ++tick) {
      realSeconds += 1.0 / 60;
      ads.pump(realSeconds);
      engine.tick();
    }
  };
  run(3);  // the level is dealt; the start-up's cache round has readied the ads
  ASSERT_EQ(game.gameData.getCurrentLevel(), 7);

  std::filesystem::create_directories("screens");
  const std::string before = "screens/interstitial_before.png";
  ASSERT_TRUE(engine.writeFramePng(before));
  const test::Picture game1 = test::readPng(before);
  ASSERT_GT(game1.width, 0);

  // What the between-levels rule asks 0.3 s after a right answer.
  ASSERT_TRUE(game.interstitials->showInterstitial());
  run(2.5);  // will-show, then the close button from 2 s on
  ASSERT_TRUE(ads.showing());
  EXPECT_TRUE(engine.clock().paused());
  const std::string shown = "screens/interstitial_placeholder.png";
  ASSERT_TRUE(engine.writeFramePng(shown));
  const test::Picture ad = test::readPng(shown);
  ASSERT_EQ(ad.width, game1.width);
  const int w = ad.width, h = ad.height;
  // The cover reaches every edge of the window; the game's light background is under it.
  for (const auto& [x, y] : {std::pair{2, 2}, {w - 3, 2}, {2, h - 3}, {w - 3, h - 3}, {w / 2, 40}}) {
    EXPECT_TRUE(dark(ad.at(x, y))) << x << "," << y;
    EXPECT_FALSE(dark(game1.at(x, y))) << x << "," << y;
  }
  // The light card in the middle, with the network's name and "test advertisement" on it: dark
  // text pixels on the card's rows.
  const double scale = w / 320.0;  // pixels per point
  EXPECT_GT(ad.at(static_cast<int>(w / 2 - 120 * scale), h / 2).r, 200);
  int textPixels = 0;
  for (int y = static_cast<int>(h / 2 - 90 * scale); y < h / 2 + 30 * scale; ++y)
    for (int x = static_cast<int>(w / 2 - 120 * scale); x < w / 2 + 120 * scale; ++x)
      if (ad.at(x, y).r < 120) ++textPixels;
  EXPECT_GT(textPixels, 300);

  const auto close = ads.closeButtonCentre();
  ASSERT_TRUE(close);
  const ViewFit& view = engine.view();
  const Point at{view.offsetX + close->x * view.pixelsPerPoint,
                 view.offsetY + close->y * view.pixelsPerPoint};
  SDL_Event down{}, up{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = static_cast<int>(at.x);
  down.button.y = static_cast<int>(at.y);
  up = down;
  up.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
  host.pumpEvents();
  EXPECT_FALSE(ads.showing());
  EXPECT_FALSE(engine.clock().paused());
  run(0.5);
  const std::string after = "screens/interstitial_after.png";
  ASSERT_TRUE(engine.writeFramePng(after));
  const test::Picture game2 = test::readPng(after);
  for (const auto& [x, y] : {std::pair{2, 2}, {w - 3, h - 3}, {w / 2, 40}}) {
    EXPECT_FALSE(dark(game2.at(x, y))) << x << "," << y;
  }
  host.closeScene();
}

}  // namespace
}  // namespace pikto
