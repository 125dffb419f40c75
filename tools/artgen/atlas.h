#pragma once
// Texture atlas writer: packs named pictures (drawn at "@2x" size) into one image per resolution and
// writes the descriptor beside it.

#include <string>
#include <vector>

#include "canvas.h"

namespace pikto::art {

struct FrameArt {
  std::string name;     // frame name, ends in ".png"
  Surface image;        // the untrimmed picture at "@2x" pixel size
  bool rotate = false;  // store the visible part turned a quarter turn clockwise
};

// Writes <dir>/<atlas>.png/.json and <dir>/<atlas>@2x.png/.json. The normal picture of a frame is its
// "@2x" picture at half size, odd sizes rounded up; fully transparent borders are trimmed in each
// resolution on its own. Throws on a duplicate frame name or a write failure.
void writeAtlas(const std::string& dir, const std::string& atlas, const std::vector<FrameArt>& frames);

// The picture at normal resolution: half the "@2x" size, odd sizes rounded up.
Surface halfSize(const Surface& image);

}  // namespace pikto::art
