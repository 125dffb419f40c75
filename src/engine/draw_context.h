#pragma once
// Drawing of one frame: maps display objects' boxes from view points to target pixels and hands
// quads to the back end, with the object's world colour and clip.
#include "engine/backend.h"
#include "engine/geometry.h"

namespace pikto {

class DisplayObject;

class DrawContext {
 public:
  // sx, sy: target pixels per view point along each axis.
  DrawContext(Backend& backend, double sx, double sy) : backend_(backend), sx_(sx), sy_(sy) {}

  // Draws `local` (a box in the object's coordinates) with texture corners uv (top-left,
  // top-right, bottom-right, bottom-left).
  void drawPicture(const DisplayObject& object, const Texture* texture, Box local, const Point uv[4]);
  // The same with a colour of its own instead of the object's world colour.
  void drawPicture(const DisplayObject& object, const Texture* texture, Box local, const Point uv[4],
                   Color color);
  // Fills `local` with the object's colour.
  void drawFill(const DisplayObject& object, Box local);

  double sx() const { return sx_; }
  double sy() const { return sy_; }
  int quads() const { return quads_; }

 private:
  Backend& backend_;
  double sx_, sy_;
  int quads_ = 0;
};

}  // namespace pikto
