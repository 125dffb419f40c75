// The generated atlases, read back at both resolutions: descriptor rules and the frames the game draws.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "art/art_files.h"
#include "art/drawn_frames.h"

namespace pikto::test {
namespace {

const char* const kAtlases[] = {"bg", "bg4", "bg_ipad", "dialog_bg", "interface"};

struct Loaded {
  nlohmann::json doc;
  PngSize image;
};

Loaded load(const std::string& atlas, bool big) {
  std::string base = "interface/" + atlas + (big ? "@2x" : "");
  std::ifstream in(base + ".json");
  EXPECT_TRUE(in) << base << ".json missing";
  Loaded l;
  if (in) l.doc = nlohmann::json::parse(in);
  l.image = pngSize(base + ".png");
  return l;
}

const nlohmann::json* findFrame(const nlohmann::json& doc, const std::string& name) {
  for (const auto& f : doc["frames"]) {
    if (f["name"] == name) return &f;
  }
  return nullptr;
}

TEST(Atlas, DescriptorsFollowTheFormatAtBothResolutions) {
  for (const char* atlas : kAtlases) {
    for (bool big : {false, true}) {
      SCOPED_TRACE(std::string(atlas) + (big ? "@2x" : ""));
      Loaded l = load(atlas, big);
      ASSERT_GT(l.image.width, 0);
      EXPECT_EQ(l.doc["texture"], std::string(atlas) + (big ? "@2x" : "") + ".png");
      std::string previous;
      for (const auto& f : l.doc["frames"]) {
        std::string name = f["name"];
        SCOPED_TRACE(name);
        EXPECT_LT(previous, name) << "frames are sorted by name in byte order, each once";
        previous = name;
        int sw = f["spriteSourceSize"]["width"], sh = f["spriteSourceSize"]["height"];
        const auto& c = f["spriteColorRect"];
        int x = c["x"], y = c["y"], w = c["width"], h = c["height"];
        EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= sw && y + h <= sh);
        EXPECT_EQ(f["spriteTrimmed"].get<bool>(), w != sw || h != sh);
        const auto& uv = f["uvRect"];
        double u0 = uv["u0"], v0 = uv["v0"], u1 = uv["u1"], v1 = uv["v1"];
        EXPECT_TRUE(0 <= u0 && u0 < u1 && u1 <= 1 && 0 <= v0 && v0 < v1 && v1 <= 1);
        // The stored rectangle holds exactly the visible part (turned when rotated).
        bool rotated = f["textureRotated"];
        double storedW = (u1 - u0) * l.image.width, storedH = (v1 - v0) * l.image.height;
        EXPECT_NEAR(storedW, rotated ? h : w, 1e-6);
        EXPECT_NEAR(storedH, rotated ? w : h, 1e-6);
      }
    }
  }
}

TEST(Atlas, NormalFramesAreHalfTheDoubleSizeRoundedUp) {
  for (const char* atlas : kAtlases) {
    Loaded normal = load(atlas, false), big = load(atlas, true);
    ASSERT_EQ(normal.doc["frames"].size(), big.doc["frames"].size()) << atlas;
    for (size_t i = 0; i < big.doc["frames"].size(); ++i) {
      const auto& n = normal.doc["frames"][i];
      const auto& b = big.doc["frames"][i];
      ASSERT_EQ(n["name"], b["name"]) << atlas << ": both resolutions list the same frames in the same order";
      int bw = b["spriteSourceSize"]["width"], bh = b["spriteSourceSize"]["height"];
      EXPECT_EQ(n["spriteSourceSize"]["width"], (bw + 1) / 2) << b["name"];
      EXPECT_EQ(n["spriteSourceSize"]["height"], (bh + 1) / 2) << b["name"];
      EXPECT_EQ(n["textureRotated"], b["textureRotated"]) << b["name"];
    }
  }
}

TEST(Atlas, EveryFrameTheGameDrawsExistsAtItsSize) {
  std::map<std::string, Loaded> loaded[2];
  for (const char* atlas : kAtlases) {
    loaded[0][atlas] = load(atlas, false);
    loaded[1][atlas] = load(atlas, true);
  }
  for (const auto& want : drawnFrames()) {
    for (int big = 0; big < 2; ++big) {
      const nlohmann::json* f = findFrame(loaded[big][want.atlas].doc, want.name);
      ASSERT_NE(f, nullptr) << want.atlas << (big ? "@2x" : "") << " lacks " << want.name;
      if (big == 0) continue;
      // Sizes in points are "@2x" pixels / 2.
      double w = (*f)["spriteSourceSize"]["width"].get<double>() / 2;
      double h = (*f)["spriteSourceSize"]["height"].get<double>() / 2;
      if (want.width > 0) {
        EXPECT_DOUBLE_EQ(w, want.width) << want.name;
      }
      if (want.height > 0) {
        EXPECT_DOUBLE_EQ(h, want.height) << want.name;
      }
    }
  }
}

TEST(Atlas, BothLooksOfAButtonShareOneSize) {
  Loaded big = load("interface", true);
  for (const auto& pair : framePairs()) {
    const nlohmann::json* a = findFrame(big.doc, pair.normal);
    const nlohmann::json* b = findFrame(big.doc, pair.pressed);
    ASSERT_TRUE(a != nullptr && b != nullptr) << pair.normal;
    EXPECT_EQ((*a)["spriteSourceSize"], (*b)["spriteSourceSize"]) << pair.normal;
  }
}

TEST(Atlas, StoredTurnedAndTrimmedFramesAreMarked) {
  for (bool big : {false, true}) {
    Loaded ipad = load("bg_ipad", big);
    const nlohmann::json* bg = findFrame(ipad.doc, "game_bg_ipad.png");
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE((*bg)["textureRotated"].get<bool>());
    EXPECT_FALSE((*bg)["spriteTrimmed"].get<bool>()) << "a background fills the whole view";
    Loaded dialog = load("dialog_bg", big);
    const nlohmann::json* win = findFrame(dialog.doc, "win_bg.png");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE((*win)["spriteTrimmed"].get<bool>());
    if (big) {
      EXPECT_EQ((*win)["spriteColorRect"]["x"], 17);
    }
  }
}

TEST(Atlas, EmptyPixelIsFullyTransparent) {
  for (bool big : {false, true}) {
    std::string base = std::string("interface/interface") + (big ? "@2x" : "");
    std::ifstream in(base + ".json");
    nlohmann::json doc = nlohmann::json::parse(in);
    const nlohmann::json* f = findFrame(doc, "empty_pixel.png");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE((*f)["spriteTrimmed"].get<bool>()) << "its box is its tap area";
    RgbaImage image = readRgba(base + ".png");
    ASSERT_GT(image.width, 0);
    int x0 = static_cast<int>(std::lround((*f)["uvRect"]["u0"].get<double>() * image.width));
    int y0 = static_cast<int>(std::lround((*f)["uvRect"]["v0"].get<double>() * image.height));
    int w = (*f)["spriteColorRect"]["width"], h = (*f)["spriteColorRect"]["height"];
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) ASSERT_EQ(image.alpha(x, y), 0) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace pikto::test
