#include "platform/device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <set>

#include "platform/scripted_device.h"
#include "platform/settings.h"

namespace pikto {
namespace {

TEST(Device, LanguageFromLocaleNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"pt_BR.UTF-8", "pt"}, {"de_DE@euro", "de"}, {"nb_NO", "nb"},   {"ja", "ja"}, {"EN_us", "en"},
      {"C", "en"},           {"POSIX", "en"},      {"C.UTF-8", "en"}, {"", "en"},
  };
  for (const auto& [locale, code] : cases) EXPECT_EQ(languageFromLocale(locale), code) << locale;
}

TEST(Device, DesktopLanguageFollowsLocaleVariablesInOrder) {
  const DesktopDevice device{Settings()};
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::unsetenv("LANG");
  EXPECT_EQ(device.language(), "en");
  ::setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(device.language(), "ru");
  ::setenv("LC_MESSAGES", "sv_SE", 1);
  EXPECT_EQ(device.language(), "sv");
  ::setenv("LC_ALL", "", 1);  // set but empty: skipped
  EXPECT_EQ(device.language(), "sv");
  ::setenv("LC_ALL", "th_TH.UTF-8", 1);
  EXPECT_EQ(device.language(), "th");
}

TEST(Device, DesktopByDefaultAndSettingsMakeOtherHosts) {
  const DesktopDevice plain{Settings()};
  EXPECT_EQ(plain.platform(), Platform::Desktop);
  EXPECT_STREQ(platformName(plain.platform()), "desktop");
  EXPECT_FALSE(plain.screenResolution().has_value());
  EXPECT_FALSE(plain.advertisingId().has_value());
  EXPECT_FALSE(plain.osName().empty());
  EXPECT_FALSE(plain.appVersion().empty());

  Settings ios;
  ios.set("device.platform", "ios");
  ios.set("device.screen_resolution", "640x1136");
  ios.set("device.os_name", "iPhone OS");
  ios.set("device.connected", "false");
  const DesktopDevice asIos(ios);
  EXPECT_EQ(asIos.platform(), Platform::Ios);
  EXPECT_EQ(asIos.screenResolution(), std::make_pair(640, 1136));
  EXPECT_EQ(asIos.osName(), "iPhone OS");
  EXPECT_FALSE(asIos.connected());

  Settings android;
  android.set("device.platform", "android");
  EXPECT_STREQ(platformName(DesktopDevice(android).platform()), "android");

  for (const char* bad : {"", "640", "640x", "x1136", "0x100", "640x1136px", "-1x5"}) {
    EXPECT_FALSE(parseResolution(bad).has_value()) << bad;
  }
}

TEST(Device, TheClockOffsetSwitchMovesUtcSeconds) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"172800", 172800}, {"-3600", -3600}, {"", 0}, {"2 days", 0}, {"12abc", 0},
  };
  for (const auto& [text, offset] : cases) {
    Settings settings;
    settings.set("developer.clock_offset_seconds", text);
    const DesktopDevice shifted(settings);
    const DesktopDevice plain{Settings()};
    const std::int64_t before = plain.utcSeconds();
    const std::int64_t moved = shifted.utcSeconds() - offset;
    EXPECT_GE(moved, before) << text;
    EXPECT_LE(moved, plain.utcSeconds()) << text;
  }
}

TEST(Device, GuidsAreRandomVersionFour) {
  DesktopDevice device{Settings()};
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int k = 0; k < 50; ++k) {
    const std::string guid = device.newGuid();
    EXPECT_TRUE(std::regex_match(guid, form)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_GT(device.utcSeconds(), 1600000000);

  ScriptedDevice scripted;
  EXPECT_EQ(scripted.newGuid(), "00000000-0000-4000-8000-000000000001");
  EXPECT_EQ(scripted.newGuid(), "00000000-0000-4000-8000-000000000002");
}

TEST(Device, UtcOffsetFollowsTheTimeZoneAtTheMoment) {
  const char* oldZone = std::getenv("TZ");
  const std::string restore = oldZone ? oldZone : "";
  constexpr std::int64_t kJanuary = 1705312800;  // 2024-01-15 10:00 UTC
  constexpr std::int64_t kJuly = 1721037600;     // 2024-07-15 10:00 UTC
  const struct {
    const char* zone;
    std::int64_t at;
    int offset;
  } cases[] = {
      {"<+03>-3", kJanuary, 3 * 3600},
      {"<-0330>+3:30", kJanuary, -(3 * 3600 + 30 * 60)},
      {"UTC0", kJanuary, 0},
      {"<+0545>-5:45", kJanuary, 5 * 3600 + 45 * 60},
      {"CET-1CEST,M3.5.0,M10.5.0/3", kJanuary, 3600},
      {"CET-1CEST,M3.5.0,M10.5.0/3", kJuly, 7200},
  };
  for (const auto& c : cases) {
    ::setenv("TZ", c.zone, 1);
    ::tzset();
    const DesktopDevice desktop{Settings()};
    const auto moment = static_cast<std::time_t>(c.at);
    std::tm local{};
    ASSERT_TRUE(localtime_r(&moment, &local));
    EXPECT_EQ(desktop.utcOffsetSeconds(c.at), local.tm_gmtoff) << c.zone;
    EXPECT_EQ(desktop.utcOffsetSeconds(c.at), c.offset) << c.zone;

    ScriptedDevice scripted;
    scripted.utcOffsetValue = c.offset;
    EXPECT_EQ(scripted.utcOffsetSeconds(c.at), c.offset) << c.zone;
  }
  if (oldZone) {
    ::setenv("TZ", restore.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

}  // namespace
}  // namespace pikto
