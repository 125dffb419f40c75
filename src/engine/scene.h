#pragma once
// A scene: one or more layers, drawn in the order they were made (later ones in front) and
// offered touches front to back. Front layers stay in front of every other layer, also of those
// made after them (among themselves they keep the order they were made in).
#include <memory>
#include <vector>

#include "engine/layer.h"

namespace pikto {

class Scene {
 public:
  explicit Scene(Engine& engine) : engine_(&engine) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // A new layer in front of the existing ones, behind the front layers.
  Layer& newLayer();
  // A new layer in front of all, which later layers do not cover.
  Layer& newFrontLayer();
  void removeLayer(const Layer& layer);
  bool hasLayer(const Layer& layer) const;
  const std::vector<std::shared_ptr<Layer>>& layers() const { return layers_; }

 private:
  Engine* engine_;
  std::vector<std::shared_ptr<Layer>> layers_;
  std::size_t frontLayers_ = 0;  // the last ones of layers_
};

}  // namespace pikto
