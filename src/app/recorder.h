#pragma once
// The developer switch --record FILE (docs/DEMO.md): the run's calendar second and seed, the
// device values and settings that shape play, the saved files as the run found them, then per
// tick the touches and window changes and a digest of what a player or the disk sees
// (replay_record.h has the format). The file is written when the run ends. While recording, the
// run's calendar is its launch second plus the whole seconds of its ticks and its connection
// stays as it was at launch, so that a replay sees what the run saw.
#include <memory>
#include <string>
#include <vector>

#include "app/replay_record.h"

namespace pikto {

class Engine;
class Game;
class Settings;
class WindowAppSession;

// The setting --record FILE sets for the run.
inline constexpr const char* kRecordSetting = "developer.record";

class Recorder {
 public:
  // Records into `path`; an empty path records nothing, and the services below are the given ones.
  Recorder(std::string path, FileStorage& storage, Device& device, Analytics& analytics);
  ~Recorder();

  bool active() const { return watch_ != nullptr; }
  // What the run goes through.
  FileStorage& storage();
  Device& device();
  Analytics& analytics();

  // The run's game, before start-up.
  void watch(Game& game);
  // After start-up: the engine's touches and the window's changes from now on.
  void begin(Engine& engine, WindowAppSession& session);
  // The first of the frame loop's tick services: the tick before it has ended.
  void beforeTick();
  // Writes the record with the run's settings and service choices; false (logged) when the
  // file could not be written.
  bool finish(const Settings& settings, const std::vector<std::string>& services);

 private:
  void takeDigest();

  std::string path_;
  FileStorage& storage_;
  Device& device_;
  Analytics& analytics_;
  std::unique_ptr<TickCalendarDevice> calendar_;
  std::unique_ptr<ReplayWatch> watch_;
  ReplayRecord record_;
  int ticks_ = 0;
  int digested_ = -1;
};

}  // namespace pikto
