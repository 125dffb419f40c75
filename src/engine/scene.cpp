/*
 * Keeps all layers in one vector whose last frontLayers_ entries are the front ones, so inserting
 * and removing must keep that count in step.
 */
#include "engine/scene.h"

#include <algorithm>

namespace pikto {

Layer& Scene::newLayer() {
  const auto at = layers_.end() - static_cast<std::ptrdiff_t>(frontLayers_);
  return **layers_.insert(at, std::make_shared<Layer>(*engine_));
}

Layer& Scene::newFrontLayer() {
  layers_.push_back(std::make_shared<Layer>(*engine_));
  ++frontLayers_;
  return *layers_.back();
}

void Scene::removeLayer(const Layer& layer) {
  const auto it =
      std::find_if(layers_.begin(), layers_.end(), [&](const auto& l) { return l.get() == &layer; });
  if (it == layers_.end()) return;
  // Whether the layer is a front one can only be told from its position before the erase.
  if (it >= layers_.end() - static_cast<std::ptrdiff_t>(frontLayers_)) --frontLayers_;
  layers_.erase(it);
}

bool Scene::hasLayer(const Layer& layer) const {
  return std::any_of(layers_.begin(), layers_.end(), [&](const auto& l) { return l.get() == &layer; });
}

}  // namespace pikto
