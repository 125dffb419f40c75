#pragma once
// The software renderer's blit cache: for picture parts drawn again and again, a scaled copy (for
// a part drawn at another size), the opacity split and a copy in the target's pixel format (for
// a part drawn at its own size), and the largest opaque rectangle (for covers). Entries not used
// for two seconds are swept, and a texture's entries are dropped when its pixels change.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/sdl/opacity_map.h"

namespace pikto {

class SdlTexture;

class BlitCache {
 public:
  // Textures the cache makes take their ids from `nextTextureId`.
  explicit BlitCache(uint64_t& nextTextureId) : nextTextureId_(nextTextureId) {}
  BlitCache(const BlitCache&) = delete;
  BlitCache& operator=(const BlitCache&) = delete;

  // The renderer the copies are made with, and its target's pixel format.
  void setRenderer(SDL_Renderer* renderer, Uint32 targetFormat) {
    renderer_ = renderer;
    targetFormat_ = targetFormat;
  }

  // `src` of `from` drawn without blending into a new target texture of `w` x `h` in `format`.
  std::unique_ptr<SdlTexture> renderPart(const SdlTexture& from, const SDL_Rect& src, int w, int h,
                                         Uint32 format);
  // A picture part drawn at another size again and again is scaled once and kept (software
  // renderer only: its scaled blending is several times slower than a plain one). Null until the
  // size has been asked for in two frames.
  const SdlTexture* scaledCopy(const SdlTexture& texture, const SDL_Rect& src, int w, int h, int64_t frame);
  // The scaled copy made earlier, if any, without asking for one.
  const SdlTexture* madeCopy(const SdlTexture& texture, const SDL_Rect& src, int w, int h) const;

  // The opacity split of a picture part drawn at its own size; a part with a large opaque area
  // keeps a copy in the target's pixel format, so that copying it is a plain memory copy rather
  // than a conversion of every pixel.
  struct SplitPart {
    std::vector<CoverageRect> rects;
    std::unique_ptr<SdlTexture> sameFormat;
    bool planned = false;
    int64_t lastUse = 0;
  };
  const SplitPart& split(const SdlTexture& texture, const SDL_Rect& part, int64_t frame);
  // The largest opaque rectangle of a picture part looked at for covers (none: no opaque block),
  // kept while the part is drawn.
  const std::optional<SDL_Rect>& opaqueArea(const SdlTexture& texture, const SDL_Rect& part, int64_t frame);

  // Drops what was kept of a texture whose pixels changed.
  void forget(uint64_t textureId);
  // Drops sizes and parts not drawn for two seconds.
  void sweep(int64_t frame);
  void clear();

 private:
  struct ScaledCopy {
    std::unique_ptr<SdlTexture> copy;  // null until the size has been asked for in two frames
    int64_t firstUse = 0;
    int64_t lastUse = 0;
  };
  struct OpaqueArea {
    std::optional<SDL_Rect> rect;
    int64_t lastUse = 0;
  };

  uint64_t& nextTextureId_;
  SDL_Renderer* renderer_ = nullptr;
  Uint32 targetFormat_ = SDL_PIXELFORMAT_UNKNOWN;
  std::map<std::tuple<uint64_t, int, int, int, int, int, int>, ScaledCopy> scaledCopies_;
  std::map<std::tuple<uint64_t, int, int, int, int>, SplitPart> splitParts_;
  std::map<std::tuple<uint64_t, int, int, int, int>, OpaqueArea> opaqueAreas_;
};

}  // namespace pikto
