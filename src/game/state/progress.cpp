#include "game/state/progress.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "base/digest.h"
#include "base/random.h"
#include "game/state/config.h"
#include "game/state/document_files.h"
#include "game/state/json_text.h"
#include "game/state/localization.h"
#include "platform/device.h"

namespace pikto {

namespace {

struct HashableKey {
  const char* name;
  int since;  // the first record version that covers the member
};

constexpr std::array<HashableKey, 8> kHashableKeys = {{{"money", 0},
                                                       {"level", 0},
                                                       {"removeUsed", 0},
                                                       {"addUsed", 0},
                                                       {"version", 1},
                                                       {"pushHints", 1},
                                                       {"pushTimestamp", 1},
                                                       {"imagesOpened", 2}}};

// A member read as a whole number: a JSON number, or a text that holds one; else 0.
std::int64_t wholeNumber(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    return std::isfinite(number) && std::fabs(number) < 9.2e18 ? static_cast<std::int64_t>(number) : 0;
  }
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc() && ptr == text.data() + text.size()) return number;
  }
  return 0;
}

// The record version as stored; an absent version counts as 0.
int recordVersion(const nlohmann::json& record) {
  auto version = record.find("version");
  return version == record.end() ? 0 : static_cast<int>(wholeNumber(*version));
}

}  // namespace

std::string computeHash(const nlohmann::json& record, int version, std::string_view salt) {
  std::vector<std::string> texts;
  for (const HashableKey& key : kHashableKeys) {
    if (key.since > version) continue;
    auto value = record.find(key.name);
    if (value == record.end() || value->is_null()) continue;
    texts.push_back(key.name + jsonText(*value));
  }
  std::sort(texts.begin(), texts.end());
  std::string input(salt);
  for (const std::string& text : texts) input += text;
  input += salt;
  return sha1Hex(input);
}

Progress::Progress(const Config& config, const Localization& localization, DocumentFiles& files,
                   Random& random, const Device& device)
    : config_(config), localization_(localization), files_(files), random_(random), device_(device) {}

std::int64_t Progress::member(const char* name) const {
  auto value = record_.find(name);
  return value == record_.end() ? 0 : wholeNumber(*value);
}

std::string Progress::progressPath() const {
  return files_.progress(localization_.curLanguage);
}

int Progress::getCurrentLevel() const {
  return static_cast<int>(member("level"));
}

void Progress::setCurrentLevel(int level, std::optional<std::int64_t> award) {
  record_["level"] = level;
  record_["removeUsed"] = 0;
  record_["addUsed"] = 0;
  record_["imagesOpened"] = 4;
  if (award) record_["money"] = member("money") + *award;
  writeProgress();
}

std::int64_t Progress::getMoney() const {
  return member("money");
}

bool Progress::addMoney(std::int64_t coins) {
  const std::int64_t balance = member("money") + coins;
  if (balance < 0) return false;
  record_["money"] = balance;
  writeProgress();
  return true;
}

void Progress::useAddHint(int letters) {
  record_["addUsed"] = member("addUsed") + letters;
  writeProgress();
}

void Progress::useRemoveHint() {
  record_["removeUsed"] = member("removeUsed") + 1;
  writeProgress();
}

void Progress::setAddHints(int count) {
  record_["addUsed"] = count;
  writeProgress();
}

int Progress::getUsedAddHints() const {
  return static_cast<int>(member("addUsed"));
}

int Progress::getUsedRemoveHints() const {
  return static_cast<int>(member("removeUsed"));
}

int Progress::getImagesOpened() const {
  return static_cast<int>(member("imagesOpened"));
}

void Progress::addOpenedImage() {
  record_["imagesOpened"] = 4;
  writeProgress();
}

void Progress::readProgress() {
  std::optional<std::string> stored = files_.read(progressPath());
  if (!stored) {
    setDefaults();
    return;
  }
  std::optional<std::string> text = decrypt(*stored);
  nlohmann::json file = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!file.is_object() || !file.contains("data") || !file["data"].is_object()) {
    setDefaults();
    return;
  }
  record_ = std::move(file["data"]);
  const int versionRead = recordVersion(record_);
  const std::string hash = computeHash(record_, versionRead, config_.progressIntegrity.salt);
  auto version = record_.find("version");
  if (version == record_.end() || !version->is_number() || version->get<double>() != curVersion) {
    convertVersion(versionRead, curVersion);
  }
  auto update = file.find("update");
  if (update == file.end() || !update->is_string() || update->get_ref<const std::string&>() != hash)
    setDefaults();
}

bool Progress::writeProgress() {
  const nlohmann::json file = {
      {"data", record_},
      {"update", computeHash(record_, recordVersion(record_), config_.progressIntegrity.salt)},
  };
  // Escaped to ASCII, so no byte of the text can be carried past 255 by the shift.
  const std::string text =
      file.dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace);
  const int shift = random_.range(config_.progressIntegrity.shiftMin, config_.progressIntegrity.shiftMax);
  return files_.write(progressPath(), encrypt(text, shift));
}

void Progress::setDefaults() {
  record_ = {
      {"version", curVersion}, {"level", 1},   {"money", config_.STARTING_MONEY},       {"pushHints", 0},
      {"removeUsed", 0},       {"addUsed", 0}, {"pushTimestamp", device_.utcSeconds()}, {"imagesOpened", 4},
  };
  writeProgress();
}

void Progress::convertVersion(int from, int to) {
  for (int step = from + 1; step <= to; ++step) {
    if (step == 1) {
      record_["version"] = 1;
      record_["pushHints"] = 0;
      record_["pushTimestamp"] = device_.utcSeconds();
      record_["rated"] = false;
    } else if (step == 2) {
      record_["imagesOpened"] = 1;
      record_["version"] = 2;
    }
  }
  writeProgress();
}

std::string Progress::encrypt(std::string_view json, int shift) const {
  std::string out;
  out.reserve(json.size() + 1);
  out.push_back(static_cast<char>(static_cast<unsigned char>(config_.progressIntegrity.keyOffset + shift)));
  for (char c : json)
    out.push_back(static_cast<char>(static_cast<unsigned char>(static_cast<unsigned char>(c) + shift)));
  return out;
}

std::optional<std::string> Progress::decrypt(std::string_view stored) const {
  if (stored.empty()) return std::string();
  const int shift = static_cast<unsigned char>(stored[0]) - config_.progressIntegrity.keyOffset;
  std::string out;
  out.reserve(stored.size() - 1);
  for (char c : stored.substr(1)) {
    const int byte = static_cast<unsigned char>(c) - shift;
    if (byte < 0 || byte > 255) return std::nullopt;
    out.push_back(static_cast<char>(static_cast<unsigned char>(byte)));
  }
  return out;
}

void Progress::deleteAllProgress() {
  for (const std::string& code : config_.AVAILABLE_LANGUAGES) {
    std::vector<std::string> paths = {files_.progress(code)};
    if (std::optional<std::string> former = files_.formerProgress(code)) paths.push_back(*former);
    for (const std::string& path : paths) {
      if (files_.file_exists(path)) files_.remove(path);
    }
  }
}

}  // namespace pikto
