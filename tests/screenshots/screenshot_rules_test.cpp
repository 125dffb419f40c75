#include "game/screenshots/screenshot_rules.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "game/screenshots/screens_for_appstore.h"
#include "game/screenshots/screenshot_mode.h"
#include "platform/settings.h"

namespace pikto::screenshots {
namespace {

TEST(ScreenshotSwitch, CommandLineBeforeEnvironment) {
  struct Case {
    std::vector<const char*> args;
    const char* env;
    std::optional<std::string> value;
  };
  const std::vector<Case> cases = {
      {{"piktoterra"}, nullptr, std::nullopt},
      {{"piktoterra"}, "", std::nullopt},
      {{"piktoterra"}, "translators", "translators"},
      {{"piktoterra", "--screenshots=facebook"}, "translators", "facebook"},
      {{"piktoterra", "--screenshots", "appstore_ipad"}, nullptr, "appstore_ipad"},
      {{"piktoterra", "--screenshots=no"}, nullptr, "no"},
      {{"piktoterra", "--screenshots=../x"}, nullptr, std::nullopt},  // unknown: ignored
      {{"piktoterra", "--screenshots"}, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(screenShotsSwitch(c.args, c.env), c.value) << (c.args.size() > 1 ? c.args[1] : "-");
  }
}

TEST(ScreenshotSwitch, LandsWhereStartUpReadsIt) {
  Settings settings;
  const std::vector<const char*> args = {"piktoterra", "--screenshots=translators"};
  EXPECT_EQ(applyScreenShotsSwitch(settings, args, nullptr), "translators");
  EXPECT_EQ(settings.get("developer.screen_shots"), "translators");
  Settings untouched;
  applyScreenShotsSwitch(untouched, std::vector<const char*>{"piktoterra"}, nullptr);
  EXPECT_FALSE(untouched.has("developer.screen_shots"));
}

TEST(ScreenshotPaths, ByMode) {
  CaptureName name{"translators",   "piktoterra",      "en", DeviceClass::Iphone5,
                   GameType::Pikto, {"12", "40", "7"}, 3,    0};
  EXPECT_EQ(capturePath(name), "../../../../screenshots/piktoterra/translators/en/12-40-7.png");
  name.mode = "facebook";
  EXPECT_EQ(capturePath(name), "../../../../screenshots/piktoterra/facebook/en/12-40-7.png");
  name.gameType = GameType::FourPics;
  EXPECT_EQ(capturePath(name), "../../../../screenshots/piktoterra/facebook/en/3.png");
  name.mode = "appstore";
  name.device = DeviceClass::Ipad;
  name.screenshotNumber = 5;
  EXPECT_EQ(capturePath(name), "../../screens_for_appstore/en/ipad/5.png");
}

TEST(ScreenshotPaths, PictureIdsFromContentNeverLeaveTheFolder) {
  for (const char* id : {"../../etc/x", "..", "a/b", "", "x y"}) {
    CaptureName name{"translators",   "piktoterra", "en", DeviceClass::Iphone5,
                     GameType::Pikto, {"12", id},   1,    0};
    EXPECT_EQ(capturePath(name), std::nullopt) << id;
  }
}

TEST(ScreenshotAppstore, ThaiClusterBarsMatchAnEntryWrittenWithout) {
  const std::vector<std::string> list = {"paris", "อินเดีย", "NEW YORK"};
  EXPECT_EQ(isElementInList("PARIS", list), 1);
  EXPECT_EQ(isElementInList("อิ|น|เ|ดี|ย", list), 2);
  EXPECT_EQ(isElementInList("NEW YORK", list), 3);
  EXPECT_EQ(isElementInList("ROMA", list), std::nullopt);
}

TEST(ScreenshotAppstore, WalkListAndTable) {
  const std::vector<std::string> available = {"de", "en"};
  EXPECT_EQ(walkList("translators", available, SCREENS_FOR_APPSTORE()), available);
  const auto appstore = walkList("appstore", available, SCREENS_FOR_APPSTORE());
  EXPECT_EQ(appstore.size(), 13u);
  for (const auto& [code, answers] : SCREENS_FOR_APPSTORE()) EXPECT_EQ(answers.size(), 5u) << code;
}

TEST(ScreenshotAppstore, RevealedLettersByMode) {
  Random rng;
  rng.seed(7);
  EXPECT_EQ(revealedLetters("facebook", 0, rng), 0);
  EXPECT_EQ(revealedLetters("translators", 0, rng), 100);
  EXPECT_EQ(revealedLetters("appstore", 5, rng), 100);
  for (int i = 0; i < 20; ++i) {
    const int n = revealedLetters("appstore", 2, rng);
    EXPECT_TRUE(n == -1 || n == -2) << n;
  }
}

TEST(ScreenshotWinMessage, Sizes) {
  EXPECT_EQ(screenshotWinMessageSize("en", DeviceClass::Ipad), 21);
  EXPECT_EQ(screenshotWinMessageSize("th", DeviceClass::Iphone5), 15);
  EXPECT_EQ(screenshotWinMessageSize("ko", DeviceClass::Iphone4), 10);
  EXPECT_EQ(screenshotWinMessageSize("id", DeviceClass::Iphone4), 10);
}

}  // namespace
}  // namespace pikto::screenshots
