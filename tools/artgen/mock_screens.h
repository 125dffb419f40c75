#pragma once
// Screens put together from the written frames, for reviewing the look on the contact sheet.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art.h"

namespace pikto::art {

// Gives the upright, untrimmed "@2x" picture of a frame of an atlas.
using FrameReader = std::function<Surface(const std::string& atlas, const std::string& name)>;

std::vector<std::pair<std::string, Surface>> mockScreens(Studio& st, const std::string& runtimeDir,
                                                         const FrameReader& reader);

}  // namespace pikto::art
