#pragma once
// The SDL back end's texts: laid out and shaped by SDL2_ttf with HarfBuzz (Thai included). A font
// that lacks characters of a text gives way to the first fallback font that has them all; when
// none has them all, each character the font lacks is drawn in a font that has it (emoji in
// colour).
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/backend.h"

namespace pikto {

class SdlText {
 public:
  // `fallbackFonts` are tried in order for characters a text's font lacks (and for a font file
  // that is missing); `emojiFont` is the first choice for a character from U+2000 up.
  SdlText(std::vector<std::string> fallbackFonts, std::string emojiFont);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // The text drawn in `ink` as the request asks (ARGB8888 or SDL_ttf's own format), for the
  // caller to free; null when no font could be opened or the text could not be drawn.
  SDL_Surface* render(const TextRequest& request, SDL_Color ink);
  // The font file the last text was drawn with (after any fallback).
  const std::string& lastFontUsed() const { return lastFont_; }

 private:
  TTF_Font* font(const std::string& path, int size);
  TTF_Font* fontFor(const std::string& path, int size, const std::string& text);
  // A piece of a text drawn in one font; `emoji` marks the colour emoji font.
  struct FontRun {
    TTF_Font* font;
    bool emoji;
    std::string text;
  };
  // The text cut into pieces by font: each character in `base` where it has it, else (from
  // U+2000 up) in the emoji font, else in the first fallback font that has it. Empty when no
  // other font has a character that `base` lacks.
  std::vector<FontRun> fontRuns(TTF_Font* base, int size, std::string_view text);
  // Whether the text has a picture character (from U+2000 up) that `base` lacks and the emoji
  // font has.
  bool lacksPictures(TTF_Font* base, const std::vector<char32_t>& cps);
  double runsWidth(TTF_Font* base, const std::vector<FontRun>& runs);
  // The pieces side by side on the baseline of `base`, the emoji scaled to its line height.
  SDL_Surface* renderRuns(TTF_Font* base, const std::vector<FontRun>& runs, SDL_Color ink);
  // A text of several fonts (fontRuns), wrapped as the request asks. Null when one font does.
  SDL_Surface* renderMixed(TTF_Font* base, const TextRequest& request, SDL_Color ink);

  std::vector<std::string> fallbackFonts_;
  std::string emojiFont_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> missingFonts_;
  std::string lastFont_;
  bool ttfStarted_ = false;
};

}  // namespace pikto
