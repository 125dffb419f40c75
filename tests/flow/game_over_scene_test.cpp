// The game-completed overlay on the real main scene: built hidden, shown when the scene opens
// with no level left, in the playing language, and stopping every touch-down beneath it.
#include "game/flow/game_over_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/button.h"
#include "engine/group.h"
#include "support/play_harness.h"

namespace pikto {
namespace {

struct SceneGame {
  test::PlayHarness h;
  explicit SceneGame(int level) { h.start(level); }
  bool shows(const std::string& text) {
    const auto texts = h.te->visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST(GameOverScene, HiddenWhileALevelIsLeft) {
  SceneGame g(5);
  ASSERT_TRUE(g.h.scene->OverSceneGroup);
  EXPECT_FALSE(g.h.scene->OverSceneGroup->visible());
  EXPECT_FALSE(g.shows("Congratulations!"));
  EXPECT_EQ(g.h.scene->GroupOfWinObjects, g.h.flow->winPanel().GroupOfWinObjects);
  EXPECT_DOUBLE_EQ(g.h.scene->GroupOfWinObjects->y(), -600);
}

TEST(GameOverScene, ShownPastTheLastLevelAndStopsTouchesBeneath) {
  SceneGame g(500);
  g.h.missingArt.allow(test::FailOnMissingArt::kPlaceholderPicture);
  const int total = g.h.game->gameData.getTotalLevels();
  EXPECT_EQ(g.h.game->gameData.getCurrentLevel(), total);
  ASSERT_TRUE(g.h.scene->OverSceneGroup->visible());
  EXPECT_EQ(g.h.scene->OverSceneGroup->priority(), 1000);
  EXPECT_TRUE(g.shows("Congratulations!"));
  EXPECT_TRUE(g.shows("You have completed the game! New levels coming soon. Stay tuned."));
  // The coin counter beneath the overlay does not open the shop.
  g.h.te->advance(0.5);
  g.h.te->tap(*g.h.scene->moneyButton);
  g.h.te->advance(1);
  EXPECT_FALSE(g.h.scene->GroupOfShop.in());
  // Destroying empties the group; it stays until a new one replaces it.
  g.h.flow->gameOverScene().DestroyOverScene();
  EXPECT_EQ(g.h.scene->OverSceneGroup->numChildren(), 0u);
  EXPECT_FALSE(g.shows("Congratulations!"));
}

}  // namespace
}  // namespace pikto
