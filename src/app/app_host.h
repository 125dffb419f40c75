#pragma once
// The desktop host of a run: opens the SDL window when start-up asks for it, owns the engine,
// the back end and the sound player, and opens the main scene.
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_sound_player.h"
#include "game/sandbox/stand_in_layer.h"
#include "game/state/startup_sequence.h"
#include "platform/app_session.h"

namespace pikto {

class Game;
class Settings;

// Command-line switches of the desktop build, stored as settings for the run:
//   --screenshots=MODE   the developer screenshot mode (facebook, translators, appstore_iphone5, ...;
//                        also "--screenshots MODE", or the environment variable SCREEN_SHOTS)
//   --resolution=WxH     the screen resolution the device reports (picks the device class)
//   --sandbox            every sandbox stand-in on (as each "sandbox.<name>" true)
//   --record FILE        records the run into FILE for a replay (app/recorder.h)
void applyCommandLine(Settings& settings, int argc, char** argv);

// The session change an SDL window event makes, if any.
std::optional<WindowChange> windowChangeOf(const SDL_WindowEvent& event);

// The window's focus and minimize events drive `session`; the sandbox stand-ins get the engine
// on their layer once the window is open.
class AppHost final : public StartupHost {
 public:
  AppHost(Game& game, WindowAppSession& session, sandbox::StandInLayer& standIns);
  ~AppHost() override;

  // The desktop engine keeps no object histogram and no leak tracking (the sanitizer build of
  // the tests tracks leaks): there is nothing to switch on.
  void enableDiagnostics() override {}
  void openWindow(const std::string& title, PixelSize size) override;
  void openScene(const std::string& name) override;

  bool ready() const { return engine_ != nullptr; }
  // Why the window could not be opened (when not ready()).
  const std::string& failure() const { return failure_; }
  Engine& engine() { return *engine_; }
  bool pumpEvents() { return backend_->pumpEvents(*engine_); }
  void waitEvents(int millis) { backend_->waitEvents(millis); }
  // False while the window is minimised or hidden.
  bool showing() const { return backend_->showing(); }
  // The screenshot mode runs fixed steps and ends the program after its last picture.
  bool fixedStep() const;
  bool finished() const;
  // Drops the scene before the engine it draws with.
  void closeScene();

 private:
  Game& game_;
  WindowAppSession& session_;
  sandbox::StandInLayer& standIns_;
  SdlSoundPlayer sound_;
  std::unique_ptr<SdlBackend> backend_;
  std::unique_ptr<Engine> engine_;
  std::string failure_ = "no window was asked for";
};

}  // namespace pikto
