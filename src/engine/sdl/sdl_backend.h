#pragma once
// The SDL2 back end: a window with a renderer (or, for tools and benchmarks, an offscreen software
// target with no window), textures read by SDL2_image, texts laid out and shaped by SDL2_ttf with
// HarfBuzz (Thai included), and input turned into touches in view points. A font that lacks
// characters of a text gives way to the first fallback font that has them all.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend.h"

namespace pikto {

class Engine;

struct SdlBackendOptions {
  std::string title = "PiktoTerra";
  PixelSize size = {640, 960};
  bool window = true;     // false: no window, draw into an offscreen picture of `size`
  bool software = false;  // use SDL's software renderer
  bool vsync = true;
  // Tried in order for characters the text's font lacks (and for a font file that is missing).
  std::vector<std::string> fallbackFonts = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                            "/usr/share/fonts/truetype/tlwg/Loma.ttf",
                                            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
};

// A texture of the SDL back end.
class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, int w, int h, uint64_t id) : Texture(w, h), texture_(texture), id_(id) {}
  ~SdlTexture() override;
  SDL_Texture* get() const { return texture_; }
  uint64_t id() const { return id_; }

  // Notes which 16 x 16 blocks of the picture are fully opaque (from its pixels at load).
  void noteOpacity(SDL_Surface* surface);
  // True when every pixel of the rectangle is known to be opaque; such parts are copied without
  // blending, which is much cheaper for the software renderer.
  bool opaque(const SDL_Rect& r) const;

 private:
  static constexpr int kBlock = 16;
  SDL_Texture* texture_;
  uint64_t id_;
  int blocksX_ = 0, blocksY_ = 0;
  std::vector<bool> opaqueBlocks_;
};

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(SdlBackendOptions options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // False when the window or renderer could not be made (the reason is logged).
  bool ok() const { return renderer_ != nullptr; }

  PixelSize screenPixels() const override { return screen_; }
  std::shared_ptr<Texture> loadImage(const std::string& path) override;
  RenderedText renderText(const TextRequest& request) override;
  void beginFrame(const FrameTarget& target) override;
  void drawQuad(const Quad& quad) override;
  bool capturePng(const std::string& path) override;
  void endFrame() override;

  // Handles pending SDL events: mouse (finger 0) and touch input go to the engine as touches in
  // view points; other events go to `onOtherEvent`. Returns false once the window is closed.
  bool pumpEvents(Engine& engine);
  void setOnOtherEvent(std::function<void(const SDL_Event&)> fn) { onOtherEvent_ = std::move(fn); }

  SDL_Window* window() const { return window_; }
  // The font file the last text was drawn with (after any fallback).
  const std::string& lastFontUsed() const { return lastFont_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  bool drawAsRectangle(const Quad& quad);
  void drawAsGeometry(const Quad& quad);
  void applyClip(const Quad& quad);
  void clearClip(const Quad& quad);
  // A picture part drawn at another size again and again is scaled once and kept (software
  // renderer only: its scaled blending is several times slower than a plain one).
  SDL_Texture* scaledCopy(const SdlTexture& texture, const SDL_Rect& src, int w, int h);
  void sweepScaledCopies();
  TTF_Font* font(const std::string& path, int size);
  TTF_Font* fontFor(const std::string& path, int size, const std::string& text);
  Point toView(Engine& engine, double windowX, double windowY) const;

  SdlBackendOptions options_;
  PixelSize screen_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen-only target
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* offscreen_ = nullptr;
  FrameTarget target_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> missingFonts_;
  std::map<int64_t, int> fingerIds_;
  bool mouseDown_ = false;
  bool softwareRenderer_ = false;
  uint64_t nextTextureId_ = 1;
  int64_t frameCount_ = 0;
  struct ScaledCopy {
    std::unique_ptr<SdlTexture> copy;  // null until the size has been asked for in two frames
    int64_t firstUse = 0;
    int64_t lastUse = 0;
  };
  std::map<std::tuple<uint64_t, int, int, int, int, int, int>, ScaledCopy> scaledCopies_;
  bool videoStarted_ = false;
  bool ttfStarted_ = false;
  std::string lastFont_;
  std::function<void(const SDL_Event&)> onOtherEvent_;
};

}  // namespace pikto
