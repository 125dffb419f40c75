#pragma once
// A back end that needs no display, for tests: images are only measured (PNG or JPEG header), texts get
// simple fixed metrics (each code point 0.5 x the pixel size wide, lines 1.2 x the size high,
// wrapped where the SDL2 back end wraps them), and every frame's quads are kept so tests can
// look at what was drawn. capturePng writes a picture of the target size filled with the clear
// colour. A decoded image is opaque white at the size its header gives; a streaming texture keeps
// its pixels and every update.
#include <string>
#include <vector>

#include "engine/backend.h"

namespace pikto {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(PixelSize screen = {640, 960}) : screen_(screen) {}

  PixelSize screenPixels() const override { return screen_; }
  // The window took another size (the test then tells the engine: Engine::resize).
  void setScreen(PixelSize screen) { screen_ = screen; }
  std::shared_ptr<Texture> loadImage(const std::string& path) override;
  std::optional<Pixels> decodeImage(const std::string& path) override;
  std::shared_ptr<Texture> createStreamingTexture(int width, int height) override;
  void updateTexture(Texture& texture, const PixelRect& rect, const std::uint32_t* argb, int pitch) override;
  RenderedText renderText(const TextRequest& request) override;
  void beginFrame(const FrameTarget& target) override;
  void drawQuad(const Quad& quad) override { frame_.push_back(quad); }
  bool capturePng(const std::string& path) override;
  void endFrame() override;

  // Quads of the last finished frame (and of the one being drawn).
  const std::vector<Quad>& lastFrame() const { return last_; }
  const FrameTarget& lastTarget() const { return lastTarget_; }
  // Frames ended so far.
  int framesEnded() const { return framesEnded_; }
  // Every text laid out so far, in order.
  const std::vector<TextRequest>& textRequests() const { return texts_; }
  std::vector<std::string> imagesLoaded() const { return loaded_; }

 private:
  PixelSize screen_;
  FrameTarget target_;
  FrameTarget lastTarget_;
  std::vector<Quad> frame_;
  std::vector<Quad> last_;
  std::vector<TextRequest> texts_;
  std::vector<std::string> loaded_;
  int framesEnded_ = 0;
};

// A texture of the headless back end; remembers what it shows.
class HeadlessTexture : public Texture {
 public:
  HeadlessTexture(int w, int h, std::string what) : Texture(w, h), what_(std::move(what)) {}
  const std::string& what() const { return what_; }

  // A streaming texture's pixels (clear at first) and the rectangles of its updates, in order.
  Pixels pixels;
  std::vector<PixelRect> updates;

 private:
  std::string what_;
};

}  // namespace pikto
