#pragma once
// One Game per program run: its core (game/game_core.h), which every subsystem takes, and the
// screen modules of the open scene, which only the wiring (scene_wiring.cpp) and src/app see.
// The wiring makes the screen modules with the scene's hooks and drops them with the scene
// (dropScene); a subsystem reaches another through a seam on the core, never through these.
#include <memory>

#include "game/flow/level_flow.h"
#include "game/game_core.h"
#include "game/options/options_panel.h"
#include "game/screenshots/screenshot_mode.h"
#include "game/shell/main_scene.h"
#include "game/shop/coin_shop.h"
#include "game/social/facebook_friends.h"
#include "game/social/notifications.h"
#include "game/social/share_sheet.h"
#include "game/tutorial/game_tutorial.h"

namespace pikto {

class Game : public GameCore {
 public:
  using GameCore::GameCore;

  // Subsystem 2: the main scene "scenes.mainMenu" (src/game/shell), made when start-up opens it
  // on the engine; drop it before the engine goes.
  std::unique_ptr<shell::MainScene> mainMenu;

  // Subsystem 3, level flow (src/game/flow): the win panel, the game-completed overlay, the
  // answer flows and the alert dialogs; made with the scene's hooks (scene_wiring.cpp).
  std::unique_ptr<flow::LevelFlowModule> levelFlow;

  // The tutorial, the options panel and the developer screenshot walk (src/game/tutorial,
  // options, screenshots); made with the scene's hooks (scene_wiring.cpp) and dropped with the
  // scene (dropScene), before the engine goes.
  std::unique_ptr<tutorial::GameTutorial> tutorial;
  std::unique_ptr<options::Options> optionsPanel;
  std::unique_ptr<screenshots::ScreenshotMode> screenShots;

  // Shop (src/game/shop): the coin shop and its store wrapper; made with the scene's hooks and
  // dropped with the scene.
  std::unique_ptr<shop::CoinShop> shop;

  // Subsystem 5, sharing (src/game/social): the share sheet, its cloud hint and the share
  // actions; made with the scene's hooks and dropped with the scene.
  std::unique_ptr<social::ShareSheet> share;
  // The friends panel `facebookFriends` with its friend lists; made with the scene's hooks, it
  // fills the social seam until the scene is dropped.
  std::unique_ptr<social::FacebookFriends> facebookFriends;

  // Notifications, the scene's side (src/game/social): the push prompt, the local notifications
  // and their hints; made with the scene's hooks, it fills the pushNotifications seam until the
  // scene is dropped.
  std::unique_ptr<social::NotificationsModule> notifications;
};

}  // namespace pikto
