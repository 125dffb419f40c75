/*
 * Builds the core's members in the order the header declares them, so the configuration, documents
 * and texts exist before the members that take them.
 */
#include "game/game_core.h"

#include "platform/settings.h"

namespace pikto {

GameCore::GameCore(Services s, GameOptions options)
    : services(s),
      config(Config::fromSettings(s.settings)),
      documents(s.storage, config.TW_APP, config.PROGRESS_PATH),
      content(std::move(options.dataDir), config.GAME_TYPE),
      localization(config, documents, s.device, loadTextTable(content.textsPath())),
      gameData(config, localization, documents, random, s.device, staticData, content.levelsForTutorial()) {}

}  // namespace pikto
