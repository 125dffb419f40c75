// Pictures of built levels drawn by the SDL back end (offscreen, software), written to
// screens/board_<name>.png in the runtime folder for a person to look at: a short answer, a
// two-line answer, a Thai answer, four pictures, and a level with a hint and a tapped key.
#include <gtest/gtest.h>

#include <filesystem>

#include "board_harness.h"
#include "engine/engine.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sound_player.h"

namespace pikto::board {
namespace {

struct ScreenCase {
  const char* name;
  const char* language;
  int level;
  int hints;  // add-letter hints bought before the picture
  int taps;   // answer letters typed after the hints
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.name;
}

class BoardScreens : public testing::TestWithParam<ScreenCase> {};

TEST_P(BoardScreens, DrawsTheBuiltLevel) {
  const auto& c = GetParam();
  SdlBackendOptions options;
  options.window = false;
  options.software = true;
  options.size = {640, 1136};
  SdlBackend backend(options);
  ASSERT_TRUE(backend.ok());
  SilentSoundPlayer sound;
  Engine engine(backend, sound);
  Layer& layer = engine.scene().newLayer();
  // The game screen's background, as the main scene lays it.
  auto background = layer.newImage("interface/bg", "game_bg_iphone5.png");
  background->setSize(engine.viewWidth(), engine.viewHeight());
  background->setPos(0, 0);

  pikto::test::TestGame tg;
  Game& game = *tg.game;
  game.analytics.flurryOn = true;
  game.localization.setLanguage(c.language);
  game.staticData[c.language] = game.content.levelTable(c.language);
  game.gameData.readProgress();
  game.gameData.setCurrentLevel(c.level);
  game.gameData.useAddHint(c.hints);
  test::FakeHost host(layer);
  test::FakeFlow flow(game, host);
  Board board(game, engine, host, &flow);
  board.InitLevel(c.level, c.hints);
  const auto run = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.tick();
  };
  run(0.1 * board.myKeyboard->lettersNumber + 0.6);
  int typed = 0;
  for (const auto& word : board.myHints->answerLetters) {
    for (const auto& letter : word) {
      if (typed == c.taps) break;
      for (const auto& key : board.myKeyboard->allLetters) {
        if (key->letter == letter && !key->isMoved && !key->isAdditional) {
          board.myKeyboard->onLetterClick(key);
          break;
        }
      }
      ++typed;
      run(0.2);
    }
  }
  run(0.5);

  std::filesystem::create_directories("screens");
  const std::string path = std::string("screens/board_") + c.name + ".png";
  ASSERT_TRUE(engine.writeFramePng(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BoardScreens,
    testing::Values(ScreenCase{"short", "en", 1, 0, 0}, ScreenCase{"two_lines", "en", 96, 0, 0},
                    ScreenCase{"two_lines_long", "nl", 139, 0, 0}, ScreenCase{"thai", "th", 38, 0, 0},
                    ScreenCase{"four_pictures", "ru", 151, 0, 0}, ScreenCase{"hint_and_taps", "en", 2, 1, 2},
                    ScreenCase{"level_100_keys", "en", 114, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace pikto::board
