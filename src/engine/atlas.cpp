#include "engine/atlas.h"

#include <nlohmann/json.hpp>

namespace pikto {

std::optional<AtlasDescriptor> parseAtlasDescriptor(const std::string& json, std::string* error) {
  try {
    const auto doc = nlohmann::json::parse(json);
    AtlasDescriptor out;
    out.texture = doc.at("texture").get<std::string>();
    for (const auto& f : doc.at("frames")) {
      AtlasFrame frame;
      frame.name = f.at("name").get<std::string>();
      const auto& c = f.at("spriteColorRect");
      frame.colorX = c.at("x").get<int>();
      frame.colorY = c.at("y").get<int>();
      frame.colorWidth = c.at("width").get<int>();
      frame.colorHeight = c.at("height").get<int>();
      const auto& uv = f.at("uvRect");
      frame.u0 = uv.at("u0").get<double>();
      frame.v0 = uv.at("v0").get<double>();
      frame.u1 = uv.at("u1").get<double>();
      frame.v1 = uv.at("v1").get<double>();
      const auto& s = f.at("spriteSourceSize");
      frame.sourceWidth = s.at("width").get<int>();
      frame.sourceHeight = s.at("height").get<int>();
      frame.trimmed = f.value("spriteTrimmed", false);
      frame.rotated = f.value("textureRotated", false);
      out.frames.push_back(std::move(frame));
    }
    return out;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

FrameGeometry frameGeometry(const AtlasFrame& frame, double scale) {
  FrameGeometry g;
  g.box = {frame.sourceWidth / scale, frame.sourceHeight / scale};
  g.visible = {frame.colorX / scale, frame.colorY / scale, (frame.colorX + frame.colorWidth) / scale,
               (frame.colorY + frame.colorHeight) / scale};
  if (frame.rotated) {
    g.uv[0] = {frame.u1, frame.v0};
    g.uv[1] = {frame.u1, frame.v1};
    g.uv[2] = {frame.u0, frame.v1};
    g.uv[3] = {frame.u0, frame.v0};
  } else {
    g.uv[0] = {frame.u0, frame.v0};
    g.uv[1] = {frame.u1, frame.v0};
    g.uv[2] = {frame.u1, frame.v1};
    g.uv[3] = {frame.u0, frame.v1};
  }
  return g;
}

Atlas::Atlas(AtlasDescriptor descriptor, std::shared_ptr<Texture> texture, double scale)
    : descriptor_(std::move(descriptor)), texture_(std::move(texture)), scale_(scale) {
  for (std::size_t i = 0; i < descriptor_.frames.size(); ++i) index_.emplace(descriptor_.frames[i].name, i);
}

const AtlasFrame* Atlas::find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &descriptor_.frames[it->second];
}

}  // namespace pikto
