/*
 * Hands out one shared layer, made on demand and held weakly, since the scene owns it.
 */
#include "game/sandbox/stand_in_layer.h"

#include "engine/engine.h"
#include "engine/scene.h"

namespace pikto::sandbox {

void StandInLayer::attach(Engine& engine) {
  detach();
  engine_ = &engine;
}

void StandInLayer::detach() {
  if (const auto layer = layer_.lock(); engine_ && layer) engine_->scene().removeLayer(*layer);
  engine_ = nullptr;
  layer_.reset();
}

Layer* StandInLayer::layer() {
  if (!engine_) return nullptr;
  Scene& scene = engine_->scene();
  auto layer = layer_.lock();
  // A layer that is gone, or that belongs to a scene since replaced, is made anew on the current
  // one.
  if (!layer || !scene.hasLayer(*layer)) {
    Layer& made = scene.newFrontLayer();
    made.setTouchEnabled(true);
    layer = scene.layers().back();
    layer_ = layer;
  }
  return layer.get();
}

}  // namespace pikto::sandbox
