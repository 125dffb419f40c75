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
// tick. Touches are routed when the app hands them in, between ticks. render() draws the scene;
// renderIfChanged() draws it only when the frame would differ from the one on screen.
#include <functional>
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
  // The screen the logical view and the content scale are chosen for; empty: the back end's
  // screen at the start. A back end of another size shows that view scaled and letterboxed.
  PixelSize viewFor = {};
  Color letterbox{0, 0, 0, 1};  // the strips around a letterboxed view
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

  // The logical view fitted to the screen: its size in points is fixed for the run, its scale
  // and letterbox follow the screen (resize()).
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
  // The back end's screen took a new size: the view is scaled and centred on it anew.
  void resize(PixelSize screen);
  // Routes a touch through the current scene.
  void dispatchTouch(const TouchEvent& e) {
    if (touchObserver_) touchObserver_(e);
    router_.dispatch(*scene_, e);
  }
  // Sees every touch before it is routed (the app's recorder).
  void setTouchObserver(std::function<void(const TouchEvent&)> observer) {
    touchObserver_ = std::move(observer);
  }

  // Draws the current scene on the screen; returns the number of quads drawn.
  int render();
  // Draws the current scene only when its quads differ from the last frame shown (or the screen
  // asked for a new picture: redrawNeeded()); returns whether it drew.
  bool renderIfChanged();
  // The picture on screen is lost or stale (the window was exposed or resized).
  void redrawNeeded() { redraw_ = true; }
  // Draws the current scene and writes it as a PNG file (screen size); false on failure.
  bool writeFramePng(const std::string& path);
  // Draws one layer alone into an offscreen picture of `size` pixels (the whole view stretched
  // to it) and writes it as a PNG file.
  bool writeLayerPng(Layer& layer, PixelSize size, const std::string& path);

 private:
  // The quads of the scene (or of one layer of it) for a target: on the screen the view is
  // fitted with its letterbox, on an offscreen picture the whole view is stretched to it.
  std::vector<Quad> collectQuads(Scene& scene, Layer* only, const FrameTarget& target);
  void drawQuads(const FrameTarget& target, const std::vector<Quad>& quads);
  FrameTarget screenTarget() const;
  // Draws the quads on the screen and keeps them as what it shows.
  int show(const FrameTarget& target, const std::vector<Quad>& quads);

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
  // What the screen shows now, to tell whether a new frame would change it.
  struct ShownQuad {
    std::uint64_t texture;  // serial; 0 for a fill
    Quad quad;
  };
  std::vector<ShownQuad> shown_;
  PixelSize shownSize_;
  bool redraw_ = true;
  std::function<void(const TouchEvent&)> touchObserver_;
};

}  // namespace pikto
