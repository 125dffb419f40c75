#pragma once
// The resource loader: images and atlases by path relative to the resource root, each loaded
// once and shared: an atlas for the run, a single image while a display object holds it or while
// it is among the last ones asked for (up to kRecentBytes of pixels), so that the pictures of
// levels long passed are let go and read again only should they be shown again. The "@2x"
// variant ("name@2x.png", "atlas@2x.json") is used with scale 2 when the content scale is above
// 1.5 and that file exists; else the normal file with scale 1. A first root, when given, is tried
// before the root for every file and atlas (a game type's own art over the shared art). A missing
// file gives one clear log line and an empty picture, never a crash.
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/atlas.h"
#include "engine/backend.h"

namespace pikto {

struct ImageResource {
  std::shared_ptr<Texture> texture;  // null when the file could not be read
  double scale = 1;                  // pixels per point of this file
  Size size() const;                 // in points
};

// The decoded pixels of a single image and its pixels per point.
struct DecodedPixels {
  Pixels pixels;
  double scale = 1;
};

class Resources {
 public:
  Resources(Backend& backend, std::string root, double contentScale, std::string firstRoot = {});
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // A single image, e.g. "pikto/12.png".
  ImageResource image(const std::string& path);
  // A single image's pixels, from the file image() would read; none when it cannot be read
  // (logged).
  std::optional<DecodedPixels> pixels(const std::string& path);
  // An atlas by its path without extension, e.g. "interface/interface". Never null.
  std::shared_ptr<const Atlas> atlas(const std::string& atlasPath);
  // Has the back end start reading single images that are about to be shown (and not held).
  void preload(const std::vector<std::string>& paths);

  // Lets go of what is kept of a single image (held entry, recent picture, missing mark), so
  // that the next image() reads its file again; for files the game rewrites while it runs.
  void forget(const std::string& path);

  // The file path for a resource path: the first root's file when it has one, else root + path.
  std::string resolve(const std::string& path) const;
  bool exists(const std::string& path) const;
  const std::string& root() const { return root_; }
  double contentScale() const { return contentScale_; }
  bool wantsDouble() const { return contentScale_ > 1.5; }

  static constexpr std::size_t kRecentBytes = 8u << 20;

 private:
  void keepRecent(const std::string& path, const std::shared_ptr<Texture>& texture);
  // The file (path as the back end reads it) of a single image and its pixels per point.
  std::pair<std::string, double> imageFile(const std::string& path) const;

  Backend& backend_;
  std::string root_;
  std::vector<std::string> roots_;  // tried in order: the first root (if any), then root_
  double contentScale_;
  struct HeldImage {
    std::weak_ptr<Texture> texture;
    double scale = 1;
    bool missing = false;  // logged once, not tried again
  };
  std::map<std::string, HeldImage> images_;
  std::list<std::pair<std::string, std::shared_ptr<Texture>>> recent_;  // the last asked for first
  std::size_t recentBytes_ = 0;
  std::map<std::string, std::shared_ptr<const Atlas>> atlases_;
};

// "dir/name.png" -> "dir/name@2x.png" (the suffix goes before the last extension, if any).
std::string doubleVariant(const std::string& path);

// The image file of an atlas as Resources reads it: root + atlasPath + ("@2x" when wanted and
// its descriptor exists) + ".png", from the first of `roots` that holds the atlas's descriptor
// (the last root when none does).
std::string atlasImageFile(const std::vector<std::string>& roots, const std::string& atlasPath,
                           bool wantsDouble);
inline std::string atlasImageFile(const std::string& root, const std::string& atlasPath, bool wantsDouble) {
  return atlasImageFile(std::vector<std::string>{root}, atlasPath, wantsDouble);
}

}  // namespace pikto
