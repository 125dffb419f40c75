#pragma once
// The progress record of the playing language and its file.
//
// Only the playing language's record is held in memory. Every accessor that changes it
// rewrites the whole file at once (atomically, through the storage); a failed write is logged
// and play goes on with the record in memory. The file holds {"data": record, "update": hash},
// the hash a salted SHA-1 over the members the record's version covers, the whole text passed
// through a byte-shift scrambler whose shift is one draw of the shared generator per write.
// Members the game does not know survive a read and the next write and are never hashed.
// A file that is missing, does not unscramble or decode, or fails its hash gives a new record.
// Counts and coins add up saturating at the limits of 64-bit whole numbers; the getters hold
// them to the range of int.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pikto {

struct Config;
class Device;
class DocumentFiles;
class Localization;
class Random;

// The integrity hash of a record for the given record version (lower-case hex SHA-1).
std::string computeHash(const nlohmann::json& record, int version, std::string_view salt);

class Progress {
 public:
  static constexpr int curVersion = 2;

  Progress(const Config& config, const Localization& localization, DocumentFiles& files, Random& random,
           const Device& device);

  int getCurrentLevel() const;
  // Sets the level, clears the level's hint counts, sets imagesOpened to 4 and adds the award
  // (no balance test); one write.
  void setCurrentLevel(int level = 1, std::optional<std::int64_t> award = std::nullopt);
  std::int64_t getMoney() const;
  // False, changing and writing nothing, when the balance would fall below 0; else adds the
  // coins, writes and answers true (also when the write itself failed).
  bool addMoney(std::int64_t coins);
  void useAddHint(int letters = 1);
  void useRemoveHint();
  void setAddHints(int count);
  int getUsedAddHints() const;
  int getUsedRemoveHints() const;
  int getImagesOpened() const;
  void addOpenedImage();

  // Loads the playing language's record: a new record for a missing or unusable file; an older
  // record is upgraded (and written) before its hash, taken with the version as read, is tested.
  void readProgress();
  // Writes the record to the playing language's file; false when the storage could not.
  bool writeProgress();
  // Replaces the record by a new one and writes it.
  void setDefaults();
  // Upgrades the record step by step from the version read (absent: 0) to the target and
  // writes it; a negative version upgrades as from 0, a record at or above the target runs no
  // step and is written back unchanged.
  void convertVersion(int from, int to);
  // The scrambler. encrypt: the first byte is the key offset plus the shift, every byte of
  // the text follows raised by the shift (wrapping, which the record's ASCII text never needs).
  // decrypt: none when a byte would leave 0..255; an empty text stays empty.
  std::string encrypt(std::string_view json, int shift) const;
  std::optional<std::string> decrypt(std::string_view stored) const;
  // Deletes every playing language's progress file, under the current and the former name.
  // The record in memory and the flag files stay.
  void deleteAllProgress();

  // For the start-up's take-over of the former file name: replaces the record in memory
  // (the caller then writes it with writeProgress).
  void setRecord(nlohmann::json record) { record_ = std::move(record); }

 private:
  std::int64_t member(const char* name) const;
  std::string progressPath() const;

  const Config& config_;
  const Localization& localization_;
  DocumentFiles& files_;
  Random& random_;
  const Device& device_;
  nlohmann::json record_ = nlohmann::json::object();
};

}  // namespace pikto
