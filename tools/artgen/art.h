#pragma once
// The game's pictures. Every function draws at "@2x" pixel size; sizes in comments are points.

#include <functional>
#include <string>
#include <vector>

#include "atlas.h"
#include "canvas.h"
#include "fonts.h"

namespace pikto::art {

// Shared look: the palette and the textures and icons every screen is drawn from.
namespace palette {
inline const Rgba kWoodLight = hex(0xE2B77A);
inline const Rgba kWoodMid = hex(0xB9854E);
inline const Rgba kWoodDark = hex(0x6E4326);
inline const Rgba kWoodDeep = hex(0x4A2C19);
inline const Rgba kPaper = hex(0xFFF5DF);
inline const Rgba kPaperShade = hex(0xEED9B0);
inline const Rgba kInk = hex(0x463B3B);  // the game's dark text colour
inline const Rgba kOrange = hex(0xF2952B);
inline const Rgba kGreen = hex(0x5DB83A);
inline const Rgba kBlue = hex(0x3C9EE0);
inline const Rgba kRed = hex(0xE2533D);
inline const Rgba kYellow = hex(0xFFD64A);
inline const Rgba kGold = hex(0xF6C12D);
inline const Rgba kPurple = hex(0x9A63D6);
inline const Rgba kSlot = hex(0x5A3A28);
}  // namespace palette

// A picture of the given "@2x" pixel size drawn by `draw`, and the same as a named atlas frame.
using Draw = std::function<void(cairo_t*, double w, double h)>;
Surface drawn(int w, int h, const Draw& draw);
FrameArt drawnFrame(const std::string& name, int w, int h, const Draw& draw, bool rotate = false);

// Textures.
// Planks of `plank` pixels; long planks get a butt joint now and then unless `joints` is false.
void woodPlanks(cairo_t* cr, double x, double y, double w, double h, Rgba base, double plank, uint64_t seed,
                bool vertical = false, bool joints = true);
// Faint paper fibres scattered over a rectangle (clip first to keep them in).
void paperFibres(cairo_t* cr, double x, double y, double w, double h, Rgba colour, uint64_t seed);
void paperSheet(cairo_t* cr, double x, double y, double w, double h, double r, Rgba colour, uint64_t seed);

// Icons: drawn in a unit square mapped onto box, filled or stroked with the current source.
using IconPath = std::function<void(cairo_t*)>;
void drawIcon(cairo_t* cr, const Box& box, const IconPath& icon, Rgba colour, bool shadow = true);
namespace icons {
void plus(cairo_t* cr);
void cross(cairo_t* cr);
void trash(cairo_t* cr);
void fastForward(cairo_t* cr);
void share(cairo_t* cr);
void gear(cairo_t* cr);
void people(cairo_t* cr);
void arrowRight(cairo_t* cr);
void speaker(cairo_t* cr, bool on);
void restart(cairo_t* cr);
void bubble(cairo_t* cr);
void bird(cairo_t* cr);
void lock(cairo_t* cr);
void picture(cairo_t* cr);  // a framed landscape: a photo
void exitArrow(cairo_t* cr);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);
}  // namespace icons

// A gold coin filling the box.
void coinPicture(cairo_t* cr, const Box& box, bool withStar = true);
// The Earth, Europe and Africa facing, drawn as vector art (sharp at any size) in the circle of
// radius r around (cx, cy).
void globePicture(cairo_t* cr, double cx, double cy, double r);

struct Studio {
  FontBook& fonts;
  static constexpr const char* kBold = "assets/proxima_nova_bold.otf";
  static constexpr const char* kRegular = "assets/proxima_nova.otf";
};

// "bg", "bg4", "bg_ipad"; `overGame` draws over the game background (a game type's holes).
std::vector<FrameArt> backgroundAtlas(const std::string& atlas, const Draw& overGame = {});
std::vector<FrameArt> dialogAtlas(Studio& st);
std::vector<FrameArt> interfaceAtlas(Studio& st);

// Single image files under the runtime folder, at both resolutions.
void writeSingleImages(Studio& st, const std::string& outDir);
// Writes "<dir>/<base>@2x.png" (the picture) and "<dir>/<base>.png" (half size, odd sizes rounded up).
void writeBothResolutions(const Surface& picture2x, const std::string& dirAndBase);

}  // namespace pikto::art
