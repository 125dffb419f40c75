/*
 * Keeps a label as a texture and redraws it only when something it depends on has changed. The
 * setters just mark it dirty; render does the work once a size is asked for or the label is drawn.
 * Layout is in points, while the backend is asked for pixels.
 */
#include "engine/text.h"

#include <cmath>

#include "engine/draw_context.h"
#include "engine/engine.h"

namespace pikto {

Text::Text(Engine& engine, std::string text, const TextStyle& style)
    : DisplayObject(engine), text_(std::move(text)), style_(style) {
  // render takes its ink from worldColor, not from the style, so the colour is handed on here.
  setColor(style.color);
}

void Text::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  dirty_ = true;
}

void Text::setStyle(const TextStyle& style) {
  style_ = style;
  dirty_ = true;
}

void Text::setFont(const std::string& font, double size) {
  style_.font = font;
  style_.size = size;
  dirty_ = true;
}

void Text::render() const {
  // Drawn at the screen's pixel density, so letters stay sharp.
  const double scale = engine_->view().pixelsPerPoint;
  // The picture carries the label's colour (not its alpha): a colour change draws it anew.
  Color color = worldColor();
  // With alpha left in, each step of a fade would draw the text anew; draw applies it instead.
  color.a = 1;
  if (!dirty_ && scale == renderedScale_ && color == renderedColor_) return;
  TextRequest request;
  request.text = text_;
  request.font = style_.font.empty() ? engine_->defaultFont() : style_.font;
  request.font = engine_->resources().resolve(request.font);
  // Size 12 at 2 pixels per point asks for 24; a tiny size still gets 1.
  request.pixelSize = std::max(1, static_cast<int>(std::lround(style_.size * scale)));
  request.wrapWidth = style_.width > 0 ? static_cast<int>(std::lround(style_.width * scale)) : 0;
  request.align = style_.align;
  request.lineSpacing = style_.lineSpacing;
  request.color = color;
  rendered_ = text_.empty() ? RenderedText{} : engine_->backend().renderText(request);
  textSize_ = {rendered_.width / scale, rendered_.height / scale};
  // An empty result is remembered too, so it is not tried again until an input changes.
  renderedScale_ = scale;
  renderedColor_ = color;
  dirty_ = false;
}

Size Text::textSize() const {
  render();
  return textSize_;
}

Size Text::size() const {
  const Size t = textSize();
  return {style_.width > 0 ? style_.width : t.width, style_.height > 0 ? style_.height : t.height};
}

void Text::draw(DrawContext& context) const {
  render();
  if (!rendered_.texture) return;
  const Size box = size();
  const Size t = textSize_;
  double left = 0, top = 0;
  // A text 50 wide in a box of 200 starts at 75; one wider than its box starts left of it.
  if (style_.align == HAlign::Center) left = (box.width - t.width) / 2;
  if (style_.align == HAlign::Right) left = box.width - t.width;
  if (style_.valign == VAlign::Center) top = (box.height - t.height) / 2;
  if (style_.valign == VAlign::Bottom) top = box.height - t.height;
  static constexpr Point kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // White, since the texture already holds the ink and would otherwise be tinted twice.
  context.drawPicture(*this, rendered_.texture.get(), {left, top, left + t.width, top + t.height}, kUv,
                      Color{1, 1, 1, worldColor().a});
}

}  // namespace pikto
