#pragma once
// gameData: the game-state object every subsystem reads and changes the saved state through.
// It joins the progress record (progress.h), the flag files (flags.h) and the read-only level
// access (level_access.h) under the one name; the game-state start-up is added here.
#include "game/state/flags.h"
#include "game/state/level_access.h"
#include "game/state/progress.h"

namespace pikto {

class GameData : public Progress, public Flags, public LevelAccess {
 public:
  GameData(Config& config, Localization& localization, DocumentFiles& files, Random& random,
           const Device& device, const StaticData& staticData, const TutorialRows& levelsForTutorial);

  // The file-existence test: true when the file opens for reading.
  bool file_exists(const std::string& path) const;

 private:
  DocumentFiles& files_;
};

}  // namespace pikto
