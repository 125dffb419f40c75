#pragma once
// The stroke mask of the scratch picture, kept on the CPU: one alpha byte per pixel of the
// picture's area at screen density, row 0 at the picture's top. It is clear once, when made, and
// never cleared again: each stamp of a brush is laid over what is there (a = s + a (1 - s)), so
// every stroke stays. The cover is the grey picture with its alpha times (1 - mask alpha), made
// again only where stamps changed the mask.
//
// The uncovered share samples the pixels (x - 1, y - 1) for x = 10, 20, ... up to the width and
// y = 10, 20, ... up to the height; a sample counts when its alpha is not 0, and the share is the
// count over floor(width / 10) x floor(height / 10), in percent.
#include <cstdint>
#include <vector>

#include "engine/backend.h"

namespace pikto::board {

// A brush's alpha at mask pixels.
struct Brush {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// The picture resampled to `width` x `height` (bilinear, alpha not premultiplied).
Pixels resampled(const Pixels& picture, int width, int height);
// The alpha of a picture as a brush, resampled to `width` x `height`.
Brush brushOf(const Pixels& picture, int width, int height);

class ScratchMask {
 public:
  ScratchMask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint8_t alpha(int x, int y) const { return alpha_[static_cast<std::size_t>(y) * width_ + x]; }
  void setAlpha(int x, int y, std::uint8_t a) { alpha_[static_cast<std::size_t>(y) * width_ + x] = a; }

  // Lays the brush over the mask centred on (x, y) (mask pixels), clipped to the mask; the
  // rectangle whose pixels changed, empty when none did.
  PixelRect stamp(const Brush& brush, double x, double y);
  // The uncovered share in percent (see above); 0 for a mask too small to hold a sample.
  double uncoveredShare() const;
  // The cover's pixels in `rect`: the grey picture (of the mask's size) with its alpha times
  // (1 - mask alpha), `rect.width` pixels to a row.
  void coverPixels(const Pixels& grey, const PixelRect& rect, std::vector<std::uint32_t>& out) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> alpha_;
};

// The smallest rectangle holding both (an empty one holds nothing).
PixelRect unite(const PixelRect& a, const PixelRect& b);

}  // namespace pikto::board
