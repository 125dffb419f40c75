#include "game/state/level_entry.h"

#include "game/state/json_text.h"

namespace pikto {

namespace {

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

LevelTable levelTableFromJson(const nlohmann::json& rows) {
  LevelTable table;
  if (!rows.is_array()) return table;
  table.reserve(rows.size());
  for (const nlohmann::json& row : rows) table.push_back(levelEntryFromJson(row));
  return table;
}

}  // namespace pikto
