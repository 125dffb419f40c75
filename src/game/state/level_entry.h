#pragma once
// One level row and the tables built from rows: the built-in tables and tutorial rows of
// data/, and the level lists of downloaded content packs (read by the same function).
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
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

// True for the picture-id forms the tables use, decimal digits or digits + ".png" (the
// placeholder row). A picture id names a file ("pikto/" + id + ".png"), so no other form is
// ever used.
bool isPictureId(std::string_view id);
// True when every picture id of every row in the list has one of those forms (as a text, or as
// a whole number, which reads as its digits).
bool pictureIdsUsable(const nlohmann::json& rows);
// The same for the level rows of every language of a content pack.
bool packPictureIdsUsable(const nlohmann::json& pack);

}  // namespace pikto
