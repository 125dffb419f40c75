/*
 * Keeps the scheduled texts in memory with a JSON copy on disk, and passes those that are due to
 * libnotify. The file is read once, in the constructor; from then on the list in memory leads, and
 * schedule(), cancelAll() and pump() rewrite the file through save(). pump() takes due entries off
 * the list and saves before it calls show(), so each entry gets a single attempt whether or not it
 * can be shown.
 */
#include "platform/notifications.h"

#include <libnotify/notify.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "base/json_reader.h"
#include "base/log.h"
#include "platform/device.h"
#include "platform/file_storage.h"

namespace pikto {

Notifications::~Notifications() = default;

namespace {

// All or nothing: one malformed entry discards the entries already read as well.
std::vector<ScheduledNotification> parseSchedule(const std::string& text, const std::string& path) {
  std::vector<ScheduledNotification> schedule;
  const nlohmann::json doc = readJson(text, JsonKind::NotificationSchedule).value_or(nlohmann::json());
  // Text that cannot be read becomes a null document. It is no object, so `list` is the end
  // iterator, just as when the field is missing.
  const auto list = doc.is_object() ? doc.find("notifications") : doc.end();
  if (list == doc.end() || !list->is_array()) {
    log::warning("notifications: " + path + " is damaged; the schedule starts empty");
    return schedule;
  }
  for (const auto& entry : *list) {
    const auto due = entry.is_object() ? entry.find("due") : entry.end();
    const auto body = entry.is_object() ? entry.find("text") : entry.end();
    // The due time must be a JSON integer; 12.0 counts as damage.
    if (due == entry.end() || !due->is_number_integer() || body == entry.end() || !body->is_string()) {
      log::warning("notifications: " + path + " is damaged; the schedule starts empty");
      return {};
    }
    schedule.push_back({due->get<std::int64_t>(), body->get<std::string>()});
  }
  return schedule;
}

// A session bus to ask: its address is given, or the standard socket of the user's runtime
// folder exists. Without one nothing is asked (no bus is launched for the game).
bool sessionBusReachable() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat info {};
  // The path must be a socket; a plain file or folder of that name does not count as a bus.
  return runtime && *runtime && ::stat((std::string(runtime) + "/bus").c_str(), &info) == 0 &&
         S_ISSOCK(info.st_mode);
}

}  // namespace

DesktopNotifications::DesktopNotifications(FileStorage& storage, const Device& device, std::string appName)
    : storage_(storage),
      device_(device),
      appName_(std::move(appName)),
      path_(storage.path(StorageDir::Documents, kFileName)) {
  // Asks for one byte over the limit, so that a file that is too long still exceeds the limit here
  // instead of being cut to a length that fits.
  if (const auto text = storage_.readAtMost(path_, jsonByteLimit(JsonKind::NotificationSchedule) + 1)) {
    scheduled_ = parseSchedule(*text, path_);
  }
}

DesktopNotifications::~DesktopNotifications() {
  if (initialised_) notify_uninit();
}

void DesktopNotifications::schedule(std::int64_t secondsAhead, const std::string& text) {
  // A negative delay counts as 0: -5 at second 1000 is stored as due at 1000.
  scheduled_.push_back({device_.utcSeconds() + std::max<std::int64_t>(secondsAhead, 0), text});
  save();
}

void DesktopNotifications::cancelAll() {
  scheduled_.clear();
  save();
}

void DesktopNotifications::pump() {
  const std::int64_t now = device_.utcSeconds();
  // Compares for a different second, not a later one, so pumping goes on after the clock is set
  // back. An entry due at once but added after this second's pump waits for the next second.
  if (now == lastPump_) return;
  lastPump_ = now;
  std::vector<std::string> due;
  // Texts are gathered in the order they were scheduled, not by due time. An entry due exactly now
  // is taken.
  std::erase_if(scheduled_, [&](const ScheduledNotification& n) {
    if (n.due > now) return false;
    due.push_back(n.text);
    return true;
  });
  if (due.empty()) return;
  save();
  for (const std::string& text : due) show(text);
}

void DesktopNotifications::save() {
  // Starting from an explicit array writes an empty schedule as []. A default json value would be
  // null, which parseSchedule() treats as damage.
  nlohmann::json list = nlohmann::json::array();
  for (const auto& n : scheduled_) list.push_back({{"due", n.due}, {"text", n.text}});
  if (const auto text = writeJson({{"notifications", list}}, JsonKind::NotificationSchedule))
    storage_.write(path_, *text);
}

void DesktopNotifications::show(const std::string& text) {
  std::string failure;
  if (!sessionBusReachable()) {
    failure = "no session bus";
  } else {
    // Tried again at each call until it succeeds; the destructor shuts libnotify down only after a
    // success.
    if (!initialised_) initialised_ = notify_init(appName_.c_str());
    NotifyNotification* note =
        initialised_ ? notify_notification_new(appName_.c_str(), text.c_str(), nullptr) : nullptr;
    GError* error = nullptr;
    if (!note) {
      failure = "libnotify did not start";
    } else if (!notify_notification_show(note, &error)) {
      failure = error && error->message ? error->message : "no answer";
    }
    // The message has been copied into `failure`, so the error can go. The note is owned here and
    // is released after success and failure alike.
    if (error) g_error_free(error);
    if (note) g_object_unref(note);
  }
  if (failure.empty() || reportedMissingServer_) return;
  reportedMissingServer_ = true;
  log::warning("notifications: no notification server (" + failure + "); due notifications are not shown");
}

}  // namespace pikto
