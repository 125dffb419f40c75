#pragma once
// The pictograph pictures: "pikto/<id>.png" (and "@2x") from the picture table and the emoji font.

#include <map>
#include <string>

#include "fonts.h"

namespace pikto::art {

// Picture id (decimal text) -> code point, read from the picture table; throws on a malformed line.
std::map<std::string, char32_t> readPictureTable(const std::string& path);

// Renders every picture of the table, and the avatar placeholders 1 to 89 even where the table has
// no row for them. Returns the number of pictures written; throws when the font lacks a glyph.
int writePictures(FontBook& fonts, const std::map<std::string, char32_t>& table, const std::string& outDir);

}  // namespace pikto::art
