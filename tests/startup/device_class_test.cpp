// The device class rule, the screenshot overrides, the window size and the provider table.
#include <gtest/gtest.h>

#include "game/state/startup_constants.h"
#include "platform/device.h"

namespace pikto {
namespace {

using Resolution = std::optional<std::pair<int, int>>;

// One row of the table: the host's resolution and the screenshot mode go in, the last three values
// are expected out. The rows are filled by position, so the order of the fields matters.
struct DeviceCase {
  const char* name;
  // Empty when the host gives no screen size; the window then comes from the table of default
  // sizes.
  Resolution resolution;
  std::optional<std::string> screenShots;  // on entry
  std::string device;
  PixelSize window;
  std::optional<std::string> screenShotsAfter;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const DeviceCase& c, std::ostream* os) {
  *os << c.name;
}

class DeviceClassTable : public testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceClassTable, ClassWindowAndMode) {
  const DeviceCase& c = GetParam();
  auto sizes = defaultSizes();
  DeviceClass device = deviceClassFor(c.resolution);
  std::optional<std::string> screenShots = c.screenShots;
  // Has to run between the class rule and the window size, because it changes its arguments. With
  // no resolution and "appstore_iphone5" the class stays iphone5, but the window grows from
  // 507x900 to 640x1136 and the mode is cut to "appstore".
  applyScreenShotOverrides(screenShots, device, sizes);
  EXPECT_EQ(deviceClassName(device), c.device);
  EXPECT_EQ(windowSizeFor(c.resolution, device, sizes), c.window);
  EXPECT_EQ(screenShots, c.screenShotsAfter);
}

const std::pair<int, int> kIphone5{640, 1136};

// The class follows height divided by width. The cuts lie halfway between the ratios of
// neighbouring classes: (4/3 + 3/2) / 2 = 17/12 and (1.5 + 1.775) / 2 = 1.6375, and a tie goes to
// the taller class. So 1700/1200 is iphone4, 1699/1200 is ipad, and 1310/800 is iphone5. A
// landscape size has a ratio below 1 and lands on ipad. The case names become test names, so they
// must be unique and use just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rule, DeviceClassTable,
    testing::Values(
        DeviceCase{"iphone5_screen", kIphone5, {}, "iphone5", {640, 1136}, {}},
        DeviceCase{"iphone4_screen", std::pair{640, 960}, {}, "iphone4", {640, 960}, {}},
        DeviceCase{"ipad_screen", std::pair{768, 1024}, {}, "ipad", {768, 1024}, {}},
        DeviceCase{"ratio_1_6_is_iphone4", std::pair{800, 1280}, {}, "iphone4", {800, 1280}, {}},
        DeviceCase{"ratio_1_6667_is_iphone5", std::pair{480, 800}, {}, "iphone5", {480, 800}, {}},
        DeviceCase{"full_hd_is_iphone5", std::pair{1080, 1920}, {}, "iphone5", {1080, 1920}, {}},
        DeviceCase{"tie_1_6375_goes_to_iphone5", std::pair{800, 1310}, {}, "iphone5", {800, 1310}, {}},
        DeviceCase{"tie_17_12_goes_to_iphone4", std::pair{1200, 1700}, {}, "iphone4", {1200, 1700}, {}},
        DeviceCase{"just_below_17_12_is_ipad", std::pair{1200, 1699}, {}, "ipad", {1200, 1699}, {}},
        DeviceCase{"landscape_is_ipad", std::pair{1136, 640}, {}, "ipad", {1136, 640}, {}},
        DeviceCase{"no_resolution", std::nullopt, {}, "iphone5", {507, 900}, {}},
        DeviceCase{"no_resolution_appstore_iphone5",
                   std::nullopt,
                   "appstore_iphone5",
                   "iphone5",
                   {640, 1136},
                   "appstore"},
        DeviceCase{"no_resolution_appstore_iphone4",
                   std::nullopt,
                   "appstore_iphone4",
                   "iphone4",
                   {640, 960},
                   "appstore"},
        DeviceCase{
            "no_resolution_appstore_ipad", std::nullopt, "appstore_ipad", "ipad", {768, 1024}, "appstore"},
        DeviceCase{"no_resolution_facebook", std::nullopt, "facebook", "ipad", {768, 1024}, "facebook"},
        DeviceCase{"host_size_wins_over_override",
                   std::pair{640, 960},
                   "appstore_iphone5",
                   "iphone5",
                   {640, 960},
                   "appstore"},
        DeviceCase{"translators_unchanged", kIphone5, "translators", "iphone5", {640, 1136}, "translators"},
        DeviceCase{"no_unchanged", std::pair{768, 1024}, "no", "ipad", {768, 1024}, "no"}),
    [](const testing::TestParamInfo<DeviceCase>& param) { return std::string(param.param.name); });

// Off has two forms, no value at all and the text "no".
TEST(ScreenShotMode, OnWhenPresentAndNotNo) {
  EXPECT_FALSE(screenShotModeOn(std::nullopt));
  EXPECT_FALSE(screenShotModeOn(std::string("no")));
  EXPECT_TRUE(screenShotModeOn(std::string("appstore")));
}

// The values all differ, so an id that ends up in the wrong provider or field shows in the
// comparison.
PlatformServiceIds sampleIds() {
  PlatformServiceIds ids;
  ids.ADCOLONY_APP_ID = "adc-app";
  ids.ADCOLONY_ZONE_ID = "adc-zone";
  ids.CHARTBOOST_APP_ID = "cb-app";
  ids.CHARTBOOST_APP_SIGNATURE = "cb-sig";
  ids.PLAYHAVEN_APP_TOKEN = "ph-token";
  ids.PLAYHAVEN_APP_SECRET = "ph-secret";
  ids.INMOBI_APP_ID = "im-app";
  return ids;
}

TEST(AdProviders, FourProvidersFromThePlatformIds) {
  const AdProviderTable table = buildAdProviders(sampleIds(), "Google Play");
  // Fields not named here keep their defaults, so the comparison also fails when a provider gets a
  // value it should not have. Playhaven's token and secret are expected in appId and appSignature.
  const AdProviderTable expected = {
      {"adcolony", {.appId = "adc-app", .zones = std::vector<std::string>{"adc-zone"}}},
      {"chartboost", {.appId = "cb-app", .appSignature = "cb-sig"}},
      {"playhaven", {.appId = "ph-token", .appSignature = "ph-secret", .placement = "all"}},
      {"inmobi", {.appId = "im-app"}},
  };
  EXPECT_EQ(table, expected);
  EXPECT_FALSE(table.contains("flurry"));
}

TEST(AdProviders, AmazonBuildLeavesOutPlayhaven) {
  const AdProviderTable table = buildAdProviders(sampleIds(), "Amazon Appstore");
  // The size together with the named entries pins the exact set: four providers less playhaven.
  EXPECT_EQ(table.size(), 3u);
  EXPECT_FALSE(table.contains("playhaven"));
  EXPECT_TRUE(table.contains("adcolony") && table.contains("chartboost") && table.contains("inmobi"));
}

TEST(NativeExceptions, OnlyOnPhoneHosts) {
  EXPECT_EQ(nativeExceptionVariantFor(Platform::Desktop), NativeExceptionVariant::None);
  EXPECT_EQ(nativeExceptionVariantFor(Platform::Ios), NativeExceptionVariant::Ios);
  EXPECT_EQ(nativeExceptionVariantFor(Platform::Android), NativeExceptionVariant::Android);
}

}  // namespace
}  // namespace pikto
