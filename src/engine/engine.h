#pragma once
// One engine per run: the clock, timers, animations, touch routing, resources, sound, the theme
// and the current scene, over one back end. Nothing here is global, so a test can build a fresh
// engine (see tests/support).
//
// Order of work in one tick (tick()):
//   1. The clock advances by one tick (times the speed factor). While paused, nothing else runs.
//   2. Animations step to the new time; then their end callbacks run, in the order they started.
//   3. Due timed calls (delayed calls, repeating calls, loop timers) run, by due time, then by
//      creation.
//   4. Frame calls (per-frame tasks, calls after a number of frames) run, in order of creation.
// Calls made during a tick (or between ticks, from touch handlers) run at the earliest in the next
// tick. Touches are routed when the app hands them in, between ticks. render() draws the scene.
#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/backend.h"
#include "engine/clock.h"
#include "engine/loop_timer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/sound_player.h"
#include "engine/theme.h"
#include "engine/touch_router.h"
#include "engine/view_fit.h"

namespace pikto {

struct EngineOptions {
  std::string resourceRoot = {};       // folder that resource paths are relative to; "" = working directory
  std::string firstResourceRoot = {};  // a folder tried before resourceRoot for every file; "" = none
  std::string defaultFont = "assets/proxima_nova_bold.otf";  // for texts that name no font
  Theme theme = Theme::normal();
};

class Engine {
 public:
  Engine(Backend& backend, SoundPlayer& sound, EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Clock& clock() { return clock_; }
  Scheduler& timers() { return scheduler_; }
  Animator& animations() { return animator_; }
  TouchRouter& touches() { return router_; }
  Resources& resources() { return resources_; }
  SoundPlayer& sound() { return sound_; }
  Backend& backend() { return backend_; }
  const Theme& theme() const { return options_.theme; }
  const std::string& defaultFont() const { return options_.defaultFont; }

  // The logical view fitted to the screen (fixed for the run).
  const ViewFit& view() const { return view_; }
  double viewWidth() const { return view_.width; }
  double viewHeight() const { return view_.height; }

  Scene& scene() { return *scene_; }
  // Replaces the scene by a new, empty one.
  Scene& newScene();

  // A group that is on no layer yet.
  std::shared_ptr<Group> newGroup();
  std::unique_ptr<LoopTimer> newLoopTimer(double spanSeconds, std::function<void()> onLoop = {});

  void tick();
  // Routes a touch through the current scene.
  void dispatchTouch(const TouchEvent& e) { router_.dispatch(*scene_, e); }

  // Draws the current scene on the screen; returns the number of quads drawn.
  int render();
  // Draws the current scene and writes it as a PNG file (screen size); false on failure.
  bool writeFramePng(const std::string& path);
  // Draws one layer alone into an offscreen picture of `size` pixels (the whole view stretched
  // to it) and writes it as a PNG file.
  bool writeLayerPng(Layer& layer, PixelSize size, const std::string& path);

 private:
  int drawLayers(Scene& scene, Layer* only, const FrameTarget& target);

  Backend& backend_;
  SoundPlayer& sound_;
  EngineOptions options_;
  ViewFit view_;
  Clock clock_;
  Scheduler scheduler_;
  Animator animator_;
  TouchRouter router_;
  Resources resources_;
  std::unique_ptr<Scene> scene_;
};

}  // namespace pikto
