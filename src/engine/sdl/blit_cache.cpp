/*
 * Keeps derived forms of texture parts so that repeated software draws cost less: scaled copies,
 * opacity splits and largest opaque rectangles. Each kind sits in a map keyed by the texture's id
 * and the part's rectangle, the scaled copies by their target size as well. Callers pass the
 * current frame number, which stamps an entry and later lets sweep find the stale ones. Copies
 * come from renderPart with ids of their own, so a scaled copy can be split and searched like any
 * other texture.
 */
#include "engine/sdl/blit_cache.h"

#include "engine/sdl/sdl_backend.h"

namespace pikto {

std::unique_ptr<SdlTexture> BlitCache::renderPart(const SdlTexture& from, const SDL_Rect& src, int w, int h,
                                                  Uint32 format) {
  SDL_Texture* made = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!made) return nullptr;
  // Remembered and put back at the end, because a copy may be made while a frame is being drawn
  // into that target.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, made);
  // With blending off the source's alpha lands in the copy unchanged. The mods may still hold the
  // tint of an earlier draw, so they are made neutral first.
  SDL_SetTextureBlendMode(from.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(from.get(), 255, 255, 255);
  SDL_SetTextureAlphaMod(from.get(), 255);
  SDL_RenderCopy(renderer_, from.get(), &src, nullptr);
  SDL_SetTextureBlendMode(from.get(), SDL_BLENDMODE_BLEND);
  auto out = std::make_unique<SdlTexture>(made, w, h, nextTextureId_++);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  return out;
}

const SdlTexture* BlitCache::scaledCopy(const SdlTexture& texture, const SDL_Rect& src, int w, int h,
                                        int64_t frame) {
  if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > 1024 * 1024) return nullptr;
  auto& entry = scaledCopies_[{texture.id(), src.x, src.y, src.w, src.h, w, h}];
  if (!entry.copy) {
    // A lastUse of 0 marks a new entry. Asked for in frames 5 and 9, the entry gets firstUse 5 and
    // gives null, then is rendered in frame 9 because 5 differs from 9.
    if (entry.lastUse == 0) entry.firstUse = frame;
    entry.lastUse = frame;
    if (entry.firstUse == frame) return nullptr;  // asked for in this frame only, so far
    entry.copy = renderPart(texture, src, w, h, SDL_PIXELFORMAT_ARGB8888);
    if (!entry.copy) return nullptr;
    entry.copy->setOpacity(texture.opacity().scaled(src, w, h));
  }
  entry.lastUse = frame;
  return entry.copy.get();
}

const SdlTexture* BlitCache::madeCopy(const SdlTexture& texture, const SDL_Rect& src, int w, int h) const {
  // The lookup leaves lastUse alone, so it does not keep an entry from being swept. An entry still
  // waiting for its second frame gives null too.
  const auto copy = scaledCopies_.find({texture.id(), src.x, src.y, src.w, src.h, w, h});
  return copy == scaledCopies_.end() ? nullptr : copy->second.copy.get();
}

const BlitCache::SplitPart& BlitCache::split(const SdlTexture& texture, const SDL_Rect& part, int64_t frame) {
  // A copy in the target's format pays for its memory from this many opaque pixels on.
  constexpr int kSameFormatFrom = 256 * 256;
  SplitPart& split = splitParts_[{texture.id(), part.x, part.y, part.w, part.h}];
  if (!split.planned) {
    split.planned = true;
    split.rects = texture.opacity().split(part);
    int opaquePixels = 0;
    for (const CoverageRect& r : split.rects)
      if (r.opaque) opaquePixels += r.rect.w * r.rect.h;
    Uint32 format = 0;
    SDL_QueryTexture(texture.get(), &format, nullptr, nullptr, nullptr);
    // A streaming texture changes from frame to frame: no copy of it is kept.
    if (opaquePixels >= kSameFormatFrom && format != targetFormat_ && !texture.streaming())
      split.sameFormat = renderPart(texture, part, part.w, part.h, targetFormat_);
  }
  split.lastUse = frame;
  return split;
}

const std::optional<SDL_Rect>& BlitCache::opaqueArea(const SdlTexture& texture, const SDL_Rect& part,
                                                     int64_t frame) {
  OpaqueArea& area = opaqueAreas_[{texture.id(), part.x, part.y, part.w, part.h}];
  if (area.lastUse == 0) {
    for (const CoverageRect& r : texture.opacity().split(part)) {
      if (r.opaque && (!area.rect || r.rect.w * r.rect.h > area.rect->w * area.rect->h)) area.rect = r.rect;
    }
  }
  // Stored one higher than the frame, so that an entry made in frame 0 does not look new and get
  // searched again.
  area.lastUse = frame + 1;
  return area.rect;
}

void BlitCache::forget(uint64_t id) {
  std::erase_if(splitParts_, [id](const auto& e) { return std::get<0>(e.first) == id; });
  std::erase_if(scaledCopies_, [id](const auto& e) { return std::get<0>(e.first) == id; });
  std::erase_if(opaqueAreas_, [id](const auto& e) { return std::get<0>(e.first) == id; });
}

void BlitCache::sweep(int64_t frame) {
  // At frame 240 the entries last stamped before 120 go, and one stamped 120 stays.
  std::erase_if(scaledCopies_, [frame](const auto& e) { return e.second.lastUse < frame - 120; });
  std::erase_if(splitParts_, [frame](const auto& e) { return e.second.lastUse < frame - 120; });
  std::erase_if(opaqueAreas_, [frame](const auto& e) { return e.second.lastUse < frame - 120; });
}

void BlitCache::clear() {
  scaledCopies_.clear();
  splitParts_.clear();
}

}  // namespace pikto
