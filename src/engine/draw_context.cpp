/*
 * Turns an object's local box into a quad in target pixels, using its world transform first and
 * then the view's scale and offset. Clips go through the same scale and offset, and finished quads
 * are appended in call order.
 */
#include "engine/draw_context.h"

#include <algorithm>

#include "engine/clip_rect.h"
#include "engine/display_object.h"

namespace pikto {

void DrawContext::drawPicture(const DisplayObject& object, const Texture* texture, Box local,
                              const Point uv[4]) {
  drawPicture(object, texture, local, uv, object.worldColor());
}

void DrawContext::drawPicture(const DisplayObject& object, const Texture* texture, Box local,
                              const Point uv[4], Color color) {
  // Fully transparent or empty pictures add no quad and are not counted.
  if (color.a <= 0 || local.empty()) return;
  const Affine world = object.worldTransform();
  Quad q;
  q.texture = texture;
  const Point corners[4] = {
      {local.xMin, local.yMin}, {local.xMax, local.yMin}, {local.xMax, local.yMax}, {local.xMin, local.yMax}};
  for (int i = 0; i < 4; ++i) {
    const Point p = world.apply(corners[i]);
    // With sx_ = 2 and ox_ = 10, a view x of 30 lands on pixel 70.
    q.corner[i] = {p.x * sx_ + ox_, p.y * sy_ + oy_};
    q.uv[i] = uv ? uv[i] : Point{};
  }
  q.color = color;
  if (auto clip = object.effectiveClip()) {
    const Box b = clip->worldBox();
    q.clipped = true;
    q.clip = {b.xMin * sx_ + ox_, b.yMin * sy_ + oy_, b.xMax * sx_ + ox_, b.yMax * sy_ + oy_};
    if (q.clip.empty()) return;
  }
  if (view_) {
    Box bounds{q.corner[0].x, q.corner[0].y, q.corner[0].x, q.corner[0].y};
    for (const Point& p : q.corner) {
      bounds.xMin = std::min(bounds.xMin, p.x);
      bounds.yMin = std::min(bounds.yMin, p.y);
      bounds.xMax = std::max(bounds.xMax, p.x);
      bounds.yMax = std::max(bounds.yMax, p.y);
    }
    // Quads wholly inside the view keep their clip state. Those reaching beyond it are cut to the
    // view, or to the overlap of the view and their own clip, and dropped if nothing is left.
    if (bounds.intersect(*view_) != bounds) {
      q.clip = q.clipped ? q.clip.intersect(*view_) : *view_;
      q.clipped = true;
      if (q.clip.empty()) return;
    }
  }
  out_.push_back(q);
  ++quads_;
}

void DrawContext::drawFill(const DisplayObject& object, Box local) {
  drawPicture(object, nullptr, local, nullptr);
}

}  // namespace pikto
