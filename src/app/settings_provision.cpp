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

#include "game/state/config.h"

namespace pikto {
namespace {

int wholeNumber(const Settings& s, const char* key) {
  try {
    return std::stoi(s.get(key, "-1"));
  } catch (...) {
    return -1;
  }
}

bool integrityUsable(const Settings& s) {
  ProgressIntegrity p;
  p.salt = s.get("progress.salt");
  p.keyOffset = wholeNumber(s, "progress.key_offset");
  p.shiftMin = wholeNumber(s, "progress.shift_min");
  p.shiftMax = wholeNumber(s, "progress.shift_max");
  return checkProgressIntegrity(p).empty();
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
  Settings settings = Settings::load();
  if (integrityUsable(settings)) {
    note = "settings: loaded";
    return settings;
  }
  const std::string path = Settings::defaultPath();
  nlohmann::json doc = nlohmann::json::object();
  if (std::ifstream in(path); in) {
    std::stringstream text;
    text << in.rdbuf();
    doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) {
      // A broken file is the owner's to mend; run with what loaded rather than overwrite it.
      note = "settings: " + path + " is not a JSON object; progress integrity settings missing";
      return settings;
    }
  }
  std::random_device rd;
  std::uniform_int_distribution<int> offset(20, 100);
  std::uniform_int_distribution<int> shiftMin(1, 10);
  const int lo = shiftMin(rd);
  doc["progress"] = {
      {"salt", freshSalt(rd)}, {"key_offset", offset(rd)}, {"shift_min", lo}, {"shift_max", lo + 20}};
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
