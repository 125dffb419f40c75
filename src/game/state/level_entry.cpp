/*
 * Converts JSON level rows to LevelEntry values and, separately, tests whether the picture ids in
 * raw rows have a usable form. The two paths do not call each other: the converters keep ids
 * unchecked, so a caller that needs the guarantee runs the test on the JSON itself.
 */
#include "game/state/level_entry.h"

#include <nlohmann/json.hpp>

#include "game/state/json_text.h"

namespace pikto {

namespace {

// Any type but null counts as present: the number 57 gives "57".
std::optional<std::string> optionalText(const nlohmann::json& row, const char* name) {
  auto found = row.find(name);
  if (found == row.end() || found->is_null()) return std::nullopt;
  return jsonText(*found);
}

}  // namespace

LevelEntry levelEntryFromJson(const nlohmann::json& row) {
  LevelEntry entry;
  if (!row.is_object()) return entry;
  if (auto answer = row.find("answer"); answer != row.end() && (answer->is_string() || answer->is_number())) {
    entry.answer = jsonText(*answer);
  }
  if (auto images = row.find("images"); images != row.end() && images->is_array()) {
    for (const nlohmann::json& id : *images) {
      if (id.is_string() || id.is_number()) entry.images.push_back(jsonText(id));
    }
  }
  entry.puzzleId = optionalText(row, "puzzleId");
  entry.key = optionalText(row, "key");
  entry.heroku = optionalText(row, "heroku");
  return entry;
}

bool isPictureId(std::string_view id) {
  constexpr std::string_view kPng = ".png";
  // The suffix goes before the length limit applies, so "12.png" is tested as "12". A bare ".png"
  // is not stripped and fails on its dot.
  if (id.size() > kPng.size() && id.substr(id.size() - kPng.size()) == kPng) id.remove_suffix(kPng.size());
  if (id.empty() || id.size() > 12) return false;
  for (const char c : id) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool pictureIdsUsable(const nlohmann::json& rows) {
  if (!rows.is_array()) return true;
  for (const nlohmann::json& row : rows) {
    const auto images = row.is_object() ? row.find("images") : row.end();
    if (!row.is_object() || images == row.end() || !images->is_array()) continue;
    for (const nlohmann::json& id : *images) {
      // Whole numbers from 0 up pass; any other number, such as -1 or 2.5, refuses the whole list.
      // Booleans, nulls and nested values are ignored here, as levelEntryFromJson drops them too.
      if (id.is_number_unsigned() || (id.is_number_integer() && id.get<std::int64_t>() >= 0)) continue;
      if (id.is_number() || (id.is_string() && !isPictureId(id.get_ref<const std::string&>()))) return false;
    }
  }
  return true;
}

bool packPictureIdsUsable(const nlohmann::json& pack) {
  const auto locales = pack.is_object() ? pack.find("locales") : pack.end();
  // Without locales there are no ids to refuse, so the pack counts as usable.
  if (!pack.is_object() || locales == pack.end() || !locales->is_object()) return true;
  for (const nlohmann::json& locale : *locales) {
    const auto levels = locale.is_object() ? locale.find("levels") : locale.end();
    if (locale.is_object() && levels != locale.end() && !pictureIdsUsable(*levels)) return false;
  }
  return true;
}

LevelTable levelTableFromJson(const nlohmann::json& rows) {
  LevelTable table;
  if (!rows.is_array()) return table;
  table.reserve(rows.size());
  // A malformed row still takes its place as an empty entry; dropping it would shift the level
  // numbers of the rows after it.
  for (const nlohmann::json& row : rows) table.push_back(levelEntryFromJson(row));
  return table;
}

}  // namespace pikto
