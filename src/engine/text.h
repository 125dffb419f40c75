#pragma once
// A text label. Its box is `width` x `height` when given, else the measured size of the text;
// wrapped lines (at `width`, when given) are aligned by `align`, and the text block sits in the box
// by `align` and `valign`. Thai and other complex scripts are shaped by the back end; characters
// the font lacks come from a fallback font that has them.
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/display_object.h"

namespace pikto {

struct TextStyle {
  std::string font = {};    // font file path; empty = the engine's default font
  double size = 20;         // points
  Color color{1, 1, 1, 1};  // initial colour of the label
  double width = 0;         // box width and wrapping width, points; 0 = the text's own width
  double height = 0;        // box height, points; 0 = the text's own height
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Center;
  double lineSpacing = 1;  // the step between wrapped lines, as a share of the font's own
};

class Text : public DisplayObject {
 public:
  Text(Engine& engine, std::string text, const TextStyle& style);

  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  const TextStyle& style() const { return style_; }
  // Changes the layout (font, size, box, alignment); the label keeps its current colour.
  void setStyle(const TextStyle& style);
  void setFont(const std::string& font, double size);

  Size size() const override;
  // The measured size of the text itself, in points.
  Size textSize() const;

  void draw(DrawContext& context) const override;

 private:
  void render() const;

  std::string text_;
  TextStyle style_;
  mutable bool dirty_ = true;
  mutable double renderedScale_ = 0;
  mutable Color renderedColor_;
  mutable RenderedText rendered_;
  mutable Size textSize_;
};

}  // namespace pikto
