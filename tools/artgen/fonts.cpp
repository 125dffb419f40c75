/*
 * Finds the game's fonts by name and draws with them through FreeType and cairo. The list from
 * readFontMap fills a FontBook, which opens a font file at its first use and keeps it open until
 * the destructor runs. Text goes through cairo font faces, while an emoji's colour bitmap is
 * copied straight into a surface of its own.
 */
#include "fonts.h"

#include <cairo-ft.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pikto::art {

// Empty lines and lines starting with '#' are skipped. Others need three tab-separated fields, and
// a missing or empty third one throws; anything after a third tab is ignored.
std::vector<FontEntry> readFontMap(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<FontEntry> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    FontEntry e;
    if (!std::getline(fields, e.gameName, '\t') || !std::getline(fields, e.installedFile, '\t') ||
        !std::getline(fields, e.package, '\t')) {
      throw std::runtime_error("bad line in " + path + ": " + line);
    }
    out.push_back(e);
  }
  return out;
}

FontBook::FontBook(const std::vector<FontEntry>& map) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType does not start");
  for (const auto& e : map) files_[e.gameName] = e.installedFile;
}

// The order matters: cairo's faces refer to the FreeType faces without owning them, so they go
// first, and the library that all faces belong to goes last.
FontBook::~FontBook() {
  for (auto& [name, f] : cairoFaces_) cairo_font_face_destroy(f);
  for (auto& [name, f] : faces_) FT_Done_Face(f);
  if (emojiFace_ != nullptr) FT_Done_Face(emojiFace_);
  FT_Done_FreeType(library_);
}

FT_Face FontBook::loadFace(const std::string& file) {
  FT_Face f = nullptr;
  if (FT_New_Face(library_, file.c_str(), 0, &f) != 0) throw std::runtime_error("cannot open font " + file);
  return f;
}

// The book owns the returned face, so callers must not destroy it. An unmapped name throws, as
// does a file that cannot be opened.
cairo_font_face_t* FontBook::face(const std::string& gameName) {
  auto hit = cairoFaces_.find(gameName);
  if (hit != cairoFaces_.end()) return hit->second;
  auto file = files_.find(gameName);
  if (file == files_.end()) throw std::runtime_error("no font mapped for " + gameName);
  FT_Face f = loadFace(file->second);
  faces_[gameName] = f;
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(f, 0);
  cairoFaces_[gameName] = cf;
  return cf;
}

void FontBook::centredText(cairo_t* cr, const std::string& gameName, const std::string& text, double size,
                           double cx, double cy) {
  cairo_set_font_face(cr, face(gameName));
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Centres the inked box, not the advance width. With cx = 100, width 40 and x_bearing 2 the pen
  // starts at 78, and the ink runs from 80 to 120.
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_show_text(cr, text.c_str());
}

double FontBook::textWidth(cairo_t* cr, const std::string& gameName, const std::string& text, double size) {
  cairo_set_font_face(cr, face(gameName));
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  return ext.width;
}

bool FontBook::hasEmoji(char32_t codePoint) {
  if (emojiFace_ == nullptr) {
    auto file = files_.find("emoji");
    if (file == files_.end()) throw std::runtime_error("no emoji font mapped");
    emojiFace_ = loadFace(file->second);
    // A font of fixed-size bitmaps needs one of its sizes selected before a glyph can be loaded.
    if (emojiFace_->num_fixed_sizes > 0) FT_Select_Size(emojiFace_, 0);
  }
  return FT_Get_Char_Index(emojiFace_, codePoint) != 0;
}

// hasEmoji also opens the emoji face, so it must run first. Null means no glyph, a failed load, or
// a bitmap that is empty or not in colour.
Surface FontBook::emoji(char32_t codePoint) {
  if (!hasEmoji(codePoint)) return nullptr;
  if (FT_Load_Char(emojiFace_, codePoint, FT_LOAD_COLOR) != 0) return nullptr;
  const FT_Bitmap& bm = emojiFace_->glyph->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0 || bm.rows == 0) return nullptr;
  Surface s = newSurface(static_cast<int>(bm.width), static_cast<int>(bm.rows));
  cairo_surface_flush(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  int stride = cairo_image_surface_get_stride(s.get());
  // FreeType's BGRA is premultiplied, byte order B, G, R, A: the same as cairo's ARGB32 on little-endian.
  for (unsigned y = 0; y < bm.rows; ++y) {
    // Copied row by row, as pitch and stride may differ. The copy is needed because the next load
    // reuses the face's glyph slot.
    std::memcpy(data + static_cast<ptrdiff_t>(y) * stride, bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch,
                static_cast<size_t>(bm.width) * 4);
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

// Each byte after the first carries six bits. U+1F355 takes the four-byte branch and gives F0 9F
// 8D 95.
std::string utf8(char32_t cp) {
  std::string s;
  auto c = [](uint32_t v) { return static_cast<char>(v); };
  uint32_t v = cp;
  if (v < 0x80) {
    s += c(v);
  } else if (v < 0x800) {
    s += c(0xC0 | (v >> 6));
    s += c(0x80 | (v & 0x3F));
  } else if (v < 0x10000) {
    s += c(0xE0 | (v >> 12));
    s += c(0x80 | ((v >> 6) & 0x3F));
    s += c(0x80 | (v & 0x3F));
  } else {
    s += c(0xF0 | (v >> 18));
    s += c(0x80 | ((v >> 12) & 0x3F));
    s += c(0x80 | ((v >> 6) & 0x3F));
    s += c(0x80 | (v & 0x3F));
  }
  return s;
}

}  // namespace pikto::art
