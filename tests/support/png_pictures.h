#pragma once
// Reading a PNG back as pixels, with SDL2_image (for the tests that draw with the SDL back end).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

#include "support/fixtures.h"

namespace pikto::test {

// The picture of a PNG file; a 0 x 0 one when it cannot be read.
inline Picture readPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return Picture(0, 0);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  Picture out(s->w, s->h);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      out.at(x, y) = {p[0], p[1], p[2], p[3]};
    }
  SDL_FreeSurface(s);
  return out;
}

}  // namespace pikto::test
