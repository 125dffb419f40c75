#pragma once
// The developer screenshot mode (`SCREEN_SHOTS` "facebook", "translators" or "appstore"): the
// game walks every level of every language of its walk list by itself, renders the main layer
// of each into an offscreen picture at the device class's window size and writes it as a PNG
// file, then ends the program after the last language. It runs on fixed time steps with every
// animation, timer and delayed call 100 times as fast. It rewrites saved progress: each
// language's current level, and 1234 coins.
//
// Wiring: before the Game is built, applyScreenShotsSwitch puts the command
// line's or the environment's value where start-up reads it; installScreenshots (scene_wiring.h) gives
// the scene its GoThroughAllLevels; the app's frame loop reads game.screenShots->fixedSteps() and
// finished() each frame. It works on the scene of the run (ScreenshotDeps::scene).
// The scene's play start sets `langIndex` to 1 and calls the hook.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/owner.h"
#include "game/screenshots/screenshot_rules.h"

namespace pikto {
class GameCore;
class Settings;
namespace flow {
class WinPanel;
}
namespace shell {
class MainScene;
struct SceneHooks;
}  // namespace shell
}  // namespace pikto

namespace pikto::screenshots {

// Puts the switch (screenShotsSwitch) where start-up reads it (the settings key
// "developer.screen_shots"), so that the entry point calls, before the Game is built:
//   applyScreenShotsSwitch(settings, {argv, argc}, std::getenv("SCREEN_SHOTS"));
// Answers the value applied, if any.
std::optional<std::string> applyScreenShotsSwitch(Settings& settings, std::span<const char* const> args,
                                                  const char* environmentValue);

struct ScreenshotDeps {
  // The scene of the run, which the walk drives (open whenever the walk runs).
  std::function<shell::MainScene&()> scene;
  // The win panel: its message and, on the fifth store screenshot, its bar.
  std::function<flow::WinPanel*()> winPanel;
  // Folder the output paths start from; empty: the working directory.
  std::string baseDir;
};

class ScreenshotMode {
 public:
  // Builds the walk list (and, in "appstore" mode, takes the store table).
  ScreenshotMode(GameCore& game, ScreenshotDeps deps);
  ~ScreenshotMode();
  ScreenshotMode(const ScreenshotMode&) = delete;
  ScreenshotMode& operator=(const ScreenshotMode&) = delete;

  std::function<void()> hook();

  // Starts the walk of the language at the scene's `langIndex` (from 1).
  void GoThroughAllLevels();
  // Sets up one level and captures it on the next frame.
  void grabNextLevel(int levelNumber);

  const std::vector<std::string>& walkList() const { return walk_; }
  // The files written, in order (as the paths were given, before baseDir).
  const std::vector<std::string>& written() const { return written_; }
  // The app's frame loop steps one fixed tick per frame once this is true, and ends the
  // program once the walk has finished.
  bool fixedSteps() const { return fixedSteps_; }
  bool finished() const { return finished_; }

  // May be filled in any order before the walk starts.
  ScreenshotDeps deps;

 private:
  void capture(const std::string& path);
  void nextLanguageOrEnd();
  CaptureName captureName(int screenshotNumber) const;
  ScreenShotMode mode() const;
  shell::MainScene& scene() const;
  flow::WinPanel* winPanel() const;

  GameCore& game_;
  ScreensForAppstore screensForAppstore_;
  std::vector<std::string> walk_;
  std::vector<std::string> written_;
  bool fixedSteps_ = false;
  bool finished_ = false;
  Lifetime lifetime_;
};

// `GoThroughAllLevels` of a run without a screenshot mode (the scene never calls it there).
void noScreenshotWalk();

}  // namespace pikto::screenshots
