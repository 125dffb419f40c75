#pragma once
// Where a picture is clear, opaque or in between, in blocks of 4 x 4 pixels, and the split of a
// part of it into rectangles to copy, to blend or to leave out. SDL's software renderer blends a
// pixel several times slower than it copies one and still reads the pixels it has nothing to draw
// for, so the back end draws opaque rectangles without blending and skips clear ones.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace pikto {

enum class Coverage : std::uint8_t { Clear, Opaque, Mixed };

// A rectangle of a split, in pixels of the picture.
struct CoverageRect {
  SDL_Rect rect;
  bool opaque;  // false: to be blended
  friend bool operator==(const CoverageRect& a, const CoverageRect& b) {
    return a.opaque == b.opaque && a.rect.x == b.rect.x && a.rect.y == b.rect.y && a.rect.w == b.rect.w &&
           a.rect.h == b.rect.h;
  }
};

class OpacityMap {
 public:
  static constexpr int kBlock = 4;

  OpacityMap() = default;
  // From the alpha of each pixel: read in place from a 32-bit surface with an alpha channel, a
  // surface without one is opaque, any other is converted first.
  static OpacityMap of(SDL_Surface* surface);
  // From ARGB8888 pixels (`pitch` in bytes), in blocks of `block` x `block` pixels.
  static OpacityMap ofArgb(const void* pixels, int width, int height, int pitch, int block = kBlock);
  // Marks anew the blocks `area` touches, from the whole picture's ARGB8888 pixels (those around
  // `area` in its blocks included); the picture keeps the size the map was made for.
  void update(const void* pixels, int pitch, const SDL_Rect& area);

  bool empty() const { return blocks_.empty(); }
  // The block at (bx, by); blocks outside the picture count as mixed.
  Coverage at(int bx, int by) const;
  // The map of `part` stretched to `width` x `height` with nearest sampling: a block is clear or
  // opaque only when every pixel it may take its colour from is.
  OpacityMap scaled(const SDL_Rect& part, int width, int height) const;
  // Every block `part` touches is opaque.
  bool opaque(const SDL_Rect& part) const;

  // `part` as rectangles that are wholly opaque or need blending, clear areas left out. Blocks
  // that `part` covers only in part are judged by the whole block (a block with clear and opaque
  // pixels is blended). Rows of blocks with the same runs are joined into taller rectangles.
  // Without a map the whole part is one rectangle to blend.
  std::vector<CoverageRect> split(const SDL_Rect& part) const;

 private:
  int block_ = kBlock;
  int width_ = 0, height_ = 0;
  int blocksX_ = 0, blocksY_ = 0;
  std::vector<Coverage> blocks_;
};

}  // namespace pikto
