/*
 * Drives an engine that has no clock of its own: time passes in whole ticks through advanceTicks,
 * and touches go in through the engine's dispatch. The backend and the sound recorder are members
 * built before the engine that borrows them, and one layer is added to its scene. Both tap
 * overloads come down to a touchDown and a touchUp with no tick between them.
 */
#include "support/test_engine.h"

#include <cmath>

#include "engine/text.h"

namespace pikto::test {

TestEngine::TestEngine(TestEngineOptions options) : backend_(options.screen) {
  EngineOptions engineOptions;
  engineOptions.resourceRoot = options.resourceRoot;
  engineOptions.firstResourceRoot = options.firstResourceRoot;
  engineOptions.viewFor = options.viewFor;
  engine_ = std::make_unique<Engine>(backend_, sound_, std::move(engineOptions));
  layer_ = &engine_->scene().newLayer();
}

TestEngine::~TestEngine() = default;

void TestEngine::advance(double seconds) {
  // Rounds rather than truncates, so a product a hair under a whole number does not lose a tick:
  // 1.65 s is 99 ticks.
  advanceTicks(static_cast<int>(std::lround(seconds * Clock::kTicksPerSecond)));
}

void TestEngine::advanceTicks(int ticks) {
  for (int i = 0; i < ticks; ++i) {
    if (servicePump_) servicePump_();
    engine_->tick();
  }
}

void TestEngine::touchDown(double x, double y, int finger) {
  engine_->dispatchTouch({TouchPhase::Down, finger, x, y});
}
void TestEngine::touchMove(double x, double y, int finger) {
  engine_->dispatchTouch({TouchPhase::Move, finger, x, y});
}
void TestEngine::touchUp(double x, double y, int finger) {
  engine_->dispatchTouch({TouchPhase::Up, finger, x, y});
}
void TestEngine::touchCancel(double x, double y, int finger) {
  engine_->dispatchTouch({TouchPhase::Cancel, finger, x, y});
}

void TestEngine::tap(double x, double y, int finger) {
  touchDown(x, y, finger);
  touchUp(x, y, finger);
}

Point centreOf(const DisplayObject& object) {
  return object.toWorld({object.width() / 2, object.height() / 2});
}

void TestEngine::tap(const DisplayObject& object, int finger) {
  const Point p = centreOf(object);
  tap(p.x, p.y, finger);
}

std::vector<std::string> TestEngine::visibleTexts() {
  std::vector<std::string> out;
  for (const auto& layer : engine_->scene().layers()) {
    if (!layer->visible()) continue;
    for (DisplayObject* o : layer->drawOrder()) {
      auto* text = dynamic_cast<Text*>(o);
      // The cast gives null for objects that are not labels, so it is tested first.
      if (text && text->worldVisible() && text->worldColor().a > 0 && !text->text().empty())
        out.push_back(text->text());
    }
  }
  return out;
}

}  // namespace pikto::test
