/*
 * Keeps one JSON object as the player's record and moves it between memory and a scrambled, hashed
 * file. Loading decrypts, parses, hashes, upgrades and then tests the hash, and falls back to
 * setDefaults when the text, its shape or its hash is unusable; saving hashes, serialises,
 * scrambles and writes. Getters read through member, which turns a missing or odd value into 0.
 * The file path follows the current language at the time of each call, so after a change of
 * language readProgress must run before anything that writes.
 */
#include "game/state/progress.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "base/digest.h"
#include "base/json_reader.h"
#include "base/log.h"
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

// The members that enter the hash. A new member needs the version that introduces it as its since
// value, or a file of an older version could be hashed over a member its stored hash did not
// cover. writeProgress also uses the list to choose what to keep when the record is too large.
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
    // The bound lies just under the 64-bit limit of about 9.22e18, because casting a double
    // outside that range is undefined. NaN and infinity give 0, and a fraction is cut toward zero,
    // so 12.9 gives 12.
    return std::isfinite(number) && std::fabs(number) < 9.2e18 ? static_cast<std::int64_t>(number) : 0;
  }
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "120" gives 120, while "120x", " 120", "+120" and a number
    // out of range fall through to 0.
    if (ec == std::errc() && ptr == text.data() + text.size()) return number;
  }
  return 0;
}

// A whole number of the record as an int, held to the range of int.
int clampedInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// a + b, held to the range of the 64-bit whole numbers instead of overflowing.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Overflow needs both addends to have the same sign, so the sign of b alone tells which limit
  // was passed.
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// The record version as stored; an absent version counts as 0.
int recordVersion(const nlohmann::json& record) {
  auto version = record.find("version");
  return version == record.end() ? 0 : clampedInt(wholeNumber(*version));
}

}  // namespace

std::string computeHash(const nlohmann::json& record, int version, std::string_view salt) {
  std::vector<std::string> texts;
  for (const HashableKey& key : kHashableKeys) {
    if (key.since > version) continue;
    auto value = record.find(key.name);
    // A null member counts as absent, just like one that was never stored.
    if (value == record.end() || value->is_null()) continue;
    texts.push_back(key.name + jsonText(*value));
  }
  // Name and value are joined before the sort, so the hash does not depend on the order of
  // members. With only level 3 and money 100 the input is the salt, level3, money100 and the salt
  // again. A change in how jsonText prints a value would break the match with hashes already
  // stored.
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
  return clampedInt(member("level"));
}

void Progress::setCurrentLevel(int level, std::optional<std::int64_t> award) {
  record_["level"] = level;
  record_["removeUsed"] = 0;
  record_["addUsed"] = 0;
  record_["imagesOpened"] = 4;
  // The award joins the same write as the new level, so the file cannot hold one without the
  // other.
  if (award) record_["money"] = saturatingAdd(member("money"), *award);
  writeProgress();
}

std::int64_t Progress::getMoney() const {
  return member("money");
}

bool Progress::addMoney(std::int64_t coins) {
  const std::int64_t balance = saturatingAdd(member("money"), coins);
  // Spending is a negative amount: with 50 coins, -50 leaves 0 and is accepted, while -60 gives
  // -10 and is refused before the record is touched.
  if (balance < 0) return false;
  record_["money"] = balance;
  writeProgress();
  return true;
}

void Progress::useAddHint(int letters) {
  record_["addUsed"] = saturatingAdd(member("addUsed"), letters);
  writeProgress();
}

void Progress::useRemoveHint() {
  record_["removeUsed"] = saturatingAdd(member("removeUsed"), 1);
  writeProgress();
}

void Progress::setAddHints(int count) {
  record_["addUsed"] = count;
  writeProgress();
}

int Progress::getUsedAddHints() const {
  return clampedInt(member("addUsed"));
}

int Progress::getUsedRemoveHints() const {
  return clampedInt(member("removeUsed"));
}

int Progress::getImagesOpened() const {
  return clampedInt(member("imagesOpened"));
}

void Progress::addOpenedImage() {
  record_["imagesOpened"] = 4;
  writeProgress();
}

