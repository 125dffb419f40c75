#include "engine/view_fit.h"

#include <algorithm>

namespace pikto {

ViewFit fitView(PixelSize screen) {
  ViewFit fit;
  fit.screen = screen;
  if (screen.width <= 0 || screen.height <= 0) return fit;
  const double w = screen.width, h = screen.height;
  if (h * 2 > w * 3) {  // taller than 3:2
    fit.width = 320;
    fit.height = 320 * h / w;
  } else {
    fit.height = 480;
    fit.width = 480 * w / h;
  }
  fit.contentScale = std::max(w / 320, h / 480);
  fit.pixelsPerPoint = w / fit.width;
  return fit;
}

}  // namespace pikto
