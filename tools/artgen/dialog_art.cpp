// The "dialog_bg" atlas: panel and window backings, and the three full-screen background atlases.
#include <cmath>

#include "art.h"

namespace pikto::art {
namespace {

// A framed paper panel spanning the full width. `part` selects which slice of the panel this
// picture is: the top (rounded upper corners from y0), the stretchable middle, or the bottom
// (rounded lower corners ending at y1). Slices drawn by the same rule join without a seam.
enum class Slice { Top, Middle, Bottom, Whole };
constexpr double kPanelMargin = 10;
constexpr double kFrameWidth = 14;

void panelSlice(cairo_t* cr, double w, double h, Slice part, double edge, Rgba frameColour, Rgba paper,
                uint64_t seed) {
  double x0 = kPanelMargin, x1 = w - kPanelMargin;
  double r = 30;
  bool hasTop = part == Slice::Top || part == Slice::Whole;
  bool hasBottom = part == Slice::Bottom || part == Slice::Whole;
  // For a whole panel `edge` is its distance from the picture's top and bottom.
  double top = hasTop ? edge : -r * 2;
  double bottom = part == Slice::Bottom ? edge : part == Slice::Whole ? h - edge : h + r * 2;
  // Frame.
  roundRectPath(cr, x0, top, x1 - x0, bottom - top, r);
  setColour(cr, shade(frameColour, -0.45));
  cairo_fill(cr);
  roundRectPath(cr, x0 + 2, top + 2, x1 - x0 - 4, bottom - top - 4, r - 2);
  // The frame's wood runs along the panel's sides; a horizontal gradient keeps the middle slice uniform
  // from top to bottom.
  Rgba edgeWood = shade(frameColour, -0.15), faceWood = shade(frameColour, 0.15);
  setLinear(cr, x0, 0, x1, 0, {{0, edgeWood}, {0.03, faceWood}, {0.97, faceWood}, {1, edgeWood}});
  cairo_fill(cr);
  // Paper.
  double px0 = x0 + kFrameWidth, px1 = x1 - kFrameWidth;
  double ptop = hasTop ? top + kFrameWidth : -r * 2;
  double pbottom = hasBottom ? bottom - kFrameWidth : h + r * 2;
  roundRectPath(cr, px0, ptop, px1 - px0, pbottom - ptop, r - kFrameWidth + 6);
  setColour(cr, paper);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  setColour(cr, withAlpha(shade(frameColour, -0.5), 0.5));
  cairo_stroke(cr);
  if (part != Slice::Middle) {
    // Fibres only where nothing is stretched.
    cairo_save(cr);
    roundRectPath(cr, px0 + 2, ptop + 2, px1 - px0 - 4, pbottom - ptop - 4, r - kFrameWidth + 4);
    cairo_clip(cr);
    paperFibres(cr, px0, 0, px1 - px0, h, paper, seed);
    cairo_restore(cr);
  }
}

void rope(cairo_t* cr, double x, double y0, double y1, double thick) {
  cairo_rectangle(cr, x - thick / 2, y0, thick, y1 - y0);
  setLinear(cr, x - thick / 2, 0, x + thick / 2, 0,
            {{0, {0.45, 0.3, 0.15, 1}}, {0.4, {0.86, 0.7, 0.45, 1}}, {1, {0.4, 0.26, 0.12, 1}}});
  cairo_fill(cr);
}

// Twisted-rope look for ropes that are not stretched.
void twistedRope(cairo_t* cr, double x, double y0, double y1, double thick) {
  rope(cr, x, y0, y1, thick);
  cairo_save(cr);
  cairo_rectangle(cr, x - thick / 2, y0, thick, y1 - y0);
  cairo_clip(cr);
  for (double y = y0 - thick; y < y1; y += thick * 0.7) {
    cairo_move_to(cr, x - thick / 2, y);
    cairo_line_to(cr, x + thick / 2, y + thick * 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.3, 0.18, 0.06, 0.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A warm orange window (shop and sale), in slices like the panels.
void orangeSlice(cairo_t* cr, double w, double h, Slice part, double edge) {
  panelSlice(cr, w, h, part, edge, palette::kOrange, hex(0xC8672A), 0);
}

// The hint-bar backing: a wooden shelf whose top edge is the picture's top.
void shelf(cairo_t* cr, double w, double h) {
  woodPlanks(cr, 0, 0, w, h, palette::kWoodMid, 118, 41);
  cairo_rectangle(cr, 0, 0, w, 5);
  setColour(cr, hex(0xffffff, 0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 5, w, 3);
  setColour(cr, withAlpha(palette::kWoodDeep, 0.6));
  cairo_fill(cr);
}

}  // namespace

std::vector<FrameArt> dialogAtlas(Studio& st) {
  (void)st;
  using namespace palette;
  std::vector<FrameArt> out;
  const Rgba frameWood = kWoodMid;
  // The friends list's stripe, always over the panel's plain paper: painted on that paper, so
  // that all of it but its rounded corners is opaque and drawn as a copy, not a blend.
  out.push_back(drawnFrame("dark_bg.png", 554, 109, [](cairo_t* cr, double w, double h) {
    roundRectPath(cr, 0, 2, w, h - 4, 14);
    setColour(cr, kPaper);
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x8A5A2E, 0.16));
    cairo_fill(cr);
  }));
  out.push_back(drawnFrame("friends_bg_top.png", 640, 180, [&](cairo_t* cr, double w, double h) {
    panelSlice(cr, w, h, Slice::Top, 4, frameWood, kPaper, 3);
  }));
  out.push_back(drawnFrame("friends_bg.png", 640, 15, [&](cairo_t* cr, double w, double h) {
    panelSlice(cr, w, h, Slice::Middle, 0, frameWood, kPaper, 0);
  }));
  out.push_back(drawnFrame("friends_bg_bottom.png", 640, 113, [&](cairo_t* cr, double w, double h) {
    panelSlice(cr, w, h, Slice::Bottom, h - 4, frameWood, kPaper, 4);
  }));
  out.push_back(drawnFrame("line.png", 512, 1, [](cairo_t* cr, double w, double h) {
    Rgba c{1, 0.9, 0.7, 0.7};
    setLinear(cr, 0, 0, w, 0, {{0, withAlpha(c, 0)}, {0.15, c}, {0.85, c}, {1, withAlpha(c, 0)}});
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
  }));
  out.push_back(drawnFrame("orange_window_bg.png", 640, 8,
                           [](cairo_t* cr, double w, double h) { orangeSlice(cr, w, h, Slice::Middle, 0); }));
  out.push_back(drawnFrame("orange_window_top_rope.png", 640, 163, [](cairo_t* cr, double w, double h) {
    // Ropes from above down to the window's top edge in the middle of the picture.
    double edge = std::floor(h / 2);
    for (double x : {120.0, 520.0}) twistedRope(cr, x, 0, edge + 20, 12);
    orangeSlice(cr, w, h, Slice::Top, edge);
    for (double x : {120.0, 520.0}) {
      cairo_arc(cr, x, edge + 22, 9, 0, 2 * M_PI);
      setColour(cr, hex(0x7A4A1E));
      cairo_fill(cr);
      cairo_arc(cr, x, edge + 21, 5, 0, 2 * M_PI);
      setColour(cr, hex(0xE8C07A));
      cairo_fill(cr);
    }
  }));
  out.push_back(drawnFrame("orange_window_top.png", 640, 42, [](cairo_t* cr, double w, double h) {
    orangeSlice(cr, w, h, Slice::Top, h / 2);
  }));
  out.push_back(drawnFrame("orange_window_bottom.png", 640, 42, [](cairo_t* cr, double w, double h) {
    orangeSlice(cr, w, h, Slice::Bottom, h / 2);
  }));
  out.push_back(drawnFrame("promo_bg.png", 640, 837, [&](cairo_t* cr, double w, double h) {
    panelSlice(cr, w, h, Slice::Whole, 4, frameWood, kPaper, 7);
  }));
  auto puzzleCard = [](cairo_t* cr, double w, double h) {
    softShadow(cr, 24, 14, w - 48, h - 26, 26, 8, Rgba{0.25, 0.12, 0.02, 0.3});
    paperSheet(cr, 20, 8, w - 40, h - 20, 26, kPaper, 11);
    roundRectPath(cr, 20, 8, w - 40, h - 20, 26);
    cairo_set_line_width(cr, 3);
    setColour(cr, withAlpha(kWoodDark, 0.6));
    cairo_stroke(cr);
  };
  out.push_back(drawnFrame("puzzle_bg_iphone5.png", 640, 356, puzzleCard));
  out.push_back(drawnFrame("puzzle_bg_iphone4.png", 640, 314, puzzleCard));
  out.push_back(drawnFrame("puzzle_bg_ipad.png", 640, 314, puzzleCard));
  out.push_back(drawnFrame("share_bg.png", 640, 393, shelf));
  out.push_back(drawnFrame("share_view.png", 640, 430, [](cairo_t* cr, double w, double h) {
    roundRectPath(cr, 0, 0, w, h + 40, 36);
    cairo_save(cr);
    cairo_clip(cr);
    woodPlanks(cr, 0, 0, w, h, kWoodDark, 108, 23);
    cairo_restore(cr);
    roundRectPath(cr, 2, 2, w - 4, h + 40, 34);
    cairo_set_line_width(cr, 4);
    setColour(cr, hex(0xffffff, 0.25));
    cairo_stroke(cr);
  }));
  out.push_back(drawnFrame("tutorial_hints_bg.png", 640, 122, shelf));
  out.push_back(drawnFrame("win_bg.png", 640, 457, [](cairo_t* cr, double w, double h) {
    // A hanging wooden sign; its visible part starts 17 pixels in from each side.
    double x0 = 17, x1 = w - 17;
    softShadow(cr, x0 + 6, 12, x1 - x0 - 12, h - 18, 34, 6, Rgba{0.1, 0.05, 0, 0.35});
    roundRectPath(cr, x0, 4, x1 - x0, h - 8, 34);
    setColour(cr, kWoodDeep);
    cairo_fill(cr);
    cairo_save(cr);
    roundRectPath(cr, x0 + 5, 9, x1 - x0 - 10, h - 18, 30);
    cairo_clip(cr);
    woodPlanks(cr, x0, 0, x1 - x0, h, hex(0xC77A3A), 113, 29);
    cairo_restore(cr);
    roundRectPath(cr, x0 + 5, 9, x1 - x0 - 10, h - 18, 30);
    cairo_set_line_width(cr, 3);
    setColour(cr, hex(0xffffff, 0.25));
    cairo_stroke(cr);
    // Rope rings at the top.
    for (double x : {100.0, 540.0}) {
      cairo_arc(cr, x, 24, 10, 0, 2 * M_PI);
      setColour(cr, hex(0x5A3418));
      cairo_fill(cr);
      cairo_arc(cr, x, 23, 5, 0, 2 * M_PI);
      setColour(cr, hex(0xE8C07A));
      cairo_fill(cr);
    }
    // The progress trough; the bar is drawn over it (centred 382 pixels down, 524 wide).
    roundRectPath(cr, w / 2 - 268, 382 - 22, 536, 44, 22);
    setColour(cr, hex(0x3A2010, 0.8));
    cairo_fill(cr);
    roundRectPath(cr, w / 2 - 264, 382 - 18, 528, 36, 18);
    setColour(cr, hex(0x26140A));
    cairo_fill(cr);
  }));
  out.push_back(drawnFrame("win_ropes.png", 640, 15, [](cairo_t* cr, double, double h) {
    for (double x : {100.0, 540.0}) rope(cr, x, 0, h, 12);
  }));
  return out;
}

// ---- full-screen backgrounds ----
namespace {

void boardBackground(cairo_t* cr, double w, double h, uint64_t seed) {
  woodPlanks(cr, 0, 0, w, h, palette::kWoodLight, 142, seed);
  // Soft light in the middle of the board, darker corners.
  setRadial(cr, w / 2, h * 0.42, w * 0.2, w / 2, h * 0.45, h * 0.75,
            {{0, {1, 0.97, 0.88, 0.22}}, {0.6, {1, 0.95, 0.85, 0.0}}, {1, {0.3, 0.15, 0.05, 0.35}}});
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
}

void finishBackground(cairo_t* cr, double w, double h, uint64_t seed) {
  // Sky, sun rays, a big globe and confetti; a paper card low on the screen carries the texts.
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, 0, h, hex(0x6EC6F0), hex(0xFFE3A6));
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.36);
  for (int i = 0; i < 16; ++i) {
    cairo_rotate(cr, 2 * M_PI / 16);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, -w * 0.12, -h);
    cairo_line_to(cr, w * 0.12, -h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Vector art: the emoji font's bitmap is far smaller than the globe is drawn here.
  globePicture(cr, w / 2, h * 0.36, w * 0.31);
  Noise n(seed);
  const Rgba colours[] = {palette::kRed,  palette::kYellow, palette::kGreen,
                          palette::kBlue, palette::kPurple, palette::kOrange};
  for (int i = 0; i < 90; ++i) {
    double x = n.unit() * w, y = n.unit() * h * 0.66;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, n.range(0, M_PI));
    roundRectPath(cr, -7, -3.5, 14, 7, 2);
    setColour(cr, colours[i % 6]);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  double cardTop = h * 0.71, cardBottom = h * 0.93;
  softShadow(cr, 24, cardTop + 6, w - 48, cardBottom - cardTop, 28, 8, Rgba{0.2, 0.1, 0.0, 0.3});
  paperSheet(cr, 20, cardTop, w - 40, cardBottom - cardTop, 28, palette::kPaper, seed + 1);
  roundRectPath(cr, 20, cardTop, w - 40, cardBottom - cardTop, 28);
  cairo_set_line_width(cr, 4);
  setColour(cr, withAlpha(palette::kWoodDark, 0.7));
  cairo_stroke(cr);
}

}  // namespace

std::vector<FrameArt> backgroundAtlas(const std::string& atlas, const Draw& overGame) {
  struct Pair {
    std::string game, finish;
    int w, h;
    bool rotate;
  };
  Pair p = atlas == "bg"    ? Pair{"game_bg_iphone5.png", "finish_iphone5.png", 640, 1136, false}
           : atlas == "bg4" ? Pair{"game_bg_iphone4.png", "finish_iphone4.png", 640, 960, false}
                            : Pair{"game_bg_ipad.png", "finish_ipad.png", 768, 1024, true};
  std::vector<FrameArt> out;
  out.push_back(drawnFrame(
      p.game, p.w, p.h,
      [&overGame](cairo_t* cr, double w, double h) {
        boardBackground(cr, w, h, 101);
        if (overGame) overGame(cr, w, h);
      },
      p.rotate));
  out.push_back(drawnFrame(p.finish, p.w, p.h,
                           [](cairo_t* cr, double w, double h) { finishBackground(cr, w, h, 202); }));
  for (auto& f : out) addGrain(f.image, 0.025, 7);
  return out;
}

}  // namespace pikto::art
