#pragma once
// The flag files: small per-installation values shared by every playing language and left
// alone by a progress reset. A getter reads its file on every call (nothing is cached); a
// setter rewrites its file at once. A missing file gives the flag's default; booleans read true
// only for the exact text "true", except the ads switch, which reads false only for "false".
// A failed write is logged by the storage and leaves the previous value.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pikto {

class DocumentFiles;

class Flags {
 public:
  explicit Flags(DocumentFiles& files) : files_(files) {}

  // "local_params": "on" or "off"; no value when missing (the game then starts with sound on).
  std::optional<std::string> readSoundState() const;
  void changeSoundState(std::string_view state);

  // Three times in whole seconds since the epoch; 0 for a missing or non-numeric part.
  std::array<std::int64_t, 3> getLocalPushTimes() const;
  void setLocalPushTimes(std::int64_t time1, std::int64_t time2, std::int64_t time3);
  std::int64_t getLocalPushesCountReceived() const;  // 0 when missing or no number
  void setLocalPushesCountReceived(std::int64_t count);

  bool getFbRated() const;
  void setFbRated(bool value);
  bool getAppstoreRated() const;
  void setAppstoreRated(bool value);
  bool getIsDonator() const;
  void setIsDonator(bool value);
  bool getFacebookIDSent() const;
  void setFacebookIDSent(bool value);
  bool getAdsEnabled() const;  // true unless the file holds exactly "false"
  void setAdsEnabled(bool value);
  bool getMonetizationExpEnabled() const;
  void setMonetizationExpEnabled(bool value);

  // Text flags: the stored text unchanged, no value when the file is missing.
  std::optional<std::string> getLastInAppTime() const;
  void setLastInAppTime(std::int64_t seconds);
  std::optional<std::string> getSaleState() const;  // sent as "0" when missing
  void setSaleState(std::string_view state);
  std::string getFacebookID() const;  // "unknown" when missing
  void setFacebookID(std::string_view id);
  std::optional<std::string> getPushToken() const;  // sent as "0" when missing
  void setPushToken(std::string_view token);

  // The stored monetization settings; no value when missing or not JSON.
  std::optional<nlohmann::json> getMonetization() const;
  // False, writing nothing, when the settings' text is too large to be read back.
  bool setMonetization(const nlohmann::json& settings);

  // The invited friends' ids in the order they were added; empty when missing or not a list.
  std::vector<std::string> getInvitedFriendsList() const;
  // False, writing nothing, when the id is already in the list; else appends it and answers true.
  bool addInvitedFriend(std::string_view id);

 private:
  std::optional<std::string> read(std::string_view flagName) const;
  void write(std::string_view flagName, std::string_view text);
  bool readBool(std::string_view flagName) const;
  void writeBool(std::string_view flagName, bool value);

  DocumentFiles& files_;
};

}  // namespace pikto