void Progress::readProgress() {
  // The scrambler adds one byte.
  std::optional<std::string> stored = files_.readJsonFile(progressPath(), JsonKind::ProgressFile, 1);
  if (!stored) {
    setDefaults();
    return;
  }
  std::optional<std::string> text = decrypt(*stored);
  nlohmann::json file =
      text ? readJson(*text, JsonKind::ProgressFile).value_or(nlohmann::json()) : nlohmann::json();
  if (!file.is_object() || !file.contains("data") || !file["data"].is_object()) {
    setDefaults();
    return;
  }
  record_ = std::move(file["data"]);
  const int versionRead = recordVersion(record_);
  // The hash has to be taken before convertVersion adds members and raises the version; afterwards
  // it could not match the one an older file was written with.
  const std::string hash = computeHash(record_, versionRead, config_.progressIntegrity.salt);
  auto version = record_.find("version");
  // The comparison is by number, so 2 and 2.0 both count as current. A version stored as the text
  // "2" reads as 2, runs no upgrade step and is only written back.
  if (version == record_.end() || !version->is_number() || version->get<double>() != curVersion) {
    convertVersion(versionRead, curVersion);
  }
  // After an upgrade the file on disk already carries a fresh hash, so this test relies on the two
  // values held in memory from the read. On a mismatch setDefaults overwrites the upgraded file
  // too.
  auto update = file.find("update");
  if (update == file.end() || !update->is_string() || update->get_ref<const std::string&>() != hash)
    setDefaults();
}

bool Progress::writeProgress() {
  // This hash stays valid if the record is cut down below, since the cut removes only members that
  // are never hashed.
  const std::string hash = computeHash(record_, recordVersion(record_), config_.progressIntegrity.salt);
  // Escaped to ASCII, so no byte of the text can be carried past 255 by the shift.
  std::optional<std::string> text =
      writeJson({{"data", record_}, {"update", hash}}, JsonKind::ProgressFile, true);
  if (!text) {
    // Members of an older file that grew too large when written anew would make the file
    // unreadable; the game's own members are kept.
    log::warning("progress: members the game does not know are dropped, the record is too large");
    nlohmann::json known = nlohmann::json::object();
    for (const HashableKey& key : kHashableKeys) {
      if (record_.contains(key.name)) known[key.name] = record_[key.name];
    }
    if (record_.contains("rated")) known["rated"] = record_["rated"];
    record_ = std::move(known);
    text = writeJson({{"data", record_}, {"update", hash}}, JsonKind::ProgressFile, true);
  }
  if (!text) return false;
  // The shift is drawn only once there is a text to write, so a failed serialisation takes no
  // number from the shared generator.
  const int shift = random_.range(config_.progressIntegrity.shiftMin, config_.progressIntegrity.shiftMax);
  return files_.write(progressPath(), encrypt(*text, shift));
}

void Progress::setDefaults() {
  // STARTING_MONEY is read at this moment, so the config must hold its final value before the
  // first call that can end here.
  record_ = {
      {"version", curVersion}, {"level", 1},   {"money", config_.STARTING_MONEY},       {"pushHints", 0},
      {"removeUsed", 0},       {"addUsed", 0}, {"pushTimestamp", device_.utcSeconds()}, {"imagesOpened", 4},
  };
  writeProgress();
}

// A step carries the number of the version it leads to: from 0 to 2 runs steps 1 and 2, from 1
// runs only step 2, and from 5 the loop would start at 3 and so ends at once. Each step stores its
// own version, which writeProgress then uses to pick the hashed members.
void Progress::convertVersion(int from, int to) {
  // A negative version upgrades as from 0; one at or above the target runs no step.
  for (int step = from < to ? std::max(from, 0) + 1 : to + 1; step <= to; ++step) {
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
  // The sum of keyOffset and shift has to fit in one byte, because decrypt recovers the shift from
  // this byte alone. With shift 3 the letter A, 65, is stored as 68.
  out.push_back(static_cast<char>(static_cast<unsigned char>(config_.progressIntegrity.keyOffset + shift)));
  for (char c : json)
    out.push_back(static_cast<char>(static_cast<unsigned char>(static_cast<unsigned char>(c) + shift)));
  return out;
}

std::optional<std::string> Progress::decrypt(std::string_view stored) const {
  // An empty file gives an empty text rather than none; readProgress gets no object from it and
  // starts a new record.
  if (stored.empty()) return std::string();
  const int shift = static_cast<unsigned char>(stored[0]) - config_.progressIntegrity.keyOffset;
  std::string out;
  out.reserve(stored.size() - 1);
  for (char c : stored.substr(1)) {
    const int byte = static_cast<unsigned char>(c) - shift;
    // A result outside 0..255 cannot come from this shift without wrapping: a stored 2 under shift
    // 3 would give -1.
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
      // The next change to the record in memory writes the current language's file anew, so a
      // caller that wants a fresh start must also replace the record.
      if (files_.file_exists(path)) files_.remove(path);
    }
  }
}

}  // namespace pikto
