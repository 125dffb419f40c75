#include "engine/scene.h"

#include <algorithm>

namespace pikto {

Layer& Scene::newLayer() {
  layers_.push_back(std::make_shared<Layer>(*engine_));
  return *layers_.back();
}

void Scene::removeLayer(const Layer& layer) {
  std::erase_if(layers_, [&](const auto& l) { return l.get() == &layer; });
}

}  // namespace pikto
