#include "engine/sdl/sdl_backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/log.h"
#include "base/utf8.h"
#include "engine/engine.h"
#include "engine/line_breaks.h"

namespace pikto {

namespace {

// The opacity blocks of a streaming texture: larger than a picture's, so that a texture changed
// in strokes splits into fewer rectangles (each a call of the renderer).
constexpr int kStreamedBlock = 8;

std::string sdlError(const std::string& what) {
  return what + ": " + SDL_GetError();
}

Uint8 byte(double v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// Code points of a text, for the glyph checks and the script choice.
std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (const utf8::CodePoint& c : utf8::decode(text)) out.push_back(c.cp);
  return out;
}

bool isThai(char32_t cp) {
  return cp >= 0x0E00 && cp <= 0x0E7F;
}

int missingGlyphs(TTF_Font* font, const std::vector<char32_t>& cps) {
  int missing = 0;
  for (char32_t cp : cps)
    if (cp > 0x20 && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) ++missing;
  return missing;
}

// Lines drawn one below the other in the shape SDL_ttf gives wrapped text: as wide as `width`
// once there are two lines or more, each line placed by `align`, lines `lineSpacing` line skips
// apart and a whole skip for the last. Where tight lines overlap the stronger coverage wins; with
// `ink` every pixel takes that colour (text of one ink), else the stronger pixel keeps its own.
// Frees the lines.
SDL_Surface* stackLines(const std::vector<SDL_Surface*>& drawn, int skip, double lineSpacing, int width,
                        HAlign align, const SDL_Color* ink) {
  int widest = 0;
  for (SDL_Surface* one : drawn)
    if (one) widest = std::max(widest, one->w);
  const int step = std::max(1, static_cast<int>(std::lround(skip * lineSpacing)));
  const int blockWidth = drawn.size() > 1 && width > 0 ? width : std::max(1, widest);
  const int blockHeight = step * static_cast<int>(drawn.size() - 1) + skip;
  SDL_Surface* block =
      SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  const Uint32 rgb = block && ink ? SDL_MapRGBA(block->format, ink->r, ink->g, ink->b, 0) & 0x00ffffffu : 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SDL_Surface* one = drawn[i];
    if (!one) continue;
    if (block && one->format->format == SDL_PIXELFORMAT_ARGB8888) {
      const int free = blockWidth - one->w;
      const int left = align == HAlign::Center ? free / 2 : align == HAlign::Right ? free : 0;
      const int top = step * static_cast<int>(i);
      for (int y = 0; y < one->h && top + y < blockHeight; ++y) {
        const auto* from =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(one->pixels) + y * one->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block->pixels) + (top + y) * block->pitch);
        for (int x = 0; x < one->w && left + x < blockWidth; ++x) {
          if (left + x < 0) continue;
          Uint32& pixel = to[left + x];
          if (ink) {
            const Uint32 a = std::max(from[x] >> 24, pixel >> 24);
            pixel = (a << 24) | rgb;
          } else if ((from[x] >> 24) > (pixel >> 24)) {
            pixel = from[x];
          }
        }
      }
    }
    SDL_FreeSurface(one);
  }
  return block;
}

// Wrapped text in lines broken by wrapLines, drawn one line at a time: SDL_ttf wraps at spaces
// only and measures the rest of the text anew for every line, so lines it is given can come out
// broken again (Thai), and it knows no line spacing. The glyphs are all of one ink.
SDL_Surface* renderLines(TTF_Font* font, const std::string& text, int width, HAlign align, SDL_Color ink,
                         double lineSpacing) {
  const auto measure = [font](std::string_view piece) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(piece).c_str(), &w, &h);
    return static_cast<double>(w);
  };
  const std::vector<std::string> lines = wrapLines(text, width > 0 ? width : HUGE_VAL, measure);
  std::vector<SDL_Surface*> drawn;
  for (const std::string& line : lines)
    drawn.push_back(line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), ink));
  return stackLines(drawn, TTF_FontLineSkip(font), lineSpacing, width, align, &ink);
}

