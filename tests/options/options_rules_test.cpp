#include "game/options/options_rules.h"

#include <gtest/gtest.h>

#include "game/state/config.h"

namespace pikto::options {
namespace {

TEST(OptionsRules, CycleStartsWithThePlayingLanguageAndSkipsLanguagesNotPlayed) {
  const Config config;
  const auto cycle = languageCycle("de", config.AVAILABLE_LANGUAGES);
  const std::vector<std::string> expected = {"de", "en", "ru", "es", "th", "fr", "it",
                                             "pt", "nl", "ms", "id", "sv", "da"};
  EXPECT_EQ(cycle, expected);
}

TEST(OptionsRules, PreviewRunsThroughTheCycleAndComesBack) {
  const Config config;
  LanguagePreview preview(languageCycle("en", config.AVAILABLE_LANGUAGES));
  EXPECT_EQ(preview.language(), "en");
  EXPECT_EQ(preview.next(), "ru");
  for (int i = 0; i < 11; ++i) preview.next();
  EXPECT_EQ(preview.language(), "da");
  EXPECT_EQ(preview.settedLang(), 13);
  EXPECT_EQ(preview.next(), "en");
  preview.moveTo("fr");
  EXPECT_EQ(preview.settedLang(), 5);
  preview.moveTo("ja");  // not in the cycle: stays
  EXPECT_EQ(preview.language(), "fr");
}

TEST(OptionsRules, ReloadWinMessageSize) {
  struct Case {
    const char* language;
    DeviceClass device;
    int size;
  };
  const Case cases[] = {{"en", DeviceClass::Iphone5, 26}, {"th", DeviceClass::Iphone5, 20},
                        {"id", DeviceClass::Ipad, 20},    {"es", DeviceClass::Iphone4, 15},
                        {"id", DeviceClass::Iphone4, 15}, {"es", DeviceClass::Iphone5, 26}};
  for (const auto& c : cases) EXPECT_EQ(reloadWinMessageSize(c.language, c.device), c.size) << c.language;
}

}  // namespace
}  // namespace pikto::options
