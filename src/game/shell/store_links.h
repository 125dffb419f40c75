#pragma once
// The store addresses the scene sets when it loads: LINK, the store page the share texts append,
// and APPLE_URL, the page the rating dialog opens on iOS.
#include <optional>
#include <string>

#include "platform/device.h"

namespace pikto {
struct Config;
}

namespace pikto::shell {

// ANDROID_LINK on Android, ITUNES_LINK on every other host.
std::string storeLink(const Config& config, Platform platform);

// Only on iOS with a reported OS version, and only with a configured App Store address
// (`itunesBaseUrl`, "store.itunes_base_url"). Below iOS 7 the app's review page in the older
// form, opened through the store app's "itms-apps" scheme on the same host; from 7 on the app's
// store page ("/app/id" + id).
std::optional<std::string> appleUrl(const Config& config, const std::string& itunesBaseUrl, Platform platform,
                                    const std::string& osVersion);

}  // namespace pikto::shell
