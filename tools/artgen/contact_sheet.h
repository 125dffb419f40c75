#pragma once
#include <string>

#include "art.h"

namespace pikto::art {

// Reads the written "@2x" atlases and single images under runtimeDir and writes one PNG showing
// every frame with its name and size.
void writeContactSheet(Studio& st, const std::string& runtimeDir, const std::string& outPath);

}  // namespace pikto::art
