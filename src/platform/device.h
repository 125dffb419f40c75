#pragma once
// The device environment: platform, OS, app version, language, connection, screen, ids, time.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/platform_kind.h"

namespace pikto {

class Settings;

class Device {
 public:
  virtual ~Device();

  virtual Platform platform() const = 0;
  virtual std::string osName() const = 0;  // OS brand
  virtual std::string osVersion() const = 0;
  virtual std::string appVersion() const = 0;  // version of the installed build
  virtual std::string language() const = 0;    // lower-case language code, "en" when none
  virtual bool connected() const = 0;          // false only when the device knows it is offline
  // Pixels, width first; none when the host reports none.
  virtual std::optional<std::pair<int, int>> screenResolution() const = 0;
  virtual std::optional<std::string> advertisingId() const = 0;  // iOS only
  virtual std::optional<std::string> ipAddress() const = 0;      // iOS only
  virtual std::optional<std::string> macAddress() const = 0;     // iOS only
  virtual std::string newGuid() = 0;                             // random, RFC 4122 version 4
  virtual std::int64_t utcSeconds() const = 0;                   // seconds since the epoch
  // The local time's offset from UTC at the moment `at` (seconds since the epoch), in seconds
  // east of Greenwich: +03:00 gives 10800.
  virtual int utcOffsetSeconds(std::int64_t at) const = 0;
};

// The language code in a POSIX locale name: "pt_BR.UTF-8" gives "pt"; "", "C" and "POSIX" give
// "en".
std::string languageFromLocale(const std::string& locale);

// The desktop host. Settings:
//   "device.platform"          "ios" or "android" runs the game as that host (tests, previews);
//                              anything else: the desktop
//   "device.screen_resolution" "WIDTHxHEIGHT" in pixels, e.g. "640x1136"; none when absent
//   "device.os_name", "device.os_version"  override what the system reports
//   "device.connected"         "false" reports no connection; otherwise the network interfaces
//                              decide (any interface up besides loopback)
//   "developer.clock_offset_seconds"  whole seconds added to the system clock's UTC seconds (a
//                              developer switch to bring notification times nearer; empty in play)
// The language comes from LC_ALL, LC_MESSAGES or LANG, the first one set and not empty.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(const Settings& settings);

  Platform platform() const override { return platform_; }
  std::string osName() const override { return osName_; }
  std::string osVersion() const override { return osVersion_; }
  std::string appVersion() const override;
  std::string language() const override;
  bool connected() const override;
  std::optional<std::pair<int, int>> screenResolution() const override { return resolution_; }
  std::optional<std::string> advertisingId() const override { return std::nullopt; }
  std::optional<std::string> ipAddress() const override { return std::nullopt; }
  std::optional<std::string> macAddress() const override { return std::nullopt; }
  std::string newGuid() override;
  std::int64_t utcSeconds() const override;
  int utcOffsetSeconds(std::int64_t at) const override;  // the system's time zone (TZ), by localtime_r

 private:
  Platform platform_ = Platform::Desktop;
  std::string osName_;
  std::string osVersion_;
  std::optional<std::pair<int, int>> resolution_;
  std::optional<bool> connectedOverride_;
  std::int64_t clockOffset_ = 0;
};

// Parses "WIDTHxHEIGHT"; none for anything else.
std::optional<std::pair<int, int>> parseResolution(const std::string& text);

}  // namespace pikto
