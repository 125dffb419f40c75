/*
 * Makes the pictures for the "4x1" and "scratch" demo levels, and the backgrounds with openings
 * that show them. For the pictures, folder names come out of the demo JSON, pick a scene from a
 * fixed table, and are drawn in layers with cairo, grained and saved. One running seed ties hills,
 * sun and grain to the order of the folders. The backgrounds take a separate path: hole boxes in
 * view points are scaled to pixels, framed and then cleared. Failures are thrown, and files
 * written before one stay on disk.
 */
#include "demo_art.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pikto::art {

namespace {

// What a folder's photos show: a sky and a ground of its own, and one subject per photo (the
// scratch picture shows all four).
struct Scene {
  uint32_t ground;
  // The index pairs with kSkies and with the file name: subjects[2] stands under kSkies[2] and
  // becomes 3.jpg.
  char32_t subjects[4];
};

// Built at the first call and kept until the program ends, so sceneOf can hand out references into
// it.
const std::map<std::string, Scene>& scenes() {
  static const std::map<std::string, Scene> table = {
      {"ROME", {0xB8A06A, {0x1F3DB, 0x1F355, 0x1F35D, 0x1F6F5}}},
      {"EGYPT", {0xE3C07A, {0x1F42A, 0x1F3DC, 0x1F3FA, 0x1F40A}}},
      {"JAPAN", {0x7FAF6B, {0x1F5FB, 0x1F363, 0x1F3EF, 0x1F338}}},
      {"PARIS", {0x8DB86B, {0x1F5FC, 0x1F950, 0x1F956, 0x1F3A8}}},
      {"NEW_YORK", {0x8C96A3, {0x1F5FD, 0x1F695, 0x1F34E, 0x1F3D9}}},
      {"BRAZIL", {0x5FB35A, {0x26BD, 0x1F99C, 0x1F3D6, 0x1F334}}},
      {"INDIA", {0xC9A25B, {0x1F418, 0x1F405, 0x1F35B, 0x1F3CF}}},
      {"AUSTRALIA", {0xD08A4E, {0x1F998, 0x1F428, 0x1F3C4, 0x1F988}}},
      {"CHINA", {0x83B36F, {0x1F43C, 0x1F3EE, 0x1F95F, 0x1F409}}},
  };
  return table;
}

// The sky of each photo of a set: morning, noon, afternoon, evening.
struct Sky {
  uint32_t top, bottom, sun;
};
constexpr Sky kSkies[4] = {{0x7EC8F2, 0xE4F5FF, 0xFFF4C2},
                           {0x4E9DE0, 0xBFE1FB, 0xFFFFFF},
                           {0x6DB7E8, 0xF7E3C0, 0xFFE9A8},
                           {0xE0795F, 0xFFD3A1, 0xFFF0C8}};

nlohmann::json readJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  return nlohmann::json::parse(in);
}

