/*
 * Builds the game's Config from the settings: plain values are copied, service addresses are put
 * together from base addresses, and the progress record's numbers are parsed and checked.
 * fromSettings does it all in one pass and throws ConfigError if the progress settings are at
 * fault, so a caller does not receive a Config with bad ones. progressSettingsFault can also be
 * called alone to get the fault as text.
 */
#include "game/state/config.h"

#include <charconv>
#include <utility>

#include "base/strings.h"
#include "base/utf8.h"
#include "platform/settings.h"

namespace pikto {

namespace {

// Both counts are checked because UTF-8 length varies: 54 characters in 58 bytes means that some
// are not ASCII, and a salt that lost one of those to a plain letter would fail on its bytes.
constexpr std::size_t kSaltCharacters = 54;
constexpr std::size_t kSaltBytes = 58;
// The record's JSON text is ASCII, so a shift up to 128 keeps every byte below 256.
constexpr int kLargestShift = 128;

// A whole number written as decimal digits (an optional leading "-"), nothing else.
bool parseWholeNumber(const std::string& text, int& out) {
  // "-12" is accepted; "12a", " 12" and "+12" are not, as from_chars stops early or finds no
  // number. A number too large for int is refused as well, and out then keeps its value.
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

PlatformServiceIds readPlatformIds(const Settings& settings, const std::string& suffix) {
  // The suffix completes the key: "flurry.app_" with "ios" reads "flurry.app_ios". The stems
  // therefore have to keep their trailing underscore.
  auto get = [&](const char* stem) { return settings.get(std::string(stem) + suffix); };
  PlatformServiceIds ids;
  ids.FLURRY_APP = get("flurry.app_");
  ids.CHARTBOOST_APP_ID = get("chartboost.app_id_");
  ids.CHARTBOOST_APP_SIGNATURE = get("chartboost.app_signature_");
  ids.ADCOLONY_APP_ID = get("adcolony.app_id_");
  ids.ADCOLONY_ZONE_ID = get("adcolony.zone_id_");
  ids.ADCOLONY_SECRET_KEY = get("adcolony.secret_key_");
  ids.INMOBI_APP_ID = get("inmobi.app_id_");
  ids.PLAYHAVEN_APP_TOKEN = get("playhaven.app_token_");
  ids.PLAYHAVEN_APP_SECRET = get("playhaven.app_secret_");
  ids.APPFLOOD_APP_KEY = get("appflood.app_key_");
  ids.APPFLOOD_SECRET_KEY = get("appflood.secret_key_");
  return ids;
}

// base + path, or "" when no base address is configured, so that nothing is sent.
std::string address(const std::string& base, const std::string& path) {
  return base.empty() ? "" : base + path;
}

}  // namespace

// Returns the first fault found as a text, or an empty text when all rules hold. The texts name
// the settings keys, so they have to change along with the keys.
std::string checkProgressIntegrity(const ProgressIntegrity& integrity) {
  if (utf8::length(integrity.salt) != kSaltCharacters || integrity.salt.size() != kSaltBytes) {
    return "progress.salt must be 54 characters of 58 bytes in UTF-8";
  }
  if (integrity.keyOffset < 0 || integrity.keyOffset > 254) {
    return "progress.key_offset must be a whole number from 0 to 254";
  }
  if (integrity.shiftMin < 1 || integrity.shiftMin > kLargestShift) {
    return "progress.shift_min must be a whole number from 1 to 128";
  }
  // shiftMin is known to be at least 1 here, so this also keeps shiftMax above zero. Equal limits
  // are allowed and leave a single possible shift.
  if (integrity.shiftMax < integrity.shiftMin || integrity.shiftMax > kLargestShift) {
    return "progress.shift_max must be a whole number from progress.shift_min to 128";
  }
  // Each number may be in range while the sum is not: offset 200 with a largest shift of 55 gives
  // 255 and passes, with 56 it gives 256 and fails.
  if (integrity.keyOffset + integrity.shiftMax > 255) {
    return "progress.key_offset + progress.shift_max must fit in one byte";
  }
  return "";
}

// `out` may be null when just the verdict is wanted; it is written after every check has passed,
// so a fault leaves it untouched.
std::string progressSettingsFault(const Settings& settings, ProgressIntegrity* out) {
  ProgressIntegrity p;
  p.salt = settings.get("progress.salt");
  const std::pair<const char*, int*> numbers[] = {{"progress.key_offset", &p.keyOffset},
                                                  {"progress.shift_min", &p.shiftMin},
                                                  {"progress.shift_max", &p.shiftMax}};
  for (const auto& [key, value] : numbers) {
    // A missing or empty setting ends here too, since an empty text is not a number; there is no
    // default for these three.
    if (!parseWholeNumber(settings.get(key), *value)) return std::string(key) + " must be a whole number";
  }
  std::string fault = checkProgressIntegrity(p);
  if (fault.empty() && out) *out = p;
  return fault;
}

Config Config::fromSettings(const Settings& settings) {
  Config c;
  // The developer's game type goes first: the image addresses below are built from it.
  c.GAME_TYPE = gameTypeFrom(settings.get(kGameTypeKey));
  c.SERVICES_BASE_URL = settings.get("services.base_url");
  c.INSTALL_TRACKING_URL = settings.get("tracking.install_url");
  c.CLICK_TRACKING_URL = settings.get("tracking.click_url");
  const std::string content = settings.get("content.base_url");
  const std::string images = settings.get("images.base_url");

  c.ITUNES_APP_ID = settings.get("store.itunes_app_id");
  // Uses ITUNES_APP_ID, which therefore has to be read first.
  c.ITUNES_LINK = address(settings.get("store.itunes_base_url"), "/app/id" + c.ITUNES_APP_ID);
  c.ANDROID_LINK =
      address(settings.get("store.google_play_base_url"),
              "/store/apps/details?id=" + settings.get("store.android_package", "com.ternwick.piktoria"));
  c.ANDROID_PUBLIC_KEY = settings.get("store.android_public_key");
  c.FACEBOOK_APP = settings.get("facebook.app_id");
  c.FACEBOOK_LINK = settings.get("facebook.link");
  c.VK_APP = settings.get("vk.app_id");
  c.VK_AUTH_URL = settings.get("vk.auth_url");
  c.VK_API_URL = settings.get("vk.api_url");
  c.VK_COMMUNITY_ID = settings.get("vk.community_id");
  c.ios = readPlatformIds(settings, "ios");
  c.android = readPlatformIds(settings, "android");

  // TW_APP is not read from the settings here; it keeps the value that Config gives it.
  const std::string app = "/app/" + c.TW_APP;
  // The service addresses end in "?" so that query pairs can be added directly. Without a base
  // address the result is empty, not a lone path, and can be tested with empty().
  c.MONETIZATION_URL = address(c.SERVICES_BASE_URL, app + "/monetization?");
  c.PROMO_URL = address(c.SERVICES_BASE_URL, app + "/promo_list?");
  c.PROMO_URL_PREFERENCES = address(c.SERVICES_BASE_URL, app + "/preferences?");
  c.DATA_URL = address(content, "/builds?");
  c.EXPERIMENT_URL = address(content, "/experiments?");
  // For the type "scratch" and a sub-name "s" this is "/scratch/s/", so the crop images lie under
  // the image base plus "/scratch/s/crop/". The closing slash lets a file name follow directly.
  const std::string imageRoot = joined({"/", gameTypeName(c.GAME_TYPE), "/", c.GAME_SUB_NAME, "/"});
  c.SHARE_FB_IMAGES = address(images, imageRoot + "crop/");
  c.SHARE_TWITTER_IMAGES = address(images, imageRoot + "full/");
  c.HEROKU_IMAGES_URL = address(images, imageRoot);

  // Unlike the addresses, which may stay empty, the progress settings are required: any fault in
  // them stops the making of the Config.
  if (std::string problem = progressSettingsFault(settings, &c.progressIntegrity); !problem.empty())
    throw ConfigError("settings: " + problem);
  return c;
}

}  // namespace pikto
