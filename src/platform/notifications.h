#pragma once
// Local notifications: texts scheduled a number of seconds ahead, which the system shows when
// they fall due, and the app-icon badge.
#include <cstdint>
#include <string>
#include <vector>

namespace pikto {

class Device;
class FileStorage;

class Notifications {
 public:
  virtual ~Notifications();
  // False where the host has no notification service (nothing may be scheduled, cancelled or
  // badged there).
  virtual bool available() const = 0;
  // A notification with `text`, due `secondsAhead` from now (0 or less: due at once).
  virtual void schedule(std::int64_t secondsAhead, const std::string& text) = 0;
  virtual void cancelAll() = 0;
  virtual void setBadge(int count) = 0;
};

struct ScheduledNotification {
  std::int64_t due = 0;  // seconds since the epoch, by Device::utcSeconds
  std::string text;
  friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

// The desktop: the schedule is the file "notifications.json" in the data folder, rewritten
// whole (a temporary file, then a rename) at every change, so notifications survive the game's
// end. pump() shows the ones that are due through the desktop's notification server
// (org.freedesktop.Notifications, by libnotify) and takes them off the schedule; the app calls
// it at launch, so that what fell due while the game was closed shows then, and from its frame
// loop, where it does its work at most once per second of the device clock. A damaged schedule
// file reads as an empty schedule (logged). Without a session bus or a notification server a
// due notification is dropped, and the run logs that once. The desktop has no app-icon badge:
// setBadge does nothing.
class DesktopNotifications final : public Notifications {
 public:
  DesktopNotifications(FileStorage& storage, const Device& device, std::string appName = "PiktoTerra");
  ~DesktopNotifications() override;
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  bool available() const override { return true; }
  void schedule(std::int64_t secondsAhead, const std::string& text) override;
  void cancelAll() override;
  void setBadge(int) override {}

  void pump();
  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

  static constexpr const char* kFileName = "notifications.json";

 private:
  void save();
  void show(const std::string& text);

  FileStorage& storage_;
  const Device& device_;
  std::string appName_;
  std::string path_;
  std::vector<ScheduledNotification> scheduled_;
  std::int64_t lastPump_ = 0;
  bool initialised_ = false;
  bool reportedMissingServer_ = false;
};

}  // namespace pikto
