// The local notifications' gifts on the main scene as the app wires it, with the
// real board, the real level flow and the real content.
#include <gtest/gtest.h>

#include "game/board/board.h"
#include "game/board/hints.h"
#include "game/scene_wiring.h"
#include "platform/scripted_dialogs.h"
#include "shell/scene_fixture.h"

namespace pikto::social {
namespace {

class NotificationsFlow : public testing::Test {
 protected:
  ScriptedDialogs dialogs;  // outlives the game
  shell::test::SceneFixture f;
  ScriptedNotifications& notifications = f.tg.scripted.notifications;

  shell::MainScene& play(int level) {
    shell::SceneHooks hooks = makeSceneHooks(f.game(), f.te().engine());
    f.game().notifications->dialogs = &dialogs;
    shell::MainScene& s = f.openWith(level, std::move(hooks));
    for (int i = 0; i < 600 && !(s.board->isLevelLoaded && !s.session.allButtonsBlocked); ++i)
      f.te().advanceTicks(1);
    EXPECT_TRUE(s.board->isLevelLoaded);
    f.te().advance(0.5);  // past the replay of the level's bought hints
    return s;
  }
  int hinted(shell::MainScene& s) {
    int count = 0;
    for (const auto& word : s.board->myHints->wasAlreadyHinted)
      for (bool h : word) count += h ? 1 : 0;
    return count;
  }
};

TEST_F(NotificationsFlow, ASessionStartRevealsTheGiftsFirstLetterFirst) {
  shell::MainScene& s = play(22);  // THAILAND: 8 letters
  GameData& data = f.game().gameData;
  const std::int64_t now = f.tg.device.utcSecondsValue;
  data.setLocalPushTimes(now - 200, now - 100, now + 1000);
  data.setLocalPushesCountReceived(0);
  f.tg.scripted.appSession.start();
  EXPECT_EQ(data.getUsedAddHints(), 3);
  EXPECT_EQ(hinted(s), 0);
  f.te().advance(1.05);
  EXPECT_EQ(hinted(s), 3);
  EXPECT_TRUE(s.board->myHints->wasAlreadyHinted[0][0]);
  EXPECT_EQ(f.game().notifications->local_pushes_hints, 0);
  // A second start grants nothing more.
  f.tg.scripted.appSession.end();
  f.tg.scripted.appSession.start();
  f.te().advance(1.05);
  EXPECT_EQ(hinted(s), 3);
  EXPECT_EQ(data.getUsedAddHints(), 3);
}

TEST_F(NotificationsFlow, WithoutTheServiceTheGiftsWaitForTheNextBuild) {
  notifications.availableValue = false;
  shell::MainScene& s = play(22);
  GameData& data = f.game().gameData;
  const std::int64_t now = f.tg.device.utcSecondsValue;
  data.setLocalPushTimes(now - 200, now - 100, now + 1000);
  s.timerForAnimateHints->stop();
  f.tg.scripted.appSession.start();
  f.te().advance(1.05);
  EXPECT_EQ(data.getUsedAddHints(), 3);
  EXPECT_EQ(hinted(s), 0);
  EXPECT_TRUE(s.timerForAnimateHints->running());
}

}  // namespace
}  // namespace pikto::social
