/*
 * Checks how JSON text becomes a flat table of text values, which file load() picks, and that the
 * shipped example file keeps its rules. Parsing never fails loudly: bad or absent input gives an
 * empty table. The load test changes environment variables that the whole process shares.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/utf8.h"

namespace pikto {
namespace {

namespace fs = std::filesystem;

TEST(Settings, NestedObjectsBecomeDottedKeys) {
  const Settings s = Settings::fromJson(R"({
    "services": {"base_url": "https://services.example.com"},
    "progress": {"key_offset": 100, "salt": "x"},
    "storage": {"no_document_directory": true},
    "flat.key": "v",
    "nothing": null
  })");
  EXPECT_EQ(s.get("services.base_url"), "https://services.example.com");
  // Numbers are kept as text, so 100 comes back as "100".
  EXPECT_EQ(s.get("progress.key_offset"), "100");
  EXPECT_TRUE(s.getBool("storage.no_document_directory"));
  EXPECT_EQ(s.get("flat.key"), "v");
  EXPECT_FALSE(s.has("nothing"));
  // An object is only a prefix for its members' keys and is no entry itself; a null is left out
  // too.
  EXPECT_FALSE(s.has("services"));
  EXPECT_EQ(s.get("missing", "fallback"), "fallback");
  EXPECT_FALSE(s.getBool("missing"));
  EXPECT_TRUE(s.getBool("missing", true));
}

TEST(Settings, BrokenFileGivesNoSettingsAndNoValueInTheLog) {
  std::string logged;
  log::setSink([&](log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
  // The third text is cut off right after a value that looks secret. A JSON parser's error message
  // can quote the input it stopped at, so passing that message to the log would reveal it.
  for (const char* text : {"", "[1,2]", "{\"salt\": \"s3cr3t-value\"", "\"just text\""}) {
    EXPECT_TRUE(Settings::fromJson(text).values().empty()) << text;
  }
  log::setSink({});
  EXPECT_EQ(logged.find("s3cr3t"), std::string::npos);
}

TEST(Settings, LoadFindsTheNamedFileOrTheXdgOne) {
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("pikto_settings_" + std::to_string(::getpid()));
  fs::create_directories(dir / "piktoterra");
  std::ofstream(dir / "named.json") << R"({"services": {"base_url": "http://named"}})";
  std::ofstream(dir / "piktoterra" / "settings.json") << R"({"services": {"base_url": "http://xdg"}})";

  ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  ::unsetenv("PIKTO_SETTINGS");
  EXPECT_EQ(Settings::defaultPath(), (dir / "piktoterra" / "settings.json").string());
  EXPECT_EQ(Settings::load().get("services.base_url"), "http://xdg");
  ::setenv("PIKTO_SETTINGS", (dir / "named.json").c_str(), 1);
  EXPECT_EQ(Settings::load().get("services.base_url"), "http://named");
  ::setenv("PIKTO_SETTINGS", (dir / "absent.json").c_str(), 1);
  // A named file that is absent gives no settings; it does not fall back to the XDG file, which
  // still exists here.
  EXPECT_TRUE(Settings::load().values().empty());
  ::unsetenv("PIKTO_SETTINGS");
  fs::remove_all(dir);
}

// The example file documents every setting: addresses empty, secrets not filled in, and the
// progress constants in the form the progress file needs.
TEST(Settings, ExampleFileIsOfflineAndWellFormed) {
  const Settings s = Settings::loadFile(PIKTO_SOURCE_DIR "/settings.example.json");
  // Stops here on an empty table, because the loop below would then pass without checking
  // anything.
  ASSERT_FALSE(s.values().empty());
  for (const auto& [key, value] : s.values()) {
    if (key.ends_with("_about") || key.starts_with("progress.")) continue;  // notes; checked below
    if (key.ends_with("_url") || key.ends_with("_link") || key.find("secret") != std::string::npos ||
        key.find("password") != std::string::npos || key.find("signature") != std::string::npos ||
        key.find("token") != std::string::npos || key.find("key") != std::string::npos ||
        key.starts_with("flurry.")) {
      EXPECT_EQ(value, "") << key;
    }
  }
  const std::string salt = s.get("progress.salt");
  // 54 characters in 58 bytes: some take more than one byte in UTF-8, so the two lengths are not
  // interchangeable.
  EXPECT_EQ(utf8::length(salt), 54u);
  EXPECT_EQ(salt.size(), 58u);
  // Put between quotes unescaped, the salt must parse back to itself, which rules out quotes,
  // backslashes and control characters.
  EXPECT_EQ(nlohmann::json::parse("\"" + salt + "\"").get<std::string>(), salt);
  const int offset = std::stoi(s.get("progress.key_offset"));
  const int low = std::stoi(s.get("progress.shift_min"));
  const int high = std::stoi(s.get("progress.shift_max"));
  // Offset plus the largest shift must fit in one byte: with a shift of 128, an offset of 127
  // gives 255 and passes, 128 gives 256 and fails.
  EXPECT_TRUE(low >= 1 && low <= high && high <= 128 && offset + high < 256);
}

}  // namespace
}  // namespace pikto
