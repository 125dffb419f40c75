#pragma once
// Texture atlases: one image holding many pictures (frames) and a JSON descriptor
// {"texture": "<image file>", "frames": [{"name", "spriteColorRect": {x, y, width, height},
// "uvRect": {u0, v0, u1, v1}, "spriteSourceSize": {width, height}, "spriteTrimmed",
// "textureRotated"}, ...]}. Pixel values are divided by the image's scale (2 for "@2x") to give
// points.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend.h"
#include "engine/geometry.h"

namespace pikto {

struct AtlasFrame {
  std::string name;
  int colorX = 0, colorY = 0, colorWidth = 0, colorHeight = 0;  // spriteColorRect, pixels
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;                        // uvRect
  int sourceWidth = 0, sourceHeight = 0;                        // spriteSourceSize, pixels
  bool trimmed = false;
  bool rotated = false;  // stored a quarter turn clockwise
};

struct AtlasDescriptor {
  std::string texture;
  std::vector<AtlasFrame> frames;
};

// Parses a descriptor; nullopt (with the reason in `error`) when it is not one.
std::optional<AtlasDescriptor> parseAtlasDescriptor(const std::string& json, std::string* error = nullptr);

// Where a frame draws, in points: its box (origin at the box's top-left corner), the visible part
// inside the box, and the texture corners for the visible part's top-left, top-right,
// bottom-right and bottom-left (a rotated frame is drawn upright).
struct FrameGeometry {
  Size box;
  Box visible;
  Point uv[4];
};

FrameGeometry frameGeometry(const AtlasFrame& frame, double scale);

// A loaded atlas: the descriptor, its image and the scale it was loaded at.
class Atlas {
 public:
  Atlas(AtlasDescriptor descriptor, std::shared_ptr<Texture> texture, double scale);
  const AtlasFrame* find(const std::string& name) const;
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  double scale() const { return scale_; }
  const AtlasDescriptor& descriptor() const { return descriptor_; }

 private:
  AtlasDescriptor descriptor_;
  std::shared_ptr<Texture> texture_;
  double scale_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace pikto
