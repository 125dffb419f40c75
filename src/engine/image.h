#pragma once
// An image from a file or from an atlas frame. Its box is the file's size in points, or the
// frame's box (spriteSourceSize / scale), unless an explicit size is set; the picture is stretched
// to the box. A missing file, atlas or frame gives an empty image (logged), which draws nothing
// but keeps its place.
#include <memory>
#include <optional>
#include <string>

#include "engine/atlas.h"
#include "engine/display_object.h"

namespace pikto {

struct ImageResource;

class Image : public DisplayObject {
 public:
  Image(Engine& engine, const std::string& path);
  Image(Engine& engine, const std::string& atlasPath, const std::string& frame);
  // A texture the game made (a streaming texture), shown whole at `size` points.
  Image(Engine& engine, std::shared_ptr<Texture> texture, Size size);

  // Switches to another frame of the same atlas (atlas images only; a missing name logs and
  // leaves the image empty).
  void setFrame(const std::string& name);
  const std::string& frameName() const { return frame_; }
  // Switches a file image to another file.
  void setFile(const std::string& path);
  const std::string& source() const { return source_; }  // file path or atlas path
  bool fromAtlas() const { return atlas_ != nullptr; }

  // The box drawn: the explicit size if one is set, else the natural size.
  Size size() const override;
  Size naturalSize() const { return geometry_.box; }
  void setSize(double width, double height);
  void clearSize() { size_.reset(); }

  // True when there is nothing to draw (missing file, atlas or frame).
  bool empty() const { return texture_ == nullptr; }

  void draw(DrawContext& context) const override;

 private:
  std::string source_;
  std::string frame_;
  std::shared_ptr<const Atlas> atlas_;
  const Texture* texture_ = nullptr;
  std::shared_ptr<Texture> textureHold_;
  FrameGeometry geometry_;
  std::optional<Size> size_;
};

}  // namespace pikto
