/*
 * Flattens the tree under the root into a sorted list of leaves, kept until markOrderChanged()
 * asks for a new one. hitTest walks the same list in reverse, so what is drawn last is found
 * first. The list holds plain pointers, so a change to the tree must mark it before its next use.
 */
#include "engine/layer.h"

#include <algorithm>

namespace pikto {

Layer::Layer(Engine& engine) : engine_(&engine), root_(std::make_shared<Group>(engine)) {
  root_->attach(nullptr, this);
}

Layer::~Layer() {
  // Objects held elsewhere can outlive the layer; this clears their link to it.
  root_->attach(nullptr, nullptr);
}

int Layer::addTouchListener(TouchListener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Layer::removeTouchListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

bool Layer::dispatchListeners(const TouchEvent& e) {
  // Works on a copy, so a listener may add or remove listeners while it runs. One removed during
  // the pass can still be called in it.
  const auto listeners = listeners_;
  for (const auto& [id, fn] : listeners)
    if (fn && fn(e)) return true;
  return false;
}

void Layer::collect(DisplayObject& object) {
  if (object.isLeaf()) {
    order_.push_back(&object);
    return;
  }
  // Groups are never listed themselves; only leaves are.
  for (const auto& c : static_cast<Group&>(object).children()) collect(*c);
}

const std::vector<DisplayObject*>& Layer::drawOrder() {
  if (orderDirty_) {
    order_.clear();
    collect(*root_);
    std::stable_sort(order_.begin(), order_.end(), [](const DisplayObject* a, const DisplayObject* b) {
      if (a->priority() != b->priority()) return a->priority() < b->priority();
      return a->insertionOrder() < b->insertionOrder();
    });
    orderDirty_ = false;
  }
  return order_;
}

std::vector<DisplayRef> Layer::hitTest(Point point) {
  std::vector<DisplayRef> out;
  if (!visible_) return out;
  const auto& order = drawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    DisplayObject* o = *it;
    // The references returned keep the hit objects alive even if the tree changes afterwards.
    if (o->worldVisible() && o->hits(point)) out.push_back(o->shared_from_this());
  }
  return out;
}

}  // namespace pikto
