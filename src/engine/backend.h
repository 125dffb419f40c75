#pragma once
// What the engine core needs of a drawing back end. The core works in points of the logical view
// and hands the back end quads already mapped to pixels of the current target. Two back ends
// exist: the SDL2 one (src/engine/sdl) and a headless one for tests (headless_backend.h).
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace pikto {

// A picture held by the back end; its size in pixels.
class Texture {
 public:
  Texture(int width, int height) : width_(width), height_(height), serial_(nextSerial()) {}
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  int width() const { return width_; }
  int height() const { return height_; }
  // Unique among all textures of the program, also after this one is gone (its address may be
  // taken by a new one), so that two frames can be compared.
  std::uint64_t serial() const { return serial_; }

 private:
  static std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }
  int width_;
  int height_;
  std::uint64_t serial_;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// A text to lay out and draw, at pixel sizes, in its colour (the label's alpha is applied when
// drawing, so fades need no new picture).
struct TextRequest {
  std::string text;
  std::string font;             // font file path as given (resolved by the back end)
  int pixelSize = 16;           // font size in pixels
  int wrapWidth = 0;            // wrap lines at this many pixels; 0 = no wrapping
  HAlign align = HAlign::Left;  // alignment of wrapped lines
  double lineSpacing = 1;       // step between lines, as a share of the font's line skip
  Color color{1, 1, 1, 1};      // alpha unused
};

struct RenderedText {
  std::shared_ptr<Texture> texture;  // may be null for an empty text
  int width = 0;                     // pixels
  int height = 0;
};

// One textured (or, without texture, filled) quad in target pixels. Corners in order top-left,
// top-right, bottom-right, bottom-left of the picture; uv in [0, 1] of the texture.
struct Quad {
  const Texture* texture = nullptr;
  Point corner[4];
  Point uv[4];
  Color color;
  bool clipped = false;
  Box clip;  // target pixels, when clipped
};

struct FrameTarget {
  PixelSize size;
  bool offscreen = false;  // true: draw into an offscreen picture of `size` instead of the screen
  Color clear{0, 0, 0, 1};
};

// A picture's pixels as packed 32-bit ARGB (0xAARRGGBB, alpha not premultiplied), rows from the
// top, `width` pixels to a row.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

// A rectangle of pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The screen (window) size in pixels; it changes when the window is resized.
  virtual PixelSize screenPixels() const = 0;

  // Reads an image file; null when it cannot be read (the caller logs it).
  virtual std::shared_ptr<Texture> loadImage(const std::string& path) = 0;

  // Starts reading image files ahead of their loadImage, where the back end can do so without
  // holding up the caller (worker threads); by default it does nothing.
  virtual void preloadImages(const std::vector<std::string>& files) { (void)files; }

  // An image file's decoded pixels, for pictures the game composes itself; none when it cannot
  // be read.
  virtual std::optional<Pixels> decodeImage(const std::string& path) = 0;

  // A texture whose pixels the game sets (clear at first) and changes frame after frame.
  virtual std::shared_ptr<Texture> createStreamingTexture(int width, int height) = 0;
  // Sets the pixels of `rect` of a streaming texture from `argb`, `pitch` pixels to a row.
  virtual void updateTexture(Texture& texture, const PixelRect& rect, const std::uint32_t* argb,
                             int pitch) = 0;

  // Lays out and draws a text (see TextRequest).
  virtual RenderedText renderText(const TextRequest& request) = 0;

  virtual void beginFrame(const FrameTarget& target) = 0;
  virtual void drawQuad(const Quad& quad) = 0;
  // The frame's quads in drawing order; a back end may leave out what later quads hide.
  virtual void drawQuads(const std::vector<Quad>& quads) {
    for (const Quad& q : quads) drawQuad(q);
  }
  // Writes what has been drawn since beginFrame to a PNG file; false on failure.
  virtual bool capturePng(const std::string& path) = 0;
  // Ends the frame: shows it on screen, or drops the offscreen target.
  virtual void endFrame() = 0;
};

}  // namespace pikto
