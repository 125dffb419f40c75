#pragma once
// A layer: a tree of display objects under one root group, drawn in ascending priority (ties in
// the order objects were put on the layer) and, when touch-enabled, offered touches front to
// back. Touch listeners of the layer itself run after its objects, for touches no object stopped.
#include <memory>
#include <string>
#include <vector>

#include "engine/group.h"

namespace pikto {

class Layer {
 public:
  explicit Layer(Engine& engine);
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;
  ~Layer();

  Group& root() { return *root_; }
  Engine& engine() const { return *engine_; }

  void add(const DisplayRef& object) { root_->add(object); }
  std::shared_ptr<Group> newGroup() { return root_->newGroup(); }
  std::shared_ptr<Image> newImage(const std::string& path) { return root_->newImage(path); }
  std::shared_ptr<Image> newImage(const std::string& atlas, const std::string& frame) {
    return root_->newImage(atlas, frame);
  }
  std::shared_ptr<Text> newText(const std::string& text, const TextStyle& style) {
    return root_->newText(text, style);
  }
  std::shared_ptr<FilledRect> newRect(double w, double h, Color c) { return root_->newRect(w, h, c); }
  std::shared_ptr<Button> newButton(const ButtonOptions& options) { return root_->newButton(options); }
  template <class T, class... Args>
  std::shared_ptr<T> make(Args&&... args) {
    return root_->make<T>(std::forward<Args>(args)...);
  }

  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  bool touchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

  int addTouchListener(TouchListener listener);
  void removeTouchListener(int id);
  bool dispatchListeners(const TouchEvent& e);

  // Leaves in drawing order (back to front).
  const std::vector<DisplayObject*>& drawOrder();
  // Visible leaves under a view point, front to back.
  std::vector<DisplayRef> hitTest(Point point);

  uint64_t nextSeq() { return ++seq_; }
  void markOrderChanged() { orderDirty_ = true; }

 private:
  void collect(DisplayObject& object);

  Engine* engine_;
  std::shared_ptr<Group> root_;
  bool visible_ = true;
  bool touchEnabled_ = true;
  uint64_t seq_ = 0;
  bool orderDirty_ = true;
  std::vector<DisplayObject*> order_;
  int nextListenerId_ = 1;
  std::vector<std::pair<int, TouchListener>> listeners_;
};

}  // namespace pikto
