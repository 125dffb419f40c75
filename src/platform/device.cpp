/*
 * Builds the desktop's answers about its host from three sources: settings, the operating system
 * and the process environment. The constructor reads the settings once and keeps the results, so
 * later changes to them have no effect on an existing object. Language, network state and time are
 * looked up again at each call, apart from the stored connection override and clock offset. The
 * two free parsers turn raw text into values and have fallbacks for text they cannot use.
 */
#include "platform/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

#include "platform/settings.h"

#ifndef PIKTO_APP_VERSION
// Used when the build passes no version of its own as a macro.
#define PIKTO_APP_VERSION "0.0.0"
#endif

namespace pikto {

Device::~Device() = default;

std::string languageFromLocale(const std::string& locale) {
  // Only the leading ASCII letters count: "en_US.UTF-8" stops at the underscore and gives "en".
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code.empty() || code == "c" || code == "posix") return "en";
  return code;
}

std::optional<std::pair<int, int>> parseResolution(const std::string& text) {
  int width = 0;
  int height = 0;
  char tail = 0;
  // The extra %c catches trailing text: "640x1136" fills two fields and passes, "640x1136p" fills
  // three and is refused.
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2) return std::nullopt;
  if (width <= 0 || height <= 0) return std::nullopt;
  return std::make_pair(width, height);
}

DesktopDevice::DesktopDevice(const Settings& settings) {
  const std::string platform = settings.get("device.platform");
  if (platform == "ios") platform_ = Platform::Ios;
  if (platform == "android") platform_ = Platform::Android;
  utsname names{};
  if (::uname(&names) == 0) {
    osName_ = names.sysname;
    osVersion_ = names.release;
  }
  // The values from uname are the fallbacks here, so they must be read first.
  osName_ = settings.get("device.os_name", osName_);
  osVersion_ = settings.get("device.os_version", osVersion_);
  resolution_ = parseResolution(settings.get("device.screen_resolution"));
  const std::string offset = settings.get("developer.clock_offset_seconds");
  if (!offset.empty()) {
    char* end = nullptr;
    const long long seconds = std::strtoll(offset.c_str(), &end, 10);
    // The offset counts only if the whole text was read: "-3600" is taken, "60s" stops at the "s"
    // and leaves the offset at 0.
    if (end && *end == '\0') clockOffset_ = seconds;
  }
  const std::string connected = settings.get("device.connected");
  if (connected == "false") connectedOverride_ = false;
  if (connected == "true") connectedOverride_ = true;
}

std::string DesktopDevice::appVersion() const {
  return PIKTO_APP_VERSION;
}

std::string DesktopDevice::language() const {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return languageFromLocale(value);
  }
  return "en";
}

bool DesktopDevice::connected() const {
  if (connectedOverride_) return *connectedOverride_;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return true;  // unknown: count as connected
  bool any = false;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    const unsigned flags = a->ifa_flags;
    // An interface counts when it is enabled and running; loopback is left out because it is up
    // even without a network.
    if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
      any = true;
      // Leaves only the loop, so the list is still freed below.
      break;
    }
  }
  ::freeifaddrs(list);
  return any;
}

std::string DesktopDevice::newGuid() {
  std::random_device source;
  unsigned char bytes[16];
  for (int k = 0; k < 16; k += 4) {
    const std::uint32_t word = source();
    for (int b = 0; b < 4; ++b) bytes[k + b] = static_cast<unsigned char>(word >> (8 * b));
  }
  // Sets the version and variant bits and keeps the other bits random: 0xAB in byte 6 becomes
  // 0x4B, and 0xFF in byte 8 becomes 0xBF.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  // 32 hex digits, 4 hyphens and the closing NUL.
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

std::int64_t DesktopDevice::utcSeconds() const {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
             .count() +
         clockOffset_;
}

// The offset belongs to the given moment, not to now, so daylight saving time is counted as it
// applies then. A moment that cannot be converted gives 0.
int DesktopDevice::utcOffsetSeconds(std::int64_t at) const {
  const auto moment = static_cast<std::time_t>(at);
  std::tm local{};
  tzset();  // localtime_r alone may keep a zone read before TZ changed
  if (!localtime_r(&moment, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace pikto
