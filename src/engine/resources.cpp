#include "engine/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/log.h"

namespace pikto {

Size ImageResource::size() const {
  if (!texture) return {};
  return {texture->width() / scale, texture->height() / scale};
}

std::string doubleVariant(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "@2x";
  return path.substr(0, dot) + "@2x" + path.substr(dot);
}

Resources::Resources(Backend& backend, std::string root, double contentScale)
    : backend_(backend), root_(std::move(root)), contentScale_(contentScale) {
  if (!root_.empty() && root_.back() != '/') root_ += '/';
}

std::string Resources::resolve(const std::string& path) const {
  if (!path.empty() && path.front() == '/') return path;
  return root_ + path;
}

bool Resources::exists(const std::string& path) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(resolve(path), ec);
}

const ImageResource& Resources::image(const std::string& path) {
  auto it = images_.find(path);
  if (it != images_.end()) return it->second;
  ImageResource res;
  std::string file = path;
  if (wantsDouble() && exists(doubleVariant(path))) {
    file = doubleVariant(path);
    res.scale = 2;
  }
  res.texture = backend_.loadImage(resolve(file));
  if (!res.texture) log::error("image missing or unreadable: " + resolve(file));
  return images_.emplace(path, std::move(res)).first->second;
}

std::shared_ptr<const Atlas> Resources::atlas(const std::string& atlasPath) {
  auto it = atlases_.find(atlasPath);
  if (it != atlases_.end()) return it->second;
  std::string base = atlasPath;
  double scale = 1;
  if (wantsDouble() && exists(atlasPath + "@2x.json")) {
    base = atlasPath + "@2x";
    scale = 2;
  }
  AtlasDescriptor descriptor;
  std::shared_ptr<Texture> texture;
  std::ifstream in(resolve(base + ".json"), std::ios::binary);
  if (!in) {
    log::error("atlas descriptor missing: " + resolve(base + ".json"));
  } else {
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    if (auto parsed = parseAtlasDescriptor(text.str(), &why)) {
      descriptor = std::move(*parsed);
      texture = backend_.loadImage(resolve(base + ".png"));
      if (!texture) log::error("atlas image missing or unreadable: " + resolve(base + ".png"));
    } else {
      log::error("atlas descriptor unreadable: " + resolve(base + ".json") + ": " + why);
    }
  }
  auto atlas = std::make_shared<const Atlas>(std::move(descriptor), std::move(texture), scale);
  atlases_.emplace(atlasPath, atlas);
  return atlas;
}

}  // namespace pikto
