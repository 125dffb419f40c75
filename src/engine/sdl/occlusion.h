#pragma once
// What of a frame's quads the software renderer need not draw: the pixels a later quad covers
// opaquely. A full-screen dimmer under a panel, or the board under it, costs the renderer a
// blend of every pixel it covers, seen or not; with this plan each quad is drawn only where no
// later opaque rectangle lies over it, in up to a few pieces, or not at all.
//
// The plan works on rectangles in target pixels: for each quad the box that holds every pixel it
// may touch, and, for a quad that is opaque over a large rectangle, that rectangle (covering no
// pixel the quad leaves untouched or blends). Drawing a quad only in its uncovered pieces leaves
// every pixel of the frame as drawing it whole would.
#include <optional>
#include <vector>

namespace pikto {

// Pixels [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool contains(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
  PixelBox intersect(const PixelBox& o) const;
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// `box` without `cut`: up to four boxes (none when `cut` holds it all).
std::vector<PixelBox> subtract(const PixelBox& box, const PixelBox& cut);

struct QuadPlan {
  enum class Draw { Whole, Pieces, Hidden };
  Draw draw = Draw::Whole;
  std::vector<PixelBox> pieces;  // with Pieces: where to draw it
};

// Covers smaller than this are not worth looking for (in pixels).
inline constexpr long long kSmallestCover = 64 * 64;
// A quad that would need more pieces than this is drawn whole.
inline constexpr std::size_t kMostPieces = 8;

// The plan of each quad, in drawing order (later quads lie over earlier ones). `bounds[i]` holds
// every pixel quad i may touch; `covers[i]`, when given, is a rectangle that quad i paints
// opaquely.
std::vector<QuadPlan> planOcclusion(const std::vector<PixelBox>& bounds,
                                    const std::vector<std::optional<PixelBox>>& covers);

}  // namespace pikto
