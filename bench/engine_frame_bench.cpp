// A frame of the engine at 640 x 1136 with the SDL software renderer: 80 atlas images, 12 text
// labels and 20 running animations, 600 frames (tick + draw). Prints the median and the worst
// CPU time per frame and the peak memory of the process. Target: at most 2 ms per frame.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/png_writer.h"
#include "engine/sdl/sdl_backend.h"

namespace {

using namespace pikto;

// Counts the processor time of the whole process, all threads together, so time spent waiting is
// left out. 2 s and 500000 ns give 2000.5.
double cpuMillis() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// An "@2x" atlas of 1024 x 2048 pixels: a full-view background and 16 coloured 96 x 96 tiles
// with a transparent rim, so blending is exercised.
void writeAtlas(const std::filesystem::path& dir) {
  const int W = 1024, H = 2048;
  // Zero-filled, so every pixel that is not painted below stays fully transparent.
  std::vector<uint8_t> rgba(static_cast<std::size_t>(W) * H * 4, 0);
  // Four bytes per pixel, row by row: x = 1, y = 1 starts at byte (1024 + 1) * 4 = 4100.
  auto put = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* p = &rgba[(static_cast<std::size_t>(y) * W + x) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
  };
  for (int y = 0; y < 1136; ++y)
    for (int x = 0; x < 640; ++x)
      put(x, y, static_cast<uint8_t>(200 + x % 40), 180, static_cast<uint8_t>(y % 255), 255);
  nlohmann::json frames = nlohmann::json::array();
  // Texture coordinates are fractions of the whole atlas: the background ends at u1 = 640 / 1024 =
  // 0.625.
  auto frame = [&](const std::string& name, int x, int y, int w, int h) {
    frames.push_back({{"name", name},
                      {"spriteColorRect", {{"x", 0}, {"y", 0}, {"width", w}, {"height", h}}},
                      {"uvRect",
                       {{"u0", double(x) / W},
                        {"v0", double(y) / H},
                        {"u1", double(x + w) / W},
                        {"v1", double(y + h) / H}}},
                      {"spriteSourceSize", {{"width", w}, {"height", h}}},
                      {"spriteTrimmed", false},
                      {"textureRotated", false}});
  };
  frame("bg.png", 0, 0, 640, 1136);
  for (int i = 0; i < 16; ++i) {
    // Three columns to the right of the 640-pixel background, 4 pixels apart. Tile 15 lands in
    // column 0, row 5, at (660, 500); the last column ends at 956, inside the 1024.
    const int ox = 660 + (i % 3) * 100, oy = (i / 3) * 100;
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x) {
        const bool rim = x < 4 || y < 4 || x >= 92 || y >= 92;
        // The factors keep both channels within a byte up to i = 15, which gives red 225 and green
        // 75.
        put(ox + x, oy + y, static_cast<uint8_t>(i * 15), static_cast<uint8_t>(255 - i * 12), 90,
            rim ? 0 : 255);
      }
    char name[32];
    std::snprintf(name, sizeof name, "tile%02d.png", i);
    frame(name, ox, oy, 96, 96);
  }
  // The two-digit numbers make text order equal number order, so tile02 comes before tile10.
  std::sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a["name"] < b["name"]; });
  std::filesystem::create_directories(dir / "interface");
  writePngFile((dir / "interface/bench@2x.png").string(), W, H, rgba);
  // The temporary stream closes at the end of this statement, so the JSON is complete on disk
  // before the engine is made.
  std::ofstream((dir / "interface/bench@2x.json").string())
      << nlohmann::json{{"texture", "bench@2x.png"}, {"frames", frames}}.dump();
}

}  // namespace

