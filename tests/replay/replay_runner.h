#pragma once
// Replays a record (app/replay_record.h) headless: the game on scripted services given the
// record's calendar, device values, settings and saved files, the desktop's "none" services
// where the record's run had no service, the SDL back end drawing into an offscreen picture (so
// texts measure as on screen), and the start-up, the frame's order of work and the scene of the
// desktop app. Each tick hands in the record's touches and window changes, pumps the services,
// ticks the engine with the calendar at the record's start plus the ticks' whole seconds, and
// compares the digest with the record's; the first tick that differs ends the replay.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/replay_record.h"

namespace pikto {
class Engine;
class Game;
}  // namespace pikto

namespace pikto::test {

struct ReplayOutcome {
  bool passed = false;
  int ticks = 0;        // ticks run
  int failedTick = -1;  // the first tick whose digest differs
  std::string failure;  // what differs, or why the replay could not run
  std::int64_t coins = 0;
  int level = 0;
  std::map<std::string, std::string> files;  // the saved files at the end ("documents/NAME")
  // The progress a fresh run reads back from those files.
  int savedLevel = 0;
  std::int64_t savedCoins = 0;
};

struct ReplayOptions {
  // Runs on the new game before start-up: a deliberately changed game, say.
  std::function<void(Game&)> change;
};

// One headless run on a record's values (its header: start, device, settings, services, files).
// It keeps a record of its own inputs and digests, so a scripted run is also a recording.
class HeadlessRun {
 public:
  explicit HeadlessRun(const ReplayRecord& header, const ReplayOptions& options = {});
  ~HeadlessRun();

  // Start-up as the app runs it; false with failure() when it could not run.
  bool start();
  const std::string& failure() const;

  Game& game();
  Engine& engine();
  int ticks() const;

  // Hands in an input before the next tick, as the app's input step does.
  void input(const ReplayInput& input);
  void touch(TouchPhase phase, double x, double y, int finger = 0);
  // One frame's ticks and services; the digest after it.
  std::string tick();
  std::string digest();

  // The saved files now, as the next run's record would hold them.
  std::vector<ReplayRecord::StartFile> filesForNextRun() const;
  // What the run did, as a record with the header's values.
  ReplayRecord record() const;
  // Coins, level, files and what a fresh run reads back.
  ReplayOutcome outcome() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

ReplayOutcome replayRecord(const ReplayRecord& record, const ReplayOptions& options = {});
// Reads the file first; an unreadable file fails with the reason.
ReplayOutcome replayFile(const std::string& path, const ReplayOptions& options = {});
std::optional<ReplayRecord> readRecordFile(const std::string& path, std::string& error);

}  // namespace pikto::test