// Characters that belong to the one before them and go in its font: variation selectors, the
// zero-width joiner, the combining keycap, skin tones and tag characters.
bool joinsPrevious(char32_t cp) {
  return (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0x200D || cp == 0x20E3 || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F);
}

// `from` (ARGB8888) resampled to `w` x `h`: each pixel the average of the source pixels it
// covers, weighted by their coverage and their opacity (so a clear border lends no colour).
SDL_Surface* resampled(SDL_Surface* from, int w, int h) {
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!to) return nullptr;
  const double sx = static_cast<double>(from->w) / w, sy = static_cast<double>(from->h) / h;
  auto source = [from](int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) + y * from->pitch)[x];
  };
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + y * to->pitch);
    const double y0 = y * sy, y1 = (y + 1) * sy;
    for (int x = 0; x < w; ++x) {
      const double x0 = x * sx, x1 = (x + 1) * sx;
      double a = 0, r = 0, g = 0, b = 0, area = 0;
      for (int v = static_cast<int>(y0); v < std::min(from->h, static_cast<int>(std::ceil(y1))); ++v) {
        const double wy = std::min(y1, v + 1.0) - std::max(y0, static_cast<double>(v));
        for (int u = static_cast<int>(x0); u < std::min(from->w, static_cast<int>(std::ceil(x1))); ++u) {
          const double weight = wy * (std::min(x1, u + 1.0) - std::max(x0, static_cast<double>(u)));
          const Uint32 p = source(u, v);
          const double pa = (p >> 24) * weight;
          a += pa;
          r += ((p >> 16) & 0xff) * pa;
          g += ((p >> 8) & 0xff) * pa;
          b += (p & 0xff) * pa;
          area += weight;
        }
      }
      if (a <= 0 || area <= 0) {
        row[x] = 0;
        continue;
      }
      auto channel = [](double v) { return static_cast<Uint32>(std::clamp(std::lround(v), 0L, 255L)); };
      row[x] = channel(a / area) << 24 | channel(r / a) << 16 | channel(g / a) << 8 | channel(b / a);
    }
  }
  return to;
}

}  // namespace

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
  preloader_.start(options_.preload, true);  // the renderer, software or not, is not known yet
  if (options_.window) {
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
  targetFormat_ = window_ ? SDL_GetWindowPixelFormat(window_) : surface_->format->format;
  SDL_RendererInfo info{};
  softwareRenderer_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) log::error(std::string("text engine could not start: ") + TTF_GetError());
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
  videoStarted_ = true;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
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
  fitFramedWindow();
  Uint32 rendererFlags = options_.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (options_.vsync && !options_.software) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    fail(sdlError("renderer could not be made"));
    return false;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  screen_ = {w, h};
  return true;
}

void SdlBackend::fitFramedWindow() {
  if (!window_ || frameSeen_ || !options_.fitDisplay) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 ||
      top + left + bottom + right == 0)
    return;
  frameSeen_ = true;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) return;
  const PixelSize room{usable.w - left - right, usable.h - top - bottom};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= room.width && h <= room.height) return;
  const PixelSize inside = windowSizeFor(options_.size, room);
  SDL_SetWindowSize(window_, inside.width, inside.height);
  SDL_SetWindowPosition(window_, usable.x + left + (room.width - inside.width) / 2,
                        usable.y + top + (room.height - inside.height) / 2);
}