std::string asciiUpper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Scales the glyph so that its longer side equals `size` and centres it on (cx, cy). A glyph of
// 136 by 128 with size 272 gets k = 2 and covers 272 by 256.
void paintEmoji(cairo_t* cr, FontBook& fonts, char32_t cp, double cx, double cy, double size) {
  Surface glyph = fonts.emoji(cp);
  if (!glyph) throw std::runtime_error("the emoji font has no picture for a demo scene");
  const double k = size / std::max(widthOf(glyph), heightOf(glyph));
  cairo_save(cr);
  cairo_translate(cr, cx - widthOf(glyph) * k / 2, cy - heightOf(glyph) * k / 2);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, glyph.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Sky, sun, two ranges of hills and the ground, at the picture's size.
void landscape(cairo_t* cr, double w, double h, const Sky& sky, Rgba ground, uint64_t seed) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, 0, h * 0.7, hex(sky.top), hex(sky.bottom));
  // The sun and both hill ranges take their numbers from this one generator in turn, so an extra
  // draw in between changes whatever follows for the same seed.
  Noise n(seed);
  const double sunX = n.range(0.15, 0.85) * w, sunY = n.range(0.12, 0.3) * h, sunR = std::min(w, h) * 0.09;
  setRadial(cr, sunX, sunY, sunR * 0.6, sunX, sunY, sunR * 3,
            {{0, withAlpha(hex(sky.sun), 0.8)}, {1, withAlpha(hex(sky.sun), 0)}});
  cairo_paint(cr);
  cairo_arc(cr, sunX, sunY, sunR, 0, 2 * M_PI);
  setColour(cr, hex(sky.sun));
  cairo_fill(cr);
  // The second range is painted over the first. At h = 480 the first outline swings between 244.8
  // and 312, the second between 312 and 360.
  for (int range = 0; range < 2; ++range) {
    const double base = h * (range == 0 ? 0.58 : 0.7), amplitude = h * (range == 0 ? 0.07 : 0.05);
    const double phase = n.range(0, 2 * M_PI), waves = n.range(1.2, 2.4);
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 64; ++i) {
      const double x = w * i / 64;
      cairo_line_to(cr, x, base - amplitude * std::sin(phase + waves * 2 * M_PI * x / w));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    const Rgba colour = range == 0 ? shade(ground, 0.35) : ground;
    fillVertical(cr, base - amplitude, h, colour, shade(colour, -0.35));
  }
}

// Darker corners, as a lens gives them.
void vignette(cairo_t* cr, double w, double h) {
  // At 640 by 480 the darkening starts 168 pixels from the centre and would reach 0.35 at 480; a
  // corner, 400 away, gets about 0.26.
  setRadial(cr, w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::hypot(w, h) * 0.6,
            {{0, {0, 0, 0, 0}}, {1, {0, 0, 0, 0.35}}});
  cairo_paint(cr);
}

