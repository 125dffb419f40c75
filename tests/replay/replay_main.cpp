// replay_game RECORD...: replays each record headless (run it in the folder that holds the
// game's data and art, as the game runs) and prints whether it passed, or the first tick whose
// digest differs. Exits 1 when any replay fails.
#include <cstdio>

#include "replay/replay_runner.h"

int main(int argc, char** argv) {
  int failed = 0;
  for (int i = 1; i < argc; ++i) {
    const pikto::test::ReplayOutcome outcome = pikto::test::replayFile(argv[i]);
    if (outcome.passed) {
      std::printf("%s: passed, %d ticks, level %d, %lld coins\n", argv[i], outcome.ticks, outcome.level,
                  static_cast<long long>(outcome.coins));
    } else {
      std::printf("%s: FAILED: %s\n", argv[i], outcome.failure.c_str());
      ++failed;
    }
  }
  if (argc < 2) std::fprintf(stderr, "usage: replay_game RECORD...\n");
  return failed > 0 || argc < 2 ? 1 : 0;
}
