/*
 * Stores each flag as a small text file and turns the text into booleans, numbers or JSON on every
 * read. Most accessors go through read() and write(), which build the path with the edition's flag
 * name; the sound state and the JSON flags ask DocumentFiles for their paths or texts directly.
 * Unreadable content falls back to a default and does not raise an error. The result of a disk
 * write is dropped here, so a setter's answer never reports a failed write.
 */
#include "game/state/flags.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "base/json_reader.h"
#include "base/strings.h"
#include "game/state/document_files.h"

namespace pikto {

namespace {

// The number a flag text holds: decimal digits with an optional sign, white space around them
// allowed, nothing else.
std::optional<std::int64_t> readNumber(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  // At least one character is not white space at this point, so the last such position exists too.
  // For " 42\n" first is 1 and the last is 2, which leaves the two characters "42".
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  std::int64_t value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // Parsing stops at the first character that does not fit, so the end is compared too: "12x" is
  // refused, not read as 12. A value beyond 64 bits sets ec, and a lone "+" leaves nothing to
  // parse.
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

nlohmann::json decode(const DocumentFiles& files, const std::string& path, JsonKind kind) {
  const std::optional<std::string> text = files.readJsonFile(path, kind);
  std::optional<nlohmann::json> value = text ? readJson(*text, kind) : std::nullopt;
  // A discarded value marks a missing or undecodable file. It differs from a stored null and fails
  // is_array(), so callers can go straight to their type test.
  return value ? std::move(*value) : nlohmann::json(nlohmann::json::value_t::discarded);
}

std::string encode(const nlohmann::json& value) {
  // The replace handler puts a substitute character in place of invalid UTF-8; with the default
  // handler dump() would throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::optional<std::string> Flags::read(std::string_view flagName) const {
  return files_.read(files_.flag(flagName));
}

void Flags::write(std::string_view flagName, std::string_view text) {
  files_.write(files_.flag(flagName), text);
}

bool Flags::readBool(std::string_view flagName) const {
  // An empty optional never equals a text, so a missing file reads as false.
  return read(flagName) == "true";
}

void Flags::writeBool(std::string_view flagName, bool value) {
  write(flagName, value ? "true" : "false");
}

std::optional<std::string> Flags::readSoundState() const {
  // Goes to the files directly, because read() would put the edition id in front of the name.
  return files_.read(files_.soundState());
}

void Flags::changeSoundState(std::string_view state) {
  files_.write(files_.soundState(), state);
}

std::array<std::int64_t, 3> Flags::getLocalPushTimes() const {
  std::array<std::int64_t, 3> times = {0, 0, 0};
  std::optional<std::string> text = read("local_push_times");
  if (!text) return times;
  std::vector<std::string> parts = mysplit(*text, ",");
  // Stops at the shorter of the two: "100,abc" gives 100, 0, 0, and parts after the third are
  // ignored.
  for (std::size_t i = 0; i < times.size() && i < parts.size(); ++i)
    times[i] = readNumber(parts[i]).value_or(0);
  return times;
}

void Flags::setLocalPushTimes(std::int64_t time1, std::int64_t time2, std::int64_t time3) {
  write("local_push_times",
        std::to_string(time1) + "," + std::to_string(time2) + "," + std::to_string(time3));
}

std::int64_t Flags::getLocalPushesCountReceived() const {
  std::optional<std::string> text = read("local_pushes_count");
  return text ? readNumber(*text).value_or(0) : 0;
}

void Flags::setLocalPushesCountReceived(std::int64_t count) {
  write("local_pushes_count", std::to_string(count));
}

bool Flags::getFbRated() const {
  return readBool("fbrated");
}
void Flags::setFbRated(bool value) {
  writeBool("fbrated", value);
}
bool Flags::getAppstoreRated() const {
  return readBool("appstore_rated");
}
void Flags::setAppstoreRated(bool value) {
  writeBool("appstore_rated", value);
}
bool Flags::getIsDonator() const {
  return readBool("is_donator");
}
void Flags::setIsDonator(bool value) {
  writeBool("is_donator", value);
}
bool Flags::getFacebookIDSent() const {
  return readBool("fb_id_sent");
}
void Flags::setFacebookIDSent(bool value) {
  writeBool("fb_id_sent", value);
}
bool Flags::getAdsEnabled() const {
  // Compares with "false" so that a missing file or any other text leaves the ads on.
  return read("ads_enabled") != "false";
}
void Flags::setAdsEnabled(bool value) {
  writeBool("ads_enabled", value);
}
bool Flags::getMonetizationExpEnabled() const {
  return readBool("monetization_enabled");
}
void Flags::setMonetizationExpEnabled(bool value) {
  writeBool("monetization_enabled", value);
}

std::optional<std::string> Flags::getLastInAppTime() const {
  return read("last_in_app_time");
}
void Flags::setLastInAppTime(std::int64_t seconds) {
  write("last_in_app_time", std::to_string(seconds));
}
std::optional<std::string> Flags::getSaleState() const {
  return read("sale_state");
}
void Flags::setSaleState(std::string_view state) {
  write("sale_state", state);
}
std::string Flags::getFacebookID() const {
  return read("facebook_id").value_or("unknown");
}
void Flags::setFacebookID(std::string_view id) {
  write("facebook_id", id);
}
std::optional<std::string> Flags::getPushToken() const {
  return read("push_token");
}
void Flags::setPushToken(std::string_view token) {
  write("push_token", token);
}

std::optional<nlohmann::json> Flags::getMonetization() const {
  nlohmann::json value = decode(files_, files_.flag("monetization"), JsonKind::FlagFile);
  // A stored null counts as no settings, like a missing file.
  if (value.is_discarded() || value.is_null()) return std::nullopt;
  return value;
}

bool Flags::setMonetization(const nlohmann::json& settings) {
  // The text is made before the file is touched, so a refused encoding keeps the earlier settings.
  // The result speaks of the encoding only.
  const std::optional<std::string> text = writeJson(settings, JsonKind::FlagFile);
  if (text) write("monetization", *text);
  return text.has_value();
}

std::vector<std::string> Flags::getInvitedFriendsList() const {
  std::vector<std::string> ids;
  nlohmann::json list = decode(files_, files_.flag("invited_friends"), JsonKind::InvitedFriends);
  if (!list.is_array()) return ids;
  for (const nlohmann::json& element : list)
    ids.push_back(element.is_string() ? element.get<std::string>() : encode(element));
  return ids;
}

bool Flags::addInvitedFriend(std::string_view id) {
  nlohmann::json list = decode(files_, files_.flag("invited_friends"), JsonKind::InvitedFriends);
  // A missing or broken file, or one that holds no list, starts a new list, so the first friend
  // needs no separate set-up.
  if (!list.is_array()) list = nlohmann::json::array();
  for (const nlohmann::json& element : list) {
    if (element.is_string() && element.get_ref<const std::string&>() == id) return false;
  }
  list.push_back(std::string(id));
  const std::optional<std::string> text = writeJson(list, JsonKind::InvitedFriends);
  // Leaving before the write keeps the stored list as it was when the longer one cannot be
  // encoded.
  if (!text) return false;
  write("invited_friends", *text);
  return true;
}

}  // namespace pikto
