/*
 * Keeps a width and height of its own and hands them to the context as a single fill; colour and
 * placement come from the base.
 */
#pragma once
// A rectangle filled with its colour.
#include "engine/display_object.h"

namespace pikto {

class FilledRect : public DisplayObject {
 public:
  FilledRect(Engine& engine, double width, double height) : DisplayObject(engine), size_{width, height} {}
  Size size() const override { return size_; }
  void setSize(double width, double height) { size_ = {width, height}; }
  void draw(DrawContext& context) const override;

 private:
  Size size_;
};

}  // namespace pikto
