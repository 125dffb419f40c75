/*
 * Sizes the view for the starting screen, rescales it for later screens and limits a window to its
 * display. Sizes of zero or less return early, before any division.
 */
#include "engine/view_fit.h"

#include <algorithm>
#include <cmath>

namespace pikto {

ViewFit fitView(PixelSize screen) {
  ViewFit fit;
  fit.screen = screen;
  if (screen.width <= 0 || screen.height <= 0) return fit;
  const double w = screen.width, h = screen.height;
  // 640 x 1136 gives 2272 > 1920, so the width stays 320 and the height becomes 568.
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

ViewFit refitView(const ViewFit& view, PixelSize screen) {
  ViewFit fit = view;
  fit.screen = screen;
  if (screen.width <= 0 || screen.height <= 0) return fit;  // minimised: keep the last scale
  // The smaller ratio fits both axes: a 320 x 480 view on 1000 x 960 gets scale 2 and offsetX 180.
  fit.pixelsPerPoint = std::min(screen.width / view.width, screen.height / view.height);
  fit.offsetX = (screen.width - view.width * fit.pixelsPerPoint) / 2;
  fit.offsetY = (screen.height - view.height * fit.pixelsPerPoint) / 2;
  return fit;
}

PixelSize windowSizeFor(PixelSize wanted, PixelSize usable) {
  if (wanted.width <= 0 || wanted.height <= 0) return wanted;
  if (usable.width <= 0 || usable.height <= 0) return wanted;  // the display told nothing
  if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
  const double scale = std::min(static_cast<double>(usable.width) / wanted.width,
                                static_cast<double>(usable.height) / wanted.height);
  // Rounded down to stay inside the usable area, but at least 1: 800 x 1200 on 1000 x 600 becomes
  // 400 x 600.
  return {std::max(1, static_cast<int>(std::floor(wanted.width * scale))),
          std::max(1, static_cast<int>(std::floor(wanted.height * scale)))};
}

}  // namespace pikto
