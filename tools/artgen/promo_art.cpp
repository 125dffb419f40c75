#include "promo_art.h"

#include <filesystem>
#include <stdexcept>

#include "art.h"

namespace pikto::art {

namespace {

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

constexpr int kSide = 100;

}  // namespace

int writeDemoPromoIcons(FontBook& fonts, const std::string& outDir) {
  const std::string dir = outDir + "/demo/promo_icons";
  std::filesystem::create_directories(dir);
  int written = 0;
  for (const PromoIcon& icon : kIcons) {
    Surface glyph = fonts.emoji(icon.emoji);
    if (!glyph) throw std::runtime_error(std::string("emoji font lacks the icon of ") + icon.name);
    Surface s = newSurface(kSide, kSide);
    Context c = newContext(s);
    cairo_t* cr = c.get();
    roundRectPath(cr, 2, 2, kSide - 4, kSide - 4, 22);
    fillVertical(cr, 0, kSide, hex(icon.top), hex(icon.bottom));
    roundRectPath(cr, 2, 2, kSide - 4, kSide - 4, 22);
    cairo_set_line_width(cr, 3);
    setColour(cr, hex(0xffffff, 0.45));
    cairo_stroke(cr);
    const double inner = kSide * 0.66;
    const double k = inner / std::max(widthOf(glyph), heightOf(glyph));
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

}  // namespace pikto::art