SdlBackend::~SdlBackend() {
  scaledCopies_.clear();
  splitParts_.clear();
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
  if (offscreen_) SDL_DestroyTexture(offscreen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::shared_ptr<Texture> SdlBackend::loadImage(const std::string& path) {
  if (!renderer_) return nullptr;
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
    out->setOpacity(decoded->opacity.empty() ? OpacityMap::of(surface) : std::move(decoded->opacity));
  }
  return out;
}

std::optional<Pixels> SdlBackend::decodeImage(const std::string& path) {
  SDL_Surface* read = IMG_Load(path.c_str());
  if (!read) return std::nullopt;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(read);
  if (!argb) return std::nullopt;
  Pixels out{argb->w, argb->h, std::vector<std::uint32_t>(static_cast<std::size_t>(argb->w) * argb->h)};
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
  const std::vector<std::uint32_t> clear(static_cast<std::size_t>(width) * height, 0);
  SDL_UpdateTexture(texture, nullptr, clear.data(), width * 4);
  if (softwareRenderer_) {
    out->streamed() = clear;
    out->setOpacity(OpacityMap::ofArgb(clear.data(), width, height, width * 4, kStreamedBlock));
  }
  return out;
}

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
  const uint64_t id = t.id();
  std::erase_if(splitParts_, [id](const auto& e) { return std::get<0>(e.first) == id; });
  std::erase_if(scaledCopies_, [id](const auto& e) { return std::get<0>(e.first) == id; });
  std::erase_if(opaqueAreas_, [id](const auto& e) { return std::get<0>(e.first) == id; });
}

void SdlBackend::preloadImages(const std::vector<std::string>& files) {
  if (!renderer_) return;
  preloader_.setStamp(frameCount_);
  preloader_.start(files, softwareRenderer_);
}

TTF_Font* SdlBackend::font(const std::string& path, int size) {
  const auto key = std::make_pair(path, size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (f) fonts_.emplace(key, f);
  return f;
}

TTF_Font* SdlBackend::fontFor(const std::string& path, int size, const std::string& text) {
  TTF_Font* own = font(path, size);
  lastFont_ = path;
  if (!own && !missingFonts_[path]) {
    missingFonts_[path] = true;
    log::error("font missing or unreadable: " + path + "; using a fallback font");
  }
  const auto cps = codePoints(text);
  if (own && missingGlyphs(own, cps) == 0) return own;
  TTF_Font* best = own;
  int bestMissing = own ? missingGlyphs(own, cps) : 1 << 30;
  for (const std::string& fallback : options_.fallbackFonts) {
    TTF_Font* f = font(fallback, size);
    if (!f) continue;
    const int missing = missingGlyphs(f, cps);
    if (missing < bestMissing) {
      best = f;
      lastFont_ = fallback;
      bestMissing = missing;
    }
    if (missing == 0) break;
  }
  return best;
}

std::vector<SdlBackend::FontRun> SdlBackend::fontRuns(TTF_Font* base, int size, std::string_view text) {
  // The emoji font's glyphs have one size: it is opened once.
  TTF_Font* emoji = options_.emojiFont.empty() ? nullptr : font(options_.emojiFont, 64);
  std::vector<FontRun> runs;
  bool helped = false;
  const std::string whole(text);
  for (const utf8::CodePoint& c : utf8::decode(whole)) {
    const std::string piece = whole.substr(c.at, c.size);
    TTF_Font* chosen = base;
    if (!runs.empty() && joinsPrevious(c.cp)) {
      chosen = runs.back().font;
    } else if (c.cp > 0x20 && !TTF_GlyphIsProvided32(base, static_cast<Uint32>(c.cp))) {
      if (emoji && c.cp >= 0x2000 && TTF_GlyphIsProvided32(emoji, static_cast<Uint32>(c.cp))) {
        chosen = emoji;
      } else {
        for (const std::string& fallback : options_.fallbackFonts) {
          TTF_Font* f = font(fallback, size);
          if (f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c.cp))) {
            chosen = f;
            break;
          }
        }
      }
      helped = helped || chosen != base;
    }
    if (runs.empty() || runs.back().font != chosen) runs.push_back({chosen, chosen == emoji, ""});
    runs.back().text += piece;
  }
  if (!helped) runs.clear();
  return runs;
}

bool SdlBackend::lacksPictures(TTF_Font* base, const std::vector<char32_t>& cps) {
  TTF_Font* emoji = options_.emojiFont.empty() ? nullptr : font(options_.emojiFont, 64);
  if (!emoji) return false;
  return std::any_of(cps.begin(), cps.end(), [&](char32_t cp) {
    return cp >= 0x2000 && !TTF_GlyphIsProvided32(base, static_cast<Uint32>(cp)) &&
           TTF_GlyphIsProvided32(emoji, static_cast<Uint32>(cp));
  });
}

