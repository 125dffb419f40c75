/*
 * Turns resource paths into files by trying the roots in order, then loads through the back end
 * and caches the result. Single images sit in two structures: images_ remembers each path with a
 * weak reference, and recent_ holds strong references up to a byte limit, so a picture outlives
 * its users for a while. Atlases are kept by strong reference and never dropped here. Failed loads
 * are cached too, so that a missing file is not looked for on every request.
 */
#include "engine/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/log.h"

namespace pikto {

Size ImageResource::size() const {
  // Without a texture the size is the default one. A texture 200 pixels wide at scale 2 measures
  // 100 points.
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
  // The error_code overload reports a failed lookup as false instead of throwing.
  return std::filesystem::is_regular_file(path, ec);
}

bool absolute(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

// The atlas files' base path (as the back end reads it) and their pixels per point: from the
// first root that holds a descriptor of the atlas, "@2x" when wanted and there.
std::pair<std::string, double> atlasBase(const std::vector<std::string>& roots, const std::string& atlasPath,
                                         bool wantsDouble) {
  // An absolute path is tried once with an empty root, so that nothing is put in front of it.
  const std::vector<std::string> tried = absolute(atlasPath) ? std::vector<std::string>{""} : roots;
  for (const std::string& root : tried) {
    const std::string base = root + atlasPath;
    // Both variants are tried within one root before the next, so a normal atlas in the first root
    // wins over an "@2x" one in a later root.
    if (wantsDouble && !atlasPath.empty() && isFile(base + "@2x.json")) return {base + "@2x", 2};
    if (isFile(base + ".json")) return {base, 1};
  }
  // No descriptor was found: the path under the last root still gives the caller a file name to
  // report.
  return {(tried.empty() ? std::string() : tried.back()) + atlasPath, 1};
}

std::vector<std::string> withSlashes(const std::vector<std::string>& roots) {
  std::vector<std::string> out;
  for (const std::string& root : roots) out.push_back(withSlash(root));
  return out;
}

}  // namespace

std::string atlasImageFile(const std::vector<std::string>& roots, const std::string& atlasPath,
                           bool wantsDouble) {
  return atlasBase(withSlashes(roots), atlasPath, wantsDouble).first + ".png";
}

Resources::Resources(Backend& backend, std::string root, double contentScale, std::string firstRoot)
    : backend_(backend), root_(withSlash(std::move(root))), contentScale_(contentScale) {
  // The order matters: lookups stop at the first root that has the file.
  if (!firstRoot.empty()) roots_.push_back(withSlash(std::move(firstRoot)));
  roots_.push_back(root_);
}

std::string Resources::resolve(const std::string& path) const {
  if (absolute(path)) return path;
  for (const std::string& root : roots_)
    if (isFile(root + path)) return root + path;
  // A file found nowhere resolves to the main root, which is the path that then shows up in the
  // log.
  return root_ + path;
}

bool Resources::exists(const std::string& path) const {
  return isFile(resolve(path));
}

// Follows the same root and variant order as atlasBase(), so image(), pixels() and preload() agree
// on the file.
std::pair<std::string, double> Resources::imageFile(const std::string& path) const {
  const std::vector<std::string> tried = absolute(path) ? std::vector<std::string>{""} : roots_;
  for (const std::string& root : tried) {
    if (wantsDouble() && isFile(root + doubleVariant(path))) return {root + doubleVariant(path), 2};
    if (isFile(root + path)) return {root + path, 1};
  }
  return {resolve(path), 1};
}

// A known missing path returns at once without a log line. A live texture is shared and moved to
// the front of the recent list. Otherwise, also when the weak reference has expired, the file is
// read again and its entry replaced.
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
  res.texture = backend_.loadImage(file);
  if (!res.texture) log::error("image missing or unreadable: " + file);
  images_[path] = {res.texture, res.scale, res.texture == nullptr};
  if (res.texture) keepRecent(path, res.texture);
  return res;
}

// Nothing is cached here: each call decodes the file anew, and each failure is logged.
std::optional<DecodedPixels> Resources::pixels(const std::string& path) {
  const auto [file, scale] = imageFile(path);
  auto decoded = backend_.decodeImage(file);
  if (!decoded) {
    log::error("image missing or unreadable: " + file);
    return std::nullopt;
  }
  return DecodedPixels{std::move(*decoded), scale};
}

void Resources::preload(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    const auto it = images_.find(path);
    // Paths known to be missing and textures still alive need no read.
    if (it != images_.end() && (it->second.missing || !it->second.texture.expired())) continue;
    files.push_back(imageFile(path).first);
  }
  if (!files.empty()) backend_.preloadImages(files);
}

void Resources::forget(const std::string& path) {
  // Objects already showing the old texture keep it through their own reference; only later
  // image() calls see the new file.
  images_.erase(path);
  const auto it =
      std::find_if(recent_.begin(), recent_.end(), [&](const auto& e) { return e.first == path; });
  if (it == recent_.end()) return;
  // Must mirror the sum added in keepRecent(), or the byte total drifts from what the list holds.
  recentBytes_ -= static_cast<std::size_t>(it->second->width()) * it->second->height() * 4;
  recent_.erase(it);
}

void Resources::keepRecent(const std::string& path, const std::shared_ptr<Texture>& texture) {
  auto bytes = [](const Texture& t) { return static_cast<std::size_t>(t.width()) * t.height() * 4; };
  const auto it =
      std::find_if(recent_.begin(), recent_.end(), [&](const auto& e) { return e.first == path; });
  // Already listed: only its place changes, as its bytes are counted already.
  if (it != recent_.end()) {
    recent_.splice(recent_.begin(), recent_, it);
    return;
  }
  recent_.emplace_front(path, texture);
  recentBytes_ += bytes(*texture);
  // Drops the longest unused until the total fits. Two 1024 by 1024 pictures take 4 MiB each and
  // just fit; a third pushes out the oldest. The newest stays even when it alone exceeds the
  // limit.
  while (recentBytes_ > kRecentBytes && recent_.size() > 1) {
    recentBytes_ -= bytes(*recent_.back().second);
    recent_.pop_back();
  }
}

// A failure also yields an Atlas, built from a default descriptor or a null texture, and is stored
// under the path, so later calls return the same object without reading or logging again.
std::shared_ptr<const Atlas> Resources::atlas(const std::string& atlasPath) {
  auto it = atlases_.find(atlasPath);
  if (it != atlases_.end()) return it->second;
  const auto [base, scale] = atlasBase(roots_, atlasPath, wantsDouble());
  AtlasDescriptor descriptor;
  std::shared_ptr<Texture> texture;
  std::ifstream in(base + ".json", std::ios::binary);
  if (!in) {
    log::error("atlas descriptor missing: " + base + ".json");
  } else {
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    if (auto parsed = parseAtlasDescriptor(text.str(), &why)) {
      descriptor = std::move(*parsed);
      texture = backend_.loadImage(base + ".png");
      if (!texture) log::error("atlas image missing or unreadable: " + base + ".png");
    } else {
      log::error("atlas descriptor unreadable: " + base + ".json" + ": " + why);
    }
  }
  auto atlas = std::make_shared<const Atlas>(std::move(descriptor), std::move(texture), scale);
  atlases_.emplace(atlasPath, atlas);
  return atlas;
}

}  // namespace pikto
