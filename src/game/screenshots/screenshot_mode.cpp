/*
 * Drives the walk as a chain: GoThroughAllLevels prepares a language, grabNextLevel builds a
 * level, and capture writes it one frame later and asks for the next level or language. The
 * scene's langIndex and the game's current level hold the position, so nothing else may move them
 * during a walk. When langIndex has passed the end of the walk list, finished_ is set.
 */
#include "game/screenshots/screenshot_mode.h"

#include <filesystem>
#include <system_error>

#include "base/log.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/text.h"
#include "game/board/board.h"
#include "game/flow/win_panel.h"
#include "game/game_core.h"
#include "game/screenshots/screens_for_appstore.h"
#include "game/shell/labels.h"
#include "game/shell/main_scene.h"
#include "game/shell/priorities.h"
#include "game/state/startup_sequence.h"
#include "platform/settings.h"

namespace pikto::screenshots {

std::optional<std::string> applyScreenShotsSwitch(Settings& settings, std::span<const char* const> args,
                                                  const char* environmentValue) {
  auto value = screenShotsSwitch(args, environmentValue);
  // Without a valid switch the stored setting stays as it was.
  if (value) settings.set(kScreenShotsKey, *value);
  return value;
}

ScreenshotMode::ScreenshotMode(GameCore& game, ScreenshotDeps dependencies)
    : deps(std::move(dependencies)), game_(game) {
  // The store table must be taken before walkList runs, which reads its languages in this mode.
  if (mode() == "appstore") screensForAppstore_ = SCREENS_FOR_APPSTORE();
  const auto& available = game_.config.AVAILABLE_LANGUAGES;
  walk_ = screenshots::walkList(mode(), {available.begin(), available.end()}, screensForAppstore_);
}

ScreenshotMode::~ScreenshotMode() = default;

const std::string& ScreenshotMode::mode() const {
  // An unset switch reads as an empty string, kept static so that the returned reference outlives
  // the call.
  static const std::string none;
  return game_.startup.SCREEN_SHOTS ? *game_.startup.SCREEN_SHOTS : none;
}

// Unlike winPanel, this has no fallback: an empty deps.scene throws std::bad_function_call.
shell::MainScene& ScreenshotMode::scene() const {
  return deps.scene();
}

flow::WinPanel* ScreenshotMode::winPanel() const {
  return deps.winPanel ? deps.winPanel() : nullptr;
}

std::function<void()> ScreenshotMode::hook() {
  // The hook keeps a bare pointer to this object and must not be called after it is destroyed.
  return [this] { GoThroughAllLevels(); };
}

void ScreenshotMode::GoThroughAllLevels() {
  GameData& data = game_.gameData;
  const int index = scene().langIndex;
  // An empty walk list or an index past its end lands here. nextLanguageOrEnd tests the same
  // range, so it ends the walk and does not call back.
  if (index < 1 || index > static_cast<int>(walk_.size())) {
    nextLanguageOrEnd();
    return;
  }
  // Adds the difference to reach the fixed balance: with 200 coins and a target of 1234 it adds
  // 1034, and with more than the target it adds a negative amount.
  data.addMoney(kWalkCoins - data.getMoney());
  scene().UpdateMoneyLabel();

  fixedSteps_ = true;
  scene().engine().clock().setSpeed(kSpeedFactor);

  const std::string code = walk_[static_cast<std::size_t>(index - 1)];
  // Moved on before any level is built, so the index already names the next language when this one
  // ends. With two languages it goes 1, 2, 3, and 3 ends the walk.
  scene().langIndex = index + 1;
  game_.localization.setLanguage(code);

  // The message is rebuilt for each language, after setLanguage, because both its text and its
  // font size depend on the language.
  if (flow::WinPanel* win = winPanel(); win && win->GroupOfWinObjects) {
    shell::UpdateLabelArgs args;
    args.key = "win_message";
    args.width = kWinMessageWidth;
    args.x = scene().vw() / 2;
    args.y = win->nextLabelYLoc;
    args.fontSize = screenshotWinMessageSize(code, game_.startup.DEVICE);
    args.bold = true;
    args.valign = VAlign::Center;
    win->nextLabel = shell::UpdateLabel(win->nextLabel, args, *win->GroupOfWinObjects, game_.localization);
    win->GroupOfWinObjects->setPriority(shell::PRIORITIES.win);
  }
  // No hint pulse, interstitial or share sheet for the rest of the run; the hint bar's
  // slide-out already stands still in this mode.
  game_.promoRules.switchIdleHandlerOff();

  game_.stateStartup.init();
  if (scene().GroupOfWinObjects) scene().GroupOfWinObjects->setVisible(false);
  grabNextLevel(1);
}

void ScreenshotMode::grabNextLevel(int levelNumber) {
  GameData& data = game_.gameData;
  data.setCurrentLevel(levelNumber);
  auto setWinPanelShown = [this](bool shown) {
    if (scene().GroupOfWinObjects) scene().GroupOfWinObjects->setVisible(shown);
  };

  int screenshotNumber = 0;
  if (mode() == "appstore") {
    // A language without an entry gets an empty list here, so no level matches and the walk moves
    // on.
    const auto& list = screensForAppstore_[game_.localization.curLanguage];
    std::optional<int> found;
    for (int level = levelNumber; level <= data.getTotalLevels(); ++level) {
      // The answer is read from the current level, so the search has to move that level along. It
      // stops on the match, and the code below reads the level back from the game data.
      if (level != data.getCurrentLevel()) data.setCurrentLevel(level);
      found = isElementInList(data.getString(), list);
      if (found) break;
    }
    if (!found) {
      nextLanguageOrEnd();
      return;
    }
    screenshotNumber = *found;
    // The panel is set for each store picture, so one shown for an earlier picture is hidden again
    // for the next.
    setWinPanelShown(screenshotNumber == kWinPanelScreenshot);
  }

  const int level = data.getCurrentLevel();
  // Outside "appstore" mode the screenshot number is still 0 here.
  scene().hooks.InitLevel(level, revealedLetters(mode(), screenshotNumber, game_.random));
  if (flow::WinPanel* win = winPanel();
      win && mode() == "appstore" && screenshotNumber == kWinPanelScreenshot) {
    win->UpdateProgressBar(level, data.getTotalLevels());
  }
  scene().UpdateLevelNumber(level);

  // The path is fixed now, while language and level are those just built, and is carried into the
  // delayed call by value.
  const auto path = capturePath(captureName(screenshotNumber));
  scene().engine().timers().afterFrames(
      1,
      [this, path] {
        if (path) {
          capture(*path);
        } else {
          log::warning("screenshot mode: a level's picture ids cannot name a file; level skipped");
          // An empty path writes nothing but still clears the level and continues the walk.
          capture("");
        }
      },
      Owner(lifetime_));
}

CaptureName ScreenshotMode::captureName(int screenshotNumber) const {
  CaptureName name;
  name.mode = mode();
  name.twApp = game_.config.TW_APP;
  name.language = game_.localization.curLanguage;
  name.device = game_.startup.DEVICE;
  name.gameType = game_.config.GAME_TYPE;
  name.pictureIds = game_.gameData.getImages();
  name.levelNumber = game_.gameData.getCurrentLevel();
  name.screenshotNumber = screenshotNumber;
  return name;
}

void ScreenshotMode::capture(const std::string& path) {
  // The picture is the level as built; its keys and slots go once it is written.
  if (!path.empty()) {
    const std::filesystem::path file =
        deps.baseDir.empty() ? std::filesystem::path(path) : std::filesystem::path(deps.baseDir) / path;
    std::error_code error;
    // A failure here is not handled on its own; the walk goes on to try the write, whose failure
    // is logged.
    std::filesystem::create_directories(file.parent_path(), error);
    // A device class without a listed size is drawn at the screen's own pixel size.
    const auto it = game_.startup.sizes.find(deviceClassName(game_.startup.DEVICE));
    const PixelSize size = it != game_.startup.sizes.end() ? PixelSize{it->second.width, it->second.height}
                                                           : scene().engine().backend().screenPixels();
    if (scene().engine().writeLayerPng(*scene().layer, size, file.string())) {
      written_.push_back(path);
    } else {
      log::error("screenshot mode: a picture could not be written");
    }
  }
  // The old keys and slots must go before grabNextLevel builds the next level's.
  scene().hooks.DeleteLetters();
  scene().hooks.DeleteSquares();
  GameData& data = game_.gameData;
  if (data.getCurrentLevel() >= data.getTotalLevels() - 1) {
    nextLanguageOrEnd();
  } else {
    grabNextLevel(data.getCurrentLevel() + 1);
  }
}

void ScreenshotMode::nextLanguageOrEnd() {
  if (scene().langIndex >= 1 && scene().langIndex <= static_cast<int>(walk_.size())) {
    GoThroughAllLevels();
    return;
  }
  finished_ = true;
}

void noScreenshotWalk() {}

}  // namespace pikto::screenshots
