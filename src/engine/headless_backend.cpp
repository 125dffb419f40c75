/*
 * Stands in for a screen by recording: image files are read only as far as their size, texts are
 * measured by arithmetic, and quads collect in a list. A frame runs from beginFrame, which sets
 * the target and empties that list, to endFrame, which copies both to what lastTarget() and
 * lastFrame() give. capturePng works from the same target, so it belongs between the two.
 */
#include "engine/headless_backend.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "base/utf8.h"
#include "engine/line_breaks.h"
#include "engine/png_writer.h"

namespace pikto {

namespace {

// Width and height from a PNG header; false when the file is not a PNG.
bool pngSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  // The signature takes 8 bytes and the first chunk's length and type another 8, so width starts
  // at byte 16 and height at byte 20.
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(sig, sig + 8, head)) return false;
  // Most significant byte first: 00 00 02 80 gives 2 * 256 + 128 = 640.
  auto be = [&](int at) {
    return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
  };
  w = be(16);
  h = be(20);
  return w > 0 && h > 0;
}

// Width and height from the frame header of a JPEG file; false when the file is not a JPEG.
bool jpegSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  auto next = [&in]() { return in.get(); };
  if (next() != 0xFF || next() != 0xD8) return false;
  // Walks from marker to marker, skipping segments until a frame header turns up; anything else
  // where a marker should start ends the search.
  while (in) {
    int marker = next();
    if (marker != 0xFF) return false;
    while (marker == 0xFF) marker = next();  // fill bytes
    if (marker == std::char_traits<char>::eof()) return false;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    const int length = (next() << 8) | next();
    // The length counts its own two bytes, so a smaller value would make the skip below go
    // backwards.
    if (!in || length < 2) return false;
    // C4, C8 and CC lie within the range of the frame markers but do not start a frame.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      next();  // sample precision
      // A frame header stores the height before the width.
      h = (next() << 8) | next();
      w = (next() << 8) | next();
      return in && w > 0 && h > 0;
    }
    in.seekg(length - 2, std::ios::cur);
  }
  return false;
}

}  // namespace

std::shared_ptr<Texture> HeadlessBackend::loadImage(const std::string& path) {
  int w = 0, h = 0;
  if (!pngSize(path, w, h) && !jpegSize(path, w, h)) return nullptr;
  // Only successful loads are recorded, and decodeImage leaves no trace here.
  loaded_.push_back(path);
  return std::make_shared<HeadlessTexture>(w, h, path);
}

std::optional<Pixels> HeadlessBackend::decodeImage(const std::string& path) {
  int w = 0, h = 0;
  if (!pngSize(path, w, h) && !jpegSize(path, w, h)) return std::nullopt;
  return Pixels{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0xFFFFFFFFu)};
}

std::shared_ptr<Texture> HeadlessBackend::createStreamingTexture(int width, int height) {
  auto texture = std::make_shared<HeadlessTexture>(width, height, "streaming");
  texture->pixels = {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0)};
  return texture;
}

void HeadlessBackend::updateTexture(Texture& texture, const PixelRect& rect, const std::uint32_t* argb,
                                    int pitch) {
  // The texture must come from createStreamingTexture: others of this back end have no pixel store
  // to copy into. The rectangle must lie inside it, as nothing is clipped.
  auto& t = static_cast<HeadlessTexture&>(texture);
  t.updates.push_back(rect);
  // The pitch counts pixels, not bytes. In a texture 8 wide, a rectangle at x 2, y 1 starts at
  // index 1 * 8 + 2 = 10.
  for (int y = 0; y < rect.height; ++y)
    std::copy_n(argb + static_cast<std::ptrdiff_t>(y) * pitch, rect.width,
                t.pixels.argb.begin() + static_cast<std::ptrdiff_t>(rect.y + y) * t.width() + rect.x);
}

RenderedText HeadlessBackend::renderText(const TextRequest& request) {
  texts_.push_back(request);
  const double advance = 0.5 * request.pixelSize;
  const int lineHeight = static_cast<int>(std::lround(1.2 * request.pixelSize));
  // Greedy wrapping as the SDL2 back end does it, every code point one advance wide; a line's
  // leading spaces take no room.
  const auto measure = [advance](std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    return advance * static_cast<double>(utf8::length(piece));
  };
  std::vector<double> lines;
  for (const std::string& line :
       wrapLines(request.text, request.wrapWidth > 0 ? request.wrapWidth : HUGE_VAL, measure))
    lines.push_back(measure(line));
  // There is at least one line even for an empty text, so the maximum exists.
  const double widest = *std::max_element(lines.begin(), lines.end());
  RenderedText out;
  // A single word can be wider than the wrap width; the reported width is then cut to it.
  out.width = static_cast<int>(
      std::ceil(request.wrapWidth > 0 ? std::min<double>(widest, request.wrapWidth) : widest));
  const int step = static_cast<int>(std::lround(lineHeight * request.lineSpacing));
  // The spacing applies between lines only. At pixel size 20 a line is 24 high; three lines with
  // spacing 1.5 step by 36 and give 24 + 2 * 36 = 96.
  out.height = lineHeight + step * static_cast<int>(lines.size() - 1);
  // An empty text reports width 0 but still gets a texture at least one pixel wide.
  out.texture =
      std::make_shared<HeadlessTexture>(std::max(1, out.width), std::max(1, out.height), request.text);
  return out;
}

void HeadlessBackend::beginFrame(const FrameTarget& target) {
  target_ = target;
  frame_.clear();
}

bool HeadlessBackend::capturePng(const std::string& path) {
  const int w = target_.size.width, h = target_.size.height;
  if (w <= 0 || h <= 0) return false;
  // Clamps before scaling, so a channel outside 0 to 1 cannot wrap round; 0.5 becomes 128.
  auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = byte(target_.clear.r);
    rgba[i + 1] = byte(target_.clear.g);
    rgba[i + 2] = byte(target_.clear.b);
    rgba[i + 3] = byte(target_.clear.a);
  }
  return writePngFile(path, w, h, rgba);
}

void HeadlessBackend::endFrame() {
  // A copy, so lastFrame() stays whole while the next frame is being drawn.
  last_ = frame_;
  lastTarget_ = target_;
  ++framesEnded_;
}

}  // namespace pikto
