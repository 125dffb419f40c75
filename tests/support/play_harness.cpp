/*
 * Builds a complete game for a test and plays it as a player would. start() tears down the
 * previous run, restarts the game state, then makes the engine, the level flow, the share sheet
 * and finally the scene, each needing those before it. The typing and waiting helpers work on that
 * scene, so start() must come first, and game time moves only through the test engine.
 */
#include "support/play_harness.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/text.h"
#include "game/board/answer_model.h"
#include "game/shop/ads.h"
#include "game/state/startup_sequence.h"
#include "platform/device.h"
#include "support/board_keys.h"

namespace pikto::test {

PlayHarness::PlayHarness() : TestGame(TestGameOptions{.contentRoot = "data", .startNow = false}) {
  device.resolutionValue = std::make_pair(640, 1136);
}

PlayHarness::~PlayHarness() {
  // The scene runs on hooks that the flow and the share sheet installed, so it goes before them;
  // the engine, a member, outlives all three.
  scene.reset();
  share.reset();
  flow.reset();
}

std::unique_ptr<Game> PlayHarness::reread() {
  // Reads back only localization and progress, without the other start-up steps, to show what was
  // really saved.
  auto fresh = std::make_unique<Game>(services(), GameOptions{contentRoot});
  fresh->localization.init();
  fresh->gameData.readProgress();
  return fresh;
}

void PlayHarness::start(int startLevel, const std::function<void(Game&)>& beforeScene) {
  scene.reset();
  share.reset();
  flow.reset();
  te.reset();
  restart();
  game->localization.init();
  game->stateStartup.init();
  // The ad rotation as start-up makes it, on the scripted ad SDKs and HTTP.
  game->startup.platformIds = game->config.forPlatform(device.platform() == Platform::Android);
  startAdRotation(*game);
  // Zero, the default, keeps the level from the saved progress.
  if (startLevel > 0) game->gameData.setCurrentLevel(startLevel);
  te = std::make_unique<TestEngine>(TestEngineOptions{.screen = {640, 1136}});
  te->sound().setCheckFiles(false);
  game->ads->bindClock(&engine().clock());  // as the scene's wiring binds it

  flow = std::make_unique<flow::LevelFlowModule>(*game, engine(), &dialogs);
  shell::SceneHooks hooks;
  flow->install(hooks);
  share = std::make_unique<social::ShareSheet>(*game);
  share->dialogs = &flow->dialogs();
  share->install(hooks);
  if (beforeScene) beforeScene(*game);
  // The hooks are moved into the scene, so every install() has to come before this.
  scene = std::make_unique<shell::MainScene>(*game, engine(), shell::standInHooks(std::move(hooks)));
  board = scene->board.get();
  scene->onCreate();
}

void PlayHarness::tapObject(const DisplayObject& object) {
  te->tap(object);
}

bool PlayHarness::waitForInput(double limit) {
  // One tick is 1/60 s, so the default limit of 10 s allows about 600 ticks. The check comes
  // first: an open board costs no time.
  for (double waited = 0; waited < limit; waited += 1.0 / 60) {
    if (board->isLevelLoaded && !scene->session.allButtonsBlocked) return true;
    te->advanceTicks(1);
  }
  return false;
}

std::vector<std::string> PlayHarness::answerLetters() {
  return board::DeleteExtraSymbols(*game->gameData.getLetters());
}

void PlayHarness::type(const std::vector<std::string>& letters) {
  typeLetters(
      *board, letters, [this](const DisplayObject& key) { tapObject(key); }, [this] { advance(0.15); });
  // Extra time after the last key's own 0.15 s; four letters take 4 * 0.15 + 0.1 = 0.7 s in all.
  advance(0.1);
}

void PlayHarness::solve() {
  type(answerLetters());
}

void PlayHarness::next() {
  advance(1.5);
  tapObject(*flow->winPanel().nextButton);
  advance(0.1);  // the next level is built on the next frame
}

std::string PlayHarness::counterText() const {
  return scene->moneyLabel ? scene->moneyLabel->text() : "";
}

}  // namespace pikto::test
