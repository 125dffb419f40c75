/*
 * Paints one fill from the rectangle's own origin to its size.
 */
#include "engine/filled_rect.h"

#include "engine/draw_context.h"

namespace pikto {

void FilledRect::draw(DrawContext& context) const {
  context.drawFill(*this, {0, 0, size_.width, size_.height});
}

}  // namespace pikto
