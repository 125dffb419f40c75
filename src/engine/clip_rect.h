#pragma once
// A clip rectangle. Its box is in view coordinates, or, once attached to a display object, in
// that object's coordinates (it then moves and scales with the object, not with its children's
// later moves). Rotation is not followed: the clip stays axis-aligned.
#include <memory>

#include "engine/geometry.h"

namespace pikto {

class DisplayObject;

class ClipRect {
 public:
  explicit ClipRect(Box box = {}) : box_(box) {}
  void setBox(Box box) { box_ = box; }
  Box box() const { return box_; }
  void attachTo(const std::shared_ptr<DisplayObject>& object) { attached_ = object; }
  // The box in view coordinates.
  Box worldBox() const;

 private:
  Box box_;
  std::weak_ptr<DisplayObject> attached_;
};

}  // namespace pikto
