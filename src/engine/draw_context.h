#pragma once
// Drawing of one frame: maps display objects' boxes from view points to target pixels and collects
// the quads for the back end, with the object's world colour and clip.
#include <optional>
#include <vector>

#include "engine/backend.h"
#include "engine/geometry.h"

namespace pikto {

class DisplayObject;

class DrawContext {
 public:
  // sx, sy: target pixels per view point along each axis; ox, oy: target pixels left of and above
  // the view. Quads go to `out`. With `clipToView`, whatever reaches beyond the view (panels parked
  // out of sight) is cut at its edges, so that it stays off the letterbox.
  DrawContext(std::vector<Quad>& out, double sx, double sy, double ox = 0, double oy = 0,
              std::optional<Box> clipToView = {})
      : out_(out), sx_(sx), sy_(sy), ox_(ox), oy_(oy), view_(clipToView) {}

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
  std::vector<Quad>& out_;
  double sx_, sy_, ox_, oy_;
  std::optional<Box> view_;
  int quads_ = 0;
};

}  // namespace pikto
