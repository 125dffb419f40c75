#pragma once
// A throwaway home for benchmarks that run the game binary: settings as the game makes them at its
// first start and the player's progress at a chosen level.
#include <filesystem>

namespace pikto::bench {

// Points HOME and the XDG folders at `home` (for this process and the programs it starts).
void useHome(const std::filesystem::path& home);
// Makes `home` the home of a player at `level`; 0 means every level solved (the game-completed
// overlay comes up). False, with the reason on stderr, when that failed.
bool prepareHome(const std::filesystem::path& home, int level);

}  // namespace pikto::bench
