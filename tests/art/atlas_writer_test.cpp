// The atlas writer, on small pictures with a known look: a picture read back through its descriptor
// (box, visible part and texture corners) shows what was drawn, trimmed, turned or neither.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "art/art_files.h"
#include "artgen/atlas.h"
#include "engine/atlas.h"

namespace pikto::test {
namespace {

using art::FrameArt;
using pikto::AtlasFrame;

// Four coloured quadrants (red, green / blue, white) inside a transparent margin on the left and top.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
constexpr int kMargin = 4;

art::Surface quadrants(int w, int h) {
  art::Surface s = art::newSurface(w, h);
  art::Context cr = art::newContext(s);
  int iw = w - kMargin, ih = h - kMargin;
  const uint32_t colours[4] = {kRed, kGreen, kBlue, kWhite};
  for (int q = 0; q < 4; ++q) {
    uint32_t c = colours[q];
    cairo_set_source_rgb(cr.get(), ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0);
    double x = kMargin + (q % 2) * iw / 2.0, y = kMargin + (q / 2) * ih / 2.0;
    cairo_rectangle(cr.get(), x, y, iw / 2.0, ih / 2.0);
    cairo_fill(cr.get());
  }
  return s;
}

// A frame read back through the engine's descriptor reader and frame geometry.
struct ReadBack {
  AtlasFrame frame;
  RgbaImage image;
  // Colour of the upright picture at (x, y) of its box, in pixels of this resolution: the point's
  // place in the visible part, mapped through the frame's texture corners.
  uint32_t at(double x, double y) const {
    FrameGeometry g = frameGeometry(frame, 1);
    double s = (x - g.visible.xMin) / g.visible.width(), t = (y - g.visible.yMin) / g.visible.height();
    if (s < 0 || t < 0 || s >= 1 || t >= 1) return 0;
    const Point* c = g.uv;  // top-left, top-right, bottom-right, bottom-left
    double u = c[0].x + s * (c[1].x - c[0].x) + t * (c[3].x - c[0].x);
    double v = c[0].y + s * (c[1].y - c[0].y) + t * (c[3].y - c[0].y);
    return image.at(static_cast<int>(u * image.width), static_cast<int>(v * image.height));
  }
};

ReadBack readBack(const std::string& base, const std::string& name) {
  std::ifstream in(base + ".json");
  std::stringstream text;
  text << in.rdbuf();
  auto descriptor = parseAtlasDescriptor(text.str());
  EXPECT_TRUE(descriptor.has_value()) << base;
  ReadBack r;
  if (descriptor) {
    for (const auto& f : descriptor->frames) {
      if (f.name == name) r.frame = f;
    }
  }
  r.image = readRgba(base + ".png");
  return r;
}

class AtlasWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("pikto_atlas_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::vector<FrameArt> frames;
    frames.push_back({"flat.png", quadrants(44, 24), false});
    frames.push_back({"turned.png", quadrants(45, 29), true});  // odd sizes too
    frames.push_back({"empty.png", art::newSurface(16, 16), false});
    art::writeAtlas(dir_.string(), "t", frames);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string base(bool big) const { return (dir_ / (big ? "t@2x" : "t")).string(); }
  std::filesystem::path dir_;
};

TEST_F(AtlasWriter, PicturesReadBackUprightAtBothResolutions) {
  for (const char* name : {"flat.png", "turned.png"}) {
    for (bool big : {true, false}) {
      SCOPED_TRACE(std::string(name) + (big ? " @2x" : ""));
      ReadBack r = readBack(base(big), name);
      ASSERT_EQ(r.frame.name, name);
      double k = big ? 1 : 0.5;
      double w = r.frame.sourceWidth, h = r.frame.sourceHeight;
      // Quadrant centres of the "@2x" picture, scaled to this resolution.
      double iw = w / k - kMargin, ih = h / k - kMargin;
      auto centre = [&](int q) {
        return std::pair{(kMargin + (q % 2 + 0.5) * iw / 2) * k, (kMargin + (q / 2 + 0.5) * ih / 2) * k};
      };
      const uint32_t want[4] = {kRed, kGreen, kBlue, kWhite};
      for (int q = 0; q < 4; ++q) {
        auto [x, y] = centre(q);
        EXPECT_EQ(r.at(x, y), want[q]) << "quadrant " << q;
      }
      EXPECT_EQ(r.at(0.5, 0.5), 0u) << "the trimmed margin stays transparent in the box";
      EXPECT_TRUE(r.frame.trimmed);
      EXPECT_EQ(r.frame.rotated, std::string(name) == "turned.png");
    }
  }
}

TEST_F(AtlasWriter, TrimmingKeepsTheBoxAndPlace) {
  ReadBack big = readBack(base(true), "turned.png");
  EXPECT_EQ(big.frame.sourceWidth, 45);
  EXPECT_EQ(big.frame.sourceHeight, 29);
  EXPECT_EQ(big.frame.colorX, kMargin);
  EXPECT_EQ(big.frame.colorY, kMargin);
  EXPECT_EQ(big.frame.colorWidth, 45 - kMargin);
  ReadBack normal = readBack(base(false), "turned.png");
  EXPECT_EQ(normal.frame.sourceWidth, 23) << "odd sizes round up";
  EXPECT_EQ(normal.frame.sourceHeight, 15);
}

TEST_F(AtlasWriter, AFullyTransparentPictureKeepsItsWholeBox) {
  ReadBack r = readBack(base(true), "empty.png");
  EXPECT_FALSE(r.frame.trimmed);
  EXPECT_EQ(r.frame.colorWidth, 16);
  EXPECT_EQ(r.at(8, 8), 0u);
}

TEST(AtlasWriterNames, ADuplicateNameIsRefused) {
  std::vector<FrameArt> frames;
  frames.push_back({"same.png", art::newSurface(4, 4), false});
  frames.push_back({"same.png", art::newSurface(4, 4), false});
  EXPECT_THROW(art::writeAtlas(std::filesystem::temp_directory_path().string(), "dup", frames),
               std::runtime_error);
}

}  // namespace
}  // namespace pikto::test