namespace {

void shapeFor(TTF_Font* font, const std::string& text) {
  const auto cps = codePoints(text);
  TTF_SetFontScriptName(font, std::any_of(cps.begin(), cps.end(), isThai) ? "Thai" : "Latn");
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
}

}  // namespace

double SdlBackend::runsWidth(TTF_Font* base, const std::vector<FontRun>& runs) {
  const int lineHeight = TTF_FontHeight(base);
  double width = 0;
  for (const FontRun& run : runs) {
    shapeFor(run.font, run.text);
    int w = 0, h = 0;
    TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h);
    width += run.emoji && TTF_FontHeight(run.font) > 0
                 ? std::round(static_cast<double>(w) * lineHeight / TTF_FontHeight(run.font))
                 : w;
  }
  return width;
}

SDL_Surface* SdlBackend::renderRuns(TTF_Font* base, const std::vector<FontRun>& runs, SDL_Color ink) {
  const int lineHeight = TTF_FontHeight(base);
  struct Placed {
    SDL_Surface* surface;
    int top;
  };
  std::vector<Placed> pieces;
  int width = 0;
  for (const FontRun& run : runs) {
    if (run.text.empty()) continue;
    shapeFor(run.font, run.text);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), ink);
    if (drawn && drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(drawn);
      drawn = argb;
    }
    if (!drawn) continue;
    int top = TTF_FontAscent(base) - TTF_FontAscent(run.font);
    if (run.emoji && drawn->h != lineHeight && drawn->h > 0) {
      const int w = std::max(1, static_cast<int>(std::lround(static_cast<double>(drawn->w) * lineHeight /
                                                             TTF_FontHeight(run.font))));
      SDL_Surface* scaled =
          resampled(drawn, w, lineHeight * drawn->h / std::max(1, TTF_FontHeight(run.font)));
      SDL_FreeSurface(drawn);
      drawn = scaled;
      top = 0;
      if (!drawn) continue;
    }
    pieces.push_back({drawn, top});
    width += drawn->w;
  }
  SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, lineHeight), 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  int left = 0;
  for (const Placed& piece : pieces) {
    SDL_Surface* s = piece.surface;
    for (int y = 0; line && y < s->h; ++y) {
      const int to = piece.top + y;
      if (to < 0 || to >= line->h) continue;
      std::copy_n(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch), s->w,
                  reinterpret_cast<Uint32*>(static_cast<Uint8*>(line->pixels) + to * line->pitch) + left);
    }
    left += s->w;
    SDL_FreeSurface(s);
  }
  return line;
}

SDL_Surface* SdlBackend::renderMixed(TTF_Font* base, const TextRequest& request, SDL_Color ink) {
  if (fontRuns(base, request.pixelSize, request.text).empty()) return nullptr;
  const bool multiline = request.wrapWidth > 0 || request.text.find('\n') != std::string::npos;
  if (!multiline) return renderRuns(base, fontRuns(base, request.pixelSize, request.text), ink);
  const auto measure = [&](std::string_view piece) {
    std::vector<FontRun> runs = fontRuns(base, request.pixelSize, piece);
    if (runs.empty()) runs.push_back({base, false, std::string(piece)});
    return runsWidth(base, runs);
  };
  std::vector<std::string> lines;
  for (std::string& line :
       wrapLines(request.text, request.wrapWidth > 0 ? request.wrapWidth : HUGE_VAL, measure)) {
    if (request.wrapWidth <= 0 || measure(line) <= request.wrapWidth) {
      lines.push_back(std::move(line));
      continue;
    }
    // A piece without a break (an address) wider than the line is cut between two characters,
    // as SDL_ttf cuts it.
    std::string part;
    for (const utf8::CodePoint& c : utf8::decode(line)) {
      const std::string piece = line.substr(c.at, c.size);
      if (!part.empty() && !joinsPrevious(c.cp) && measure(part + piece) > request.wrapWidth) {
        lines.push_back(part);
        part.clear();
      }
      part += piece;
    }
    lines.push_back(part);
  }
  std::vector<SDL_Surface*> drawn;
  for (const std::string& text : lines) {
    std::vector<FontRun> runs = fontRuns(base, request.pixelSize, text);
    if (runs.empty()) runs.push_back({base, false, text});
    drawn.push_back(text.empty() ? nullptr : renderRuns(base, runs, ink));
  }
  return stackLines(drawn, TTF_FontLineSkip(base), request.lineSpacing, request.wrapWidth, request.align,
                    nullptr);
}

