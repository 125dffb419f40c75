// The desktop program's wiring, built as main.cpp builds it (a DesktopRun on the settings a first
// start provisions in a fresh home, the command line applied), headless on SDL's dummy drivers:
// every seam reaches its module, or an implementation the wiring names for what the desktop
// lacks; none is left empty, at a default or null. Once as players start it, once with --sandbox.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/desktop_run.h"
#include "app/settings_provision.h"
#include "base/log.h"
#include "engine/engine.h"
#include "game/board/board.h"
#include "game/flow/answer_flow.h"
#include "game/sandbox/sandbox.h"
#include "game/scene_wiring.h"
#include "game/screenshots/screenshot_mode.h"
#include "game/shell/main_scene.h"
#include "game/shell/scene_board_host.h"
#include "platform/analytics.h"
#include "support/fixtures.h"

namespace pikto {
namespace {

// A fresh home for one run: the settings file (provisioned by the run as on a first start), the
// data and cache folders; SDL's dummy drivers unless the environment names others.
class FreshHome {
 public:
  FreshHome() {
    ::setenv("PIKTO_SETTINGS", dir_.file("config/settings.json").c_str(), 1);
    for (const char* folder : {"data", "cache"})
      std::filesystem::create_directories(dir_.path() + "/" + folder);
    ::setenv("PIKTO_DATA_DIR", (dir_.path() + "/data").c_str(), 1);
    ::setenv("PIKTO_CACHE_DIR", (dir_.path() + "/cache").c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  ~FreshHome() {
    for (const char* name : {"PIKTO_SETTINGS", "PIKTO_DATA_DIR", "PIKTO_CACHE_DIR"}) ::unsetenv(name);
    log::setLevel(log::Level::Info);  // start-up leaves errors only
  }

 private:
  test::TempDir dir_;
};

// The program's run up to its frame loop, with these arguments.
struct StartedRun {
  std::unique_ptr<DesktopRun> run;
  StartupReport report;
};
StartedRun startedRun(std::vector<const char*> args) {
  std::string note;
  Settings settings = loadOrProvisionSettings(note);
  args.insert(args.begin(), "piktoterra");
  applyCommandLine(settings, static_cast<int>(args.size()), const_cast<char**>(args.data()));
  StartedRun started{std::make_unique<DesktopRun>(std::move(settings)), {}};
  started.report = started.run->start();
  return started;
}

struct Seam {
  std::string name;
  bool bound;
};

// Every seam of the run and whether it reaches its module (or the implementation the wiring
// names for it).
std::vector<Seam> seamsOf(DesktopRun& run) {
  Game& g = *run.game;
  Engine& engine = run.host->engine();
  shell::MainScene& scene = *g.mainMenu;
  flow::LevelFlowModule& levelFlow = *g.levelFlow;
  Dialogs* dialogs = &levelFlow.dialogs();
  std::vector<Seam> seams;
  auto seam = [&seams](std::string name, bool bound) { seams.push_back({std::move(name), bound}); };

  // The services the Game runs on are the run's.
  seam("services.storage", &g.services.storage == &run.storage);
  seam("services.http", &g.services.http == &run.http);
  seam("services.device", &g.services.device == &run.device);
  seam("services.settings", &g.services.settings == &run.settings);
  seam("services.analytics", &g.services.analytics == run.analytics.get());

  // The typed seams on the Game, each filled by its module.
  seam("Game::interstitials", &*g.interstitials == static_cast<shop::Interstitials*>(g.ads.get()));
  seam("Game::socialNetwork", g.facebookFriends && &*g.socialNetwork == static_cast<social::SocialNetwork*>(
                                                                            g.facebookFriends.get()));
  seam("Game::pushNotifications",
       g.notifications &&
           &*g.pushNotifications == static_cast<social::PushNotifications*>(g.notifications.get()));
  seam("Game::crossPromotion", &*g.crossPromotion == static_cast<shop::CrossPromotion*>(&g.advertisement));
  seam("Game::openScene", &*g.openScene == static_cast<shell::OpenScene*>(&scene));
  seam("Game::tutorialTurns",
       g.tutorial && &*g.tutorialTurns == static_cast<tutorial::TutorialTurns*>(g.tutorial.get()));

  // The scene's hooks: all given (the scene refuses a set with one empty), the board's from its own
  // board, the screenshot walk the named one of a run without the mode, the tutorial the run's.
  forEachHook(scene.hooks, [&seam](const char* name, const auto& hook) {
    seam(std::string("SceneHooks::") + name, static_cast<bool>(hook));
  });
  // The board on the scene as its host (BoardHost has no default body to fall back on).
  seam("scene board", scene.board && scene.boardHost &&
                          &scene.board->host == static_cast<board::BoardHost*>(scene.boardHost.get()));
  const auto* walk = scene.hooks.GoThroughAllLevels.target<void (*)()>();
  seam("SceneHooks::GoThroughAllLevels is noScreenshotWalk", walk && *walk == &screenshots::noScreenshotWalk);
  seam("tutorial at level 1", g.tutorial != nullptr);

  // What the modules were given by the wiring.
  seam("board's level flow", scene.board && scene.board->levelFlow() == &levelFlow.answers());
  seam("ShareSheet::dialogs", g.share && g.share->dialogs == dialogs);
  seam("OptionsDeps::dialogs",
       g.optionsPanel && g.optionsPanel->deps.dialogs && g.optionsPanel->deps.dialogs() == dialogs);
  seam("OptionsDeps::winPanel", g.optionsPanel && g.optionsPanel->deps.winPanel &&
                                    g.optionsPanel->deps.winPanel() == &levelFlow.winPanel());
  seam("OptionsDeps::fastTempLettersGoOut",
       g.optionsPanel && static_cast<bool>(g.optionsPanel->deps.fastTempLettersGoOut));
  seam("OptionsDeps::cloudLabel",
       g.optionsPanel && g.share && g.optionsPanel->deps.cloudLabel == &g.share->cloudLabel);
  seam("FacebookHelper::dialogs", g.facebookHelper.dialogs == dialogs);
  seam("FacebookHelper SDK", g.facebookHelper.boundSdk() == &g.services.facebook);
  seam("FacebookFriends::images", g.facebookFriends && g.facebookFriends->images == &g.services.images);
  seam("NotificationsModule::dialogs", g.notifications && g.notifications->dialogs == dialogs);
  seam("Ads clock", g.ads && g.ads->clock() == &engine.clock());
  seam("Advertisement resources", g.advertisement.resources() == &engine.resources());
  seam("coin shop", g.shop != nullptr);
  seam("tw_services", g.twServices != nullptr);
  return seams;
}

// What the start-up steps that reach a module left in the run.
std::vector<Seam> startupModulesOf(DesktopRun& run) {
  Game& g = *run.game;
  return {
      {"step 10: the device class", !deviceClassName(g.startup.DEVICE).empty()},
      {"step 15: the analytics substitute", dynamic_cast<LoggingAnalytics*>(run.analytics.get()) != nullptr},
      {"step 17: the playing language", !g.localization.curLanguage.empty()},
      {"step 19: the saved progress", g.gameData.getCurrentLevel() == 1},
      {"step 20: the ad rotation", g.ads != nullptr},
      {"step 21: the window", run.host->ready()},
      {"step 22: the push module", g.twServices != nullptr},
      {"step 23: the cross-promotion", !g.advertisement.iconDirectory.empty()},
      {"step 24: the main scene", g.mainMenu != nullptr},
  };
}

// Whether this build makes a stand-in for the service (on the desktop host every maker that
// exists makes one).
bool hasStandIn(const sandbox::StandIns& built, sandbox::SandboxService service) {
  using sandbox::SandboxService;
  switch (service) {
    case SandboxService::Store:
      return static_cast<bool>(built.store);
    case SandboxService::Ads:
      return static_cast<bool>(built.ads);
    case SandboxService::Facebook:
      return static_cast<bool>(built.facebook);
    case SandboxService::Vk:
      return static_cast<bool>(built.vk);
    case SandboxService::Sms:
      return static_cast<bool>(built.sms);
    case SandboxService::Twitter:
      return static_cast<bool>(built.twitter);
    case SandboxService::Push:
      return static_cast<bool>(built.push);
  }
  return false;
}

TEST(DesktopWiring, EverySeamReachesItsModuleOrANamedNoneWithAndWithoutTheSandbox) {
  for (const bool sandboxOn : {false, true}) {
    SCOPED_TRACE(sandboxOn ? "--sandbox" : "no switches");
    FreshHome home;
    StartedRun started =
        startedRun(sandboxOn ? std::vector<const char*>{"--sandbox"} : std::vector<const char*>{});
    DesktopRun* run = started.run.get();
    ASSERT_TRUE(run->host->ready()) << run->host->failure();
    ASSERT_NE(run->game->mainMenu, nullptr);

    // Every start-up step ran, in order (18 belongs to the screenshot mode), and the steps that
    // load or start a module left it in the run.
    std::vector<int> steps;
    for (const std::string& line : started.report.trace) steps.push_back(std::stoi(line));
    std::vector<int> expected;
    for (int n = 1; n <= 24; ++n)
      if (n != 18) expected.push_back(n);
    EXPECT_EQ(steps, expected);
    for (const Seam& s : startupModulesOf(*run)) EXPECT_TRUE(s.bound) << s.name;

    for (const Seam& s : seamsOf(*run)) EXPECT_TRUE(s.bound) << s.name;

    // Each platform service is an implementation the wiring names: the desktop's own, its named
    // "none", or (with --sandbox) the stand-in, wherever this build has one.
    const std::vector<std::string>& choices = run->hostServices.choices();
    for (const std::string& choice : choices) {
      const auto colon = choice.find(": ");
      EXPECT_TRUE(colon != std::string::npos && colon > 0 && colon + 2 < choice.size()) << choice;
    }
    const sandbox::StandIns built = sandbox::standIns(run->settings, run->storage, run->http);
    for (const sandbox::SandboxService service : sandbox::kSandboxServices) {
      const std::string name = sandbox::switchName(service);
      const std::string want =
          name + (sandboxOn && hasStandIn(built, service) ? ": sandbox stand-in" : ": none");
      bool found = false;
      for (const std::string& choice : choices) found = found || choice.rfind(want, 0) == 0;
      EXPECT_TRUE(found) << want;
    }

    // The run stands: a second of play with the services pumped as the frame loop pumps them.
    for (int tick = 0; tick < 60; ++tick) {
      run->http.pump();
      run->hostServices.pump();
      run->host->engine().tick();
    }
    run->host->engine().render();

    // Dropping the scene takes the modules made with it off their seams.
    Game& g = *run->game;
    dropScene(g);
    EXPECT_TRUE(g.openScene.boundTo(g.noOpenScene));
    EXPECT_TRUE(g.tutorialTurns.boundTo(g.noTutorialTurns));
    EXPECT_TRUE(g.socialNetwork.boundTo(g.noSocialNetwork));
    EXPECT_TRUE(g.pushNotifications.boundTo(g.noPushNotifications));
  }
}

}  // namespace
}  // namespace pikto
