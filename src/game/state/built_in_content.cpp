/*
 * Reads the shipped level tables and tutorial rows from the data directory. The tutorial is read
 * whole in the constructor, while a language's level table is read at its first request and kept
 * in tables_ for later ones. Both go through readTable, which logs a failed read and returns a
 * discarded JSON value in place of a table.
 */
#include "game/state/built_in_content.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/json_reader.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/utf8.h"

namespace pikto {

namespace {

// A file that may be missing by design (a language the demo content leaves out) is noted, not
// reported as an error.
nlohmann::json readTable(const std::string& path, bool mayBeMissing = false) {
  std::optional<std::string> text = readContentFile(path);
  if (!text) {
    if (mayBeMissing) {
      log::info("content: no " + path);
    } else {
      log::error("content: cannot read " + path);
    }
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  std::optional<nlohmann::json> value = readJson(*text, JsonKind::LevelRows);
  if (!value) {
    log::error("content: " + path + " is not JSON");
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  return std::move(*value);
}

}  // namespace

std::optional<std::string> readContentFile(const std::string& path) {
  // Binary mode keeps the bytes as they are on every platform. An existing empty file gives an
  // empty text, not none.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The initialisers read the member dataDir_, not the parameter, which has been moved from by then;
// this relies on dataDir_ being declared before levelsDir_. With "data" and the type "scratch",
// levelsDir_ is "data/demo/scratch".
BuiltInContent::BuiltInContent(std::string dataDir, GameType gameType)
    : dataDir_(std::move(dataDir)),
      levelsDir_(gameType == GameType::Pikto ? dataDir_
                                             : joined({dataDir_, "/demo/", gameTypeName(gameType)})) {
  nlohmann::json rows = readTable(levelsDir_ + "/tutorial.json");
  // Also true for a discarded value, so after a failed read the tutorial rows stay empty.
  if (!rows.is_object()) return;
  for (const auto& [code, list] : rows.items()) {
    LevelTable table = levelTableFromJson(list);
    for (LevelEntry& entry : table) entry.answer = utf8::upper(entry.answer);
    tutorial_[code] = std::move(table);
  }
}

std::shared_ptr<const LevelTable> BuiltInContent::levelTable(std::string_view languageCode) {
  auto found = tables_.find(languageCode);
  if (found != tables_.end()) return found->second;
  // Codes name files: only plain lower-case letters are looked up.
  bool plain = !languageCode.empty();
  // A code such as "pt-BR" or "../x" fails this test and gets an empty table without any file
  // being opened.
  for (char c : languageCode) plain = plain && c >= 'a' && c <= 'z';
  auto table = std::make_shared<const LevelTable>(
      plain ? levelTableFromJson(readTable(levelsDir_ + "/levels/" + std::string(languageCode) + ".json",
                                           levelsDir_ != dataDir_))
            : LevelTable{});
  // Empty tables are kept as well, so a missing language is looked up and logged once, not at
  // every request.
  tables_.emplace(std::string(languageCode), table);
  return table;
}

}  // namespace pikto