RenderedText SdlBackend::renderText(const TextRequest& request) {
  RenderedText out;
  if (!renderer_ || request.text.empty()) return out;
  TTF_Font* f = fontFor(request.font, request.pixelSize, request.text);
  if (!f) return out;
  const auto cps = codePoints(request.text);
  const bool thai = std::any_of(cps.begin(), cps.end(), isThai);
  TTF_SetFontScriptName(f, thai ? "Thai" : "Latn");
  TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
  TTF_SetFontWrappedAlign(f, request.align == HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : request.align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
  const SDL_Color ink{byte(request.color.r), byte(request.color.g), byte(request.color.b), 255};
  const bool multiline = request.wrapWidth > 0 || request.text.find('\n') != std::string::npos;
  // No one font has every character: the text's own font draws what it has, and other fonts the
  // rest. A fallback that has them all would draw picture characters in plain glyphs: those come
  // from the emoji font all the same.
  SDL_Surface* mixed = nullptr;
  TTF_Font* own = font(request.font, request.pixelSize);
  if (missingGlyphs(f, cps) > 0 || (own && own != f && lacksPictures(own, cps))) {
    mixed = renderMixed(own ? own : f, request, ink);
    if (mixed && own) lastFont_ = request.font;
  }
  SDL_Surface* surface =
      mixed ? mixed
      : multiline && (thai || request.lineSpacing != 1)
          ? renderLines(f, request.text, request.wrapWidth, request.align, ink, request.lineSpacing)
      : multiline ? TTF_RenderUTF8_Blended_Wrapped(f, request.text.c_str(), ink,
                                                   static_cast<Uint32>(std::max(0, request.wrapWidth)))
                  : TTF_RenderUTF8_Blended(f, request.text.c_str(), ink);
  if (!surface) {
    log::error(std::string("text could not be drawn: ") + TTF_GetError());
    return out;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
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
  clearPending_ = true;
}

void SdlBackend::flushClear() {
  if (!clearPending_) return;
  clearPending_ = false;
  SDL_SetRenderDrawColor(renderer_, byte(target_.clear.r), byte(target_.clear.g), byte(target_.clear.b),
                         byte(target_.clear.a));
  SDL_RenderClear(renderer_);
}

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
  return {static_cast<int>(std::floor(clip.xMin)), static_cast<int>(std::floor(clip.yMin)),
          static_cast<int>(std::ceil(clip.xMax)), static_cast<int>(std::ceil(clip.yMax))};
}

}  // namespace

