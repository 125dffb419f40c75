#pragma once
// Small file fixtures: a temporary folder removed at the end of the test, and PNG pictures.
#include <cstdint>
#include <string>
#include <vector>

namespace pikto::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // path() + "/" + name, with the folders on the way made.
  std::string file(const std::string& name) const;
  void write(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A picture of w x h pixels, all `fill`.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;
  Picture(int w, int h, Rgba fill = {});
  Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  void fillRect(int x, int y, int w, int h, Rgba c);
  bool writePng(const std::string& path) const;
};

// An untrimmed, unrotated atlas frame at (x, y) of size w x h in an image of texW x texH.
struct FixtureFrame {
  std::string name;
  int x, y, w, h;
  int texW, texH;
};
// Writes an atlas descriptor for the given frames (names must be in ascending order).
void writeAtlasDescriptor(const std::string& path, const std::string& texture,
                          const std::vector<FixtureFrame>& frames);

}  // namespace pikto::test
