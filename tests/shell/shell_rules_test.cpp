// The shell's plain rules: panel places, the award's count-up, the level label's size, the store
// links.
#include <gtest/gtest.h>

#include "game/shell/panel_places.h"
#include "game/shell/store_links.h"
#include "game/shell/top_bar_rules.h"
#include "game/state/config.h"

namespace pikto::shell {
namespace {

// One row of the panel table. The fields out and in are the expected results of panelOutY and
// panelInY, and slide is that of panelSlideTime.
struct PlaceCase {
  const char* name;
  PanelKind kind;
  PanelSpace space;
  double out, in, slide;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of PlaceCase.
// Without it a failing row is printed as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class PanelPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(PanelPlaces, OutInAndSlideTime) {
  const auto& c = GetParam();
  // The places may be scaled by a fraction such as 480/568, so they get a small tolerance.
  EXPECT_NEAR(panelOutY(c.kind, c.space), c.out, 1e-9);
  EXPECT_NEAR(panelInY(c.kind, c.space), c.in, 1e-9);
  EXPECT_DOUBLE_EQ(panelSlideTime(c.kind), c.slide);
}

// The closing lambda turns the row's name into the test's suffix, so names must be unique and hold
// only letters, digits and underscores. Share480 shows the scaling: 214.5 * 480 / 568 is about
// 181.27, which leaves about 298.73, while at 568 the same formula gives 353.5.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelPlaces,
    testing::Values(
        PlaceCase{"Shop", PanelKind::Shop, {568, DeviceClass::Iphone5, false}, -520, 0, 0.7},
        PlaceCase{"ShopPhone4", PanelKind::Shop, {480, DeviceClass::Iphone4, false}, -520, -30, 0.7},
        PlaceCase{"ShopPad", PanelKind::Shop, {480, DeviceClass::Ipad, true}, -520, -30, 0.7},
        PlaceCase{"Options", PanelKind::Options, {568, DeviceClass::Iphone5, false}, -450, 0, 0.7},
        PlaceCase{
            "OptionsOverOverlay", PanelKind::Options, {568, DeviceClass::Iphone5, true}, -480, -40, 0.7},
        PlaceCase{"Friends",
                  PanelKind::FacebookFriends,
                  {480, DeviceClass::Iphone4, false},
                  -540 * 480 / 568.0,
                  0,
                  0.7},
        PlaceCase{"Promo", PanelKind::Promo, {568, DeviceClass::Iphone5, false}, -450, -25, 0.7},
        PlaceCase{"PromoOverOverlay", PanelKind::Promo, {568, DeviceClass::Iphone5, true}, -480, -45, 0.7},
        PlaceCase{"Share568", PanelKind::Share, {568, DeviceClass::Iphone5, false}, 568, 353.5, 0.3},
        PlaceCase{"Share480",
                  PanelKind::Share,
                  {480, DeviceClass::Ipad, false},
                  480,
                  480 - 214.5 * 480 / 568,
                  0.3}),
    [](const auto& param) { return std::string(param.param.name); });

// An award of 5 on top of 120 gives the values 121 to 125, 0.18 apart in time and starting at 0.
TEST(MoneyCountUp, OneCoinPerStepAndNoStepWithoutAward) {
  const auto steps = moneyCountUpSteps(120, 5);
  ASSERT_EQ(steps.size(), 5u);
  const double times[] = {0, 0.18, 0.36, 0.54, 0.72};
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_NEAR(steps[i].time, times[i], 1e-12);
    EXPECT_EQ(steps[i].value, 121 + static_cast<long long>(i));
    EXPECT_NEAR(steps[i].popTime, 0.16, 1e-12);
  }
  EXPECT_TRUE(moneyCountUpSteps(120, 0).empty());
}

TEST(LevelLabel, SmallFromTwoHundredAndNeverBack) {
  const auto normal = levelLabelStyle(199, false, 320, GameType::Pikto, 30, 26);
  EXPECT_EQ(normal.fontSize, 30);
  EXPECT_DOUBLE_EQ(normal.centreY, 25);
  EXPECT_DOUBLE_EQ(normal.centreX, 159);
  const auto small = levelLabelStyle(200, false, 320, GameType::Pikto, 30, 26);
  EXPECT_EQ(small.fontSize, 26);
  EXPECT_DOUBLE_EQ(small.centreY, 23);
  // The small flag of the earlier result is passed back in, so even level 1 keeps font size 26.
  // The caller has to carry that flag from call to call.
  const auto after = levelLabelStyle(1, small.small, 360, GameType::Pikto, 30, 26);
  EXPECT_EQ(after.fontSize, 26);
  EXPECT_TRUE(after.small);
  // FourPics keeps the centre at 25 past level 200, where Pikto moves it to 23.
  EXPECT_DOUBLE_EQ(levelLabelStyle(250, false, 320, GameType::FourPics, 30, 26).centreY, 25);
}

TEST(StoreLinks, PerPlatformAndOsVersion) {
  Config config;
  config.ITUNES_APP_ID = "123456789";
  config.ITUNES_LINK = "https://apps.example.com/app/id123456789";
  config.ANDROID_LINK = "https://play.example.com/store/apps/details?id=x";
  EXPECT_EQ(storeLink(config, Platform::Android), config.ANDROID_LINK);
  EXPECT_EQ(storeLink(config, Platform::Desktop), config.ITUNES_LINK);
  const std::string base = "https://apps.example.com";
  // Before iOS 7 the link takes the itms-apps scheme in place of https and leads to the reviews
  // page. From 7.0 on it is the plain app page under the same base.
  EXPECT_EQ(appleUrl(config, base, Platform::Ios, "6.1.3"),
            "itms-apps://apps.example.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
            "?type=Purple+Software&id=123456789");
  EXPECT_EQ(appleUrl(config, base, Platform::Ios, "7.0"), "https://apps.example.com/app/id123456789");
  // An unknown OS version, a platform other than iOS or an empty base each give no link at all,
  // not an empty string.
  EXPECT_EQ(appleUrl(config, base, Platform::Ios, ""), std::nullopt);
  EXPECT_EQ(appleUrl(config, base, Platform::Android, "7.0"), std::nullopt);
  EXPECT_EQ(appleUrl(config, "", Platform::Ios, "7.0"), std::nullopt);
}

}  // namespace
}  // namespace pikto::shell
