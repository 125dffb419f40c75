#include "app/settings_provision.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string_view>

#include "base/json_reader.h"
#include "base/log.h"
#include "game/state/config.h"

namespace pikto {
namespace {

// The salt of settings.example.json: it has the form of a salt, so it runs, but it is public.
constexpr std::string_view kExampleSalt = "CHANGE-ME-placeholder-progress-salt-äöüñ-0123456789abc";

bool hasProgressBlock(const Settings& s) {
  const auto& values = s.values();
  const auto first = values.lower_bound(std::string_view("progress."));
  return first != values.end() && first->first.rfind("progress.", 0) == 0;
}

// 50 ASCII characters and four two-byte letters: 54 characters, 58 bytes.
std::string freshSalt(std::random_device& rd) {
  static constexpr char kAscii[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789-_";
  static constexpr const char* kTwoByte[] = {"ä", "ö", "ü", "ñ", "é", "å", "ø", "ç"};
  std::uniform_int_distribution<size_t> ascii(0, sizeof(kAscii) - 2);
  std::uniform_int_distribution<size_t> letter(0, 7);
  std::string salt;
  for (int i = 0; i < 50; ++i) salt += kAscii[ascii(rd)];
  for (int i = 0; i < 4; ++i) salt.insert(static_cast<size_t>(12 * (i + 1)), kTwoByte[letter(rd)]);
  return salt;
}

bool writePrivateFile(const std::string& path, const std::string& text) {
  const std::string tmp = path + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  const bool ok =
      ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace

Settings loadOrProvisionSettings(std::string& note) {
  const std::string path = Settings::defaultPath();
  std::optional<std::string> text;
  if (std::ifstream in(path, std::ios::binary); !path.empty() && in) {
    // One byte more than the reader takes, so a far larger file is refused without being held.
    text = std::string(jsonByteLimit(JsonKind::SettingsFile) + 1, '\0');
    in.read(text->data(), static_cast<std::streamsize>(text->size()));
    text->resize(static_cast<std::size_t>(in.gcount()));
  }
  nlohmann::json doc = nlohmann::json::object();
  if (text) {
    // A broken file is the owner's to mend: the game stops and leaves it as it is.
    std::optional<nlohmann::json> read = readJson(*text, JsonKind::SettingsFile);
    if (!read || !read->is_object())
      throw ConfigError("settings: " + path + " is not a JSON object the game can read");
    doc = std::move(*read);
  }
  Settings settings = text ? Settings::fromJson(*text) : Settings();
  if (hasProgressBlock(settings)) {
    // A block that is there but wrong stops the game: drawing new constants would make every
    // saved progress fail its hash.
    if (std::string fault = progressSettingsFault(settings); !fault.empty())
      throw ConfigError("settings: " + fault);
    if (settings.get("progress.salt") == kExampleSalt) {
      log::warning(
          "settings: progress.salt is the example's placeholder; delete the progress block so that the game "
          "makes "
          "its own");
    }
    note = "settings: loaded";
    return settings;
  }
  std::random_device rd;
  std::uniform_int_distribution<int> offset(20, 100);
  std::uniform_int_distribution<int> shiftMin(1, 10);
  const int lo = shiftMin(rd);
  doc["progress"] = {
      {"salt", freshSalt(rd)}, {"key_offset", offset(rd)}, {"shift_min", lo}, {"shift_max", lo + 20}};
  if (path.empty()) {
    note = "settings: no place for a settings file; progress integrity settings for this run only";
    return Settings::fromJson(doc.dump());
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!writePrivateFile(path, doc.dump(2) + "\n")) {
    note = "settings: could not write " + path;
    return settings;
  }
  note = "settings: made new progress integrity settings in " + path;
  return Settings::load();
}

}  // namespace pikto
