#pragma once
// One level row and the tables built from rows: the built-in tables and tutorial rows of
// data/, and the level lists of downloaded content packs (read by the same function).
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pikto {

struct LevelEntry {
  std::string answer;                   // upper case; Thai clusters joined by "|"
  std::vector<std::string> images;      // picture ids, left to right
  std::optional<std::string> puzzleId;  // downloaded rows only
  std::optional<std::string> key;       // downloaded rows only; read by nothing
  std::optional<std::string> heroku;    // photo folder of the four-photo and scratch types
};

// Level n is element n - 1; the last row is the placeholder "AAA".
using LevelTable = std::vector<LevelEntry>;

// Language code -> the level table in use for it. Filled by the game-state start-up.
using StaticData = std::map<std::string, std::shared_ptr<const LevelTable>, std::less<>>;

// Language code -> its three tutorial rows (answers already upper-cased).
using TutorialRows = std::map<std::string, std::vector<LevelEntry>, std::less<>>;

// A row as stored, without any case mapping. Tolerant: a missing or malformed member gives an
// empty answer or list, a number where a text belongs gives its decimal text.
LevelEntry levelEntryFromJson(const nlohmann::json& row);
// The rows of a JSON array; anything else gives an empty table.
LevelTable levelTableFromJson(const nlohmann::json& rows);

}  // namespace pikto
