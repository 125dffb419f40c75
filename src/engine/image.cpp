/*
 * Pairs a raw texture pointer for drawing with an owner that keeps the texture alive: textureHold_
 * for files and given textures, atlas_ for frames. setFile and setFrame replace pointer and
 * geometry together, and draw scales that geometry to the size in force. An explicit size survives
 * both switches until clearSize().
 */
#include "engine/image.h"

#include "base/log.h"
#include "engine/draw_context.h"
#include "engine/engine.h"

namespace pikto {

namespace {

// A whole picture shown in a box of `box` points.
FrameGeometry wholePicture(Size box) {
  FrameGeometry g;
  g.box = box;
  g.visible = {0, 0, box.width, box.height};
  g.uv[0] = {0, 0};
  g.uv[1] = {1, 0};
  g.uv[2] = {1, 1};
  g.uv[3] = {0, 1};
  return g;
}

}  // namespace

Image::Image(Engine& engine, const std::string& path) : DisplayObject(engine) {
  setFile(path);
}

Image::Image(Engine& engine, const std::string& atlasPath, const std::string& frame)
    : DisplayObject(engine), source_(atlasPath), atlas_(engine.resources().atlas(atlasPath)) {
  // Needs source_ and atlas_, which the initialisers have set by now.
  setFrame(frame);
}

Image::Image(Engine& engine, std::shared_ptr<Texture> texture, Size size)
    : DisplayObject(engine),
      texture_(texture.get()),
      textureHold_(std::move(texture)),
      geometry_(wholePicture(size)) {}

void Image::setFile(const std::string& path) {
  source_ = path;
  // Without an atlas, fromAtlas() turns false and setFrame() refuses.
  atlas_.reset();
  frame_.clear();
  const ImageResource res = engine().resources().image(path);
  textureHold_ = res.texture;
  texture_ = res.texture.get();
  geometry_ = wholePicture(res.size());
}

void Image::setFrame(const std::string& name) {
  if (!atlas_) {
    log::error("setFrame on an image that is not from an atlas: " + source_);
    return;
  }
  frame_ = name;
  const AtlasFrame* frame = atlas_->find(name);
  if (!frame) {
    if (atlas_->texture()) log::error("atlas " + source_ + " has no frame " + name);
    // frame_ keeps the name asked for; a later call with a known name fills the image again.
    texture_ = nullptr;
    geometry_ = {};
    return;
  }
  texture_ = atlas_->texture().get();
  geometry_ = frameGeometry(*frame, atlas_->scale());
}

Size Image::size() const {
  return size_ ? *size_ : geometry_.box;
}

void Image::setSize(double width, double height) {
  size_ = Size{width, height};
}

void Image::draw(DrawContext& context) const {
  // Also keeps the divisions below from meeting a zero box.
  if (!texture_ || geometry_.box.width <= 0 || geometry_.box.height <= 0) return;
  const Size s = size();
  // Trimmed margins stretch with the picture: a box 100 wide set to 200 gives fx = 2, so a visible
  // part from 10 to 90 is drawn from 20 to 180.
  const double fx = s.width / geometry_.box.width, fy = s.height / geometry_.box.height;
  const Box v = geometry_.visible;
  context.drawPicture(*this, texture_, {v.xMin * fx, v.yMin * fy, v.xMax * fx, v.yMax * fy}, geometry_.uv);
}

}  // namespace pikto
