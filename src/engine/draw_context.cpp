#include "engine/draw_context.h"

#include "engine/clip_rect.h"
#include "engine/display_object.h"

namespace pikto {

void DrawContext::drawPicture(const DisplayObject& object, const Texture* texture, Box local,
                              const Point uv[4]) {
  drawPicture(object, texture, local, uv, object.worldColor());
}

void DrawContext::drawPicture(const DisplayObject& object, const Texture* texture, Box local,
                              const Point uv[4], Color color) {
  if (color.a <= 0 || local.empty()) return;
  const Affine world = object.worldTransform();
  Quad q;
  q.texture = texture;
  const Point corners[4] = {
      {local.xMin, local.yMin}, {local.xMax, local.yMin}, {local.xMax, local.yMax}, {local.xMin, local.yMax}};
  for (int i = 0; i < 4; ++i) {
    const Point p = world.apply(corners[i]);
    q.corner[i] = {p.x * sx_, p.y * sy_};
    q.uv[i] = uv ? uv[i] : Point{};
  }
  q.color = color;
  if (auto clip = object.effectiveClip()) {
    const Box b = clip->worldBox();
    q.clipped = true;
    q.clip = {b.xMin * sx_, b.yMin * sy_, b.xMax * sx_, b.yMax * sy_};
    if (q.clip.empty()) return;
  }
  backend_.drawQuad(q);
  ++quads_;
}

void DrawContext::drawFill(const DisplayObject& object, Box local) {
  drawPicture(object, nullptr, local, nullptr);
}

}  // namespace pikto