void shadowUnder(cairo_t* cr, double cx, double y, double width) {
  cairo_save(cr);
  cairo_translate(cr, cx, y);
  // Scaling before the gradient and the arc flattens both alike: width 100 gives a shadow 100 wide
  // and 22 high.
  cairo_scale(cr, 1, 0.22);
  setRadial(cr, 0, 0, 0, 0, 0, width / 2, {{0, {0, 0, 0, 0.35}}, {1, {0, 0, 0, 0}}});
  cairo_arc(cr, 0, 0, width / 2, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

// One photo of a set: its subject in the middle of its landscape.
Surface photo(FontBook& fonts, const Scene& scene, int k, int w, int h, uint64_t seed) {
  return drawn(w, h, [&](cairo_t* cr, double dw, double dh) {
    landscape(cr, dw, dh, kSkies[k], hex(scene.ground), seed);
    const double size = std::min(dw, dh) * 0.58;
    shadowUnder(cr, dw / 2, dh * 0.56 + size * 0.46, size * 0.9);
    paintEmoji(cr, fonts, scene.subjects[k], dw / 2, dh * 0.56, size);
    vignette(cr, dw, dh);
  });
}

// The scratch picture: the four subjects in one landscape, the first one large.
Surface scratchPicture(FontBook& fonts, const Scene& scene, int w, int h, uint64_t seed) {
  return drawn(w, h, [&](cairo_t* cr, double dw, double dh) {
    landscape(cr, dw, dh, kSkies[1], hex(scene.ground), seed);
    struct Place {
      double x, y, size;
    };
    // x is a share of the width, y and size are shares of the height: at 572 by 437 the first
    // subject is about 227 pixels large.
    const Place places[4] = {{0.5, 0.52, 0.52}, {0.16, 0.74, 0.22}, {0.84, 0.74, 0.22}, {0.84, 0.2, 0.16}};
    // Backwards, so that the large first subject is painted last and lies over the others.
    for (int k = 3; k >= 0; --k) {
      const Place& p = places[k];
      const double size = p.size * dh;
      // The fourth subject hangs in the sky, above the highest hill crest, so it casts no shadow.
      if (k != 3) shadowUnder(cr, p.x * dw, p.y * dh + size * 0.46, size * 0.9);
      paintEmoji(cr, fonts, scene.subjects[k], p.x * dw, p.y * dh, size);
    }
    vignette(cr, dw, dh);
  });
}

void writeJpeg(const Surface& s, const std::string& path) {
  cairo_surface_flush(s.get());
  // The SDL surface borrows cairo's pixels without copying, hence the flush before it. `s` must
  // outlive it, and freeing it leaves the pixels alone.
  SDL_Surface* wrapped =
      SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(s.get()), widthOf(s), heightOf(s), 32,
                                         cairo_image_surface_get_stride(s.get()), SDL_PIXELFORMAT_ARGB8888);
  if (!wrapped)
    throw std::runtime_error(std::string("cannot wrap a picture for ") + path + ": " + SDL_GetError());
  const int result = IMG_SaveJPG(wrapped, path.c_str(), 88);
  SDL_FreeSurface(wrapped);
  if (result != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

const Scene& sceneOf(const std::string& folder) {
  const auto found = scenes().find(folder);
  if (found == scenes().end()) throw std::runtime_error("no demo scene for the photo folder " + folder);
  return found->second;
}

// The photos of a set alternate between landscape and portrait, so that the cells crop them
// differently.
constexpr int kPhotoLong = 640, kPhotoShort = 480;

}  // namespace

// The tutorial is an object whose values are lists of rows; each level file is a list of rows.
// Rows without a string `heroku` are skipped. The set drops duplicates and sorts, so the
// unspecified order of the directory listing cannot affect the seeds in writeDemoPhotos.
std::set<std::string> demoFolders(const std::string& source, const std::string& gameType) {
  const std::string dir = source + "/data/demo/" + gameType;
  std::set<std::string> out;
  auto collect = [&out](const nlohmann::json& rows) {
    for (const auto& row : rows)
      if (row.contains("heroku") && row["heroku"].is_string()) out.insert(asciiUpper(row["heroku"]));
  };
  // Kept in a variable because items() only refers to the object, which must live as long as the
  // loop.
  const nlohmann::json tutorial = readJson(dir + "/tutorial.json");
  for (const auto& [code, rows] : tutorial.items()) collect(rows);
  for (const auto& entry : std::filesystem::directory_iterator(dir + "/levels"))
    if (entry.path().extension() == ".json") collect(readJson(entry.path().string()));
  return out;
}

// The seed counts on across folders and into the scratch pictures: the first photo gets 501, the
// second folder starts at 505. Adding a "4x1" folder therefore changes the look of the pictures
// after it, scratch ones included.
int writeDemoPhotos(FontBook& fonts, const std::string& source, const std::string& outDir) {
  int written = 0;
  uint64_t seed = 500;
  for (const std::string& folder : demoFolders(source, "4x1")) {
    const Scene& scene = sceneOf(folder);
    const std::string dir = outDir + "/pikto/" + folder;
    std::filesystem::create_directories(dir);
    for (int k = 0; k < 4; ++k) {
      const bool portrait = k == 2;
      Surface picture = photo(fonts, scene, k, portrait ? kPhotoShort : kPhotoLong,
                              portrait ? kPhotoLong : kPhotoShort, ++seed);
      addGrain(picture, 0.03, seed);
      writeJpeg(picture, dir + "/" + std::to_string(k + 1) + ".jpg");
      ++written;
    }
  }
  for (const std::string& folder : demoFolders(source, "scratch")) {
    const std::string dir = outDir + "/4x1Pictures/" + folder;
    std::filesystem::create_directories(dir);
    Surface picture = scratchPicture(fonts, sceneOf(folder), 572, 437, ++seed);
    addGrain(picture, 0.03, seed);
    writePng(picture, dir + "/1.png");
    ++written;
  }
  return written;
}

// The numbers are centres and sizes in pixels of a screen 1536 wide for ipad and 640 wide
// otherwise; `s` turns them into points. A device name other than ipad and iphone4 gets the last
// set.
std::vector<HoleBox> typeHoles(const std::string& gameType, const std::string& device, double vw) {
  const bool ipad = device == "ipad", iphone4 = device == "iphone4";
  const double s = vw / (ipad ? 1536.0 : 640.0);
  if (gameType == "scratch") {
    if (ipad) return {{771 * s, 582 * s, 1028 * s, 788 * s}};
    if (iphone4) return {{321 * s, 251 * s, 572 * s, 346 * s}};
    return {{321 * s, 314 * s, 572 * s, 437 * s}};
  }
  struct Cells {
    double w, h, x1, x2, y1, y2;
  };
  const Cells c = ipad      ? Cells{511, 441, 512.5, 1029.5, 407.5, 854.5}
                  : iphone4 ? Cells{284, 192, 176, 464, 190, 386}
                            : Cells{284, 245, 176, 464, 216, 465};
  std::vector<HoleBox> out;
  // Upper row first, left before right. The extra point enlarges a cell by half a point on each
  // side, since its centre stays put. With vw = 320 the first iphone5 cell is centred at (88, 108)
  // and measures 143 by 123.5.
  for (double y : {c.y1, c.y2})
    for (double x : {c.x1, c.x2}) out.push_back({x * s, y * s, c.w * s + 1, c.h * s + 1});
  return out;
}

void writeTypeBackgrounds(const std::string& outDir) {
  struct Class {
    const char* atlas;
    const char* device;
    double vw, vh;
  };
  const Class classes[] = {
      {"bg", "iphone5", 320, 568}, {"bg4", "iphone4", 320, 480}, {"bg_ipad", "ipad", 360, 480}};
  for (const char* type : {"4x1", "scratch"}) {
    const std::string dir = outDir + "/types/" + type + "/interface";
    std::filesystem::create_directories(dir);
    for (const Class& c : classes) {
      const auto holes = typeHoles(type, c.device, c.vw);
      // A dark wooden frame round the holes, then the holes themselves cleared.
      writeAtlas(dir, c.atlas, backgroundAtlas(c.atlas, [&](cairo_t* cr, double w, double h) {
                   const double sx = w / c.vw, sy = h / c.vh, border = 5 * sx;
                   // Turns a centre-based box in points into a corner-based one in pixels, `grow`
                   // pixels larger on each side. The first iphone5 "4x1" cell starts at (88 -
                   // 71.5) * 2 = 33, its frame at 23.
                   auto box = [&](const HoleBox& b, double grow) {
                     return Box{(b.cx - b.w / 2) * sx - grow, (b.cy - b.h / 2) * sy - grow,
                                b.w * sx + 2 * grow, b.h * sy + 2 * grow};
                   };
                   for (const HoleBox& hole : holes) {
                     const Box f = box(hole, border);
                     softShadow(cr, f.x, f.y + 3, f.w, f.h, 10, 8, Rgba{0.2, 0.1, 0.02, 0.45});
                     roundRectPath(cr, f.x, f.y, f.w, f.h, 8);
                     fillVertical(cr, f.y, f.y + f.h, palette::kWoodDark, palette::kWoodDeep);
                   }
                   // Clearing has to wait until all frames are painted. On iphone5 the "4x1" holes
                   // in a row are 2 pixels apart but the borders are 10 wide, so each frame covers
                   // 8 pixels of its neighbour's hole.
                   cairo_save(cr);
                   cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
                   for (const HoleBox& hole : holes) {
                     const Box b = box(hole, 0);
                     cairo_rectangle(cr, b.x, b.y, b.w, b.h);
                   }
                   cairo_fill(cr);
                   cairo_restore(cr);
                 }));
    }
  }
}

}  // namespace pikto::art
