/*
 * Answers each device question from a field, so a test changes the device by assigning to it, and
 * the next call sees the new value. newGuid() is the one call that changes state.
 */
#pragma once
// A device for tests: every field is a public member to set; guids count up
// ("00000000-0000-4000-8000-000000000001", ...).
#include "platform/device.h"

namespace pikto {

class ScriptedDevice final : public Device {
 public:
  Platform platformValue = Platform::Desktop;
  std::string osNameValue = "Linux";
  std::string osVersionValue = "6.1";
  std::string appVersionValue = "1.0.0";
  std::string languageValue = "en";
  bool connectedValue = true;
  // These four start empty, which stands for a device that cannot tell the value; a test sets the
  // ones it needs.
  std::optional<std::pair<int, int>> resolutionValue;
  std::optional<std::string> advertisingIdValue;
  std::optional<std::string> ipAddressValue;
  std::optional<std::string> macAddressValue;
  // This clock stands still until the test moves it. Code that acts on a change of second, such as
  // DesktopNotifications::pump(), does nothing on a repeated call until then.
  std::int64_t utcSecondsValue = 1700000000;
  // One hour east is 3600; the moment passed to utcOffsetSeconds() is ignored.
  int utcOffsetValue = 0;  // seconds east of UTC, at every moment
  // Raised before use: setting it to 9 makes the next guid end in 10.
  int guidsMade = 0;

  Platform platform() const override { return platformValue; }
  std::string osName() const override { return osNameValue; }
  std::string osVersion() const override { return osVersionValue; }
  std::string appVersion() const override { return appVersionValue; }
  std::string language() const override { return languageValue; }
  bool connected() const override { return connectedValue; }
  std::optional<std::pair<int, int>> screenResolution() const override { return resolutionValue; }
  std::optional<std::string> advertisingId() const override { return advertisingIdValue; }
  std::optional<std::string> ipAddress() const override { return ipAddressValue; }
  std::optional<std::string> macAddress() const override { return macAddressValue; }
  std::string newGuid() override;
  std::int64_t utcSeconds() const override { return utcSecondsValue; }
  int utcOffsetSeconds(std::int64_t) const override { return utcOffsetValue; }
};

}  // namespace pikto
