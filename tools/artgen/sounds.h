#pragma once
#include <string>

namespace pikto::art {

// Writes assets/sound/{letter,key,error,win,coin}.wav (16-bit mono PCM) under outDir.
void writeSounds(const std::string& outDir);

}  // namespace pikto::art
