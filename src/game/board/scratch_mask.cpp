/*
 * Resamples pictures, takes brushes from their alpha, lays the brushes into a byte mask and
 * derives the cover's pixels and the uncovered share from that mask. A caller makes a brush with
 * brushOf, merges the rectangles returned by stamp through unite, and passes the result to
 * coverPixels so that only that part is rebuilt. The share is counted afresh from the mask on each
 * call, so it needs no bookkeeping while stamping.
 */
#include "game/board/scratch_mask.h"

#include <algorithm>
#include <cmath>

namespace pikto::board {

namespace {

std::uint32_t channel(std::uint32_t pixel, int shift) {
  return (pixel >> shift) & 0xFFu;
}

}  // namespace

// Pixel centres are mapped onto pixel centres, hence the half-pixel shifts. Halving a width of 4
// gives sx = 2, so output pixel 0 reads at 0.5, an equal mix of source pixels 0 and 1.
Pixels resampled(const Pixels& picture, int width, int height) {
  Pixels out{width, height,
             std::vector<std::uint32_t>(static_cast<std::size_t>(std::max(0, width)) *
                                        static_cast<std::size_t>(std::max(0, height)))};
  // An empty source gives a fully transparent result of the requested size; going on would give
  // the clamps an upper bound below 0.
  if (picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0) return out;
  auto at = [&](int x, int y) {
    x = std::clamp(x, 0, picture.width - 1);
    y = std::clamp(y, 0, picture.height - 1);
    return picture.argb[static_cast<std::size_t>(y) * picture.width + x];
  };
  const double sx = static_cast<double>(picture.width) / width,
               sy = static_cast<double>(picture.height) / height;
  for (int y = 0; y < height; ++y) {
    const double fy = (y + 0.5) * sy - 0.5;
    // Floor, not truncation: doubling a width or height puts the first sample at -0.25, which must
    // become index -1 with weight 0.75. The clamp in `at` then turns -1 into the edge pixel.
    const int y0 = static_cast<int>(std::floor(fy));
    const double ty = fy - y0;
    for (int x = 0; x < width; ++x) {
      const double fx = (x + 0.5) * sx - 0.5;
      const int x0 = static_cast<int>(std::floor(fx));
      const double tx = fx - x0;
      const std::uint32_t p00 = at(x0, y0), p10 = at(x0 + 1, y0), p01 = at(x0, y0 + 1),
                          p11 = at(x0 + 1, y0 + 1);
      std::uint32_t mixed = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const double top = channel(p00, shift) * (1 - tx) + channel(p10, shift) * tx;
        const double bottom = channel(p01, shift) * (1 - tx) + channel(p11, shift) * tx;
        mixed |= static_cast<std::uint32_t>(std::lround(top * (1 - ty) + bottom * ty)) << shift;
      }
      out.argb[static_cast<std::size_t>(y) * width + x] = mixed;
    }
  }
  return out;
}

Brush brushOf(const Pixels& picture, int width, int height) {
  const Pixels sized = resampled(picture, width, height);
  Brush brush{sized.width, sized.height, {}};
  brush.alpha.reserve(sized.argb.size());
  for (std::uint32_t pixel : sized.argb) brush.alpha.push_back(static_cast<std::uint8_t>(pixel >> 24));
  return brush;
}

// The vector's size uses the clamped members, which works because they are declared, and so
// initialised, before it.
ScratchMask::ScratchMask(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      alpha_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

PixelRect ScratchMask::stamp(const Brush& brush, double x, double y) {
  const int left = static_cast<int>(std::lround(x - brush.width / 2.0));
  const int top = static_cast<int>(std::lround(y - brush.height / 2.0));
  const int x0 = std::max(0, left), y0 = std::max(0, top);
  const int x1 = std::min(width_, left + brush.width), y1 = std::min(height_, top + brush.height);
  int changedX0 = x1, changedY0 = y1, changedX1 = x0, changedY1 = y0;
  for (int my = y0; my < y1; ++my) {
    const std::uint8_t* source = &brush.alpha[static_cast<std::size_t>(my - top) * brush.width];
    std::uint8_t* row = &alpha_[static_cast<std::size_t>(my) * width_];
    for (int mx = x0; mx < x1; ++mx) {
      const unsigned s = source[mx - left];
      if (s == 0) continue;
      const unsigned a = row[mx];
      // Rounded integer form of the over rule. Alpha 128 on a clear pixel gives 128, a second pass
      // gives 128 + 64 = 192, and the sum cannot pass 255.
      const auto laid = static_cast<std::uint8_t>(a + (s * (255 - a) + 127) / 255);
      // A faint brush value can round to no change: s = 1 on a = 200 adds (55 + 127) / 255 = 0.
      if (laid == a) continue;
      row[mx] = laid;
      changedX0 = std::min(changedX0, mx);
      changedX1 = std::max(changedX1, mx + 1);
      changedY0 = std::min(changedY0, my);
      changedY1 = std::max(changedY1, my + 1);
    }
  }
  if (changedX1 <= changedX0) return {};
  return {changedX0, changedY0, changedX1 - changedX0, changedY1 - changedY0};
}

double ScratchMask::uncoveredShare() const {
  // These floors equal the number of loop steps, so the share stays within 0 to 100. A 25 x 25
  // mask has 2 x 2 samples, at 9 and 19; three of them uncovered give 75.
  const int across = width_ / 10, down = height_ / 10;
  if (across == 0 || down == 0) return 0;
  int count = 0;
  for (int y = 10; y <= height_; y += 10)
    for (int x = 10; x <= width_; x += 10) count += alpha(x - 1, y - 1) != 0;
  return 100.0 * count / (across * down);
}

void ScratchMask::coverPixels(const Pixels& grey, const PixelRect& rect,
                              std::vector<std::uint32_t>& out) const {
  out.resize(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
  for (int y = 0; y < rect.height; ++y) {
    // One offset indexes both the grey picture and the mask, so their widths must agree and `rect`
    // must lie inside them.
    const std::size_t from = static_cast<std::size_t>(rect.y + y) * width_ + rect.x;
    for (int x = 0; x < rect.width; ++x) {
      const std::uint32_t pixel = grey.argb[from + x];
      const unsigned keep = 255 - alpha_[from + x];
      const unsigned a = ((pixel >> 24) * keep + 127) / 255;
      // The colour bits pass through unchanged because the alpha is not premultiplied.
      out[static_cast<std::size_t>(y) * rect.width + x] = (a << 24) | (pixel & 0xFFFFFFu);
    }
  }
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  // Without these two checks a default rectangle would stretch the union to the origin.
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace pikto::board
