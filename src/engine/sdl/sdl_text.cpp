#include "engine/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/utf8.h"
#include "engine/line_breaks.h"

namespace pikto {

namespace {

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

SdlText::SdlText(std::vector<std::string> fallbackFonts, std::string emojiFont)
    : fallbackFonts_(std::move(fallbackFonts)), emojiFont_(std::move(emojiFont)) {
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) log::error(std::string("text engine could not start: ") + TTF_GetError());
}

SdlText::~SdlText() {
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlText::font(const std::string& path, int size) {
  const auto key = std::make_pair(path, size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // A font that does not open is remembered too, so it is not tried again for every text.
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  fonts_.emplace(key, f);
  return f;
}

TTF_Font* SdlText::fontFor(const std::string& path, int size, const std::string& text) {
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
  for (const std::string& fallback : fallbackFonts_) {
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

std::vector<SdlText::FontRun> SdlText::fontRuns(TTF_Font* base, int size, std::string_view text) {
  // The emoji font's glyphs have one size: it is opened once.
  TTF_Font* emoji = emojiFont_.empty() ? nullptr : font(emojiFont_, 64);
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
        for (const std::string& fallback : fallbackFonts_) {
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

bool SdlText::lacksPictures(TTF_Font* base, const std::vector<char32_t>& cps) {
  TTF_Font* emoji = emojiFont_.empty() ? nullptr : font(emojiFont_, 64);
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

double SdlText::runsWidth(TTF_Font* base, const std::vector<FontRun>& runs) {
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

SDL_Surface* SdlText::renderRuns(TTF_Font* base, const std::vector<FontRun>& runs, SDL_Color ink) {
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

SDL_Surface* SdlText::renderMixed(TTF_Font* base, const TextRequest& request, SDL_Color ink) {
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

SDL_Surface* SdlText::render(const TextRequest& request, SDL_Color ink) {
  TTF_Font* f = fontFor(request.font, request.pixelSize, request.text);
  if (!f) return nullptr;
  const auto cps = codePoints(request.text);
  const bool thai = std::any_of(cps.begin(), cps.end(), isThai);
  TTF_SetFontScriptName(f, thai ? "Thai" : "Latn");
  TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
  TTF_SetFontWrappedAlign(f, request.align == HAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : request.align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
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
    return nullptr;
  }
  return surface;
}

}  // namespace pikto