int main() {
  const auto dir = std::filesystem::temp_directory_path() / "pikto-engine-bench";
  // Clears what an interrupted earlier run may have left behind.
  std::filesystem::remove_all(dir);
  writeAtlas(dir);

  SdlBackend backend({.size = {640, 1136}, .window = false, .software = true});
  if (!backend.ok()) return 1;
  SilentSoundPlayer sound;
  Engine engine(
      backend, sound,
      {.resourceRoot = dir.string(), .defaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
  Layer& layer = engine.scene().newLayer();

  const double w = engine.viewWidth(), h = engine.viewHeight();
  auto bg = layer.newImage("interface/bench", "bg.png");
  bg->setPos(0, 0);
  std::vector<std::shared_ptr<Image>> tiles;
  // 79 tiles and the background make the 80 images; the 16 tile pictures repeat through i % 16.
  for (int i = 0; i < 79; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "tile%02d.png", i % 16);
    auto tile = layer.newImage("interface/bench", name);
    tile->setLoc(24 + (i % 8) * 39, 30 + (i / 8) * 52);
    tile->setScl(0.7);
    tile->setPriority(i % 3);
    tiles.push_back(tile);
  }
  const char* words[] = {"LEVEL 12", "1234",    "PiktoTerra", "ภาษาไทย", "Next",   "Shop",
                         "Options",  "Friends", "Share",      "Hint",    "Remove", "99%"};
  for (int i = 0; i < 12; ++i) {
    // Sizes cycle through 14, 18, 22 and 26.
    auto label = layer.newText(words[i], {.size = 14.0 + i % 4 * 4, .color = {0.1, 0.1, 0.1, 1}});
    label->setLoc(60 + (i % 3) * 100, h - 150 + (i / 3) * 35);
    label->setPriority(5);
  }
  // 20 animations that keep running, of the kinds the screens use: 10 slides, 5 pulses, 5 fades.
  // Each turns back and starts again when it ends.
  std::vector<std::function<void()>> loops(20);
  for (std::size_t i = 0; i < loops.size(); ++i) {
    // Every third tile, up to index 57 of 79, so no two animations drive the same one.
    auto tile = tiles[i * 3];
    const double home = tile->x();
    // Holds `loops` by reference and looks itself up there on each run, so the vector must outlive
    // the animations; it gets its full size beforehand.
    loops[i] = [&engine, &loops, tile, home, i, w] {
      // Durations run from 0.4 s to 1.35 s, so the restarts spread over different frames.
      TweenTo to{.time = 0.4 + 0.05 * static_cast<double>(i), .ease = Ease::SoftSmooth};
      if (i < 10)
        to.x = tile->x() == home ? w - home : home;
      else if (i < 15)
        to.xScale = to.yScale = tile->xScale() < 0.8 ? 0.9 : 0.7;
      else
        to.alpha = tile->alpha() > 0.9 ? 0.3 : 1.0;
      // Passing the function as its own completion callback keeps the animation going. The next
      // target follows from the tile's present state: a pulse at scale 0.7 is below 0.8 and grows
      // to 0.9, then shrinks back.
      engine.animations().to(tile, to, loops[i]);
    };
    loops[i]();
  }

  // Warm-up frame (texts laid out, textures made), then the measured frames.
  engine.tick();
  engine.render();
  std::vector<double> times;
  int quads = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const double start = cpuMillis();
    engine.tick();
    // Only the last frame's count survives to the report.
    quads = engine.render();
    times.push_back(cpuMillis() - start);
  }
  // Ascending order lets the report pick by position: of 600 frames, index 300 is the median, 540
  // the 90th percentile and the last one the worst.
  std::sort(times.begin(), times.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("engine frame bench: 640 x 1136, software renderer, %d quads per frame, %zu frames\n", quads,
              times.size());
  std::printf("  median CPU time per frame: %.3f ms\n", times[times.size() / 2]);
  std::printf("  90th percentile: %.3f ms, worst: %.3f ms\n", times[times.size() * 9 / 10], times.back());
  // Linux gives ru_maxrss in kilobytes, hence the single division. The peak covers the whole run,
  // including painting the atlas.
  std::printf("  peak memory (max RSS): %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  std::filesystem::remove_all(dir);
  return 0;
}
