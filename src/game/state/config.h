#pragma once
// The edition's configuration constants, one value object per game run.
//
// The names are the game's own. Most values are fixed for the edition; a few are replaced at
// start-up and live here so that every reader sees the current value: the economy values
// (replaced by stored monetization settings), DATA_URL and EXPERIMENT_URL (emptied by the
// game-state start-up) and DEFAULT_FONT / DEFAULT_FONT_NOT_BOLD (set by the language module).
// Every address, id and key comes from the deployment settings (see fromSettings()).
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_kinds.h"

namespace pikto {

class Settings;

// Settings key of the developer's game type: "4x1" or "scratch" plays that type on its demo
// content; anything else (empty in play) is "pikto".
inline constexpr const char* kGameTypeKey = "developer.game_type";
// Settings key of the Graph address the sandbox's Facebook stand-in talks to.
inline constexpr const char* kFacebookGraphUrlKey = "facebook.graph_url";

// The integrity constants of the progress file: the hash salt and the scrambler's key offset
// and shift range. Settings, never source constants.
struct ProgressIntegrity {
  std::string salt;  // 54 characters, 58 bytes in UTF-8
  int keyOffset = 0;
  int shiftMin = 0;
  int shiftMax = 0;
};

// Empty when the constants have the required form, else what is wrong, naming the key (never
// the values).
std::string checkProgressIntegrity(const ProgressIntegrity& integrity);
// The same for the settings' "progress" block as text: a key that is missing or not a whole
// number is named too. Fills `out` when the block can run the game.
std::string progressSettingsFault(const Settings& settings, ProgressIntegrity* out = nullptr);

// The ad-network ids and the analytics key of one platform, chosen at start-up.
struct PlatformServiceIds {
  std::string FLURRY_APP;
  std::string CHARTBOOST_APP_ID;
  std::string CHARTBOOST_APP_SIGNATURE;
  std::string ADCOLONY_APP_ID;
  std::string ADCOLONY_ZONE_ID;
  std::string ADCOLONY_SECRET_KEY;
  std::string INMOBI_APP_ID;
  std::string PLAYHAVEN_APP_TOKEN;
  std::string PLAYHAVEN_APP_SECRET;
  std::string APPFLOOD_APP_KEY;
  std::string APPFLOOD_SECRET_KEY;
};

// Raised by Config::fromSettings when the settings cannot run the game.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Config {
  // Edition identity.
  std::string TW_APP = "piktoterra";
  std::string GAME_NAME = "PiktoTerra";
  GameType GAME_TYPE = GameType::Pikto;
  std::string GAME_SUB_NAME = "terra";
  std::string BUNDLE_ID = "com.ternwick.piktoterra";
  std::string UMBRELLA_APP = "piktoria";  // the family's umbrella edition id

  // Feature switches.
  bool DEBUG_MODE = false;
  bool SALE_ENABLED = false;
  bool NEXT_LEVEL_HINT_ENABLED = false;

  // Coin economy; all but PRICES may be replaced by stored monetization settings.
  int STARTING_MONEY = 200;
  int MONEY_PER_LEVEL_INCREMENT = 5;
  int HINT_ADD_COST = 50;
  int HINT_REMOVE_COST = 90;
  int NEXT_LEVEL_HINT_COST = 200;
  int MONEY_FOR_FRIENDS_INVITING = 100;
  std::vector<int> PRICES = {5, 10, 20, 30};

  // Coin packs, pack n at index n - 1.
  std::array<std::string, 6> MONEY_PRODUCT_ID_SUFFIX = {"coins1dollar",   "coins2dollars",  "coins5dollars",
                                                        "coins10dollars", "coins20dollars", "coins50dollars"};
  std::array<int, 6> MONEY_PACK_VALUE = {500, 600, 1800, 3900, 8400, 30000};
  std::array<int, 6> PRICES_IN_DOLLARS = {1, 2, 5, 10, 20, 50};

  // The playing languages (a set: nothing relies on its order).
  std::set<std::string, std::less<>> AVAILABLE_LANGUAGES = {"en", "ru", "es", "th", "fr", "de", "pt",
                                                            "it", "ms", "id", "nl", "sv", "da"};
  bool isAvailableLanguage(std::string_view code) const { return AVAILABLE_LANGUAGES.contains(code); }

  // Levels and timings of the automatic prompts (seconds).
  int PROMO_START_LEVEL = 6;
  int SECOND_TIME_FOR_PROMO = 120;
  int THIRD_TIME_FOR_PROMO = 300;
  int TIMES_TO_SHOW_PROMO_PER_ONE_SESSION = 5;
  int TIME_FOR_PROMO = 45;
  int TIME_FOR_SHARING = 53;
  int TIMES_TO_SHOW_SHARE_PER_ONE_SESSION = 2;
  double TIME_FOR_ANIMATE_HINTS = 7.5;
  std::array<int, 3> RATE_DIALOG_LEVELS = {30, 60, 90};
  std::array<int, 3> FACEBOOK_FREE_COINS = {16, 51, 101};

  // Texts and fonts. The language module sets both fonts before any text is drawn.
  std::string THAI_SEPARATOR = "|";
  std::string DEFAULT_FONT = "Arial Unicode.ttf";
  std::string DEFAULT_FONT_NOT_BOLD;

  // Level content.
  std::string CONTENT_VERSION = "1.6";
  std::string PROGRESS_PATH = "pikto";

  // Store and build.
  std::string ANDROID_BUILD_FOR = "Google Play";  // or "Amazon Appstore"
  std::string ITUNES_APP_ID;                      // 9 decimal digits
  std::string ITUNES_LINK;
  std::string ANDROID_LINK;
  std::string ANDROID_PUBLIC_KEY;
  std::string FACEBOOK_LINK;

  // Social-network ids.
  std::string FACEBOOK_APP;
  std::string VK_APP;
  std::string VK_AUTH_URL;      // VK's authorisation service
  std::string VK_API_URL;       // VK's API host; its "/blank.html" ends the login
  std::string VK_COMMUNITY_ID;  // the community that holds the pictures' VK photos; empty: none

  // Per-platform ids and keys, read by forPlatform().
  PlatformServiceIds ios;
  PlatformServiceIds android;

  // Service addresses (empty when the base address is not configured).
  std::string MONETIZATION_URL;
  std::string PROMO_URL;
  std::string PROMO_URL_PREFERENCES;
  std::string DATA_URL;
  std::string EXPERIMENT_URL;
  std::string SHARE_FB_IMAGES;
  std::string SHARE_TWITTER_IMAGES;
  std::string HEROKU_IMAGES_URL;
  std::string SERVICES_BASE_URL;  // the maker's services, e.g. for the ad rotator
  // The cross-promotion's tracking services (base addresses; the reports add their paths).
  std::string INSTALL_TRACKING_URL;
  std::string CLICK_TRACKING_URL;

  // Defined for the family, read by nothing in this edition.
  int PUSH_DELAY = 60 * 60 * 24;
  int PUSH_HINTS = 0;

  ProgressIntegrity progressIntegrity;

  // The edition's values with every address, id and key taken from the settings. Throws
  // ConfigError when the progress integrity constants do not have their required form.
  static Config fromSettings(const Settings& settings);

  // The ids of the Android host for an Android build, of the iOS side for every other host.
  const PlatformServiceIds& forPlatform(bool androidHost) const { return androidHost ? android : ios; }
};

}  // namespace pikto
