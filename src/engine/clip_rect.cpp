/*
 * Maps two opposite corners of the clip box through the attached object's world transform to get
 * an axis-aligned box in view coordinates.
 */
#include "engine/clip_rect.h"

#include <algorithm>

#include "engine/display_object.h"

namespace pikto {

Box ClipRect::worldBox() const {
  auto object = attached_.lock();
  // Also the case once the attached object has been destroyed.
  if (!object) return box_;
  const Affine m = object->worldTransform();
  const Point a = m.apply({box_.xMin, box_.yMin});
  const Point b = m.apply({box_.xMax, box_.yMax});
  // A negative scale swaps the corners, hence the sorting.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace pikto
