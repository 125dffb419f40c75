#pragma once
// A scene: one or more layers, drawn in the order they were made (later ones in front) and
// offered touches front to back.
#include <memory>
#include <vector>

#include "engine/layer.h"

namespace pikto {

class Scene {
 public:
  explicit Scene(Engine& engine) : engine_(&engine) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new layer in front of the existing ones.
  Layer& newLayer();
  void removeLayer(const Layer& layer);
  const std::vector<std::shared_ptr<Layer>>& layers() const { return layers_; }

 private:
  Engine* engine_;
  std::vector<std::shared_ptr<Layer>> layers_;
};

}  // namespace pikto
