#pragma once
// The core of a run's Game: the platform services it was given, the configuration, the shared
// generator, the saved state, the content and texts, start-up, analytics, the crash report, the
// session values, the seams between subsystems and the run-long modules behind them (the ad
// rotation, the cross-promotion, the promotion rules, the Facebook helper, the push
// registration, the VK client). Every subsystem takes this; the screen modules of the open scene
// are on Game (game/game.h), which only the wiring (scene_wiring.cpp) and src/app see. Nothing of
// the game lives in statics, so a test can build a fresh Game and two games can live side by
// side.
#include <memory>
#include <string>

#include "base/random.h"
#include "game/seam.h"
#include "game/session_state.h"
#include "game/shell/open_scene.h"
#include "game/shop/ads.h"
#include "game/shop/advertisement.h"
#include "game/shop/interstitials.h"
#include "game/shop/promo_share_rules.h"
#include "game/social/facebook_helper.h"
#include "game/social/push_notifications.h"
#include "game/social/social_network.h"
#include "game/social/tw_services.h"
#include "game/social/vk_client.h"
#include "game/state/analytics_crash_report.h"
#include "game/state/analytics_entry.h"
#include "game/state/built_in_content.h"
#include "game/state/config.h"
#include "game/state/document_files.h"
#include "game/state/game_data.h"
#include "game/state/level_entry.h"
#include "game/state/localization.h"
#include "game/state/startup_constants.h"
#include "game/state/startup_game_state.h"
#include "game/tutorial/tutorial_turns.h"
#include "platform/device.h"
#include "platform/share_services.h"

namespace pikto {

class Device;
class FileStorage;
class HttpClient;
class Settings;
class Analytics;
class StoreBilling;
class ImageCodec;
class UrlOpener;
class Notifications;
class AppSession;
class AdNetworks;
class FacebookSdk;
class RemotePush;
class WebView;

// The platform services of a run, chosen in one place: the desktop's by chooseHostServices
// (src/app/host_services.h) from the "device.platform" setting and the sandbox rule, a test's
// scripted ones by tests/support/scripted_services.h. They outlive the Game. A service the host
// lacks is a named implementation that says so, never a missing one. Answers come on the game
// thread, from the host's per-tick pump (HTTP, the store, the notifications that fall due).
struct Services {
  FileStorage& storage;
  HttpClient& http;
  Device& device;
  const Settings& settings;
  Analytics& analytics;
  StoreBilling& store;
  ShareServices share;  // SMS and tweet composers, Facebook share, VK wall post
  ImageCodec& images;
  UrlOpener& urls;
  Notifications& notifications;  // local notifications and the app-icon badge
  AppSession& appSession;
  AdNetworks& ads;
  FacebookSdk& facebook;
  RemotePush& push;
  WebView& webView;
};

struct GameOptions {
  std::string dataDir = "data";  // the built-in content
};

class GameCore {
 public:
  // Reads the configuration from the settings (throws ConfigError when they cannot run the
  // game) and the built-in texts and tutorial rows. Starts nothing: start-up runs
  // localization.init() and the game-state start-up.
  explicit GameCore(Services services, GameOptions options = {});
  GameCore(const GameCore&) = delete;
  GameCore& operator=(const GameCore&) = delete;

  Services services;

  // The OS brand of the run: the device's, until the push registration finds that the device
  // reports none and settles on "android" for the rest of the run. The crash report and the
  // trail report read it.
  std::string osBrand() const { return osBrand_.empty() ? services.device.osName() : osBrand_; }
  void settleOsBrand(std::string brand) { osBrand_ = std::move(brand); }

  // Subsystem 1: configuration, saved state, content.
  Config config;
  Random random;  // the one shared generator
  DocumentFiles documents;
  BuiltInContent content;
  Localization localization;
  StaticData staticData;
  GameData gameData;

  // Start-up (startup_sequence.h): the values it sets for the run, the analytics entry point
  // (`SendFlurryEvent`), the crash report and the game-state start-up (`gameData` `init`,
  // run as stateStartup.init()).
  StartupGlobals startup;
  // The run's session values shared by the scene, the level flow and the panels.
  SessionState session;
  AnalyticsEntry analytics{*this};
  CrashReport crashReport{*this};
  GameStateStartup stateStartup{*this};

  // Seams (game/seam.h): what one subsystem asks of another, each filled by its module. Until a
  // module fills its seam, the named implementation beside it stands in and says what this build
  // does instead (docs/ARCHITECTURE.md lists them).
  shop::NoInterstitials noInterstitials;
  social::NoSocialNetwork noSocialNetwork;
  social::NoPushNotifications noPushNotifications;
  Seam<shop::Interstitials> interstitials{noInterstitials};
  Seam<social::SocialNetwork> socialNetwork{noSocialNetwork};
  Seam<social::PushNotifications> pushNotifications{noPushNotifications};
  // The open main scene, as the run-long modules ask of it (shell/open_scene.h): filled by the
  // scene itself while it lives.
  shell::NoOpenScene noOpenScene;
  Seam<shell::OpenScene> openScene{noOpenScene};
  // The running tutorial's page turns, as the level flow hands them over (filled by the wiring
  // while the tutorial is made).
  tutorial::NoTutorialTurns noTutorialTurns;
  Seam<tutorial::TutorialTurns> tutorialTurns{noTutorialTurns};

  // Subsystem 5, Facebook (src/game/social): `facebookHelper`, the login, the score post and the
  // Facebook id's registration, made with the game in every run (the wiring binds the run's SDK
  // where the host has one).
  social::FacebookHelper facebookHelper{*this};
  // The between-levels, idle and share rules (src/game/shop/promo_share_rules.h): asked by the
  // level flow, the scene's play start, the idle-hint timer and the share button; they work on
  // the scene that attaches itself.
  shop::PromoRules promoRules{*this};

  // Ads and cross-promotion (src/game/shop): the interstitial rotation `Ads`, made by start-up
  // (step 20) for the run, and the cross-promotion module `advertisement` (started at step 23).
  // The wiring binds the rotation to the open scene's engine clock and the cross-promotion to
  // its resources (scene_wiring.cpp).
  std::unique_ptr<shop::Ads> ads;
  shop::Advertisement advertisement{*this};
  Seam<shop::CrossPromotion> crossPromotion{advertisement};

  // The VK client `vkHelper` over the run's web view; the scene initialises it when it loads.
  social::VkClient vkHelper{services.webView, services.http, config.VK_AUTH_URL, config.VK_API_URL};

  // Notifications (src/game/social): `tw_services`, the remote-push registration, made by
  // start-up once the window is open and kept for the run. The scene's side (Game::notifications)
  // is reached through the pushNotifications seam.
  std::unique_ptr<social::TwServices> twServices;

 private:
  std::string osBrand_;
};

}  // namespace pikto
