// The scratch picture's figures on the real game in the game type "scratch", SDL software
// renderer at 640 x 1136 (offscreen): CPU time per frame (a move of the finger handed in, tick and
// draw) while the finger drags over the picture without pause, against the project's target of
// 2 ms at most, and the cost of one measurement of the uncovered share. Run from the build
// directory.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench_game.h"
#include "game/board/board.h"
#include "game/board/scratch_picture.h"

using namespace pikto;
using namespace pikto::bench;

int main() {
  BenchGame bench("pikto-scratch-bench", "scratch", 2);
  if (!bench.ok()) return 1;
  Engine& engine = *bench.engine;
  for (int i = 0; i < 180; ++i) {
    engine.tick();
    engine.render();
  }
  board::ScratchPicture* picture = bench.scene().board->myImages->scratch();
  if (!picture) return 1;
  // Every eraser bought, so that the strokes never stop at a limit.
  picture->availablePercent = board::PERCENTS[2];

  // The finger goes round an ellipse over the picture, about 8 points a frame, for 10 s.
  const board::ScratchLayout& l = picture->layout;
  auto along = [&](int i) {
    const double t = i * 0.055;
    return Point{l.pictureCentre.x + 0.42 * l.picture.width * std::cos(t),
                 l.pictureCentre.y + 0.4 * l.picture.height * std::sin(2.3 * t)};
  };
  // For comparison: frames of the same screen while nothing moves.
  std::vector<double> still;
  for (int i = 0; i < 120; ++i) {
    const double t = cpuMillis();
    engine.tick();
    engine.render();
    still.push_back(cpuMillis() - t);
  }
  std::vector<double> drag, drawing;
  const Point first = along(0);
  engine.dispatchTouch({TouchPhase::Down, 0, first.x, first.y});
  for (int i = 1; i <= 600; ++i) {
    const double t = cpuMillis();
    const Point p = along(i);
    engine.dispatchTouch({TouchPhase::Move, 0, p.x, p.y});
    engine.tick();
    const double drawn = cpuMillis();
    engine.render();
    drag.push_back(cpuMillis() - t);
    drawing.push_back(cpuMillis() - drawn);
  }
  engine.dispatchTouch({TouchPhase::Up, 0, along(600).x, along(600).y});

  std::vector<double> measures;
  double share = 0;
  for (int i = 0; i < 500; ++i) {
    const double t = cpuMillis();
    share += picture->mask().uncoveredShare();
    measures.push_back(cpuMillis() - t);
  }
  std::vector<double> sorted = drag;
  std::sort(sorted.begin(), sorted.end());
  std::printf(
      "frame CPU while dragging: median %.3f ms, 95th percentile %.3f ms, worst %.3f ms (%zu frames; "
      "target 2 ms)\n",
      median(drag), sorted[sorted.size() * 95 / 100], worst(drag), drag.size());
  std::printf("  of which drawing: median %.3f ms\n", median(drawing));
  std::printf("frame CPU of the same screen standing still: median %.3f ms, worst %.3f ms\n", median(still),
              worst(still));
  std::printf(
      "one measurement (%d x %d mask): median %.4f ms, worst %.4f ms; uncovered after the drag %.1f %%\n",
      picture->mask().width(), picture->mask().height(), median(measures), worst(measures), share / 500);
  return 0;
}
