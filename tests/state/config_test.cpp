/*
 * Checks how Config::fromSettings turns plain settings into service addresses, a game type,
 * per-platform ids and the constants that protect the progress file. Each test fills a Settings
 * object, builds a Config from it and compares the fields or the error. Optional values that are
 * absent become empty strings, while a bad progress constant stops the build with a ConfigError
 * that names the key but does not show its value.
 */
#include "game/state/config.h"

#include <gtest/gtest.h>

#include "platform/settings.h"
#include "support/test_game.h"

namespace pikto {
namespace {

TEST(Config, AddressesAreBuiltFromTheBaseAddresses) {
  Settings settings = test::stateSettings();
  settings.set("services.base_url", "https://services.test");
  settings.set("content.base_url", "https://content.test");
  settings.set("images.base_url", "https://images.test");
  settings.set("store.itunes_base_url", "https://apps.test");
  settings.set("store.itunes_app_id", "123456789");
  settings.set("store.google_play_base_url", "https://play.test");
  settings.set("tracking.install_url", "https://install.test");
  settings.set("tracking.click_url", "https://click.test");
  Config c = Config::fromSettings(settings);
  EXPECT_EQ(c.INSTALL_TRACKING_URL, "https://install.test");
  EXPECT_EQ(c.CLICK_TRACKING_URL, "https://click.test");
  // The base addresses carry no trailing slash, so the fixed paths bring their own. Addresses that
  // take parameters end in a question mark and the caller appends the query directly, while the
  // two tracking addresses above are used exactly as set.
  EXPECT_EQ(c.MONETIZATION_URL, "https://services.test/app/piktoterra/monetization?");
  EXPECT_EQ(c.PROMO_URL, "https://services.test/app/piktoterra/promo_list?");
  EXPECT_EQ(c.PROMO_URL_PREFERENCES, "https://services.test/app/piktoterra/preferences?");
  EXPECT_EQ(c.DATA_URL, "https://content.test/builds?");
  EXPECT_EQ(c.EXPERIMENT_URL, "https://content.test/experiments?");
  EXPECT_EQ(c.SHARE_FB_IMAGES, "https://images.test/pikto/terra/crop/");
  EXPECT_EQ(c.SHARE_TWITTER_IMAGES, "https://images.test/pikto/terra/full/");
  EXPECT_EQ(c.HEROKU_IMAGES_URL, "https://images.test/pikto/terra/");
  EXPECT_EQ(c.ITUNES_LINK, "https://apps.test/app/id123456789");
  EXPECT_EQ(c.ANDROID_LINK, "https://play.test/store/apps/details?id=com.ternwick.piktoria");
}

TEST(Config, TheDeveloperSwitchAloneChoosesTheGameType) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "pikto"},      {"4x1", "4x1"},   {"scratch", "scratch"},
      {"pikto", "pikto"}, {"4X1", "pikto"}, {"../x", "pikto"},
  };
  for (const auto& [value, type] : cases) {
    Settings settings = test::stateSettings();
    settings.set("images.base_url", "https://images.test");
    settings.set(kGameTypeKey, value);
    const Config c = Config::fromSettings(settings);
    EXPECT_EQ(gameTypeName(c.GAME_TYPE), type) << value;
    EXPECT_EQ(c.HEROKU_IMAGES_URL, std::string("https://images.test/") + type + "/terra/") << value;
  }
}

TEST(Config, WithoutBaseAddressesNothingIsAddressed) {
  Config c = Config::fromSettings(test::stateSettings());
  // An absent base must leave the whole address empty; a bare path such as /app/id would look like
  // a configured one.
  for (const std::string* url : {&c.MONETIZATION_URL, &c.PROMO_URL, &c.DATA_URL, &c.EXPERIMENT_URL,
                                 &c.SHARE_FB_IMAGES, &c.ITUNES_LINK, &c.ANDROID_LINK}) {
    EXPECT_EQ(*url, "");
  }
}

