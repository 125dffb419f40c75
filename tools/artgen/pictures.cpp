/*
 * Reads a tab-separated table of picture ids and code points, then draws each one's emoji on a
 * rounded card and writes it under the pikto folder. The reader is strict, since an id becomes
 * both a map key and a file name. The writer works on a copy of the table topped up with
 * placeholder animals, so the caller's map stays as it was. Each glyph passes from the font book
 * through the card drawing to the two-resolution writer, and the first missing glyph ends the run,
 * leaving the files written before it.
 */
#include "pictures.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "art.h"

namespace pikto::art {

std::map<std::string, char32_t> readPictureTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::map<std::string, char32_t> out;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Skipped lines count too, so the number in an error is the line's real place in the file.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    std::string id, code;
    std::getline(fields, id, '\t');
    std::getline(fields, code, '\t');
    auto bad = [&](const std::string& why) {
      return std::runtime_error(path + ":" + std::to_string(number) + ": " + why);
    };
    // Ids are compared as text, so "07" and "7" would be two pictures; "0" itself passes.
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos ||
        (id.size() > 1 && id[0] == '0')) {
      throw bad("picture id must be decimal without leading zeros");
    }
    // Six digits at most keep std::stoul within range. A carriage return left at the end of the
    // code fails here too.
    if (code.empty() || code.size() > 6 || code.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
      throw bad("code point must be upper-case hex");
    }
    if (!out.emplace(id, static_cast<char32_t>(std::stoul(code, nullptr, 16))).second) throw bad("id twice");
  }
  return out;
}

namespace {

// A stand-in for an avatar id the table does not hold yet: animal faces.
char32_t placeholderFor(int id) {
  // Id 1 gets 0x1F431 and id 16 wraps round to 0x1F436; the id must not be negative.
  static constexpr char32_t kAnimals[] = {0x1F436, 0x1F431, 0x1F42D, 0x1F439, 0x1F430, 0x1F98A,
                                          0x1F43B, 0x1F43C, 0x1F428, 0x1F42F, 0x1F981, 0x1F42E,
                                          0x1F437, 0x1F438, 0x1F435, 0x1F414};
  return kAnimals[static_cast<size_t>(id) % (sizeof kAnimals / sizeof kAnimals[0])];
}

// The picture row shows pictures up to 70 points square: the "@2x" file is 140 pixels.
constexpr int kPicture2x = 140;

Surface pictureCard(const Surface& glyph) {
  Surface s = newSurface(kPicture2x, kPicture2x);
  Context c = newContext(s);
  cairo_t* cr = c.get();
  double m = 5, size = kPicture2x;
  softShadow(cr, m + 1, m + 3, size - 2 * m - 2, size - 2 * m - 2, 18, 3, Rgba{0.25, 0.12, 0.02, 0.25});
  roundRectPath(cr, m, m, size - 2 * m, size - 2 * m, 18);
  fillVertical(cr, m, size - m, hex(0xFFFFFF), hex(0xF7EEDB));
  roundRectPath(cr, m, m, size - 2 * m, size - 2 * m, 18);
  cairo_set_line_width(cr, 2.5);
  setColour(cr, hex(0xC9A472));
  cairo_stroke(cr);
  double inner = size * 0.74;
  // Fits the longer side to 103.6 pixels: a 128 by 64 glyph becomes 103.6 by 51.8, placed at 18.2
  // and 44.1. The move comes before the scaling, so these offsets are in card pixels.
  double k = inner / std::max(widthOf(glyph), heightOf(glyph));
  cairo_translate(cr, (size - widthOf(glyph) * k) / 2, (size - heightOf(glyph) * k) / 2);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, glyph.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  return s;
}

}  // namespace

int writePictures(FontBook& fonts, const std::map<std::string, char32_t>& table, const std::string& outDir) {
  std::map<std::string, char32_t> all = table;
  // emplace leaves an existing key alone, so a table row wins over its placeholder.
  for (int id = 1; id <= 89; ++id) all.emplace(std::to_string(id), placeholderFor(id));
  std::filesystem::create_directories(outDir + "/pikto");
  int count = 0;
  for (const auto& [id, cp] : all) {
    Surface glyph = fonts.emoji(cp);
    if (!glyph) {
      throw std::runtime_error("the emoji font has no picture for id " + id + " (U+" + [cp] {
        std::ostringstream o;
        o << std::hex << std::uppercase << static_cast<uint32_t>(cp);
        return o.str();
      }() + ")");
    }
    writeBothResolutions(pictureCard(glyph), outDir + "/pikto/" + id);
    ++count;
  }
  return count;
}

}  // namespace pikto::art
