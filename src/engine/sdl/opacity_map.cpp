/*
 * Reduces a picture's alpha to one mark per block and answers questions about areas from those
 * marks. of and ofArgb build the map through scan, update rescans the blocks of a changed area,
 * and scaled derives the map of a stretched copy without reading pixels. split and opaque then
 * turn the marks into drawing decisions. Doubt falls on the side of Mixed, since blending an
 * opaque or clear pixel gives the right colour and only costs time.
 */
#include "engine/sdl/opacity_map.h"

#include <algorithm>
#include <utility>

namespace pikto {
namespace {

// Marks each block from the alpha byte of its pixels: `alphaAt(row, x)` for a row pointer.
template <typename AlphaAt>
void scan(std::vector<Coverage>& blocks, int blocksX, int block, const Uint8* pixels, int width, int height,
          int pitch, AlphaAt alphaAt) {
  // One bit for each kind of alpha met in a block; the block is clear or opaque only when that bit
  // stands alone. Alpha 0 and 255 in one block give 1 | 2 = 3, which is mixed.
  constexpr std::uint8_t kSawClear = 1, kSawOpaque = 2, kSawPartial = 4;
  std::vector<std::uint8_t> seen(blocks.size(), 0);
  for (int y = 0; y < height; ++y) {
    const Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    std::uint8_t* line = seen.data() + static_cast<std::size_t>(y / block) * blocksX;
    for (int x = 0; x < width; ++x) {
      const Uint8 a = alphaAt(row, x);
      line[x / block] |= a == 0 ? kSawClear : a == 255 ? kSawOpaque : kSawPartial;
    }
  }
  for (std::size_t i = 0; i < blocks.size(); ++i)
    blocks[i] = seen[i] == kSawClear    ? Coverage::Clear
                : seen[i] == kSawOpaque ? Coverage::Opaque
                                        : Coverage::Mixed;
}

Uint8 argbAlpha(const Uint8* row, int x) {
  Uint32 p;
  // Copied out rather than read through a cast pointer, so the row needs no particular alignment.
  // ARGB8888 describes the packed value, so alpha is its top byte on either byte order.
  SDL_memcpy(&p, row + 4 * x, 4);
  return static_cast<Uint8>(p >> 24);
}

}  // namespace

OpacityMap OpacityMap::ofArgb(const void* pixels, int width, int height, int pitch, int block) {
  OpacityMap map;
  if (width <= 0 || height <= 0 || block <= 0) return map;
  map.block_ = block;
  map.width_ = width;
  map.height_ = height;
  // Rounded up so that a partial block at the edge gets an entry: 10 pixels in blocks of 4 make 3
  // blocks, the last with 2 columns.
  map.blocksX_ = (width + block - 1) / block;
  map.blocksY_ = (height + block - 1) / block;
  map.blocks_.assign(static_cast<std::size_t>(map.blocksX_) * map.blocksY_, Coverage::Mixed);
  scan(map.blocks_, map.blocksX_, map.block_, static_cast<const Uint8*>(pixels), width, height, pitch,
       argbAlpha);
  return map;
}

void OpacityMap::update(const void* pixels, int pitch, const SDL_Rect& area) {
  if (blocks_.empty()) return;
  // The area is widened to whole blocks, as the pixels beside it also decide a block's mark. With
  // blocks of 8, x = 10 and w = 5 give bx0 = 1 and bx1 = (15 + 7) / 8 = 2, so columns 8 to 15 are
  // read.
  const int bx0 = std::max(0, area.x / block_), by0 = std::max(0, area.y / block_);
  const int bx1 = std::min(blocksX_, (area.x + area.w + block_ - 1) / block_);
  const int by1 = std::min(blocksY_, (area.y + area.h + block_ - 1) / block_);
  if (area.w <= 0 || area.h <= 0 || bx0 >= bx1 || by0 >= by1) return;
  // The blocks' pixels as a picture of their own, scanned into a map of those blocks.
  const int x0 = bx0 * block_, y0 = by0 * block_;
  // The last block may reach past the picture's edge; its size is cut there so that scan reads no
  // pixel outside.
  const int w = std::min(width_, bx1 * block_) - x0, h = std::min(height_, by1 * block_) - y0;
  const auto* origin = static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y0) * pitch + 4 * x0;
  std::vector<Coverage> part(static_cast<std::size_t>(bx1 - bx0) * (by1 - by0));
  scan(part, bx1 - bx0, block_, origin, w, h, pitch, argbAlpha);
  for (int by = by0; by < by1; ++by)
    std::copy_n(part.begin() + static_cast<std::ptrdiff_t>(by - by0) * (bx1 - bx0), bx1 - bx0,
                blocks_.begin() + static_cast<std::ptrdiff_t>(by) * blocksX_ + bx0);
}

