/*
 * Builds the joined state object over one shared DocumentFiles; Progress is the first base, so the
 * *this handed to LevelAccess refers to a Progress that is already constructed.
 */
#include "game/state/game_data.h"

#include "game/state/document_files.h"

namespace pikto {

GameData::GameData(Config& config, Localization& localization, DocumentFiles& files, Random& random,
                   const Device& device, const StaticData& staticData, const TutorialRows& levelsForTutorial)
    : Progress(config, localization, files, random, device),
      Flags(files),
      LevelAccess(config, localization, staticData, levelsForTutorial, *this),
      files_(files) {}

bool GameData::file_exists(const std::string& path) const {
  return files_.file_exists(path);
}

}  // namespace pikto
