#pragma once
// The content that ships with the game, read from the data directory (data/ in the working
// directory): the level table of each language (levels/<code>.json, each loaded once per run
// and shared by every later use), the tutorial rows (tutorial.json) and the interface texts
// (texts.json). The game types "4x1" and "scratch" read their levels and tutorial rows from
// their demo content in demo/<type>/ instead (rows with a photo folder `heroku`); the texts are
// the same; their tables are English only. A missing or broken file is logged and gives an empty
// table.
#include <memory>
#include <string>
#include <string_view>

#include "base/game_kinds.h"
#include "game/state/level_entry.h"

namespace pikto {

class BuiltInContent {
 public:
  BuiltInContent(std::string dataDir, GameType gameType = GameType::Pikto);

  // The built-in table of a language; an empty table when the language has none.
  std::shared_ptr<const LevelTable> levelTable(std::string_view languageCode);
  // The tutorial rows of every language, answers upper-cased as they are read.
  const TutorialRows& levelsForTutorial() const { return tutorial_; }

  std::string textsPath() const { return dataDir_ + "/texts.json"; }
  const std::string& dataDir() const { return dataDir_; }
  // Where the level tables and tutorial rows of the game type are read.
  const std::string& levelsDir() const { return levelsDir_; }

 private:
  std::string dataDir_;
  std::string levelsDir_;
  TutorialRows tutorial_;
  StaticData tables_;
};

// The whole content of a file, or none when it cannot be read.
std::optional<std::string> readContentFile(const std::string& path);

}  // namespace pikto
