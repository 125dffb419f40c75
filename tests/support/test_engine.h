#pragma once
// A headless engine for tests: the clock moves only when the test advances it, touches go
// through the real router, sounds are recorded. One layer (touch-enabled) is ready on the scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/headless_backend.h"
#include "support/recording_sound_player.h"

namespace pikto::test {

struct TestEngineOptions {
  PixelSize screen = {640, 960};
  std::string resourceRoot = {};
  std::string firstResourceRoot = {};
  PixelSize viewFor = {};  // the screen the view is chosen for; empty: `screen`
};

// The centre of `object` in world (screen) coordinates.
Point centreOf(const DisplayObject& object);

class TestEngine {
 public:
  explicit TestEngine(TestEngineOptions options = {});
  ~TestEngine();

  Engine& engine() { return *engine_; }
  HeadlessBackend& backend() { return backend_; }
  RecordingSoundPlayer& sound() { return sound_; }
  Layer& layer() { return *layer_; }

  // Runs `pump` before every tick from now on, as the app pumps the run's services (HTTP, store)
  // before the engine's tick.
  void setServicePump(std::function<void()> pump) { servicePump_ = std::move(pump); }

  // Runs whole ticks: `seconds` rounded to the nearest tick (1/60 s).
  void advance(double seconds);
  void advanceTicks(int ticks);

  void touchDown(double x, double y, int finger = 0);
  void touchMove(double x, double y, int finger = 0);
  void touchUp(double x, double y, int finger = 0);
  void touchCancel(double x, double y, int finger = 0);
  // Down and up at the same point.
  void tap(double x, double y, int finger = 0);
  // Down and up at the centre of `object` on screen, wherever its parents put it.
  void tap(const DisplayObject& object, int finger = 0);

  // Texts of the labels that would be drawn now (visible, alpha above 0), back to front.
  std::vector<std::string> visibleTexts();

 private:
  HeadlessBackend backend_;
  RecordingSoundPlayer sound_;
  std::unique_ptr<Engine> engine_;
  Layer* layer_;
  std::function<void()> servicePump_;
};

}  // namespace pikto::test
