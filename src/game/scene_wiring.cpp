#include "game/scene_wiring.h"

#include "engine/engine.h"
#include "game/game.h"
#include "platform/facebook_sdk.h"

namespace pikto {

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
  game.facebookFriends = std::make_unique<social::FacebookFriends>(game, engine);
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
  game.tutorial.reset();
  game.share.reset();
  game.mainMenu.reset();
  game.shop.reset();
  game.pushNotifications.bind(game.noPushNotifications);
  game.notifications.reset();
}

}  // namespace pikto
