/*
 * Draws the engine's quads with SDL, into a window or into a surface in memory, and makes the
 * textures they use. A frame runs from beginFrame through drawQuads or drawQuad to endFrame, with
 * capturePng before endFrame. Each quad goes first to drawAsRectangle, which picks a fill, a split
 * copy or a plain copy, and falls back to drawAsGeometry. On the software renderer opacity maps,
 * the blit cache and the occlusion plan cut the work per pixel. A null renderer_ means that setup
 * failed, and the drawing and texture-making methods then do nothing.
 */
#include "engine/sdl/sdl_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/log.h"
#include "engine/engine.h"

namespace pikto {

namespace {

// The opacity blocks of a streaming texture: larger than a picture's, so that a texture changed
// in strokes splits into fewer rectangles (each a call of the renderer).
constexpr int kStreamedBlock = 8;

// Reads SDL's error text of the moment, so it has to be called before another SDL call can replace
// that text.
std::string sdlError(const std::string& what) {
  return what + ": " + SDL_GetError();
}

// Rounds to the nearest step after clamping: 0.5 gives 128, and 0.999 gives 255, so a colour that
// close to full alpha is drawn as opaque.
Uint8 byte(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

}  // namespace

// An empty result means that the driver is acceptable. The two windowless drivers pass only when
// `asked` names the same one, in upper or lower case; otherwise the text tells why no display was
// reached. An empty variable counts as unset, and DISPLAY is named before WAYLAND_DISPLAY when
// both are set.
std::string offscreenDriverRefusal(const std::string& driver, const char* asked, const char* display,
                                   const char* wayland) {
  if (driver != "offscreen" && driver != "dummy") return {};
  if (asked && SDL_strcasecmp(asked, driver.c_str()) == 0) return {};
  auto set = [](const char* v) { return v && *v; };
  const std::string why =
      !set(display) && !set(wayland)
          ? "DISPLAY and WAYLAND_DISPLAY are unset"
          : std::string("the display ") + (set(display) ? display : wayland) + " could not be opened";
  return why + " (SDL fell back to its \"" + driver + "\" video driver; set SDL_VIDEODRIVER=" + driver +
         " to run without a window on purpose)";
}

SdlTexture::~SdlTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

SdlBackend::SdlBackend(SdlBackendOptions options) : options_(std::move(options)), screen_(options_.size) {
  // Started before the window is opened, so that the decoding overlaps that wait. Opacity is noted
  // in any case; loadImage makes use of it only with the software renderer.
  preloader_.start(options_.preload, true);  // the renderer, software or not, is not known yet
  if (options_.window) {
    // The early return leaves renderer_ null and text_ unset. Code that uses text_ therefore
    // checks one of the two first.
    if (!openWindow()) return;
  } else {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.size.width, options_.size.height, 32,
                                              SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
      fail(sdlError("offscreen renderer could not be made"));
      return;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  cache_.setRenderer(renderer_, window_ ? SDL_GetWindowPixelFormat(window_) : surface_->format->format);
  SDL_RendererInfo info{};
  // Asked of the renderer rather than taken from the options, because openWindow may fall back to
  // software when no accelerated renderer can be made.
  softwareRenderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  text_ = std::make_unique<SdlText>(options_.fallbackFonts, options_.emojiFont);
}

void SdlBackend::fail(const std::string& why) {
  failure_ = why;
  if (!options_.window) log::error(why);  // a window's owner reports it to the player (failure())
}

bool SdlBackend::openWindow() {
  // A click that brings the window to the front is a tap like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    fail(sdlError("no display found"));
    return false;
  }
  // Set as soon as the subsystem runs, so that the destructor shuts it down even when a later step
  // here fails.
  videoStarted_ = true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL can start a windowless driver by itself when no display answers. Initialisation then
  // succeeds and nothing would be seen, so this case is turned into a failure with a reason.
  if (const std::string why = offscreenDriverRefusal(driver, SDL_GetHint(SDL_HINT_VIDEODRIVER),
                                                     SDL_getenv("DISPLAY"), SDL_getenv("WAYLAND_DISPLAY"));
      !why.empty()) {
    fail("no display found: " + why);
    return false;
  }
  PixelSize size = options_.size;
  SDL_Rect usable{};
  const bool fit = options_.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0;
  if (fit) size = windowSizeFor(size, {usable.w, usable.h});
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fitDisplay) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.width, size.height, flags);
  if (!window_) {
    fail(sdlError("window could not be made"));
    return false;
  }
  // The size above was chosen without the window's frame, whose borders may be known only now or
  // at a later window event.
  fitFramedWindow();
  Uint32 rendererFlags = options_.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (options_.vsync && !options_.software) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE);
  // A second try in software, without vsync and without asking for target textures, before giving
  // up.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    fail(sdlError("renderer could not be made"));
    return false;
  }
  int w = 0, h = 0;
  // Taken from the renderer because a high-DPI window can have more pixels than its size in window
  // units; screen_ holds pixels.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  screen_ = {w, h};
  return true;
}

