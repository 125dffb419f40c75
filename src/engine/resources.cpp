#include "engine/resources.h"

#include <algorithm>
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

namespace {

std::string withSlash(std::string root) {
  if (!root.empty() && root.back() != '/') root += '/';
  return root;
}

bool isFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The atlas files' base path relative to the root, and their pixels per point.
std::pair<std::string, double> atlasBase(const std::string& root, const std::string& atlasPath,
                                         bool wantsDouble) {
  const bool doubled = wantsDouble && !atlasPath.empty() &&
                       isFile((atlasPath.front() == '/' ? "" : root) + atlasPath + "@2x.json");
  return {doubled ? atlasPath + "@2x" : atlasPath, doubled ? 2 : 1};
}

}  // namespace

std::string atlasImageFile(const std::string& root, const std::string& atlasPath, bool wantsDouble) {
  const std::string r = withSlash(root);
  const std::string base = atlasBase(r, atlasPath, wantsDouble).first + ".png";
  return !base.empty() && base.front() == '/' ? base : r + base;
}

Resources::Resources(Backend& backend, std::string root, double contentScale)
    : backend_(backend), root_(withSlash(std::move(root))), contentScale_(contentScale) {}

std::string Resources::resolve(const std::string& path) const {
  if (!path.empty() && path.front() == '/') return path;
  return root_ + path;
}

bool Resources::exists(const std::string& path) const {
  return isFile(resolve(path));
}

std::pair<std::string, double> Resources::imageFile(const std::string& path) const {
  if (wantsDouble() && exists(doubleVariant(path))) return {doubleVariant(path), 2};
  return {path, 1};
}

ImageResource Resources::image(const std::string& path) {
  auto it = images_.find(path);
  if (it != images_.end()) {
    if (it->second.missing) return {nullptr, it->second.scale};
    if (auto held = it->second.texture.lock()) {
      keepRecent(path, held);
      return {std::move(held), it->second.scale};
    }
  }
  ImageResource res;
  const auto [file, scale] = imageFile(path);
  res.scale = scale;
  res.texture = backend_.loadImage(resolve(file));
  if (!res.texture) log::error("image missing or unreadable: " + resolve(file));
  images_[path] = {res.texture, res.scale, res.texture == nullptr};
  if (res.texture) keepRecent(path, res.texture);
  return res;
}

void Resources::preload(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    const auto it = images_.find(path);
    if (it != images_.end() && (it->second.missing || !it->second.texture.expired())) continue;
    files.push_back(resolve(imageFile(path).first));
  }
  if (!files.empty()) backend_.preloadImages(files);
}

void Resources::forget(const std::string& path) {
  images_.erase(path);
  const auto it =
      std::find_if(recent_.begin(), recent_.end(), [&](const auto& e) { return e.first == path; });
  if (it == recent_.end()) return;
  recentBytes_ -= static_cast<std::size_t>(it->second->width()) * it->second->height() * 4;
  recent_.erase(it);
}

void Resources::keepRecent(const std::string& path, const std::shared_ptr<Texture>& texture) {
  auto bytes = [](const Texture& t) { return static_cast<std::size_t>(t.width()) * t.height() * 4; };
  const auto it =
      std::find_if(recent_.begin(), recent_.end(), [&](const auto& e) { return e.first == path; });
  if (it != recent_.end()) {
    recent_.splice(recent_.begin(), recent_, it);
    return;
  }
  recent_.emplace_front(path, texture);
  recentBytes_ += bytes(*texture);
  while (recentBytes_ > kRecentBytes && recent_.size() > 1) {
    recentBytes_ -= bytes(*recent_.back().second);
    recent_.pop_back();
  }
}

std::shared_ptr<const Atlas> Resources::atlas(const std::string& atlasPath) {
  auto it = atlases_.find(atlasPath);
  if (it != atlases_.end()) return it->second;
  const auto [base, scale] = atlasBase(root_, atlasPath, wantsDouble());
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
