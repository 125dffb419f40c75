#pragma once
// The font mapping (game font name -> installed font file, read from tools/fonts.tsv), the text
// faces the generator draws with, and the colour emoji font.

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <string>
#include <vector>

#include "canvas.h"

namespace pikto::art {

struct FontEntry {
  std::string gameName;       // e.g. "assets/proxima_nova_bold.otf", or "emoji"
  std::string installedFile;  // absolute path of the Debian font file
  std::string package;
};

// Reads the mapping file; throws when it cannot be read or a line is malformed.
std::vector<FontEntry> readFontMap(const std::string& path);

class FontBook {
 public:
  explicit FontBook(const std::vector<FontEntry>& map);
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // The cairo face of a game font name ("assets/proxima_nova_bold.otf"); throws when unknown.
  cairo_font_face_t* face(const std::string& gameName);
  // Draws text centred on (cx, cy) (by its ink box) in the given face and pixel size.
  void centredText(cairo_t* cr, const std::string& gameName, const std::string& text, double size, double cx,
                   double cy);
  // Width of the text's ink box at the size.
  double textWidth(cairo_t* cr, const std::string& gameName, const std::string& text, double size);

  // The emoji's colour picture at the font's own strike size, or empty when the font lacks it.
  Surface emoji(char32_t codePoint);
  bool hasEmoji(char32_t codePoint);

 private:
  FT_Library library_ = nullptr;
  std::map<std::string, std::string> files_;
  std::map<std::string, FT_Face> faces_;
  std::map<std::string, cairo_font_face_t*> cairoFaces_;
  FT_Face emojiFace_ = nullptr;
  FT_Face loadFace(const std::string& file);
};

// UTF-8 of one code point.
std::string utf8(char32_t cp);

}  // namespace pikto::art
