#include "app/settings_provision.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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

TEST_F(SettingsProvisionTest, KeepsTheOwnersOtherSettingsAndLeavesABrokenFileAlone) {
  fs::create_directories(fs::path(path_).parent_path());
  std::ofstream(path_) << R"({"services": {"base_url": "https://example.test"}})";
  std::string note;
  const Settings s = loadOrProvisionSettings(note);
  EXPECT_EQ(s.get("services.base_url"), "https://example.test");
  EXPECT_FALSE(s.get("progress.salt").empty());

  std::ofstream(path_, std::ios::trunc) << "{ not json";
  const Settings broken = loadOrProvisionSettings(note);
  std::ifstream in(path_);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{ not json");
  EXPECT_TRUE(broken.get("progress.salt").empty());
}

}  // namespace
}  // namespace pikto
