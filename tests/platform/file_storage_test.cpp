#include "platform/file_storage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/log.h"
#include "platform/scripted_file_storage.h"
#include "platform/settings.h"

namespace pikto {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards; captures error lines of the log.
class DesktopStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("pikto_storage_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    log::setSink([this](log::Level level, std::string_view line) {
      if (level == log::Level::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override {
    log::setSink({});
    fs::remove_all(root_);
  }
  std::vector<std::string> filesIn(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path root_;
  std::vector<std::string> errors_;
};

TEST_F(DesktopStorageTest, WholeFileOperations) {
  DesktopFileStorage storage((root_ / "docs").string(), (root_ / "caches").string());
  ASSERT_TRUE(storage.hasDocumentDirectory());
  const std::string file = storage.path(StorageDir::Documents, "piktoen");
  EXPECT_EQ(file, (root_ / "docs" / "piktoen").string());
  EXPECT_EQ(storage.path(StorageDir::Caches, "icon.png"), (root_ / "caches" / "icon.png").string());

  EXPECT_FALSE(storage.exists(file));
  EXPECT_FALSE(storage.read(file).has_value());
  ASSERT_TRUE(storage.write(file, std::string("first\0bytes", 11)));  // creates the directory
  EXPECT_TRUE(storage.exists(file));
  EXPECT_EQ(storage.read(file), std::string("first\0bytes", 11));
  ASSERT_TRUE(storage.write(file, "second"));
  EXPECT_EQ(storage.read(file), "second");
  EXPECT_EQ(storage.readAtMost(file, 3), "sec");
  EXPECT_EQ(storage.readAtMost(file, 100), "second");
  EXPECT_EQ(filesIn(root_ / "docs"), std::vector<std::string>{"piktoen"});  // no temporary left

  const std::string moved = storage.path(StorageDir::Documents, "piktoen2");
  ASSERT_TRUE(storage.rename(file, moved));
  EXPECT_FALSE(storage.exists(file));
  EXPECT_EQ(storage.read(moved), "second");
  EXPECT_TRUE(storage.remove(moved));
  EXPECT_FALSE(storage.exists(moved));
  EXPECT_TRUE(storage.remove(moved));  // already gone is fine
  EXPECT_TRUE(errors_.empty());
}

// What a write killed between its temporary file and the rename leaves behind is removed at the
// next start once it is stale; no other file is touched.
TEST_F(DesktopStorageTest, StaleTemporaryFilesOfCutShortWritesAreRemoved) {
  DesktopFileStorage storage((root_ / "docs").string(), (root_ / "caches").string());
  const std::string mark(DesktopFileStorage::kTemporaryMark);
  const std::vector<std::string> ours = {".piktoen" + mark + "a1B2c3", ".en.json" + mark + "ZZZZZZ"};
  const std::vector<std::string> others = {"piktoen", ".piktoen.a1B2c3", ".config" + mark + "abc",
                                           "notes" + mark + "a1B2c3", ".piktoen" + mark + "a1B2c!"};
  for (const fs::path& dir : {root_ / "docs", root_ / "caches"}) {
    fs::create_directories(dir / "sub");
    for (const std::string& name : ours) std::ofstream(dir / name) << "cut short";
    for (const std::string& name : others) std::ofstream(dir / name) << "keep";
    std::ofstream(dir / "sub" / ours[0]) << "in a subfolder";
  }
  EXPECT_EQ(storage.removeStaleTemporaryFiles(), 0);  // a write of another copy may still run
  for (const fs::path& dir : {root_ / "docs", root_ / "caches"}) {
    for (const std::string& name : ours) {
      fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
  }
  EXPECT_EQ(storage.removeStaleTemporaryFiles(), 4);
  for (const fs::path& dir : {root_ / "docs", root_ / "caches"}) {
    for (const std::string& name : ours) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::exists(dir / "sub" / ours[0]));
  }
}

TEST_F(DesktopStorageTest, FailedWriteKeepsTheOldFileAndIsLogged) {
  DesktopFileStorage storage((root_ / "docs").string(), (root_ / "caches").string());
  const std::string file = storage.path(StorageDir::Documents, "flag");
  ASSERT_TRUE(storage.write(file, "old"));

  // The rename cannot replace a directory: the write fails after the temporary file was made.
  const std::string blocked = storage.path(StorageDir::Documents, "blocked");
  fs::create_directories(fs::path(blocked) / "inside");
  EXPECT_FALSE(storage.write(blocked, "new"));
  // A parent that is a file: nothing can be created at all.
  EXPECT_FALSE(storage.write(file + "/child", "new"));
  EXPECT_FALSE(storage.rename(storage.path(StorageDir::Documents, "missing"), file));

  EXPECT_EQ(storage.read(file), "old");
  EXPECT_EQ(errors_.size(), 3u);
  std::vector<std::string> names = filesIn(root_ / "docs");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"blocked", "flag"}));  // temporaries removed
}

