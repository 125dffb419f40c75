#include "app/settings_provision.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/log.h"
#include "game/state/config.h"

namespace pikto {
namespace {

namespace fs = std::filesystem;

class SettingsProvisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pikto-provision-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "piktoterra" / "settings.json").string();
    ::setenv("PIKTO_SETTINGS", path_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("PIKTO_SETTINGS");
    fs::remove_all(dir_);
  }
  fs::path dir_;
  std::string path_;
};

TEST_F(SettingsProvisionTest, FirstStartMakesPrivateConstantsThatLaterStartsKeep) {
  std::string note;
  const Settings first = loadOrProvisionSettings(note);
  ASSERT_TRUE(fs::exists(path_)) << note;
  EXPECT_EQ(note.find(first.get("progress.salt")), std::string::npos);  // never shows the value
  struct stat st {};
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  const Settings second = loadOrProvisionSettings(note);
  EXPECT_EQ(second.get("progress.salt"), first.get("progress.salt"));
  EXPECT_EQ(second.get("progress.key_offset"), first.get("progress.key_offset"));
  EXPECT_EQ(note, "settings: loaded");
}

TEST_F(SettingsProvisionTest, KeepsTheOwnersOtherSettingsWhenItAddsTheBlock) {
  fs::create_directories(fs::path(path_).parent_path());
  std::ofstream(path_) << R"({"services": {"base_url": "https://example.test"}})";
  std::string note;
  const Settings s = loadOrProvisionSettings(note);
  EXPECT_EQ(s.get("services.base_url"), "https://example.test");
  EXPECT_FALSE(s.get("progress.salt").empty());
}

// A file the game cannot use as it stands stops the start with a message naming the file or
// the key, never a value, and is left byte for byte as it was (a rewrite with new constants
// would reset every saved progress).
TEST_F(SettingsProvisionTest, ABrokenFileOrABadProgressKeyStopsAndIsLeftAlone) {
  const std::string salt = "ÄÖÜßabcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
  auto block = [&](const std::string& salt_, const std::string& offset, const std::string& lo,
                   const std::string& hi) {
    return R"({"services": {"base_url": ""}, "progress": {"salt": ")" + salt_ + R"(", "key_offset": )" +
           offset + R"(, "shift_min": )" + lo + R"(, "shift_max": )" + hi + "}}";
  };
  struct Case {
    const char* name;
    std::string text;
    const char* named;  // what the message names
  };
  const Case cases[] = {
      {"not JSON", "{ not json", "settings.json"},
      {"nested 100,000 deep", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
       "settings.json"},
      {"shift_max out of range", block(salt, "20", "3", "200"), "progress.shift_max"},
      {"key_offset no number", block(salt, "\"abc\"", "3", "90"), "progress.key_offset"},
      {"salt too short", block("short-salt-value", "20", "3", "90"), "progress.salt"},
      {"salt missing", R"({"progress": {"key_offset": 20, "shift_min": 3, "shift_max": 90}})",
       "progress.salt"},
  };
  fs::create_directories(fs::path(path_).parent_path());
  for (const Case& c : cases) {
    std::ofstream(path_, std::ios::trunc | std::ios::binary) << c.text;
    std::string note;
    try {
      loadOrProvisionSettings(note);
      ADD_FAILURE() << c.name << ": the start went on";
    } catch (const ConfigError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(c.named), std::string::npos) << c.name << ": " << message;
      // The file's path names the test's process id, which may hold the digits of a value.
      if (const auto at = message.find(path_); at != std::string::npos) message.erase(at, path_.size());
      EXPECT_EQ(message.find("200"), std::string::npos) << c.name << ": " << message;
      EXPECT_EQ(message.find("short-salt"), std::string::npos) << c.name << ": " << message;
    }
    std::ifstream in(path_, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(after == c.text) << c.name << ": the file was rewritten";
  }
}

TEST_F(SettingsProvisionTest, TheExamplePlaceholderSaltRunsWithOneWarningNamingTheKey) {
  std::ifstream example(std::string(PIKTO_SOURCE_DIR) + "/settings.example.json", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
  fs::create_directories(fs::path(path_).parent_path());
  std::ofstream(path_, std::ios::binary) << text;
  std::vector<std::string> warnings;
  log::setSink([&](log::Level level, std::string_view line) {
    if (level == log::Level::Warning) warnings.emplace_back(line);
  });
  std::string note;
  const Settings s = loadOrProvisionSettings(note);
  log::setSink({});
  EXPECT_FALSE(s.get("progress.salt").empty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("progress.salt"), std::string::npos);
  EXPECT_EQ(warnings[0].find(s.get("progress.salt")), std::string::npos);
  std::ifstream in(path_, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), text);
}

}  // namespace
}  // namespace pikto
