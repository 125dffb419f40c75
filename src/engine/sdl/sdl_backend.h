#pragma once
// The SDL2 back end: a window with a renderer (or, for tools and benchmarks, an offscreen software
// target with no window), textures read by SDL2_image, texts laid out and shaped by SDL2_ttf with
// HarfBuzz (Thai included), and input turned into touches in view points. A font that lacks
// characters of a text gives way to the first fallback font that has them all; when none has
// them all, each character the font lacks is drawn in a font that has it (emoji in colour).
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/backend.h"
#include "engine/sdl/image_preloader.h"
#include "engine/sdl/occlusion.h"
#include "engine/sdl/opacity_map.h"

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
  void setOnOtherEvent(std::function<void(const SDL_Event&)> fn) { onOtherEvent_ = std::move(fn); }
  void setOnWindowEvent(std::function<void(const SDL_WindowEvent&)> fn) { onWindowEvent_ = std::move(fn); }

  SDL_Window* window() const { return window_; }
  // The font file the last text was drawn with (after any fallback).
  const std::string& lastFontUsed() const { return lastFont_; }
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
  // `src` of `from` drawn without blending into a new target texture of `w` x `h` in `format`.
  std::unique_ptr<SdlTexture> renderPart(const SdlTexture& from, const SDL_Rect& src, int w, int h,
                                         Uint32 format);
  // A picture part drawn at another size again and again is scaled once and kept (software
  // renderer only: its scaled blending is several times slower than a plain one).
  const SdlTexture* scaledCopy(const SdlTexture& texture, const SDL_Rect& src, int w, int h);
  void sweepCopies();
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
  // A point in window coordinates as a point of the engine's view (the renderer may have more
  // pixels than the window has coordinates, on a high-DPI display).
  Point toView(Engine& engine, double windowX, double windowY) const;
  // pumpEvents' cases: the window's size and exposure, the left mouse button (finger 0), the
  // touch fingers (ids from 1, the smallest free one).
  void handleWindowEvent(Engine& engine, const SDL_WindowEvent& event);
  void handleMouseButton(Engine& engine, bool down, int x, int y);
  void handleFinger(Engine& engine, Uint32 type, const SDL_TouchFingerEvent& finger);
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
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, bool> missingFonts_;
  std::map<int64_t, int> fingerIds_;
  bool mouseDown_ = false;
  bool softwareRenderer_ = false;
  bool occlusion_ = true;
  std::optional<PixelBox> pieceClip_;  // while a quad is drawn in pieces: the piece
  uint64_t nextTextureId_ = 1;
  int64_t frameCount_ = 0;
  struct ScaledCopy {
    std::unique_ptr<SdlTexture> copy;  // null until the size has been asked for in two frames
    int64_t firstUse = 0;
    int64_t lastUse = 0;
  };
  std::map<std::tuple<uint64_t, int, int, int, int, int, int>, ScaledCopy> scaledCopies_;
  // The opacity split of each picture part the software renderer draws at its own size; a part
  // with a large opaque area keeps a copy in the target's pixel format, so that copying it is a
  // plain memory copy rather than a conversion of every pixel.
  struct SplitPart {
    std::vector<CoverageRect> rects;
    std::unique_ptr<SdlTexture> sameFormat;
    bool planned = false;
    int64_t lastUse = 0;
  };
  std::map<std::tuple<uint64_t, int, int, int, int>, SplitPart> splitParts_;
  // The largest opaque rectangle of each picture part looked at for covers (none: no opaque
  // block), kept while the part is drawn.
  struct OpaqueArea {
    std::optional<SDL_Rect> rect;
    int64_t lastUse = 0;
  };
  std::map<std::tuple<uint64_t, int, int, int, int>, OpaqueArea> opaqueAreas_;
  Uint32 targetFormat_ = SDL_PIXELFORMAT_UNKNOWN;
  bool clearPending_ = false;
  ImagePreloader preloader_;
  bool videoStarted_ = false;
  bool ttfStarted_ = false;
  std::string lastFont_;
  std::string failure_;
  bool frameSeen_ = false;
  std::function<void(const SDL_Event&)> onOtherEvent_;
  std::function<void(const SDL_WindowEvent&)> onWindowEvent_;
};

}  // namespace pikto
