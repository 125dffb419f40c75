/*
 * Picks the store addresses from the config and the device's platform and OS version. Both
 * functions are pure string building with no state, and an empty optional means there is no Apple
 * page to open.
 */
#include "game/shell/store_links.h"

#include <charconv>

#include "game/state/config.h"

namespace pikto::shell {

std::string storeLink(const Config& config, Platform platform) {
  return platform == Platform::Android ? config.ANDROID_LINK : config.ITUNES_LINK;
}

std::optional<std::string> appleUrl(const Config& config, const std::string& itunesBaseUrl, Platform platform,
                                    const std::string& osVersion) {
  if (platform != Platform::Ios || osVersion.empty() || itunesBaseUrl.empty()) return std::nullopt;
  int major = 0;
  const std::string head = osVersion.substr(0, osVersion.find('.'));
  const auto [ptr, ec] = std::from_chars(head.data(), head.data() + head.size(), major);
  // The whole part before the first dot must be digits: "6.1.3" gives 6 and takes the older form,
  // while "10.2" gives 10. A part that fails to parse falls through to the store page.
  const bool parsed = ec == std::errc() && ptr == head.data() + head.size();
  if (parsed && major < 7) {
    const auto scheme = itunesBaseUrl.find("://");
    const std::string host = scheme == std::string::npos ? itunesBaseUrl : itunesBaseUrl.substr(scheme + 3);
    return "itms-apps://" + host +
           "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" +
           config.ITUNES_APP_ID;
  }
  return itunesBaseUrl + "/app/id" + config.ITUNES_APP_ID;
}

}  // namespace pikto::shell