void SdlBackend::applyClip(const Quad& q) {
  if (!q.clipped && !pieceClip_) return;
  PixelBox box = q.clipped ? clipPixels(q.clip) : *pieceClip_;
  if (q.clipped && pieceClip_) box = box.intersect(*pieceClip_);
  const SDL_Rect r{box.x0, box.y0, std::max(0, box.x1 - box.x0), std::max(0, box.y1 - box.y0)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlBackend::clearClip(const Quad& q) {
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
  PixelBox box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
               static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
  box = box.intersect({0, 0, target_.size.width, target_.size.height});
  return q.clipped ? box.intersect(clipPixels(q.clip)) : box;
}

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
  const auto copy = scaledCopies_.find({texture->id(), src.x, src.y, src.w, src.h, iw, ih});
  if (copy == scaledCopies_.end() || !copy->second.copy) return std::nullopt;
  return ExactPlacement{copy->second.copy.get(), {0, 0, iw, ih}, left, top};
}

std::optional<PixelBox> SdlBackend::coverOf(const Quad& q, const std::optional<ExactPlacement>& placed) {
  if (byte(q.color.a) != 255 || !placed) return std::nullopt;
  OpaqueArea& area =
      opaqueAreas_[{placed->texture->id(), placed->part.x, placed->part.y, placed->part.w, placed->part.h}];
  if (area.lastUse == 0) {
    for (const CoverageRect& r : placed->texture->opacity().split(placed->part)) {
      if (r.opaque && (!area.rect || r.rect.w * r.rect.h > area.rect->w * area.rect->h)) area.rect = r.rect;
    }
  }
  area.lastUse = frameCount_ + 1;
  if (!area.rect) return std::nullopt;
  const SDL_Rect& r = *area.rect;
  PixelBox cover{placed->originX + r.x, placed->originY + r.y, placed->originX + r.x + r.w,
                 placed->originY + r.y + r.h};
  if (q.clipped) cover = cover.intersect(clipPixels(q.clip));
  cover = cover.intersect({0, 0, target_.size.width, target_.size.height});
  if (cover.area() < kSmallestCover) return std::nullopt;
  return cover;
}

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
    if (plan.draw == QuadPlan::Draw::Whole || !cuttable[i]) {
      drawQuad(quads[i]);
      continue;
    }
    for (const PixelBox& piece : plan.pieces) {
      pieceClip_ = piece;
      drawQuad(quads[i]);
    }
    pieceClip_.reset();
  }
}

std::unique_ptr<SdlTexture> SdlBackend::renderPart(const SdlTexture& from, const SDL_Rect& src, int w, int h,
                                                   Uint32 format) {
  SDL_Texture* made = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!made) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, made);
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

const SdlTexture* SdlBackend::scaledCopy(const SdlTexture& texture, const SDL_Rect& src, int w, int h) {
  if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > 1024 * 1024) return nullptr;
  auto& entry = scaledCopies_[{texture.id(), src.x, src.y, src.w, src.h, w, h}];
  if (!entry.copy) {
    if (entry.lastUse == 0) entry.firstUse = frameCount_;
    entry.lastUse = frameCount_;
    if (entry.firstUse == frameCount_) return nullptr;  // asked for in this frame only, so far
    entry.copy = renderPart(texture, src, w, h, SDL_PIXELFORMAT_ARGB8888);
    if (!entry.copy) return nullptr;
    entry.copy->setOpacity(texture.opacity().scaled(src, w, h));
  }
  entry.lastUse = frameCount_;
  return entry.copy.get();
}

void SdlBackend::sweepCopies() {
  // Sizes and parts not drawn for two seconds are dropped.
  std::erase_if(scaledCopies_, [this](const auto& e) { return e.second.lastUse < frameCount_ - 120; });
  std::erase_if(splitParts_, [this](const auto& e) { return e.second.lastUse < frameCount_ - 120; });
  std::erase_if(opaqueAreas_, [this](const auto& e) { return e.second.lastUse < frameCount_ - 120; });
}

