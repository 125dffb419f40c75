#pragma once
// The SDL2 back end: a window with a renderer (or, for tools and benchmarks, an offscreen software
// target with no window), textures read by SDL2_image, texts (sdl_text.h), and input turned into
// touches in view points (sdl_input.h). The software renderer keeps copies of picture parts it
// draws often (blit_cache.h).
#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/sdl/blit_cache.h"
#include "engine/sdl/image_preloader.h"
#include "engine/sdl/occlusion.h"
#include "engine/sdl/opacity_map.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_text.h"

namespace pikto {

class Engine;

struct SdlBackendOptions {
  std::string title = "PiktoTerra";
  PixelSize size = {640, 960};
  bool window = true;     // false: no window, draw into an offscreen picture of `size`
  bool software = false;  // use SDL's software renderer
  bool vsync = true;
  // The window: resizable, and scaled down (its proportions kept) when `size` does not fit the
  // display's usable area. Off, the window keeps `size` whatever the display (screenshot mode).
  bool fitDisplay = true;
  // Tried in order for characters the text's font lacks (and for a font file that is missing).
  std::vector<std::string> fallbackFonts = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                            "/usr/share/fonts/truetype/tlwg/Loma.ttf",
                                            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
  // The colour emoji font, first choice for a character from U+2000 up that a text's font lacks.
  // Its glyphs come in one size whatever size is asked; they are scaled to the text's line.
  std::string emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  // Image files read on worker threads while the window opens (paths as loadImage is given them).
  std::vector<std::string> preload = {};
};

// Why a window must not open on the video driver SDL started: SDL falls back to its off-screen
// or dummy driver when it finds no display, and a game nobody can see would run on until killed.
// Those drivers are fine when SDL_VIDEODRIVER or its hint (`asked`) names them on purpose (tests,
// benchmarks).
// Empty when the driver is fine; `display` and `wayland` are the environment's DISPLAY and
// WAYLAND_DISPLAY (null when unset).
std::string offscreenDriverRefusal(const std::string& driver, const char* asked, const char* display,
                                   const char* wayland);

// A texture of the SDL back end.
class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, int w, int h, uint64_t id) : Texture(w, h), texture_(texture), id_(id) {}
  ~SdlTexture() override;
  SDL_Texture* get() const { return texture_; }
  uint64_t id() const { return id_; }

  // Where the picture is clear, opaque or in between (from its pixels when it was made).
  const OpacityMap& opacity() const { return opacity_; }
  void setOpacity(OpacityMap map) { opacity_ = std::move(map); }

  // A streaming texture's pixels as last updated (ARGB8888, row after row), which its opacity
  // map follows; empty for every other texture.
  std::vector<std::uint32_t>& streamed() { return streamed_; }
  bool streaming() const { return !streamed_.empty(); }
  // The opacity map marked anew where `area` of the streamed pixels changed.
  void updateOpacity(const SDL_Rect& area) { opacity_.update(streamed_.data(), width() * 4, area); }

 private:
  SDL_Texture* texture_;
  uint64_t id_;
  OpacityMap opacity_;
  std::vector<std::uint32_t> streamed_;
};

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(SdlBackendOptions options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // False when the window or renderer could not be made; failure() tells why.
  bool ok() const { return renderer_ != nullptr; }
  const std::string& failure() const { return failure_; }

  PixelSize screenPixels() const override { return screen_; }
  std::shared_ptr<Texture> loadImage(const std::string& path) override;
  void preloadImages(const std::vector<std::string>& files) override;
  std::optional<Pixels> decodeImage(const std::string& path) override;
  // A streaming texture in ARGB8888. The software renderer keeps a copy of its pixels, so that an
  // update marks anew only the blocks of its opacity map it touches (and drops the split parts
  // and scaled copies made of it): it is drawn as any picture, opaque parts copied, clear ones
  // left out.
  std::shared_ptr<Texture> createStreamingTexture(int width, int height) override;
  void updateTexture(Texture& texture, const PixelRect& rect, const std::uint32_t* argb, int pitch) override;
  RenderedText renderText(const TextRequest& request) override;
  void beginFrame(const FrameTarget& target) override;
  void drawQuad(const Quad& quad) override;
  // The software renderer draws each quad only where no later quad covers it opaquely
  // (occlusion.h); `occlusion` false draws every quad whole (tests compare the two).
  void drawQuads(const std::vector<Quad>& quads) override;
  void setOcclusion(bool on) { occlusion_ = on; }
  bool capturePng(const std::string& path) override;
  void endFrame() override;

  // Handles pending SDL events: mouse (finger 0) and touch input go to the engine as touches in
  // view points; a new window size refits the engine's view, and an exposed or restored window
  // asks it for a new picture. The window's own events also go to `onWindowEvent`, other events
  // to `onOtherEvent`. Returns false once the window is closed.
  bool pumpEvents(Engine& engine);
  // Sleeps until an event is waiting or `millis` have passed.
  void waitEvents(int millis);
  // False while the window is minimised or hidden: nothing drawn could be seen.
  bool showing() const;
  void setOnOtherEvent(std::function<void(const SDL_Event&)> fn) { input_.setOnOtherEvent(std::move(fn)); }
  void setOnWindowEvent(std::function<void(const SDL_WindowEvent&)> fn) { onWindowEvent_ = std::move(fn); }

  SDL_Window* window() const { return window_; }
  // The font file the last text was drawn with (after any fallback).
  const std::string& lastFontUsed() const;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  bool drawAsRectangle(const Quad& quad);
  // A colour quad at a quarter turn, `size` about `centre`; false for any other angle.
  bool fillAsRectangle(const Quad& quad, double angle, Point centre, Size size, SDL_Color color);
  // A picture quad's part `src` to `dst`, turned `angle` degrees and flipped by `flip`.
  void copyAsRectangle(const Quad& quad, const SdlTexture& picture, const SDL_Rect& src, const SDL_FRect& dst,
                       double angle, int flip, SDL_Color color);
  // The pixels a quad may touch, in target pixels.
  PixelBox boundsOf(const Quad& quad) const;
  // Where a picture quad lands exactly: the texture drawn (itself or a scaled copy made earlier),
  // the part of it and the target pixel of the part's (0, 0); none for a quad drawn otherwise.
  struct ExactPlacement {
    const SdlTexture* texture;
    SDL_Rect part;
    int originX, originY;
  };
  std::optional<ExactPlacement> exactPlacement(const Quad& quad) const;
  // The largest rectangle an exactly placed quad paints opaquely (none when small), in target
  // pixels.
  std::optional<PixelBox> coverOf(const Quad& quad, const std::optional<ExactPlacement>& placed);
  void drawAsGeometry(const Quad& quad);
  // Software renderer: a picture part drawn at its own size, upright, as the rectangles of its
  // opacity split: opaque ones copied, the rest blended, clear ones left out.
  void drawSplit(const SdlTexture& texture, const SDL_Rect& part, const SDL_FRect& dst, SDL_Color color,
                 const Quad& quad);
  void applyClip(const Quad& quad);
  void clearClip(const Quad& quad);
  // The frame's clear waits for the first drawing: a first picture that covers the whole target
  // opaquely makes it needless.
  void flushClear();
  // The window's size and exposure (pumpEvents).
  void handleWindowEvent(Engine& engine, const SDL_WindowEvent& event);
  bool openWindow();
  // Shrinks the window (its proportions kept) when it and the frame the window manager put around
  // it do not fit the display's usable area. The frame is known only once the window is shown, so
  // this runs again on window events until it has been seen.
  void fitFramedWindow();
  void fail(const std::string& why);

  SdlBackendOptions options_;
  PixelSize screen_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen-only target
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* offscreen_ = nullptr;
  FrameTarget target_;
  bool softwareRenderer_ = false;
  bool occlusion_ = true;
  std::optional<PixelBox> pieceClip_;  // while a quad is drawn in pieces: the piece
  uint64_t nextTextureId_ = 1;
  int64_t frameCount_ = 0;
  BlitCache cache_{nextTextureId_};
  bool clearPending_ = false;
  ImagePreloader preloader_;
  bool videoStarted_ = false;
  std::string failure_;
  bool frameSeen_ = false;
  std::function<void(const SDL_WindowEvent&)> onWindowEvent_;
  SdlInput input_;
  std::unique_ptr<SdlText> text_;  // from the renderer on
};

}  // namespace pikto