TEST(Config, PlatformPairsPickTheAndroidSideOnlyOnAndroid) {
  Settings settings = test::stateSettings();
  settings.set("flurry.app_ios", "IOSKEY");
  settings.set("flurry.app_android", "ANDROIDKEY");
  settings.set("chartboost.app_id_android", "cb-android");
  Config c = Config::fromSettings(settings);
  EXPECT_EQ(c.forPlatform(false).FLURRY_APP, "IOSKEY");
  EXPECT_EQ(c.forPlatform(true).FLURRY_APP, "ANDROIDKEY");
  EXPECT_EQ(c.forPlatform(true).CHARTBOOST_APP_ID, "cb-android");
  // Only the Android id was set, and it is not borrowed for the other side.
  EXPECT_EQ(c.forPlatform(false).CHARTBOOST_APP_ID, "");
}

TEST(Config, ProgressIntegrityConstantsMustHaveTheirForm) {
  const std::string ascii54(54, 'a');
  struct Case {
    const char* name;
    std::string salt;
    std::string offset, lo, hi;
    const char* named;  // the key the message names; none for valid constants
  };
  // The limits are tested on both sides. 127 + 128 = 255 still fits one byte and passes, while 200
  // + 90 = 290 does not and the error names both keys. 0 + 129 would fit a byte but breaks the
  // separate limit of 128 on the shift. A number must fill its whole text, so "90x" is refused.
  const Case cases[] = {
      {"valid", test::kSalt, "20", "3", "90", nullptr},
      {"offset plus largest shift is 255", test::kSalt, "127", "1", "128", nullptr},
      {"salt of 54 ASCII characters", ascii54, "20", "3", "90", "progress.salt"},
      {"salt one letter short", std::string(test::kSalt).substr(0, 57), "20", "3", "90", "progress.salt"},
      {"no salt", "", "20", "3", "90", "progress.salt"},
      {"offset plus shift past one byte", test::kSalt, "200", "3", "90",
       "progress.key_offset + progress.shift_max"},
      {"shift past 128", test::kSalt, "0", "3", "129", "progress.shift_max"},
      {"shift_max 200", test::kSalt, "20", "3", "200", "progress.shift_max"},
      {"shift of 0", test::kSalt, "20", "0", "90", "progress.shift_min"},
      {"range reversed", test::kSalt, "20", "50", "10", "progress.shift_max"},
      {"negative offset", test::kSalt, "-1", "3", "90", "progress.key_offset"},
      {"offset not a number", test::kSalt, "x", "3", "90", "progress.key_offset"},
      {"shift missing", test::kSalt, "20", "", "90", "progress.shift_min"},
      {"shift with a tail", test::kSalt, "20", "3", "90x", "progress.shift_max"},
  };
  for (const Case& c : cases) {
    // Starts empty, so the valid case also shows that these four keys are all that fromSettings
    // requires.
    Settings settings;
    settings.set("progress.salt", c.salt);
    settings.set("progress.key_offset", c.offset);
    settings.set("progress.shift_min", c.lo);
    settings.set("progress.shift_max", c.hi);
    if (!c.named) {
      EXPECT_NO_THROW(Config::fromSettings(settings)) << c.name;
      continue;
    }
    try {
      Config::fromSettings(settings);
      // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
      ADD_FAILURE() << c.name << ": no ConfigError";
    } catch (const ConfigError& error) {
      const std::string message = error.what();
      // rfind with position 0 matches only at the start, so the message has to begin with the key.
      EXPECT_EQ(message.rfind(std::string("settings: ") + c.named, 0), 0u) << c.name << ": " << message;
      for (const std::string& value : {c.offset, c.lo, c.hi}) {
        // One-character values are skipped because they can occur in the message anyway: the "x"
        // offset is also a letter of progress.shift_max.
        if (value.size() > 1) {
          EXPECT_EQ(message.find(value), std::string::npos) << c.name << ": " << message;
        }
      }
    }
  }
}

TEST(Config, ErrorMessagesNeverShowTheSalt) {
  Settings settings = test::stateSettings();
  // The other constants stay valid, so the salt is the one thing to refuse. The search below uses
  // just its first letters, which also catches a message that quotes a shortened salt.
  settings.set("progress.salt", "secret-salt-of-the-wrong-length");
  try {
    Config::fromSettings(settings);
    FAIL() << "expected a ConfigError";
  } catch (const ConfigError& error) {
    EXPECT_EQ(std::string(error.what()).find("secret-salt"), std::string::npos);
  }
}

}  // namespace
}  // namespace pikto
