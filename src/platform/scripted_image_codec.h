#pragma once
// An image codec for tests: bodies the test registers decode to their images, any other body is
// refused; every written PNG is kept by path.
#include <map>
#include <string>

#include "platform/image_codec.h"

namespace pikto {

class ScriptedImageCodec final : public ImageCodec {
 public:
  std::map<std::string, DecodedImage, std::less<>> images;  // body -> what it decodes to
  std::map<std::string, DecodedImage> written;              // path -> the pixels written there
  bool writeFails = false;

  std::optional<DecodedImage> decode(std::string_view body) override {
    const auto it = images.find(body);
    if (it == images.end()) return std::nullopt;
    return it->second;
  }
  bool writePng(const DecodedImage& image, const std::string& path) override {
    if (writeFails) return false;
    written[path] = image;
    return true;
  }
};

}  // namespace pikto
