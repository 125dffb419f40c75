/*
 * Draws two fixed sets of emoji tiles for the demo, promotion icons and avatars, as PNG files in
 * separate folders. Both public functions pass their table to one shared routine, which paints a
 * gradient tile with a pale border, centres the scaled glyph on it and names the file after the
 * table entry. A missing glyph throws, and tiles written before it stay on disk.
 */
#include "promo_art.h"

#include <filesystem>
#include <stdexcept>

#include "art.h"

namespace pikto::art {

namespace {

// The name serves as file name and in the error text; top and bottom are the ends of the tile's
// vertical gradient.
struct PromoIcon {
  const char* name;
  char32_t emoji;
  std::uint32_t top, bottom;
};

constexpr PromoIcon kIcons[] = {
    {"piktoterra", 0x1F30D, 0x6CC4F4, 0x2C7FC4}, {"piktofauna", 0x1F98A, 0xFFC36B, 0xE8762C},
    {"piktochef", 0x1F372, 0xF58E7C, 0xC9443A},  {"piktocinema", 0x1F3AC, 0xB58BE8, 0x6C3FB8},
    {"piktosport", 0x26BD, 0x9EDC74, 0x3E9A2E},  {"piktomusic", 0x1F3B5, 0xFFE27A, 0xE3A51C},
};

// The demo friends' pictures: a face on a tile of its own colour.
constexpr PromoIcon kAvatars[] = {
    {"1", 0x1F600, 0x8FD3F4, 0x3D8FD1}, {"2", 0x1F642, 0xF7B2C4, 0xD9577B},
    {"3", 0x1F60E, 0xB8E28D, 0x5BA33B}, {"4", 0x1F913, 0xFFD98A, 0xE39A2A},
    {"5", 0x1F607, 0xC7B3F2, 0x7A52C9}, {"6", 0x1F929, 0x9EE6DA, 0x2FA38F},
    {"7", 0x1F609, 0xF9C29B, 0xD66B32}, {"8", 0x1F917, 0xA9C1F7, 0x4B6FCF},
};

constexpr int kSide = 100;

// Writes each tile as dir/<name>.png; the number written.
int writeEmojiTiles(FontBook& fonts, const std::string& dir, const PromoIcon* tiles, std::size_t count) {
  std::filesystem::create_directories(dir);
  int written = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const PromoIcon& icon = tiles[i];
    Surface glyph = fonts.emoji(icon.emoji);
    if (!glyph) throw std::runtime_error(std::string("emoji font lacks the picture of ") + icon.name);
    Surface s = newSurface(kSide, kSide);
    Context c = newContext(s);
    cairo_t* cr = c.get();
    // The 3-pixel border is centred on this path and reaches 1.5 pixels outwards, so the inset of
    // 2 keeps it from being cut at the edge.
    roundRectPath(cr, 2, 2, kSide - 4, kSide - 4, 22);
    fillVertical(cr, 0, kSide, hex(icon.top), hex(icon.bottom));
    roundRectPath(cr, 2, 2, kSide - 4, kSide - 4, 22);
    cairo_set_line_width(cr, 3);
    setColour(cr, hex(0xffffff, 0.45));
    cairo_stroke(cr);
    const double inner = kSide * 0.66;
    // The longer side becomes 66 pixels and the glyph keeps its proportions.
    const double k = inner / std::max(widthOf(glyph), heightOf(glyph));
    // Moving before scaling keeps the offsets in tile pixels; the other way round they would
    // shrink or grow with k.
    cairo_translate(cr, (kSide - widthOf(glyph) * k) / 2, (kSide - heightOf(glyph) * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, glyph.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    writePng(s, dir + "/" + icon.name + ".png");
    ++written;
  }
  return written;
}

}  // namespace

int writeDemoPromoIcons(FontBook& fonts, const std::string& outDir) {
  return writeEmojiTiles(fonts, outDir + "/demo/promo_icons", kIcons, std::size(kIcons));
}

int writeDemoAvatars(FontBook& fonts, const std::string& outDir) {
  return writeEmojiTiles(fonts, outDir + "/demo/avatars", kAvatars, std::size(kAvatars));
}

}  // namespace pikto::art
