#pragma once
// The image codec: decodes an image body held in memory (a downloaded PNG or JPEG) and writes
// pixels as a PNG file. The game stores downloaded icons and pictures this way and shows them
// from the written file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pikto {

class FileStorage;

// 8-bit RGBA pixels, row by row, top row first.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

class ImageCodec {
 public:
  // The largest width and height a body may declare; a larger one is refused before decoding.
  static constexpr int kMaxSide = 4096;

  virtual ~ImageCodec();
  // None for a body that is no PNG or JPEG, is damaged or is too large (logged).
  virtual std::optional<DecodedImage> decode(std::string_view body) = 0;
  // Writes the pixels as a PNG file at `path` (a temporary file, then a rename); false on
  // failure, with the old file left as it was.
  virtual bool writePng(const DecodedImage& image, const std::string& path) = 0;

  // Decodes a body and writes it as a PNG file; a refused body writes nothing.
  bool saveAsPng(std::string_view body, const std::string& path);
};

// The width and height a PNG (IHDR) or JPEG (SOF) body declares in its header; none when the
// body is neither or its header is cut short.
std::optional<std::pair<int, int>> declaredImageSize(std::string_view body);

// The desktop codec: SDL2_image decodes, the header is checked first; PNG files are written
// through the file storage. `decoder` replaces SDL2_image's decoding step (tests count calls).
class SdlImageCodec final : public ImageCodec {
 public:
  using Decoder = std::function<std::optional<DecodedImage>(std::string_view body)>;
  explicit SdlImageCodec(FileStorage& storage, Decoder decoder = sdlDecode);

  std::optional<DecodedImage> decode(std::string_view body) override;
  bool writePng(const DecodedImage& image, const std::string& path) override;

  // SDL2_image's decoder, without the header check.
  static std::optional<DecodedImage> sdlDecode(std::string_view body);

 private:
  FileStorage& storage_;
  Decoder decoder_;
};

}  // namespace pikto