OpacityMap OpacityMap::of(SDL_Surface* surface) {
  OpacityMap map;
  if (!surface || surface->w <= 0 || surface->h <= 0) return map;
  const SDL_PixelFormat* f = surface->format;
  // Read in place only when alpha is a whole byte of a 4-byte pixel and the pixels can be read
  // without a lock. Without an alpha mask the comparison fails, as 0 is not 0xff, and the surface
  // goes on to the next test.
  if (f->BytesPerPixel == 4 && f->Amask == (0xffu << f->Ashift) && f->Ashift % 8 == 0 &&
      !SDL_MUSTLOCK(surface)) {
    map.width_ = surface->w;
    map.height_ = surface->h;
    map.blocksX_ = (surface->w + kBlock - 1) / kBlock;
    map.blocksY_ = (surface->h + kBlock - 1) / kBlock;
    map.blocks_.assign(static_cast<std::size_t>(map.blocksX_) * map.blocksY_, Coverage::Mixed);
    const int shift = f->Ashift;
    scan(map.blocks_, map.blocksX_, map.block_, static_cast<const Uint8*>(surface->pixels), surface->w,
         surface->h, surface->pitch, [shift](const Uint8* row, int x) {
           Uint32 p;
           SDL_memcpy(&p, row + 4 * x, 4);
           return static_cast<Uint8>(p >> shift);
         });
    return map;
  }
  // Having no alpha mask is not enough to be opaque: a palette's colours can carry alpha, and a
  // colour key makes some pixels clear. Those surfaces are converted below, which turns both into
  // plain alpha.
  if (f->Amask == 0 && !f->palette && !SDL_HasColorKey(surface)) {
    map.width_ = surface->w;
    map.height_ = surface->h;
    map.blocksX_ = (surface->w + kBlock - 1) / kBlock;
    map.blocksY_ = (surface->h + kBlock - 1) / kBlock;
    map.blocks_.assign(static_cast<std::size_t>(map.blocksX_) * map.blocksY_, Coverage::Opaque);
    return map;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  // The map stays empty when the conversion fails, and split then gives the whole part as one
  // rectangle to blend.
  if (!argb) return map;
  map = ofArgb(argb->pixels, argb->w, argb->h, argb->pitch);
  SDL_FreeSurface(argb);
  return map;
}

Coverage OpacityMap::at(int bx, int by) const {
  if (bx < 0 || by < 0 || bx >= blocksX_ || by >= blocksY_) return Coverage::Mixed;
  return blocks_[static_cast<std::size_t>(by) * blocksX_ + bx];
}

OpacityMap OpacityMap::scaled(const SDL_Rect& part, int width, int height) const {
  OpacityMap out;
  if (blocks_.empty() || width <= 0 || height <= 0 || part.w <= 0 || part.h <= 0) return out;
  out.width_ = width;
  out.height_ = height;
  out.blocksX_ = (width + kBlock - 1) / kBlock;
  out.blocksY_ = (height + kBlock - 1) / kBlock;
  out.blocks_.resize(static_cast<std::size_t>(out.blocksX_) * out.blocksY_);
  // The source pixels a run of target pixels [t0, t1) samples, one more on each side for the
  // scaler's rounding, kept inside the part: [first, last].
  auto sources = [this](int t0, int t1, int from, int size, int target) {
    const auto scale = [&](int t) { return static_cast<int>(static_cast<long long>(t) * size / target); };
    // Drawing 100 source pixels at 50 wide, target pixels [4, 8) scale to 8 and 16, widened to 7
    // and 17, which lie in source blocks 1 to 4 when a block is 4 pixels. The product is taken in
    // 64 bits, so large sizes do not overflow it.
    const int first = std::max(from, from + scale(t0) - 1);
    const int last = std::min(from + size - 1, from + scale(t1) + 1);
    return std::pair{first / block_, last / block_};
  };
  for (int by = 0; by < out.blocksY_; ++by) {
    const auto [sy0, sy1] = sources(by * kBlock, std::min(height, (by + 1) * kBlock), part.y, part.h, height);
    for (int bx = 0; bx < out.blocksX_; ++bx) {
      const auto [sx0, sx1] = sources(bx * kBlock, std::min(width, (bx + 1) * kBlock), part.x, part.w, width);
      // The first block sets the kind and one that differs makes the result mixed, which also ends
      // both loops.
      Coverage kind = at(sx0, sy0);
      for (int y = sy0; y <= sy1 && kind != Coverage::Mixed; ++y)
        for (int x = sx0; x <= sx1 && kind != Coverage::Mixed; ++x)
          if (at(x, y) != kind) kind = Coverage::Mixed;
      out.blocks_[static_cast<std::size_t>(by) * out.blocksX_ + bx] = kind;
    }
  }
  return out;
}

bool OpacityMap::opaque(const SDL_Rect& part) const {
  if (blocks_.empty() || part.w <= 0 || part.h <= 0) return false;
  // The last block is found from the last pixel inside, so a part that ends exactly on a block's
  // edge does not bring in the next block.
  for (int by = part.y / block_; by <= (part.y + part.h - 1) / block_; ++by)
    for (int bx = part.x / block_; bx <= (part.x + part.w - 1) / block_; ++bx)
      if (at(bx, by) != Coverage::Opaque) return false;
  return true;
}

std::vector<CoverageRect> OpacityMap::split(const SDL_Rect& part) const {
  if (part.w <= 0 || part.h <= 0) return {};
  if (blocks_.empty()) return {{part, false}};
  struct Run {
    int x0, x1;
    Coverage kind;
    bool operator==(const Run&) const = default;
  };
  std::vector<CoverageRect> out;
  std::vector<Run> previous;
  std::vector<std::size_t> open;  // out[] entries the previous band's runs became
  const int right = part.x + part.w, bottom = part.y + part.h;
  const int bx0 = part.x / block_, bx1 = (right - 1) / block_;
  for (int by = part.y / block_; by * block_ < bottom; ++by) {
    const int y0 = std::max(part.y, by * block_), y1 = std::min(bottom, (by + 1) * block_);
    std::vector<Run> runs;
    for (int bx = bx0; bx <= bx1; ++bx) {
      const Coverage kind = at(bx, by);
      const int x0 = std::max(part.x, bx * block_), x1 = std::min(right, (bx + 1) * block_);
      if (!runs.empty() && runs.back().kind == kind) {
        runs.back().x1 = x1;
      } else {
        runs.push_back({x0, x1, kind});
      }
    }
    // A band with the same runs as the one above only makes that band's rectangles taller. With
    // blocks of 4, a part from y = 2 and 10 high has bands of 2, 4 and 4 rows, which become one
    // rectangle of height 10 when their runs agree. Clear runs take part in the comparison
    // although they give no rectangle.
    if (runs == previous) {
      for (std::size_t i : open) out[i].rect.h += y1 - y0;
      continue;
    }
    open.clear();
    for (const Run& r : runs) {
      if (r.kind == Coverage::Clear) continue;
      open.push_back(out.size());
      out.push_back({{r.x0, y0, r.x1 - r.x0, y1 - y0}, r.kind == Coverage::Opaque});
    }
    previous = std::move(runs);
  }
  return out;
}

}  // namespace pikto
