// The generated atlases, loaded at both resolutions through the engine's resource loader: the
// descriptor rules, and every frame the game draws, at its size.
#include "engine/atlas.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "art/art_files.h"
#include "engine/headless_backend.h"
#include "engine/resources.h"
#include "game/drawn_frames.h"

namespace pikto::test {
namespace {

// Each name serves as the file name below "interface/" and as the start of the texture name that
// the descriptor must give.
const char* const kAtlases[] = {"bg", "bg4", "bg_ipad", "dialog_bg", "interface"};

// The runtime folder loaded as a normal screen (content scale 1) and as a "@2x" one (2.4, a tablet).
class Atlases : public ::testing::Test {
 protected:
  // Declared before the two loaders because both are built on it: members are created in this
  // order and destroyed in reverse.
  HeadlessBackend backend;
  Resources normal{backend, ".", 1.0};
  Resources doubled{backend, ".", 2.4};

  std::shared_ptr<const Atlas> load(const std::string& atlas, bool big) {
    // The scale check shows which files were picked: a content scale of 2.4 must still choose the
    // "@2x" atlas, whose own scale is 2.
    auto a = (big ? doubled : normal).atlas("interface/" + atlas);
    EXPECT_EQ(a->scale(), big ? 2.0 : 1.0) << atlas;
    EXPECT_NE(a->texture(), nullptr) << atlas << " image missing";
    return a;
  }
};

TEST_F(Atlases, DescriptorsFollowTheFormatAtBothResolutions) {
  for (const char* atlas : kAtlases) {
    for (bool big : {false, true}) {
      SCOPED_TRACE(std::string(atlas) + (big ? "@2x" : ""));
      auto a = load(atlas, big);
      // Repeats the check made in load, this time fatally: load returns a value, so it can only
      // use EXPECT, and the texture's size is read below.
      ASSERT_NE(a->texture(), nullptr);
      EXPECT_EQ(a->descriptor().texture, std::string(atlas) + (big ? "@2x" : "") + ".png");
      ASSERT_FALSE(a->descriptor().frames.empty());
      double imageW = a->texture()->width(), imageH = a->texture()->height();
      std::string previous;
      for (const auto& f : a->descriptor().frames) {
        SCOPED_TRACE(f.name);
        // The strict comparison refuses a repeated name as well as a wrong order. As previous
        // starts out empty, an empty first name fails too.
        EXPECT_LT(previous, f.name) << "frames are sorted by name in byte order, each once";
        previous = f.name;
        EXPECT_TRUE(f.colorX >= 0 && f.colorY >= 0 && f.colorWidth > 0 && f.colorHeight > 0 &&
                    f.colorX + f.colorWidth <= f.sourceWidth && f.colorY + f.colorHeight <= f.sourceHeight);
        // The flag has to agree with the sizes in both directions: set when the visible part is
        // smaller than the box, clear when they are equal.
        EXPECT_EQ(f.trimmed, f.colorWidth != f.sourceWidth || f.colorHeight != f.sourceHeight);
        EXPECT_TRUE(0 <= f.u0 && f.u0 < f.u1 && f.u1 <= 1 && 0 <= f.v0 && f.v0 < f.v1 && f.v1 <= 1);
        // The stored rectangle holds exactly the visible part (turned when rotated).
        EXPECT_NEAR((f.u1 - f.u0) * imageW, f.rotated ? f.colorHeight : f.colorWidth, 1e-6);
        // A quarter turn swaps the sides: a visible part 41 wide and 25 high takes up 25 by 41
        // pixels of the image when rotated.
        EXPECT_NEAR((f.v1 - f.v0) * imageH, f.rotated ? f.colorWidth : f.colorHeight, 1e-6);
      }
    }
  }
}

TEST_F(Atlases, NormalFramesAreHalfTheDoubleSizeRoundedUp) {
  for (const char* atlas : kAtlases) {
    const auto& small = load(atlas, false)->descriptor().frames;
    const auto& big = load(atlas, true)->descriptor().frames;
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(small.size(), big.size()) << atlas;
    for (size_t i = 0; i < big.size(); ++i) {
      ASSERT_EQ(small[i].name, big[i].name) << atlas << ": both resolutions list the same frames in order";
      // Adding 1 before halving rounds odd sizes up: 45 becomes 23, and 44 becomes 22.
      EXPECT_EQ(small[i].sourceWidth, (big[i].sourceWidth + 1) / 2) << big[i].name;
      EXPECT_EQ(small[i].sourceHeight, (big[i].sourceHeight + 1) / 2) << big[i].name;
      EXPECT_EQ(small[i].rotated, big[i].rotated) << big[i].name;
    }
  }
}

TEST_F(Atlases, EveryFrameTheGameDrawsExistsAtItsSize) {
  for (const auto& want : drawnFrames()) {
    for (bool big : {false, true}) {
      const AtlasFrame* f = load(want.atlas, big)->find(want.name);
      ASSERT_NE(f, nullptr) << want.atlas << (big ? "@2x" : "") << " lacks " << want.name;
      // Existence is checked at both resolutions, but the size at "@2x" only.
      if (!big) continue;
      // Sizes in points are "@2x" pixels / 2, as a "@2x" screen measures them.
      Size box = frameGeometry(*f, 2).box;
      // A width or height of 0 in the list leaves that side unchecked.
      if (want.width > 0) {
        EXPECT_DOUBLE_EQ(box.width, want.width) << want.name;
      }
      if (want.height > 0) {
        EXPECT_DOUBLE_EQ(box.height, want.height) << want.name;
      }
    }
  }
}

TEST_F(Atlases, BothLooksOfAButtonShareOneSize) {
  auto a = load("interface", true);
  for (const auto& pair : framePairs()) {
    const AtlasFrame* n = a->find(pair.normal);
    const AtlasFrame* p = a->find(pair.pressed);
    ASSERT_TRUE(n != nullptr && p != nullptr) << pair.normal;
    // Compares the full boxes rather than the visible parts, so the two looks may have different
    // transparent margins.
    EXPECT_EQ(n->sourceWidth, p->sourceWidth) << pair.normal;
    EXPECT_EQ(n->sourceHeight, p->sourceHeight) << pair.normal;
  }
}

TEST_F(Atlases, TurnedAndTrimmedFramesAreMarked) {
  for (bool big : {false, true}) {
    const AtlasFrame* bg = load("bg_ipad", big)->find("game_bg_ipad.png");
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(bg->rotated);
    EXPECT_FALSE(bg->trimmed) << "a background fills the whole view";
    const AtlasFrame* win = load("dialog_bg", big)->find("win_bg.png");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->trimmed);
    if (big) {
      // The left margin is pinned in "@2x" pixels, so the normal atlas is not held to this number.
      EXPECT_EQ(win->colorX, 17);
    }
  }
}

TEST_F(Atlases, EmptyPixelIsFullyTransparent) {
  for (bool big : {false, true}) {
    auto a = load("interface", big);
    const AtlasFrame* f = a->find("empty_pixel.png");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->trimmed) << "its box is its tap area";
    EXPECT_DOUBLE_EQ(frameGeometry(*f, a->scale()).box.width, 8) << "8 points at either resolution";
    RgbaImage image = readRgba(std::string("interface/interface") + (big ? "@2x" : "") + ".png");
    // Without this, an image that failed to load would have no pixels to index.
    ASSERT_GT(image.width, 0);
    // Adding 0.5 rounds to the nearest pixel. A product that comes out as 299.9999 would otherwise
    // be cut to 299, and the loop would start in a neighbouring pixel.
    int x0 = static_cast<int>(f->u0 * image.width + 0.5), y0 = static_cast<int>(f->v0 * image.height + 0.5);
    for (int y = y0; y < y0 + f->colorHeight; ++y) {
      for (int x = x0; x < x0 + f->colorWidth; ++x) ASSERT_EQ(image.alpha(x, y), 0) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace pikto::test
