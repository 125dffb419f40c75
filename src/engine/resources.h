#pragma once
// The resource loader: images and atlases by path relative to the resource root, each loaded
// once and shared for the run. The "@2x" variant ("name@2x.png", "atlas@2x.json") is used with
// scale 2 when the content scale is above 1.5 and that file exists; else the normal file with
// scale 1. A missing file gives one clear log line and an empty picture, never a crash.
#include <map>
#include <memory>
#include <string>

#include "engine/atlas.h"
#include "engine/backend.h"

namespace pikto {

struct ImageResource {
  std::shared_ptr<Texture> texture;  // null when the file could not be read
  double scale = 1;                  // pixels per point of this file
  Size size() const;                 // in points
};

class Resources {
 public:
  Resources(Backend& backend, std::string root, double contentScale);
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // A single image, e.g. "pikto/12.png".
  const ImageResource& image(const std::string& path);
  // An atlas by its path without extension, e.g. "interface/interface". Never null.
  std::shared_ptr<const Atlas> atlas(const std::string& atlasPath);

  // The file path for a resource path (root + path).
  std::string resolve(const std::string& path) const;
  bool exists(const std::string& path) const;
  const std::string& root() const { return root_; }
  double contentScale() const { return contentScale_; }
  bool wantsDouble() const { return contentScale_ > 1.5; }

 private:
  Backend& backend_;
  std::string root_;
  double contentScale_;
  std::map<std::string, ImageResource> images_;
  std::map<std::string, std::shared_ptr<const Atlas>> atlases_;
};

// "dir/name.png" -> "dir/name@2x.png" (the suffix goes before the last extension, if any).
std::string doubleVariant(const std::string& path);

}  // namespace pikto
