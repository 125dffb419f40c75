#include "game/scene_wiring.h"

#include "engine/engine.h"
#include "game/board/board.h"
#include "game/flow/answer_flow.h"
#include "game/game.h"
#include "platform/facebook_sdk.h"

namespace pikto {

namespace tutorial {

void installTutorial(Game& game, shell::SceneHooks& hooks) {
  // The tutorial's pages are those of "pikto" and "4x1". A scratch picture is the level's own,
  // fixed in place and taking the screen's touches, with no tutorial form: that game type starts
  // at its first level.
  if (game.config.GAME_TYPE == GameType::Scratch) {
    hooks.initTutorial = noTutorial;
    return;
  }
  hooks.initTutorial = [&game](shell::MainScene& scene) {
    if (!scene.board) return false;
    game.tutorial = std::make_unique<GameTutorial>(game, scene, *scene.board);
    game.tutorialTurns.bind(*game.tutorial);
    game.tutorial->initTutorial();
    return true;
  };
}

}  // namespace tutorial

namespace {

// The flow's win panel exists once the scene has built it.
flow::WinPanel* builtWinPanel(Game& game) {
  const bool built = game.mainMenu && game.mainMenu->GroupOfWinObjects;
  return game.levelFlow && built ? &game.levelFlow->winPanel() : nullptr;
}

}  // namespace

namespace options {

void installOptions(Game& game, shell::SceneHooks& hooks) {
  game.optionsPanel = std::make_unique<Options>(game);
  OptionsDeps& deps = game.optionsPanel->deps;
  deps.dialogs = [&game]() -> Dialogs* { return game.levelFlow ? &game.levelFlow->dialogs() : nullptr; };
  deps.winPanel = [&game] { return builtWinPanel(game); };
  // The answer flow joined to the scene's board sends the keys off.
  deps.fastTempLettersGoOut = [&game] {
    shell::MainScene* scene = game.mainMenu.get();
    auto* answers =
        scene && scene->board ? dynamic_cast<flow::AnswerFlow*>(scene->board->levelFlow()) : nullptr;
    return answers ? answers->fastTempLettersGoOut() : 0.2;
  };
  hooks.CreateOptions = [&game](shell::MainScene& scene) { return game.optionsPanel->CreateOptions(scene); };
}

}  // namespace options

namespace screenshots {

void installScreenshots(Game& game, shell::SceneHooks& hooks) {
  if (!screenShotModeOn(game.startup.SCREEN_SHOTS)) {
    hooks.GoThroughAllLevels = noScreenshotWalk;
    return;
  }
  ScreenshotDeps deps;
  deps.scene = [&game]() -> shell::MainScene& { return *game.mainMenu; };
  deps.winPanel = [&game] { return builtWinPanel(game); };
  game.screenShots = std::make_unique<ScreenshotMode>(game, std::move(deps));
  hooks.GoThroughAllLevels = game.screenShots->hook();
}

}  // namespace screenshots

shell::SceneHooks makeSceneHooks(Game& game, Engine& engine) {
  shell::SceneHooks hooks;
  // Level flow: the win panel and the game-completed overlay.
  game.levelFlow = std::make_unique<flow::LevelFlowModule>(game, engine);
  game.levelFlow->install(hooks);
  // Sharing: the share sheet and its cloud hint.
  game.share = std::make_unique<social::ShareSheet>(game);
  game.share->dialogs = &game.levelFlow->dialogs();
  game.share->install(hooks);
  // Tutorial, options panel, developer screenshot walk.
  tutorial::installTutorial(game, hooks);
  options::installOptions(game, hooks);
  game.optionsPanel->deps.cloudLabel = &game.share->cloudLabel;
  screenshots::installScreenshots(game, hooks);
  // The coin shop, on the run's store.
  game.shop = std::make_unique<shop::CoinShop>(game, engine);
  game.shop->install(hooks);
  // The interstitials pause this engine's clock; rewritten promotion icons are read afresh.
  if (game.ads) game.ads->bindClock(&engine.clock());
  game.advertisement.bindResources(&engine.resources());
  // Facebook: the helper on the run's SDK (where the host has none, the one that says so),
  // asking first in the game's dialogs; the friends panel fills the social seam.
  game.facebookHelper.bindSdk(game.services.facebook);
  game.facebookHelper.dialogs = &game.levelFlow->dialogs();
  game.facebookFriends = std::make_unique<social::FacebookFriends>(
      game, engine,
      social::FriendsPanelLinks{[&game] { return game.mainMenu.get(); },
                                [&game] {
                                  if (game.shop) game.shop->removeFriendsSale();
                                }});
  game.facebookFriends->images = &game.services.images;
  game.socialNetwork.bind(*game.facebookFriends);
  // Notifications: the push prompt, the local notifications and their hints. The push module
  // comes with start-up; a scene opened without it (a test, a preview) loads it here.
  if (!game.twServices) game.twServices = std::make_unique<social::TwServices>(game, game.services.push);
  game.notifications = std::make_unique<social::NotificationsModule>(game, game.services.notifications,
                                                                     game.levelFlow->dialogs());
  game.pushNotifications.bind(*game.notifications);
  return hooks;
}

void dropScene(Game& game) {
  if (game.ads) game.ads->bindClock(nullptr);
  game.advertisement.bindResources(nullptr);
  game.socialNetwork.bind(game.noSocialNetwork);
  game.facebookFriends.reset();
  game.facebookHelper.dialogs = nullptr;
  game.screenShots.reset();
  game.optionsPanel.reset();
  game.tutorialTurns.bind(game.noTutorialTurns);
  game.tutorial.reset();
  game.share.reset();
  game.mainMenu.reset();
  game.shop.reset();
  game.pushNotifications.bind(game.noPushNotifications);
  game.notifications.reset();
}

}  // namespace pikto