// Shrinks and centres the window once, when its frame first becomes known. While SDL reports no
// borders, or four zero ones, frameSeen_ stays false and the next window event tries again.
void SdlBackend::fitFramedWindow() {
  if (!window_ || frameSeen_ || !options_.fitDisplay) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 ||
      top + left + bottom + right == 0)
    return;
  // Set before the window is resized, so that the events caused by the resize do not start another
  // fitting.
  frameSeen_ = true;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) return;
  const PixelSize room{usable.w - left - right, usable.h - top - bottom};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= room.width && h <= room.height) return;
  const PixelSize inside = windowSizeFor(options_.size, room);
  SDL_SetWindowSize(window_, inside.width, inside.height);
  // The usable area's corner, then the frame's left and top, then half of the spare room. With a
  // usable area of 1920 x 1040 at 0, 0 and borders of 30 at the top and 1 elsewhere, the room is
  // 1918 x 1009, and an inside of 1000 x 900 goes to x = 1 + 459 = 460 and y = 30 + 54 = 84.
  SDL_SetWindowPosition(window_, usable.x + left + (room.width - inside.width) / 2,
                        usable.y + top + (room.height - inside.height) / 2);
}

// The order matters. SDL frees a renderer's textures together with it, so the textures held by the
// cache and the offscreen target go first, while their handles are still valid. The renderer goes
// before the surface or window it draws to, and the video subsystem last.
SdlBackend::~SdlBackend() {
  cache_.clear();
  text_.reset();
  if (offscreen_) SDL_DestroyTexture(offscreen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::shared_ptr<Texture> SdlBackend::loadImage(const std::string& path) {
  if (!renderer_) return nullptr;
  // A preloaded picture is found by the same path string it was started with, and this may wait
  // for its worker. Null also covers a decode that failed, in which case the file is read once
  // more here.
  std::unique_ptr<DecodedSurface> decoded = preloader_.take(path);
  if (!decoded) {
    SDL_Surface* read = IMG_Load(path.c_str());
    if (!read) return nullptr;
    decoded = std::make_unique<DecodedSurface>(read, OpacityMap{});
  }
  SDL_Surface* surface = decoded->surface;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const int w = surface->w, h = surface->h;
  if (!texture) {
    log::error(sdlError("texture could not be made for " + path));
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto out = std::make_shared<SdlTexture>(texture, w, h, nextTextureId_++);
  if (softwareRenderer_) {
    // The map noted by the worker is used when there is one; a file read just now has an empty map
    // and is scanned here. Other renderers blend without it, so their textures get none.
    out->setOpacity(decoded->opacity.empty() ? OpacityMap::of(surface) : std::move(decoded->opacity));
  }
  return out;
}

// Needs no renderer, as the picture goes into plain memory and no texture is made.
std::optional<Pixels> SdlBackend::decodeImage(const std::string& path) {
  SDL_Surface* read = IMG_Load(path.c_str());
  if (!read) return std::nullopt;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(read);
  if (!argb) return std::nullopt;
  Pixels out{argb->w, argb->h, std::vector<std::uint32_t>(static_cast<std::size_t>(argb->w) * argb->h)};
  // Copied row by row because a surface's pitch may be larger than four bytes per pixel, while the
  // result has no padding.
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * argb->pitch);
    std::copy_n(row, argb->w, out.argb.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
  }
  SDL_FreeSurface(argb);
  return out;
}

std::shared_ptr<Texture> SdlBackend::createStreamingTexture(int width, int height) {
  if (!renderer_ || width <= 0 || height <= 0) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!texture) {
    log::error(sdlError("streaming texture could not be made"));
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto out = std::make_shared<SdlTexture>(texture, width, height, nextTextureId_++);
  // SDL leaves a new texture's contents undefined, so it is filled with clear pixels before
  // anything can draw it.
  const std::vector<std::uint32_t> clear(static_cast<std::size_t>(width) * height, 0);
  SDL_UpdateTexture(texture, nullptr, clear.data(), width * 4);
  if (softwareRenderer_) {
    // The software path keeps its own copy of the pixels. A later update rescans whole blocks,
    // including pixels around the changed area that the caller does not pass.
    out->streamed() = clear;
    out->setOpacity(OpacityMap::ofArgb(clear.data(), width, height, width * 4, kStreamedBlock));
  }
  return out;
}

// `pitch` counts pixels, not bytes, hence the factor of 4 for SDL. The kept pixels and the opacity
// marks follow the change when the area lies inside the texture. With no kept pixels, or an area
// that reaches outside, the map is emptied instead, so that the texture is blended whole rather
// than split by marks that no longer fit.
void SdlBackend::updateTexture(Texture& texture, const PixelRect& rect, const std::uint32_t* argb,
                               int pitch) {
  auto& t = static_cast<SdlTexture&>(texture);
  const SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
  if (SDL_UpdateTexture(t.get(), &area, argb, pitch * 4) != 0) log::error(sdlError("texture update failed"));
  std::vector<std::uint32_t>& pixels = t.streamed();
  const int width = t.width();
  if (!pixels.empty() && area.x >= 0 && area.y >= 0 && area.x + area.w <= width &&
      area.y + area.h <= t.height()) {
    for (int y = 0; y < area.h; ++y)
      std::copy_n(argb + static_cast<std::ptrdiff_t>(y) * pitch, area.w,
                  pixels.begin() + static_cast<std::ptrdiff_t>(area.y + y) * width + area.x);
    t.updateOpacity(area);
  } else {
    t.setOpacity({});
  }
  // Splits, copies and opaque rectangles made from the old pixels would otherwise still be drawn
  // or used as covers.
  cache_.forget(t.id());
}

void SdlBackend::preloadImages(const std::vector<std::string>& files) {
  if (!renderer_) return;
  // Set before start, which gives each new entry the current stamp; endFrame later drops entries
  // by that stamp.
  preloader_.setStamp(frameCount_);
  preloader_.start(files, softwareRenderer_);
}

RenderedText SdlBackend::renderText(const TextRequest& request) {
  RenderedText out;
  if (!renderer_ || request.text.empty()) return out;
  // The ink is always fully opaque; the alpha of the requested colour is not used here.
  const SDL_Color ink{byte(request.color.r), byte(request.color.g), byte(request.color.b), 255};
  SDL_Surface* surface = text_->render(request, ink);
  if (!surface) return out;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  // The size is filled in even when no texture could be made, so a caller may get measures with a
  // null texture.
  out.width = surface->w;
  out.height = surface->h;
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    auto made = std::make_shared<SdlTexture>(texture, out.width, out.height, nextTextureId_++);
    if (softwareRenderer_) made->setOpacity(OpacityMap::of(surface));
    out.texture = std::move(made);
  }
  SDL_FreeSurface(surface);
  return out;
}

void SdlBackend::beginFrame(const FrameTarget& target) {
  target_ = target;
  if (!renderer_) return;
  if (target.offscreen) {
    if (offscreen_) SDL_DestroyTexture(offscreen_);
    offscreen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                   target.size.width, target.size.height);
    if (!offscreen_ || SDL_SetRenderTarget(renderer_, offscreen_) != 0) {
      log::error(sdlError("offscreen target could not be made"));
      return;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The clear is only noted. drawSplit can drop it when the first thing drawn covers the whole
  // target, which saves writing every pixel twice.
  clearPending_ = true;
}

// Has to run before anything else is drawn in the frame, since a clear done later would wipe it
// out. Further calls in the same frame do nothing.
void SdlBackend::flushClear() {
  if (!clearPending_) return;
  clearPending_ = false;
  SDL_SetRenderDrawColor(renderer_, byte(target_.clear.r), byte(target_.clear.g), byte(target_.clear.b),
                         byte(target_.clear.a));
  SDL_RenderClear(renderer_);
}

// drawAsRectangle also returns true for a quad with nothing to draw, so false means only that the
// general path is needed. It deals with the pending clear itself, which is why the flush stands
// inside the branch.
void SdlBackend::drawQuad(const Quad& q) {
  if (!renderer_) return;
  if (!drawAsRectangle(q)) {
    flushClear();
    drawAsGeometry(q);
  }
}

namespace {

// The pixels a clip rectangle lets through.
PixelBox clipPixels(const Box& clip) {
  // Rounded outwards, so a partly covered pixel is let through: 10.3 to 20.2 becomes [10, 21).
  return {static_cast<int>(std::floor(clip.xMin)), static_cast<int>(std::floor(clip.yMin)),
          static_cast<int>(std::ceil(clip.xMax)), static_cast<int>(std::ceil(clip.yMax))};
}

}  // namespace

void SdlBackend::applyClip(const Quad& q) {
  if (!q.clipped && !pieceClip_) return;
  PixelBox box = q.clipped ? clipPixels(q.clip) : *pieceClip_;
  // Boxes that do not meet leave x1 below x0: [0, 10) and [20, 30) give a width of -10, which the
  // next line raises to 0.
  if (q.clipped && pieceClip_) box = box.intersect(*pieceClip_);
  const SDL_Rect r{box.x0, box.y0, std::max(0, box.x1 - box.x0), std::max(0, box.y1 - box.y0)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlBackend::clearClip(const Quad& q) {
  // Tests the same condition as applyClip, so pieceClip_ and the quad must not change between the
  // two calls.
  if (q.clipped || pieceClip_) SDL_RenderSetClipRect(renderer_, nullptr);
}

PixelBox SdlBackend::boundsOf(const Quad& q) const {
  double x0 = q.corner[0].x, x1 = x0, y0 = q.corner[0].y, y1 = y0;
  for (const Point& p : q.corner) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // Rounded outwards, because the plan needs a box that holds every pixel the quad may touch. A
  // quad wholly off the target or outside its clip ends up with an empty box and is planned as
  // hidden.
  PixelBox box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
               static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
  box = box.intersect({0, 0, target_.size.width, target_.size.height});
  return q.clipped ? box.intersect(clipPixels(q.clip)) : box;
}

// Gives the texture, the part and an origin such that texture pixel (x, y) lands on target pixel
// (originX + x, originY + y). A part at src.x = 32 drawn at left = 100 has originX 68. The
// rounding must stay the same as in drawAsRectangle and drawSplit, or covers would claim pixels
// that are not painted.
std::optional<SdlBackend::ExactPlacement> SdlBackend::exactPlacement(const Quad& q) const {
  if (!q.texture) return std::nullopt;
  // Upright, unmirrored pictures, placed as drawAsRectangle places them on the software renderer:
  // at the truncated corner, drawn at their own size or from a scaled copy made earlier.
  const double e1x = q.corner[1].x - q.corner[0].x, e1y = q.corner[1].y - q.corner[0].y;
  const double e3x = q.corner[3].x - q.corner[0].x, e3y = q.corner[3].y - q.corner[0].y;
  if (e1x <= 0 || e3y <= 0 || std::abs(e1y) > 1e-9 || std::abs(e3x) > 1e-9) return std::nullopt;
  if (!(q.uv[0].x < q.uv[1].x) || std::abs(q.uv[0].y - q.uv[1].y) > 1e-12 || !(q.uv[0].y < q.uv[3].y) ||
      std::abs(q.uv[0].x - q.uv[3].x) > 1e-12)
    return std::nullopt;
  const auto* texture = static_cast<const SdlTexture*>(q.texture);
  const int tw = texture->width(), th = texture->height();
  const SDL_Rect src{static_cast<int>(std::lround(q.uv[0].x * tw)),
                     static_cast<int>(std::lround(q.uv[0].y * th)),
                     static_cast<int>(std::lround((q.uv[2].x - q.uv[0].x) * tw)),
                     static_cast<int>(std::lround((q.uv[2].y - q.uv[0].y) * th))};
  if (src.w <= 0 || src.h <= 0) return std::nullopt;
  const double cx = (q.corner[0].x + q.corner[2].x) / 2, cy = (q.corner[0].y + q.corner[2].y) / 2;
  const SDL_FRect dst{static_cast<float>(cx - e1x / 2), static_cast<float>(cy - e3y / 2),
                      static_cast<float>(e1x), static_cast<float>(e3y)};
  const int iw = static_cast<int>(dst.w), ih = static_cast<int>(dst.h);
  const int left = static_cast<int>(dst.x), top = static_cast<int>(dst.y);
  if (iw == src.w && ih == src.h) return ExactPlacement{texture, src, left - src.x, top - src.y};
  // Only looks for a copy. One that drawing makes later in this frame is not part of the plan, so
  // until it exists the quad is drawn whole and covers nothing.
  const SdlTexture* copy = cache_.madeCopy(*texture, src, iw, ih);
  if (!copy) return std::nullopt;
  return ExactPlacement{copy, {0, 0, iw, ih}, left, top};
}

std::optional<PixelBox> SdlBackend::coverOf(const Quad& q, const std::optional<ExactPlacement>& placed) {
  // Tests the rounded alpha, as drawSplit does when it chooses between copying and blending;
  // anything below 255 lets the quads beneath show through.
  if (byte(q.color.a) != 255 || !placed) return std::nullopt;
  const std::optional<SDL_Rect>& area = cache_.opaqueArea(*placed->texture, placed->part, frameCount_);
  if (!area) return std::nullopt;
  const SDL_Rect& r = *area;
  // Moves the opaque rectangle from texture to target pixels: with originX 68, a rectangle at x =
  // 40 and 100 wide covers [108, 208). Clip and target then cut it down to what is really painted.
  PixelBox cover{placed->originX + r.x, placed->originY + r.y, placed->originX + r.x + r.w,
                 placed->originY + r.y + r.h};
  if (q.clipped) cover = cover.intersect(clipPixels(q.clip));
  cover = cover.intersect({0, 0, target_.size.width, target_.size.height});
  if (cover.area() < kSmallestCover) return std::nullopt;
  return cover;
}

// On the software renderer this runs in two passes: the first collects bounds and covers for all
// quads, the second draws by the plan. The plan needs the whole list at once, since what hides a
// quad comes after it.
void SdlBackend::drawQuads(const std::vector<Quad>& quads) {
  if (!renderer_) return;
  if (!softwareRenderer_ || !occlusion_) {
    for (const Quad& q : quads) drawQuad(q);
    return;
  }
  std::vector<PixelBox> bounds;
  std::vector<std::optional<PixelBox>> covers;
  // Only a copy at its own size is cut exactly by a clip rectangle: a scaled draw with one may
  // leave out rows and columns at the clip's edges, so such quads are drawn whole.
  std::vector<bool> cuttable;
  bounds.reserve(quads.size());
  covers.reserve(quads.size());
  cuttable.reserve(quads.size());
  for (const Quad& q : quads) {
    bounds.push_back(boundsOf(q));
    const auto placed = bounds.back().empty() ? std::nullopt : exactPlacement(q);
    covers.push_back(coverOf(q, placed));
    cuttable.push_back(placed.has_value());
  }
  const std::vector<QuadPlan> plans = planOcclusion(bounds, covers);
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const QuadPlan& plan = plans[i];
    if (plan.draw == QuadPlan::Draw::Hidden) continue;
    // Hidden quads are skipped above even when they cannot be cut, because leaving out a quad
    // needs no exact clip edge.
    if (plan.draw == QuadPlan::Draw::Whole || !cuttable[i]) {
      drawQuad(quads[i]);
      continue;
    }
    for (const PixelBox& piece : plan.pieces) {
      // Read by applyClip inside the draw. The pieces do not overlap, so a translucent quad is
      // still blended once per pixel, and the reset after the loop keeps the clip from reaching
      // the next quad.
      pieceClip_ = piece;
      drawQuad(quads[i]);
    }
    pieceClip_.reset();
  }
}

// Draws a part at its own size: opaque rectangles are copied without blending, mixed ones blended,
// and clear ones do not appear in the split. With a tint alpha below 255 the opaque ones are
// blended as well.
void SdlBackend::drawSplit(const SdlTexture& texture, const SDL_Rect& part, const SDL_FRect& dst, SDL_Color c,
                           const Quad& q) {
  // Asked for before the mods are set below: on a part's first use the cache may render a copy,
  // which resets the texture's colour and alpha mods to 255.
  const BlitCache::SplitPart& split = cache_.split(texture, part, frameCount_);

  // Where the renderer puts the whole part (it truncates); the rectangles keep their offsets.
  const int left = static_cast<int>(dst.x), top = static_cast<int>(dst.y);
  const bool copyOpaque = c.a == 255;
  if (clearPending_) {
    // The clear can be dropped only when each target pixel is overwritten: one opaque rectangle as
    // large as the part, no clip, and reaching all four edges. A 1280 x 720 opaque picture at 0, 0
    // on a target of that size qualifies.
    const bool covers = copyOpaque && !q.clipped && !pieceClip_ && split.rects.size() == 1 &&
                        split.rects[0].opaque && split.rects[0].rect.w == part.w &&
                        split.rects[0].rect.h == part.h && left <= 0 && top <= 0 &&
                        left + part.w >= target_.size.width && top + part.h >= target_.size.height;
    if (covers) {
      clearPending_ = false;
    } else {
      flushClear();
    }
  }
  SDL_Texture* blended = texture.get();
  SDL_Texture* copied = copyOpaque && split.sameFormat ? split.sameFormat->get() : blended;
  // The same-format copy holds just the part and starts at 0, 0. With part.x = 32 and left = 100,
  // a rectangle at x = 40 is read at 8 from the copy, or at 40 from the picture, and goes to 108
  // either way.
  const int copiedX = copied == blended ? 0 : part.x, copiedY = copied == blended ? 0 : part.y;
  SDL_SetTextureColorMod(blended, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(blended, c.a);
  if (copied != blended) SDL_SetTextureColorMod(copied, c.r, c.g, c.b);
  applyClip(q);
  if (copyOpaque) {
    SDL_SetTextureBlendMode(copied, SDL_BLENDMODE_NONE);
    for (const CoverageRect& r : split.rects) {
      if (!r.opaque) continue;
      const SDL_Rect from{r.rect.x - copiedX, r.rect.y - copiedY, r.rect.w, r.rect.h};
      const SDL_Rect to{left + r.rect.x - part.x, top + r.rect.y - part.y, r.rect.w, r.rect.h};
      SDL_RenderCopy(renderer_, copied, &from, &to);
    }
    // The picture goes back to blending, because the loop below and other draws rely on that mode.
    // The cached copy is used only for opaque rectangles and can stay without.
    SDL_SetTextureBlendMode(copied, copied == blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  }
  for (const CoverageRect& r : split.rects) {
    if (r.opaque && copyOpaque) continue;
    const SDL_Rect to{left + r.rect.x - part.x, top + r.rect.y - part.y, r.rect.w, r.rect.h};
    SDL_RenderCopy(renderer_, blended, &r.rect, &to);
  }
  clearClip(q);
}

// Quads of the display tree are rectangles, turned and maybe mirrored; a rectangle goes through
// the renderer's copy (faster, and exact for quarter turns in the software renderer).
bool SdlBackend::drawAsRectangle(const Quad& q) {
  const double e1x = q.corner[1].x - q.corner[0].x, e1y = q.corner[1].y - q.corner[0].y;
  const double e3x = q.corner[3].x - q.corner[0].x, e3y = q.corner[3].y - q.corner[0].y;
  const double w = std::hypot(e1x, e1y), h = std::hypot(e3x, e3y);
  // A side of no length leaves nothing to draw, so the quad counts as done.
  if (w <= 0 || h <= 0) return true;
  // The dot product is measured against both lengths, so the test limits the angle and does not
  // depend on the quad's size.
  if (std::abs(e1x * e3x + e1y * e3y) > 1e-6 * w * h) return false;  // sheared
  const bool mirrored = e1x * e3y - e1y * e3x < 0;
  double angle = std::atan2(e1y, e1x) * 180.0 / 3.14159265358979323846;
  const double cx = (q.corner[0].x + q.corner[2].x) / 2, cy = (q.corner[0].y + q.corner[2].y) / 2;
  const SDL_Color c{byte(q.color.r), byte(q.color.g), byte(q.color.b), byte(q.color.a)};

  if (!q.texture) return fillAsRectangle(q, angle, {cx, cy}, {w, h}, c);

  // Which way the picture lies in the texture: upright (uv[0] and uv[1] share v) or stored a
  // quarter turn clockwise (uv[0] and uv[1] share u).
  const bool stored = std::abs(q.uv[0].x - q.uv[1].x) < 1e-12 && std::abs(q.uv[0].y - q.uv[1].y) > 0;
  // Corners 0 and 2 lie opposite each other, so their smaller and larger values bound the part
  // whichever way it lies in the texture.
  const double u0 = std::min({q.uv[0].x, q.uv[2].x}), u1 = std::max({q.uv[0].x, q.uv[2].x});
  const double v0 = std::min({q.uv[0].y, q.uv[2].y}), v1 = std::max({q.uv[0].y, q.uv[2].y});
  int flip = SDL_FLIP_NONE;
  if (!stored) {
    if (q.uv[0].x > q.uv[1].x) flip ^= SDL_FLIP_HORIZONTAL;
    if (q.uv[0].y > q.uv[3].y) flip ^= SDL_FLIP_VERTICAL;
  } else if (q.uv[0].y > q.uv[1].y || q.uv[0].x < q.uv[3].x) {
    return false;  // a stored frame turned the other way: leave it to the general path
  }
  if (mirrored) flip ^= SDL_FLIP_HORIZONTAL;
  const int tw = q.texture->width(), th = q.texture->height();
  const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                     static_cast<int>(std::lround((u1 - u0) * tw)),
                     static_cast<int>(std::lround((v1 - v0) * th))};
  // A part that rounds to no texels has nothing to show and counts as drawn.
  if (src.w <= 0 || src.h <= 0) return true;
  // A stored frame is drawn as the stored rectangle turned back a quarter.
  const double dw = stored ? h : w, dh = stored ? w : h;
  // A quad 30 wide and 80 high lies in the texture as 80 x 30; dst has that size around the same
  // centre, and the turn of -90 degrees stands it up again.
  if (stored) angle -= 90;
  const SDL_FRect dst{static_cast<float>(cx - dw / 2), static_cast<float>(cy - dh / 2),
                      static_cast<float>(dw), static_cast<float>(dh)};
  copyAsRectangle(q, *static_cast<const SdlTexture*>(q.texture), src, dst, angle, flip, c);
  return true;
}

// Fills only upright rectangles; at other angles it returns false before drawing, and the quad
// goes to drawAsGeometry. A quarter turn swaps the sides: 40 x 10 at 90 degrees is filled as 10 x
// 40 around the same centre.
bool SdlBackend::fillAsRectangle(const Quad& q, double angle, Point centre, Size size, SDL_Color c) {
  if (std::abs(std::remainder(angle, 90.0)) > 1e-9) return false;
  const bool across = std::abs(std::remainder(angle, 180.0)) > 1e-9;
  const double rw = across ? size.height : size.width, rh = across ? size.width : size.height;
  const SDL_FRect r{static_cast<float>(centre.x - rw / 2), static_cast<float>(centre.y - rh / 2),
                    static_cast<float>(rw), static_cast<float>(rh)};
  flushClear();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  applyClip(q);
  SDL_RenderFillRectF(renderer_, &r);
  clearClip(q);
  return true;
}

// Takes the cheapest way that fits. Upright pictures on the software renderer go to drawSplit, at
// their own size or from a scaled copy; the rest, and sizes without a copy yet, go through SDL's
// scaling or turning copy below.
void SdlBackend::copyAsRectangle(const Quad& q, const SdlTexture& picture, const SDL_Rect& src,
                                 const SDL_FRect& dst, double angle, int flip, SDL_Color c) {
  const bool upright = flip == SDL_FLIP_NONE && std::abs(std::remainder(angle, 360.0)) < 1e-9;
  // The software renderer truncates the target size; a size unlike the part's means scaling.
  const int iw = static_cast<int>(dst.w), ih = static_cast<int>(dst.h);
  if (upright && softwareRenderer_) {
    // Nothing of it on the target (a panel parked out of sight): no copies are made for it.
    if (dst.x >= target_.size.width || dst.y >= target_.size.height || dst.x + dst.w <= 0 ||
        dst.y + dst.h <= 0)
      return;
    if (iw == src.w && ih == src.h) {
      drawSplit(picture, src, dst, c, q);
      return;
    }
    // Null while the size has been asked for in one frame only, is too large to keep or could not
    // be rendered; the plain scaled copy below then does the work.
    if (const SdlTexture* scaled = cache_.scaledCopy(picture, src, iw, ih, frameCount_)) {
      drawSplit(*scaled, {0, 0, iw, ih}, dst, c, q);
      return;
    }
  }
  flushClear();
  SDL_Texture* texture = picture.get();
  // Set on each draw, because one texture can serve many quads and still holds the tint of the
  // last.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // Only when all blocks under the part are opaque and the tint does not fade it does leaving out
  // the blend give the same pixels. The mode is put back after the copy.
  const bool copy = softwareRenderer_ && c.a == 255 && picture.opacity().opaque(src);
  if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  applyClip(q);
  if (upright) {
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  clearClip(q);
  if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// Takes any four corners, as two triangles that share the diagonal from corner 0 to corner 2. The
// tint travels in the vertices, so the texture's own mods are put back to neutral.
void SdlBackend::drawAsGeometry(const Quad& q) {
  const SDL_Color color{byte(q.color.r), byte(q.color.g), byte(q.color.b), byte(q.color.a)};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = {static_cast<float>(q.corner[i].x), static_cast<float>(q.corner[i].y)};
    v[i].color = color;
    v[i].tex_coord = {static_cast<float>(q.uv[i].x), static_cast<float>(q.uv[i].y)};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_Texture* texture = q.texture ? static_cast<const SdlTexture*>(q.texture)->get() : nullptr;
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  applyClip(q);
  SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
  clearClip(q);
}

// Must be called before endFrame, which destroys an offscreen target or presents the window. The
// flush makes a frame with no quads show its clear colour.
bool SdlBackend::capturePng(const std::string& path) {
  if (!renderer_) return false;
  flushClear();
  const int w = target_.size.width, h = target_.size.height;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // An error here is not looked at by itself: if the folder is missing, saving the file fails
    // and is logged below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) log::error(sdlError("could not write " + path));
  SDL_FreeSurface(shot);
  return ok;
}

void SdlBackend::endFrame() {
  if (!renderer_) return;
  // Needed when no quad was drawn or all were out of sight; the target would otherwise keep its
  // old contents.
  flushClear();
  if (++frameCount_ % 120 == 0) {
    cache_.sweep(frameCount_);
    // Done every 120 frames: at a count of 240 the preloaded pictures with a stamp below 120 go,
    // provided their decoding has finished.
    preloader_.dropUnused(frameCount_ - 120);
  }
  if (target_.offscreen) {
    // The renderer is turned away from the offscreen texture before that is destroyed. Nothing is
    // presented in this case.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (offscreen_) SDL_DestroyTexture(offscreen_);
    offscreen_ = nullptr;
    return;
  }
  SDL_RenderPresent(renderer_);
}

const std::string& SdlBackend::lastFontUsed() const {
  // Returned by reference when setup failed and there is no text_, so it has to outlive the call.
  static const std::string kNone;
  return text_ ? text_->lastFontUsed() : kNone;
}

void SdlBackend::waitEvents(int millis) {
  SdlInput::wait(millis);
}

bool SdlBackend::showing() const {
  // Without a window there is nothing that could be minimised or hidden, so offscreen drawing
  // counts as showing.
  if (!window_) return true;
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool SdlBackend::pumpEvents(Engine& engine) {
  return input_.pump(engine, window_, screen_,
                     [this, &engine](const SDL_WindowEvent& event) { handleWindowEvent(engine, event); });
}

// Tries the frame fitting first, so a resize it causes arrives as an event of its own. The new
// size is read from the renderer in pixels, not from the event, and the owner's callback runs
// last, when the engine already knows it.
void SdlBackend::handleWindowEvent(Engine& engine, const SDL_WindowEvent& event) {
  fitFramedWindow();
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer_) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    screen_ = {w, h};
    engine.resize(screen_);
  } else if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SHOWN ||
             event.event == SDL_WINDOWEVENT_RESTORED) {
    engine.redrawNeeded();
  }
  if (onWindowEvent_) onWindowEvent_(event);
}

}  // namespace pikto