void SdlBackend::drawSplit(const SdlTexture& texture, const SDL_Rect& part, const SDL_FRect& dst, SDL_Color c,
                           const Quad& q) {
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
  split.lastUse = frameCount_;

  // Where the renderer puts the whole part (it truncates); the rectangles keep their offsets.
  const int left = static_cast<int>(dst.x), top = static_cast<int>(dst.y);
  const bool copyOpaque = c.a == 255;
  if (clearPending_) {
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
  if (w <= 0 || h <= 0) return true;
  if (std::abs(e1x * e3x + e1y * e3y) > 1e-6 * w * h) return false;  // sheared
  const bool mirrored = e1x * e3y - e1y * e3x < 0;
  double angle = std::atan2(e1y, e1x) * 180.0 / 3.14159265358979323846;
  const double cx = (q.corner[0].x + q.corner[2].x) / 2, cy = (q.corner[0].y + q.corner[2].y) / 2;
  const SDL_Color c{byte(q.color.r), byte(q.color.g), byte(q.color.b), byte(q.color.a)};

  if (!q.texture) return fillAsRectangle(q, angle, {cx, cy}, {w, h}, c);

  // Which way the picture lies in the texture: upright (uv[0] and uv[1] share v) or stored a
  // quarter turn clockwise (uv[0] and uv[1] share u).
  const bool stored = std::abs(q.uv[0].x - q.uv[1].x) < 1e-12 && std::abs(q.uv[0].y - q.uv[1].y) > 0;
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
  if (src.w <= 0 || src.h <= 0) return true;
  // A stored frame is drawn as the stored rectangle turned back a quarter.
  const double dw = stored ? h : w, dh = stored ? w : h;
  if (stored) angle -= 90;
  const SDL_FRect dst{static_cast<float>(cx - dw / 2), static_cast<float>(cy - dh / 2),
                      static_cast<float>(dw), static_cast<float>(dh)};
  copyAsRectangle(q, *static_cast<const SdlTexture*>(q.texture), src, dst, angle, flip, c);
  return true;
}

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
    if (const SdlTexture* scaled = scaledCopy(picture, src, iw, ih)) {
      drawSplit(*scaled, {0, 0, iw, ih}, dst, c, q);
      return;
    }
  }
  flushClear();
  SDL_Texture* texture = picture.get();
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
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
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) log::error(sdlError("could not write " + path));
  SDL_FreeSurface(shot);
  return ok;
}

void SdlBackend::endFrame() {
  if (!renderer_) return;
  flushClear();
  if (++frameCount_ % 120 == 0) {
    sweepCopies();
    preloader_.dropUnused(frameCount_ - 120);
  }
  if (target_.offscreen) {
    SDL_SetRenderTarget(renderer_, nullptr);
    if (offscreen_) SDL_DestroyTexture(offscreen_);
    offscreen_ = nullptr;
    return;
  }
  SDL_RenderPresent(renderer_);
}

Point SdlBackend::toView(Engine& engine, double windowX, double windowY) const {
  int w = screen_.width, h = screen_.height;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return {};
  return engine.view().toView(windowX * screen_.width / w, windowY * screen_.height / h);
}

void SdlBackend::waitEvents(int millis) {
  SDL_WaitEventTimeout(nullptr, std::max(0, millis));
}

bool SdlBackend::showing() const {
  if (!window_) return true;
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool SdlBackend::pumpEvents(Engine& engine) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        handleWindowEvent(engine, e.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        handleMouseButton(engine, e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        {
          const Point p = toView(engine, e.motion.x, e.motion.y);
          engine.dispatchTouch({TouchPhase::Move, 0, p.x, p.y});
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        handleFinger(engine, e.type, e.tfinger);
        break;
      default:
        if (onOtherEvent_) onOtherEvent_(e);
        break;
    }
  }
  return open;
}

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

void SdlBackend::handleMouseButton(Engine& engine, bool down, int x, int y) {
  const Point p = toView(engine, x, y);
  if (down == mouseDown_) return;
  mouseDown_ = down;
  engine.dispatchTouch({down ? TouchPhase::Down : TouchPhase::Up, 0, p.x, p.y});
}

void SdlBackend::handleFinger(Engine& engine, Uint32 type, const SDL_TouchFingerEvent& finger) {
  int w = screen_.width, h = screen_.height;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  const Point p = toView(engine, finger.x * w, finger.y * h);
  auto [it, added] = fingerIds_.emplace(static_cast<int64_t>(finger.fingerId), 0);
  if (added) {
    // The smallest free id from 1 (0 is the mouse).
    int id = 1;
    while (std::any_of(fingerIds_.begin(), fingerIds_.end(), [id](const auto& f) { return f.second == id; }))
      ++id;
    it->second = id;
  }
  const TouchPhase phase = type == SDL_FINGERDOWN ? TouchPhase::Down
                           : type == SDL_FINGERUP ? TouchPhase::Up
                                                  : TouchPhase::Move;
  engine.dispatchTouch({phase, it->second, p.x, p.y});
  if (phase == TouchPhase::Up) fingerIds_.erase(it);
}

}  // namespace pikto
