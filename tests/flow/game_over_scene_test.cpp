// The game-completed overlay on the real main scene: built hidden, shown when the scene opens
// with no level left, in the playing language, and stopping every touch-down beneath it.
#include "game/flow/game_over_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/button.h"
#include "engine/group.h"
#include "game/game.h"
#include "game/flow/level_flow.h"
#include "game/shell/main_scene.h"
#include "platform/scripted_analytics.h"
#include "platform/scripted_device.h"
#include "platform/scripted_dialogs.h"
#include "platform/scripted_file_storage.h"
#include "platform/scripted_http.h"
#include "platform/settings.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

struct SceneGame {
  ScriptedFileStorage storage;
  ScriptedHttp http;
  ScriptedDevice device;
  ScriptedAnalytics analytics;
  Settings settings;
  ScriptedDialogs dialogs;
  std::unique_ptr<Game> game;
  test::TestEngine te{{.screen = {640, 1136}}};
  std::unique_ptr<flow::LevelFlowModule> flow;
  std::unique_ptr<shell::MainScene> scene;

  explicit SceneGame(int level) {
    settings.set("progress.salt", "ÄÖÜßabcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX");
    settings.set("progress.key_offset", "20");
    settings.set("progress.shift_min", "3");
    settings.set("progress.shift_max", "90");
    game = std::make_unique<Game>(Services{storage, http, device, settings, analytics}, GameOptions{"data"});
    game->localization.init();
    game->stateStartup.init();
    game->gameData.setCurrentLevel(level);
    flow = std::make_unique<flow::LevelFlowModule>(*game, te.engine(), &dialogs);
    shell::SceneHooks hooks;
    flow->install(hooks);
    scene = std::make_unique<shell::MainScene>(*game, te.engine(), std::move(hooks));
    scene->onCreate();
  }
  ~SceneGame() {
    scene.reset();
    flow.reset();
  }
  bool shows(const std::string& text) {
    const auto texts = te.visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST(GameOverScene, HiddenWhileALevelIsLeft) {
  SceneGame g(5);
  ASSERT_TRUE(g.scene->OverSceneGroup);
  EXPECT_FALSE(g.scene->OverSceneGroup->visible());
  EXPECT_FALSE(g.shows("Congratulations!"));
  EXPECT_EQ(g.scene->GroupOfWinObjects, g.flow->winPanel().GroupOfWinObjects);
  EXPECT_DOUBLE_EQ(g.scene->GroupOfWinObjects->y(), -600);
}

TEST(GameOverScene, ShownPastTheLastLevelAndStopsTouchesBeneath) {
  SceneGame g(500);
  const int total = g.game->gameData.getTotalLevels();
  EXPECT_EQ(g.game->gameData.getCurrentLevel(), total);
  ASSERT_TRUE(g.scene->OverSceneGroup->visible());
  EXPECT_EQ(g.scene->OverSceneGroup->priority(), 1000);
  EXPECT_TRUE(g.shows("Congratulations!"));
  EXPECT_TRUE(g.shows("You have completed the game! New levels coming soon. Stay tuned."));
  // The coin counter beneath the overlay does not open the shop.
  g.te.advance(0.5);
  const auto& counter = *g.scene->moneyButton;
  const Point p = counter.toWorld({counter.width() / 2, counter.height() / 2});
  g.te.tap(p.x, p.y);
  g.te.advance(1);
  EXPECT_FALSE(g.scene->GroupOfShop.in());
  // Destroying empties the group; it stays until a new one replaces it.
  g.flow->gameOverScene().DestroyOverScene();
  EXPECT_EQ(g.scene->OverSceneGroup->numChildren(), 0u);
  EXPECT_FALSE(g.shows("Congratulations!"));
}

}  // namespace
}  // namespace pikto
