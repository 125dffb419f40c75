#include "engine/engine.h"

#include "engine/draw_context.h"
#include "engine/group.h"

namespace pikto {

Engine::Engine(Backend& backend, SoundPlayer& sound, EngineOptions options)
    : backend_(backend),
      sound_(sound),
      options_(std::move(options)),
      view_(fitView(backend.screenPixels())),
      scheduler_(clock_),
      animator_(clock_),
      resources_(backend, options_.resourceRoot, view_.contentScale, options_.firstResourceRoot),
      scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
  // Callbacks may hold display objects; drop them before the scene.
  scheduler_.clear();
  scene_.reset();
}

Scene& Engine::newScene() {
  scene_ = std::make_unique<Scene>(*this);
  return *scene_;
}

std::shared_ptr<Group> Engine::newGroup() {
  return std::make_shared<Group>(*this);
}

std::unique_ptr<LoopTimer> Engine::newLoopTimer(double spanSeconds, std::function<void()> onLoop) {
  return std::make_unique<LoopTimer>(scheduler_, clock_, spanSeconds, std::move(onLoop));
}

void Engine::tick() {
  if (!clock_.advance()) return;
  animator_.update();
  scheduler_.runDue();
  scheduler_.runFrames();
}

int Engine::drawLayers(Scene& scene, Layer* only, const FrameTarget& target) {
  DrawContext context(backend_, target.size.width / view_.width, target.size.height / view_.height);
  const auto layers = scene.layers();
  for (const auto& layer : layers) {
    if (only && layer.get() != only) continue;
    if (!only && !layer->visible()) continue;
    for (DisplayObject* o : layer->drawOrder())
      if (o->worldVisible()) o->draw(context);
  }
  return context.quads();
}

int Engine::render() {
  FrameTarget target{backend_.screenPixels(), false, {0, 0, 0, 1}};
  backend_.beginFrame(target);
  const int quads = drawLayers(*scene_, nullptr, target);
  backend_.endFrame();
  return quads;
}

bool Engine::writeFramePng(const std::string& path) {
  FrameTarget target{backend_.screenPixels(), false, {0, 0, 0, 1}};
  backend_.beginFrame(target);
  drawLayers(*scene_, nullptr, target);
  const bool ok = backend_.capturePng(path);
  backend_.endFrame();
  return ok;
}

bool Engine::writeLayerPng(Layer& layer, PixelSize size, const std::string& path) {
  FrameTarget target{size, true, {0, 0, 0, 1}};
  backend_.beginFrame(target);
  drawLayers(*scene_, &layer, target);
  const bool ok = backend_.capturePng(path);
  backend_.endFrame();
  return ok;
}

}  // namespace pikto
