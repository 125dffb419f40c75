/*
 * Turns a live run into a replay record kept in memory and written out once at the end. With a
 * path given, the constructor builds a tick-driven calendar and a watch around the given services,
 * and storage(), device() and analytics() hand out those wrappers; with an empty path both
 * pointers stay null and the given services pass straight through. Touches, window changes and
 * tick starts all go through takeDigest() first, so the state after a tick is captured before
 * anything newer can alter it.
 */
#include "app/recorder.h"

#include <fstream>

#include "base/log.h"
#include "engine/engine.h"
#include "platform/settings.h"

namespace pikto {

Recorder::Recorder(std::string path, FileStorage& storage, Device& device, Analytics& analytics)
    : path_(std::move(path)), storage_(storage), device_(device), analytics_(analytics) {
  if (path_.empty()) return;
  calendar_ = std::make_unique<TickCalendarDevice>(device);
  watch_ = std::make_unique<ReplayWatch>(storage, analytics);
  // Taken from the calendar rather than from a second clock read, so the recorded start is exactly
  // the second the run's dates count from.
  record_.start = calendar_->start();
  // Start-up seeds the shared generator with the calendar second.
  record_.seed = static_cast<std::uint64_t>(record_.start);
  ReplayDevice& d = record_.device;
  d.platform = platformName(device.platform());
  d.osName = device.osName();
  d.osVersion = device.osVersion();
  d.appVersion = device.appVersion();
  d.language = device.language();
  d.connected = device.connected();
  d.resolution = device.screenResolution();
  d.utcOffset = device.utcOffsetSeconds(record_.start);
  log::info("record: recording the run into " + path_);
}

Recorder::~Recorder() = default;

FileStorage& Recorder::storage() {
  return watch_ ? watch_->storage() : storage_;
}

Device& Recorder::device() {
  return calendar_ ? static_cast<Device&>(*calendar_) : device_;
}

Analytics& Recorder::analytics() {
  return watch_ ? watch_->analytics() : analytics_;
}

void Recorder::watch(Game& game) {
  if (watch_) watch_->watch(game);
}

void Recorder::begin(Engine& engine, WindowAppSession& session) {
  if (!watch_) return;
  // The observers capture this, so the recorder must stay in place while either can fire. An input
  // arriving after tick 7 is stored with tick 8.
  engine.setTouchObserver([this](const TouchEvent& touch) {
    takeDigest();
    record_.inputs.push_back({.tick = ticks_ + 1, .window = false, .touch = touch, .change = {}});
  });
  session.setObserver([this](WindowChange change) {
    takeDigest();
    record_.inputs.push_back({.tick = ticks_ + 1, .window = true, .touch = {}, .change = change});
  });
}

void Recorder::takeDigest() {
  // One digest per tick at most; digested_ starts at -1, so tick 0 is taken too.
  if (digested_ == ticks_) return;
  digested_ = ticks_;
  std::string digest = watch_->digest();
  if (record_.digests.empty() || record_.digests.back().second != digest)
    record_.digests.emplace_back(ticks_, std::move(digest));
}

void Recorder::beforeTick() {
  if (!watch_) return;
  takeDigest();
  // Counted up before the other tick services run, so they already see the new tick's calendar.
  calendar_->setTicks(++ticks_);
}

bool Recorder::finish(const Settings& settings, const std::vector<std::string>& services) {
  if (!watch_) return true;
  takeDigest();
  record_.endTick = ticks_;
  for (const auto& [key, value] : settings.values())
    if (isRecordedSetting(key) && key != kRecordSetting) record_.settings.emplace_back(key, value);
  record_.services = services;
  record_.files = watch_->startFiles();
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out << writeReplayRecord(record_);
  // Closing flushes the buffered text, so the check below also catches a failure of the last
  // write.
  out.close();
  if (!out) {
    log::error("record: the record could not be written to " + path_);
    return false;
  }
  log::info("record: " + std::to_string(ticks_) + " ticks written to " + path_);
  return true;
}

}  // namespace pikto