TEST_F(DesktopStorageTest, DirectoriesFromEnvironmentSettingAndXdg) {
  const Settings none;
  Settings chosen;
  chosen.set("storage.data_dir", (root_ / "setting_docs").string());
  chosen.set("storage.cache_dir", (root_ / "setting_caches").string());
  ::setenv("XDG_DATA_HOME", (root_ / "xdg_data").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (root_ / "xdg_cache").c_str(), 1);
  ::unsetenv("PIKTO_DATA_DIR");
  ::unsetenv("PIKTO_CACHE_DIR");
  EXPECT_EQ(DesktopFileStorage(none).documentsDir(), (root_ / "xdg_data" / "piktoterra").string());
  EXPECT_EQ(DesktopFileStorage(none).cachesDir(), (root_ / "xdg_cache" / "piktoterra").string());
  EXPECT_EQ(DesktopFileStorage(chosen).documentsDir(), (root_ / "setting_docs").string());
  EXPECT_EQ(DesktopFileStorage(chosen).cachesDir(), (root_ / "setting_caches").string());
  ::setenv("PIKTO_DATA_DIR", (root_ / "env_docs").c_str(), 1);
  ::setenv("PIKTO_CACHE_DIR", (root_ / "env_caches").c_str(), 1);
  EXPECT_EQ(DesktopFileStorage(chosen).documentsDir(), (root_ / "env_docs").string());
  EXPECT_EQ(DesktopFileStorage(chosen).cachesDir(), (root_ / "env_caches").string());
  ::unsetenv("PIKTO_DATA_DIR");
  ::unsetenv("PIKTO_CACHE_DIR");

  Settings devHost;
  devHost.set("storage.no_document_directory", "true");
  const DesktopFileStorage dev(devHost);
  EXPECT_FALSE(dev.hasDocumentDirectory());
  EXPECT_EQ(dev.path(StorageDir::Documents, "lang.txt"), "../lang.txt");
}

TEST(ScriptedStorage, BothModesAndFailureSwitches) {
  std::vector<std::string> errors;
  log::setSink([&](log::Level level, std::string_view line) {
    if (level == log::Level::Error) errors.emplace_back(line);
  });
  ScriptedFileStorage storage;
  const std::string file = storage.path(StorageDir::Documents, "piktoen");
  EXPECT_EQ(file, "docs/piktoen");
  ASSERT_TRUE(storage.write(file, "old"));
  EXPECT_TRUE(storage.exists(file));

  storage.setFailRenames(true);
  EXPECT_FALSE(storage.write(file, "new"));
  EXPECT_FALSE(storage.rename(file, "docs/other"));
  storage.setFailRenames(false);
  storage.setFailWrites(true);
  EXPECT_FALSE(storage.write(file, "new"));
  storage.setFailWrites(false);
  EXPECT_EQ(storage.read(file), "old");
  EXPECT_EQ(storage.writeCount(), 1);
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_EQ(storage.files().size(), 1u);

  ASSERT_TRUE(storage.rename(file, "docs/other"));
  EXPECT_FALSE(storage.exists(file));
  EXPECT_EQ(storage.read("docs/other"), "old");
  EXPECT_TRUE(storage.remove("docs/other"));
  EXPECT_TRUE(storage.files().empty());

  ScriptedFileStorage devHost(false);
  EXPECT_FALSE(devHost.hasDocumentDirectory());
  EXPECT_EQ(devHost.path(StorageDir::Documents, "progressen.txt"), "../progressen.txt");
  EXPECT_EQ(devHost.path(StorageDir::Caches, "x"), "caches/x");
  log::setSink({});
}

}  // namespace
}  // namespace pikto
