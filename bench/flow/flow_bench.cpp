// The level flow's figures on the real game, SDL software renderer at 640 x 1136 (offscreen):
// InitLevel of a 16-key level (median; its pictures read ahead, as after a right answer), one
// progress save to a real file (median), CPU time per frame (tick + draw) while a key flies and
// while the win panel slides in, and the peak memory of the process. Targets: 1 ms, 1 ms, 2 ms per
// frame, 80 MB. Run from the build directory.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

#include "bench_game.h"
#include "engine/button.h"
#include "game/board/board.h"
#include "game/flow/level_flow.h"
#include "game/flow/win_panel.h"

using namespace pikto;
using namespace pikto::bench;

int main() {
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / "pikto-flow-bench");
  BenchGame bench("pikto-flow-bench", "pikto", 2);  // past the tutorial, which level 1 starts with
  if (!bench.ok()) return 1;
  Game& game = bench.game;
  Engine& engine = *bench.engine;
  board::Board& board = *bench.scene().board;
  const auto& dir = bench.dir;

  auto frame = [&] {
    const double t = cpuMillis();
    engine.tick();
    engine.render();
    return cpuMillis() - t;
  };
  auto run = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
  };
  run(3);

  // InitLevel of 16-key levels, the level's pictures read ahead as after a right answer (while
  // the win panel shows).
  std::vector<double> initLevel;
  for (int level = 2; level < 140 && initLevel.size() < 40; ++level) {
    game.gameData.setCurrentLevel(level);
    board::preloadPictures(engine, game.gameData.getImages());
    run(0.05);
    if (board.myInputField) board.myInputField->DeleteSquares();
    if (board.myKeyboard) board.myKeyboard->DeleteLetters();
    const double t = wallMillis();
    board.InitLevel(level, 0);
    const double spent = wallMillis() - t;
    if (board.myKeyboard && board.myKeyboard->lettersNumber == 16) initLevel.push_back(spent);
    run(0.1);
  }

  // One progress save (a real file, written through a temporary file and renamed).
  std::vector<double> saves;
  for (int i = 0; i < 200; ++i) {
    const double t = wallMillis();
    game.gameData.writeProgress();
    saves.push_back(wallMillis() - t);
  }

  // A fresh level; frames while one key flies into its slot, then while the win panel slides in.
  game.gameData.setCurrentLevel(2);
  board.myInputField->DeleteSquares();
  board.myKeyboard->DeleteLetters();
  board.InitLevel(2, 0);
  run(4);
  std::vector<double> flight, slide;
  const auto letters = board::DeleteExtraSymbols(*game.gameData.getLetters());
  for (const std::string& letter : letters) {
    for (const board::KeyRef& key : board.myKeyboard->allLetters) {
      if (key->letter == letter && !key->isMoved && key->displayObject) {
        const Point p =
            key->displayObject->toWorld({key->displayObject->width() / 2, key->displayObject->height() / 2});
        engine.dispatchTouch({TouchPhase::Down, 0, p.x, p.y});
        engine.dispatchTouch({TouchPhase::Up, 0, p.x, p.y});
        break;
      }
    }
    for (int i = 0; i < 9; ++i) {
      const double ms = frame();
      if (i < 6) flight.push_back(ms);
    }
  }
  // The last letter's check has come; the panel is sliding.
  for (int i = 0; i < 70; ++i) slide.push_back(frame());

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("InitLevel, 16 keys: median %.3f ms, worst %.3f ms (%zu builds)\n", median(initLevel),
              worst(initLevel), initLevel.size());
  std::printf("progress save: median %.3f ms, worst %.3f ms (%zu saves, desktop storage in %s)\n",
              median(saves), worst(saves), saves.size(), dir.c_str());
  std::printf("frame CPU during key flights: median %.3f ms, worst %.3f ms (%zu frames)\n", median(flight),
              worst(flight), flight.size());
  std::printf("frame CPU during the win slide: median %.3f ms, worst %.3f ms (%zu frames)\n", median(slide),
              worst(slide), slide.size());
  std::printf("peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
