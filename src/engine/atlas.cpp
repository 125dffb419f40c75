/*
 * Turns an atlas's JSON text into frames, works out where a frame draws, and looks frames up by
 * name. A frame with an unusable number is dropped with a warning, while a missing required key or
 * a name that is no string throws and makes the whole descriptor fail.
 */
#include "engine/atlas.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "base/json_reader.h"
#include "base/log.h"

namespace pikto {

namespace {

// Atlas pixel values are whole numbers from 0 to this (no texture is larger), so no sum of two
// overflows and no conversion leaves the range of int.
constexpr int kLargestPixel = 1 << 16;

// Accepts whole numbers written as floats: 64.0 gives 64, while 64.5, -1 and 65537 give none.
std::optional<int> pixel(const nlohmann::json& value) {
  // is_number_integer is also true for unsigned values, so they are handled first.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    return n <= kLargestPixel ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    return n >= 0 && n <= kLargestPixel ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
  }
  if (value.is_number_float()) {
    const double n = value.get<double>();
    return n >= 0 && n <= kLargestPixel && std::trunc(n) == n ? std::optional<int>(static_cast<int>(n))
                                                              : std::nullopt;
  }
  return std::nullopt;
}

std::optional<double> texel(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  const double n = value.get<double>();
  return std::isfinite(n) ? std::optional<double>(n) : std::nullopt;
}

// Reads one frame; false when one of its numbers is not usable (the frame is then missing).
bool readFrame(const nlohmann::json& f, AtlasFrame& frame) {
  frame.name = f.at("name").get<std::string>();
  const auto& c = f.at("spriteColorRect");
  const auto& uv = f.at("uvRect");
  const auto& s = f.at("spriteSourceSize");
  // at throws on a missing key, which parseAtlasDescriptor catches; a number that is present but
  // unusable only gives an empty optional. Nothing but the name is stored until all ten have
  // passed.
  const std::optional<int> pixels[] = {pixel(c.at("x")),      pixel(c.at("y")),     pixel(c.at("width")),
                                       pixel(c.at("height")), pixel(s.at("width")), pixel(s.at("height"))};
  const std::optional<double> texels[] = {texel(uv.at("u0")), texel(uv.at("v0")), texel(uv.at("u1")),
                                          texel(uv.at("v1"))};
  for (const auto& p : pixels)
    if (!p) return false;
  for (const auto& t : texels)
    if (!t) return false;
  frame.colorX = *pixels[0];
  frame.colorY = *pixels[1];
  frame.colorWidth = *pixels[2];
  frame.colorHeight = *pixels[3];
  frame.sourceWidth = *pixels[4];
  frame.sourceHeight = *pixels[5];
  frame.u0 = *texels[0];
  frame.v0 = *texels[1];
  frame.u1 = *texels[2];
  frame.v1 = *texels[3];
  // A missing flag counts as false; one that is present but no boolean throws.
  frame.trimmed = f.value("spriteTrimmed", false);
  frame.rotated = f.value("textureRotated", false);
  return true;
}

}  // namespace

std::optional<AtlasDescriptor> parseAtlasDescriptor(const std::string& json, std::string* error) {
  const std::optional<nlohmann::json> doc = readJson(json, JsonKind::AtlasFile);
  if (!doc) {
    if (error) *error = "not a JSON text the atlas reader takes";
    return std::nullopt;
  }
  try {
    AtlasDescriptor out;
    out.texture = doc->at("texture").get<std::string>();
    for (const auto& f : doc->at("frames")) {
      AtlasFrame frame;
      if (readFrame(f, frame)) {
        out.frames.push_back(std::move(frame));
      } else {
        log::warning("atlas: frame " + frame.name +
                     " has a position or size that is no whole pixel count; it is left out");
      }
    }
    return out;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

FrameGeometry frameGeometry(const AtlasFrame& frame, double scale) {
  FrameGeometry g;
  // scale must not be 0. At scale 2, a 64 by 64 source gives a 32 by 32 box, and colorX 8 with
  // colorWidth 40 gives a visible part from 4 to 24; visible holds edges, not a size.
  g.box = {frame.sourceWidth / scale, frame.sourceHeight / scale};
  g.visible = {frame.colorX / scale, frame.colorY / scale, (frame.colorX + frame.colorWidth) / scale,
               (frame.colorY + frame.colorHeight) / scale};
  // The stored picture is turned clockwise, so its top-left corner lies at the top right of the
  // atlas rectangle, (u1, v0), and the others follow around.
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
  // Reads descriptor_, as the parameter has been moved from. emplace keeps the first of two frames
  // with the same name.
  for (std::size_t i = 0; i < descriptor_.frames.size(); ++i) index_.emplace(descriptor_.frames[i].name, i);
}

// The pointer leads into descriptor_, so it is valid only as long as this atlas; an unknown name
// gives null.
const AtlasFrame* Atlas::find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &descriptor_.frames[it->second];
}

}  // namespace pikto
