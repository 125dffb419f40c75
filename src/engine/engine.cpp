/*
 * Ties clock, timers, animations, scene and back end together. tick() moves engine time on, while
 * the render calls collect the scene's quads and hand them to the back end without advancing time.
 * The quads last shown are kept in shown_, which lets renderIfChanged() skip a frame that would
 * look the same.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/draw_context.h"
#include "engine/group.h"

namespace pikto {

Engine::Engine(Backend& backend, SoundPlayer& sound, EngineOptions options)
    : backend_(backend),
      sound_(sound),
      options_(std::move(options)),
      view_(refitView(fitView(options_.viewFor.width > 0 ? options_.viewFor : backend.screenPixels()),
                      backend.screenPixels())),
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
  // The new scene is built before the old one is destroyed; references to the old scene are
  // invalid afterwards.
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
  // While paused neither animations nor timers nor frame callbacks run.
  if (!clock_.advance()) return;
  // Animations move first, so timers and frame callbacks see this tick's values.
  animator_.update();
  scheduler_.runDue();
  scheduler_.runFrames();
}

void Engine::resize(PixelSize screen) {
  view_ = refitView(view_, screen);
  // Forces the next renderIfChanged() to draw even if the quads come out equal.
  redraw_ = true;
}

FrameTarget Engine::screenTarget() const {
  return {backend_.screenPixels(), false, options_.letterbox};
}

std::vector<Quad> Engine::collectQuads(Scene& scene, Layer* only, const FrameTarget& target) {
  std::vector<Quad> quads;
  quads.reserve(shown_.size() + 16);
  // An offscreen target is filled edge to edge, with a scale for each axis and no offset: a 400 x
  // 300 view on 800 x 900 pixels gets 2 and 3. The screen uses one scale for both axes and centres
  // on the fit's offsets.
  const ViewFit fit = target.offscreen ? ViewFit{} : refitView(view_, target.size);
  const double sx = target.offscreen ? target.size.width / view_.width : fit.pixelsPerPoint;
  const double sy = target.offscreen ? target.size.height / view_.height : fit.pixelsPerPoint;
  std::optional<Box> viewBox;
  // Without letterbox bars no view box is needed, as the target's own edges cut the picture.
  if (fit.offsetX > 0 || fit.offsetY > 0)
    viewBox = Box{fit.offsetX, fit.offsetY, fit.offsetX + view_.width * sx, fit.offsetY + view_.height * sy};
  DrawContext context(quads, sx, sy, fit.offsetX, fit.offsetY, viewBox);
  const auto layers = scene.layers();
  for (const auto& layer : layers) {
    if (only && layer.get() != only) continue;
    if (!only && !layer->visible()) continue;
    for (DisplayObject* o : layer->drawOrder())
      if (o->worldVisible()) o->draw(context);
  }
  return quads;
}

void Engine::drawQuads(const FrameTarget& target, const std::vector<Quad>& quads) {
  backend_.beginFrame(target);
  backend_.drawQuads(quads);
}

namespace {

bool sameQuad(const Quad& a, const Quad& b) {
  for (int i = 0; i < 4; ++i)
    if (a.corner[i] != b.corner[i] || a.uv[i] != b.uv[i]) return false;
  // Clip boxes matter just for clipped quads. Textures are left to the caller, which compares
  // serials.
  return a.color == b.color && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

}  // namespace

int Engine::render() {
  const FrameTarget target = screenTarget();
  return show(target, collectQuads(*scene_, nullptr, target));
}

int Engine::show(const FrameTarget& target, const std::vector<Quad>& quads) {
  drawQuads(target, quads);
  backend_.endFrame();
  shown_.clear();
  // The serial is stored beside the quad because a texture's address can be used again after it is
  // freed; 0 stands for no texture.
  for (const Quad& q : quads) shown_.push_back({q.texture ? q.texture->serial() : 0, q});
  shownSize_ = target.size;
  redraw_ = false;
  return static_cast<int>(quads.size());
}

bool Engine::renderIfChanged() {
  const FrameTarget target = screenTarget();
  std::vector<Quad> quads = collectQuads(*scene_, nullptr, target);
  const bool same =
      !redraw_ && shownSize_ == target.size && quads.size() == shown_.size() &&
      std::equal(quads.begin(), quads.end(), shown_.begin(), [](const Quad& q, const ShownQuad& s) {
        return (q.texture ? q.texture->serial() : 0) == s.texture && sameQuad(q, s.quad);
      });
  if (same) return false;
  show(target, quads);
  return true;
}

bool Engine::writeFramePng(const std::string& path) {
  const FrameTarget target = screenTarget();
  drawQuads(target, collectQuads(*scene_, nullptr, target));
  // The capture has to come between drawing and endFrame(), while the frame is still open.
  const bool ok = backend_.capturePng(path);
  backend_.endFrame();
  redraw_ = true;  // the screen may now show this frame, or nothing, depending on the back end
  return ok;
}

bool Engine::writeLayerPng(Layer& layer, PixelSize size, const std::string& path) {
  // Being offscreen, this leaves shown_ and redraw_ alone, so the next renderIfChanged() still
  // compares with the last screen frame.
  const FrameTarget target{size, true, {0, 0, 0, 1}};
  drawQuads(target, collectQuads(*scene_, &layer, target));
  const bool ok = backend_.capturePng(path);
  backend_.endFrame();
  return ok;
}

}  // namespace pikto
