#pragma once
// Writes 8-bit RGBA pixels (row by row, top first) as a PNG file, uncompressed. Used where no
// image library is at hand (the headless back end).
#include <cstdint>
#include <string>
#include <vector>

namespace pikto {

bool writePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace pikto
