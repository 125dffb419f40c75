#pragma once
// Record and replay of whole games (developer switch --record FILE; the replays of
// tests/replay). A record is a small text file, one item a line:
//
//   pikto-record 1
//   start 1767600000                 the calendar second at launch (Device::utcSeconds)
//   seed 1767600000                  the shared generator's seed (start-up draws it from the calendar)
//   device platform=desktop os=Linux os_version=6.1 app=1.0.0 language=en connected=true
//          resolution=640x1136 utc_offset=3600   (one line)
//   setting KEY VALUE                every setting of the run but the secret ones
//   service store: none ...          the run's service choices ("services:" of the log)
//   file documents/NAME BYTES        a saved file as the run first found it
//   progress documents/NAME RECORD   a progress file as its record (JSON); the file itself is
//                                    scrambled and hashed with the installation's constants
//   t TICK PHASE FINGER X Y          a touch (d, m, u, c) in view points, routed before TICK
//   w TICK CHANGE                    a window change (focus_gained, focus_lost, minimized, restored)
//   d TICK coins=.. level=.. events=N:HASH files=N:HASH
//                                    the digest after TICK, written when it changed
//   end TICK                         the last tick of the run
//
// VALUE, BYTES and RECORD run to the end of the line; "\" and the bytes below 0x20, 0x7f and
// above are written as \xHH. Tick 0 is the state after start-up, before the first tick. The
// calendar of a recorded or replayed run is `start` plus the whole seconds of its ticks, so a
// replay sees the same dates at the same ticks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/touch.h"
#include "platform/analytics.h"
#include "platform/app_session.h"
#include "platform/device.h"
#include "platform/file_storage.h"

namespace pikto {

class Game;
class Settings;

struct ReplayDevice {
  std::string platform = "desktop";  // platformName
  std::string osName;
  std::string osVersion;
  std::string appVersion;
  std::string language = "en";
  bool connected = true;
  std::optional<std::pair<int, int>> resolution;
  int utcOffset = 0;
};

struct ReplayInput {
  int tick = 0;  // routed after tick - 1, before tick
  bool window = false;
  TouchEvent touch;
  WindowChange change = WindowChange::FocusGained;
};

struct ReplayRecord {
  std::int64_t start = 0;
  std::uint64_t seed = 0;
  ReplayDevice device;
  std::vector<std::pair<std::string, std::string>> settings;
  std::vector<std::string> services;
  struct StartFile {
    std::string name;  // "documents/NAME" or "caches/NAME"
    std::string content;
    bool progress = false;  // content is the progress record
  };
  std::vector<StartFile> files;
  std::vector<ReplayInput> inputs;                   // in order
  std::vector<std::pair<int, std::string>> digests;  // by tick, each differing from the one before
  int endTick = 0;
};

std::string writeReplayRecord(const ReplayRecord& record);
// None when the text is no record; `error` then names the line.
std::optional<ReplayRecord> readReplayRecord(std::string_view text, std::string& error);

// The settings a record keeps: all but the secret ones (the progress salt, keys, tokens,
// passwords, signatures, the push and error-report credentials, the analytics and ad-network
// accounts).
bool isRecordedSetting(std::string_view key);

// The calendar of a recorded run: the device's, except that the time is the launch second plus
// the whole seconds of the ticks run, and the connection stays what it was at launch.
class TickCalendarDevice final : public Device {
 public:
  explicit TickCalendarDevice(Device& inner);

  void setTicks(int ticks) { ticks_ = ticks; }
  std::int64_t start() const { return start_; }

  Platform platform() const override { return inner_.platform(); }
  std::string osName() const override { return inner_.osName(); }
  std::string osVersion() const override { return inner_.osVersion(); }
  std::string appVersion() const override { return inner_.appVersion(); }
  std::string language() const override { return inner_.language(); }
  bool connected() const override { return connected_; }
  std::optional<std::pair<int, int>> screenResolution() const override { return inner_.screenResolution(); }
  std::optional<std::string> advertisingId() const override { return inner_.advertisingId(); }
  std::optional<std::string> ipAddress() const override { return inner_.ipAddress(); }
  std::optional<std::string> macAddress() const override { return inner_.macAddress(); }
  std::string newGuid() override { return inner_.newGuid(); }
  std::int64_t utcSeconds() const override;
  int utcOffsetSeconds(std::int64_t at) const override { return inner_.utcOffsetSeconds(at); }

 private:
  Device& inner_;
  std::int64_t start_;
  bool connected_;
  int ticks_ = 0;
};

// The calendar second of a run at `ticks` ticks after launch.
std::int64_t replayCalendar(std::int64_t start, int ticks);

// What a player or the disk sees of a run, gathered from the storage and analytics it goes
// through: the saved files (documents and caches) as the run found and changed them, the
// analytics events, and the game's coins and level.
class ReplayWatch {
 public:
  ReplayWatch(FileStorage& storage, Analytics& analytics);
  ~ReplayWatch();

  FileStorage& storage();
  Analytics& analytics();

  // The game whose coins, level and progress files the digest reads.
  void watch(Game& game) { game_ = &game; }
  std::string digest();

  // The saved files as the run first found them (those that were there), progress files as
  // their records.
  std::vector<ReplayRecord::StartFile> startFiles() const;
  // The same of the saved files now: what the next run of the game would start from.
  std::vector<ReplayRecord::StartFile> filesForNextRun() const;
  // Every saved file now, by name ("documents/NAME").
  const std::map<std::string, std::string>& files() const;

 private:
  class Storage;
  class Events;
  // The progress record of a progress file's bytes, if they are one.
  std::optional<std::string> progressRecord(const std::string& bytes) const;
  ReplayRecord::StartFile startFile(const std::string& name, const std::string& bytes) const;

  std::unique_ptr<Storage> storage_;
  std::unique_ptr<Events> events_;
  Game* game_ = nullptr;
  std::string filesHash_;
  std::uint64_t filesSeen_ = ~std::uint64_t{0};
};

}  // namespace pikto
