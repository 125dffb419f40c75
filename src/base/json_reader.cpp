#include "base/json_reader.h"

#include <nlohmann/json.hpp>
#include <string>

#include "base/log.h"

namespace pikto {

namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kMiB = 1024 * kKiB;

}  // namespace

// Each limit is many times the largest real text of its kind; the decoded value of a text at
// the limit takes about twenty times its size in memory.
std::size_t jsonByteLimit(JsonKind kind) {
  switch (kind) {
    case JsonKind::SettingsFile:
      return 256 * kKiB;  // the example file is 6 KB
    case JsonKind::ProgressFile:
      return 64 * kKiB;  // a few hundred bytes
    case JsonKind::FlagFile:
      return 64 * kKiB;  // the monetization settings: under 1 KB
    case JsonKind::InvitedFriends:
      return 512 * kKiB;  // 5,000 ids of up to 20 digits: about 120 KB
    case JsonKind::ContentVersions:
      return 64 * kKiB;  // one short entry per language
    case JsonKind::ContentPack:
      return 2 * kMiB;  // the built-in tables of all languages together: 120 KB
    case JsonKind::NotificationSchedule:
      return 64 * kKiB;  // three notifications
    case JsonKind::LevelRows:
      return 2 * kMiB;  // 12 KB for the largest built-in table
    case JsonKind::TextsFile:
      return 1 * kMiB;  // 39 KB
    case JsonKind::AtlasFile:
      return 1 * kMiB;  // 26 KB for the largest atlas
    case JsonKind::Monetization:
      return 64 * kKiB;  // under 1 KB
    case JsonKind::AdPreferences:
      return 64 * kKiB;  // a weight per ad network and a few switches
    case JsonKind::PromoList:
      return 256 * kKiB;  // a few dozen games with their addresses
    case JsonKind::SocialAnswer:
      return 4 * kMiB;  // a friends list of 5,000 entries with picture addresses: about 2 MB
    case JsonKind::PushMessage:
      return 16 * kKiB;  // a push carries at most a few KB
    case JsonKind::ServiceAnswer:
      return 64 * kKiB;
  }
  return 64 * kKiB;
}

const char* jsonKindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::SettingsFile:
      return "settings file";
    case JsonKind::ProgressFile:
      return "progress file";
    case JsonKind::FlagFile:
      return "flag file";
    case JsonKind::InvitedFriends:
      return "invited friends";
    case JsonKind::ContentVersions:
      return "content versions";
    case JsonKind::ContentPack:
      return "content pack";
    case JsonKind::NotificationSchedule:
      return "notification schedule";
    case JsonKind::LevelRows:
      return "level table";
    case JsonKind::TextsFile:
      return "texts";
    case JsonKind::AtlasFile:
      return "atlas descriptor";
    case JsonKind::Monetization:
      return "monetization answer";
    case JsonKind::AdPreferences:
      return "preferences answer";
    case JsonKind::PromoList:
      return "promotion list";
    case JsonKind::SocialAnswer:
      return "social answer";
    case JsonKind::PushMessage:
      return "push message";
    case JsonKind::ServiceAnswer:
      return "service answer";
  }
  return "json";
}

int jsonNesting(std::string_view text, int stopAbove) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > deepest) {
          deepest = depth;
          if (deepest > stopAbove) return deepest;
        }
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> readJson(std::string_view text, JsonKind kind) {
  const std::size_t limit = jsonByteLimit(kind);
  if (text.size() > limit) {
    log::warning(std::string("json: a ") + jsonKindName(kind) + " of " + std::to_string(text.size()) +
                 " bytes is refused (the limit is " + std::to_string(limit) + ")");
    return std::nullopt;
  }
  if (jsonNesting(text) > kMaxJsonDepth) {
    log::warning(std::string("json: a ") + jsonKindName(kind) + " nested deeper than " +
                 std::to_string(kMaxJsonDepth) + " levels is refused");
    return std::nullopt;
  }
  nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<std::string> writeJson(const nlohmann::json& value, JsonKind kind, bool ensureAscii) {
  std::string text = value.dump(-1, ' ', ensureAscii, nlohmann::json::error_handler_t::replace);
  if (text.size() > jsonByteLimit(kind)) {
    log::warning(std::string("json: a ") + jsonKindName(kind) + " of " + std::to_string(text.size()) +
                 " bytes is too large to be kept");
    return std::nullopt;
  }
  return text;
}

}  // namespace pikto
