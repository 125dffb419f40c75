#pragma once
// The one way to decode JSON that comes from outside the program: server answers, the files the
// game reads back (progress, flags, settings, cached content, schedules) and the bundle's tables
// and atlas descriptors.
//
// readJson refuses a text that is larger than its kind's byte limit or that nests arrays and
// objects deeper than kMaxJsonDepth; the caller treats a refused text exactly as one that does
// not decode. The depth is measured by a scan without recursion before anything is built, so no
// value deeper than the limit is ever held or stored, and writing a stored value back (which
// recurses once per level) stays within that many levels. The refusal is logged with the kind's
// name, never with the text.
//
// A new answer or file: add a kind below, give it a limit in json_reader.cpp chosen from the
// largest real text it must carry (with room to grow, and small enough that the decoded value
// stays within a few tens of MB), decode with readJson(text, kind), and for an HTTP answer set
// HttpRequest::maxBodyBytes = jsonByteLimit(kind), so that a larger body is cut off while it
// arrives instead of being held whole.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace pikto {

inline constexpr int kMaxJsonDepth = 64;

enum class JsonKind {
  // Files the game keeps.
  SettingsFile,          // settings.json
  ProgressFile,          // the unscrambled progress file
  FlagFile,              // a flag file holding JSON (the stored monetization settings)
  InvitedFriends,        // the invited-friends flag: up to thousands of ids
  ContentVersions,       // "contentVersions.json"
  ContentPack,           // a content-server pack, answered or cached
  NotificationSchedule,  // the local-notification schedule
  // Bundle files.
  LevelRows,  // data/levels/<code>.json and the tutorial rows
  TextsFile,  // data/texts.json
  AtlasFile,  // a texture-atlas descriptor
  // Server answers.
  Monetization,   // /monetization
  AdPreferences,  // /preferences: ad weights and promotion preferences
  PromoList,      // /promo_list
  SocialAnswer,   // social-network answers (friends lists of thousands, scores, the player)
  PushMessage,    // a push's payload
  ServiceAnswer,  // any other small answer of a service
};

// The largest text of a kind that readJson accepts, in bytes.
std::size_t jsonByteLimit(JsonKind kind);
// The kind's name for log lines.
const char* jsonKindName(JsonKind kind);

// The deepest nesting of arrays and objects in the text (0 for a scalar), scanning strings
// and escapes but no further than `stopAbove` + 1 levels; no recursion, no allocation.
int jsonNesting(std::string_view text, int stopAbove = kMaxJsonDepth);

// The decoded text; none when it is no JSON, above the kind's byte limit or nested deeper than
// kMaxJsonDepth.
std::optional<nlohmann::json> readJson(std::string_view text, JsonKind kind);

// The compact JSON text of a value to be stored where `kind` reads it back (escaped to ASCII
// when asked); none, logged, when it is larger than the kind's limit, as it would not be read
// back. A text's numbers and escapes may grow when written anew, so a value read within the
// limit can still come out above it.
std::optional<std::string> writeJson(const nlohmann::json& value, JsonKind kind, bool ensureAscii = false);

}  // namespace pikto
