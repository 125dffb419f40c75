// A child process saves progress in a loop on the desktop storage and is killed at random
// moments, many times: after every kill the file reads back valid and holds a state at least as
// new as the last write the child confirmed; the temporary files of writes cut short are
// removed at the next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "game/game.h"
#include "platform/file_storage.h"
#include "platform/scripted_analytics.h"
#include "platform/scripted_device.h"
#include "platform/scripted_http.h"
#include "support/test_game.h"

namespace pikto {
namespace {

namespace fs = std::filesystem;

struct DiskGame {
  explicit DiskGame(const std::string& dir) : storage(dir, dir) {
    game = std::make_unique<Game>(scripted.services(storage, http, device, settings, analytics),
                                  GameOptions{PIKTO_STATE_FIXTURES});
    game->localization.init();
    game->gameData.readProgress();
  }
  DesktopFileStorage storage;
  ScriptedHttp http;
  ScriptedDevice device;
  ScriptedAnalytics analytics;
  Settings settings = test::stateSettings();
  test::ScriptedServices scripted;
  std::unique_ptr<Game> game;
};

// The child: from the level on disk, saves the next level again and again and reports each
// level once its save has returned.
[[noreturn]] void saveForever(const std::string& dir, int confirmations) {
  DiskGame g(dir);
  for (int level = g.game->gameData.getCurrentLevel() + 1;; ++level) {
    g.game->gameData.setCurrentLevel(level, 5);
    if (::write(confirmations, &level, sizeof level) != static_cast<ssize_t>(sizeof level)) ::_exit(1);
  }
}

int temporaryFiles(const std::string& dir) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(DesktopFileStorage::kTemporaryMark) != std::string::npos)
      ++count;
  }
  return count;
}

TEST(KillTest, EveryKillLeavesAValidFileAtLeastAsNewAsTheLastConfirmedSave) {
  const std::string dir = (fs::temp_directory_path() / ("pikto-kill-" + std::to_string(::getpid()))).string();
  fs::remove_all(dir);
  fs::create_directories(dir);
  { DiskGame(dir).game->gameData.setCurrentLevel(2); }

  constexpr int kKills = 300;
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayMicros(0, 3000);
  int lastConfirmed = 2;
  long confirmedWrites = 0;
  int lost = 0;
  int leftOver = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      saveForever(dir, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    int level = 0;
    // Killed a random moment after its first confirmed save, so the kill lands inside the loop.
    if (::read(pipeEnds[0], &level, sizeof level) == static_cast<ssize_t>(sizeof level)) {
      lastConfirmed = level;
      ++confirmedWrites;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    while (::read(pipeEnds[0], &level, sizeof level) == static_cast<ssize_t>(sizeof level)) {
      lastConfirmed = level;
      ++confirmedWrites;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    leftOver += temporaryFiles(dir);
    DiskGame after(dir);
    after.storage.removeStaleTemporaryFiles(0);
    EXPECT_EQ(temporaryFiles(dir), 0);
    if (after.game->gameData.getCurrentLevel() < lastConfirmed) {
      ++lost;
      ADD_FAILURE() << "kill " << kill << ": level " << after.game->gameData.getCurrentLevel()
                    << " read back after the confirmed save of level " << lastConfirmed;
      lastConfirmed = after.game->gameData.getCurrentLevel();
    }
  }
  std::printf(
      "kill test: %d kills, %ld confirmed saves, %d lost, %d temporary files left by cut-short saves\n",
      kKills, confirmedWrites, lost, leftOver);
  EXPECT_EQ(lost, 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pikto
