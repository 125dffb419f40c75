/*
 * Puts test input on disk: a uniquely named folder that goes away with its owner, pictures held as
 * pixel arrays and saved as PNG, and atlas descriptors in JSON. TempDir::file() makes the parent
 * folders, so a path taken from it can go straight to the picture or descriptor writer.
 */
#include "support/fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/png_writer.h"

namespace pikto::test {

TempDir::TempDir() {
  // mkdtemp replaces the X's in place, so it needs a writable buffer. If it fails, path_ stays
  // empty and the destructor removes nothing.
  std::string pattern = (std::filesystem::temp_directory_path() / "pikto-XXXXXX").string();
  if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const {
  const std::filesystem::path p = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(p.parent_path());
  return p.string();
}

void TempDir::write(const std::string& name, const std::string& content) const {
  std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
  out << content;
}

Picture::Picture(int w, int h, Rgba fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

void Picture::fillRect(int x, int y, int w, int h, Rgba c) {
  // Half-open: x = 2, w = 3 fills columns 2 to 4. Nothing is clipped, so the rectangle must lie
  // inside the picture.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) at(i, j) = c;
}

bool Picture::writePng(const std::string& path) const {
  std::vector<uint8_t> rgba;
  rgba.reserve(pixels.size() * 4);
  for (const Rgba& p : pixels) rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
  return writePngFile(path, width, height, rgba);
}

void writeAtlasDescriptor(const std::string& path, const std::string& texture,
                          const std::vector<FixtureFrame>& frames) {
  nlohmann::json doc{{"texture", texture}, {"frames", nlohmann::json::array()}};
  for (const FixtureFrame& f : frames) {
    // UVs are pixel edges over texture size: x = 32, w = 64 in a 128 wide texture gives u0 = 0.25,
    // u1 = 0.75. The casts prevent integer division.
    doc["frames"].push_back({{"name", f.name},
                             {"spriteColorRect", {{"x", 0}, {"y", 0}, {"width", f.w}, {"height", f.h}}},
                             {"uvRect",
                              {{"u0", static_cast<double>(f.x) / f.texW},
                               {"v0", static_cast<double>(f.y) / f.texH},
                               {"u1", static_cast<double>(f.x + f.w) / f.texW},
                               {"v1", static_cast<double>(f.y + f.h) / f.texH}}},
                             {"spriteSourceSize", {{"width", f.w}, {"height", f.h}}},
                             {"spriteTrimmed", false},
                             {"textureRotated", false}});
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << doc.dump(1);
}

}  // namespace pikto::test
