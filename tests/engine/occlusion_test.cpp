// The plan of what later opaque quads hide: whole, in pieces or not at all.
#include "engine/sdl/occlusion.h"

#include <gtest/gtest.h>

namespace pikto {
namespace {

using Draw = QuadPlan::Draw;

// Boxes that overlap are counted twice here, and the tests rely on that to notice overlaps.
long long areaOf(const std::vector<PixelBox>& boxes) {
  long long area = 0;
  for (const PixelBox& b : boxes) area += b.area();
  return area;
}

TEST(Occlusion, SubtractingLeavesUpToFourBoxesOfTheRightArea) {
  const PixelBox box{0, 0, 100, 100};
  // In order: a hole in the middle that leaves four boxes, a cut over the left half, the whole
  // box, one that only touches the right edge and so takes nothing, and two bands that split the
  // box in two.
  const std::vector<PixelBox> cuts = {{20, 20, 60, 60},   {-10, -10, 50, 200}, {0, 0, 100, 100},
                                      {100, 0, 200, 100}, {30, -5, 40, 105},   {-5, 40, 105, 50}};
  for (const PixelBox& cut : cuts) {
    const auto left = subtract(box, cut);
    EXPECT_LE(left.size(), 4u);
    // Together with the checks below, an exact total means that the pieces neither overlap nor
    // leave a gap: the hole gives 10000 - 1600 = 8400.
    EXPECT_EQ(areaOf(left), box.area() - box.intersect(cut).area());
    for (const PixelBox& b : left) {
      EXPECT_TRUE(box.contains(b));
      EXPECT_TRUE(b.intersect(cut).empty());
    }
  }
}

TEST(Occlusion, EachQuadIsDrawnWhereNoLaterCoverLies) {
  const PixelBox screen{0, 0, 640, 1136};
  struct Case {
    const char* name;
    std::vector<PixelBox> bounds;
    // One entry for each quad, in drawing order: the area it covers opaquely, or nothing if it
    // hides no pixel of the quads before it.
    std::vector<std::optional<PixelBox>> covers;
    std::vector<Draw> plans;
  };
  const std::vector<Case> cases = {
      {"a dimmer under a panel of three pieces that join",
       {screen, screen, {10, 30, 630, 210}, {10, 210, 630, 1040}, {10, 1040, 630, 1136}},
       {screen, std::nullopt, PixelBox{10, 68, 630, 210}, PixelBox{10, 210, 630, 1040},
        PixelBox{10, 1040, 630, 1117}},
       {Draw::Pieces, Draw::Pieces, Draw::Whole, Draw::Whole, Draw::Whole}},
      {"hidden wholly",
       {{100, 100, 200, 200}, {0, 0, 640, 640}},
       {std::nullopt, PixelBox{0, 0, 640, 640}},
       {Draw::Hidden, Draw::Whole}},
      {"an earlier quad hides nothing",
       {{0, 0, 640, 640}, {100, 100, 200, 200}},
       {PixelBox{0, 0, 640, 640}, std::nullopt},
       {Draw::Whole, Draw::Whole}},
      {"small covers are not looked for",
       {{100, 100, 140, 140}, {100, 100, 140, 140}},
       {std::nullopt, PixelBox{100, 100, 140, 140}},
       {Draw::Whole, Draw::Whole}},
      {"off the target", {{0, 0, 0, 0}}, {std::nullopt}, {Draw::Hidden}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto plans = planOcclusion(c.bounds, c.covers);
    // The loop below indexes both lists with the same i, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(plans.size(), c.plans.size());
    for (std::size_t i = 0; i < plans.size(); ++i) {
      EXPECT_EQ(plans[i].draw, c.plans[i]) << i;
      for (const PixelBox& piece : plans[i].pieces) EXPECT_TRUE(c.bounds[i].contains(piece));
    }
  }
  // The dimmer is drawn only where the panel leaves it seen: its sides and its foot.
  const auto plans = planOcclusion(cases[0].bounds, cases[0].covers);
  const PixelBox panel{10, 68, 630, 1117};
  // The three covers join into one box, which leaves 727040 - 650380 = 76660 pixels. A dimmer is
  // blended, so overlapping pieces would darken their common pixels twice; the equal area excludes
  // that.
  EXPECT_EQ(areaOf(plans[1].pieces), screen.area() - panel.area());
}

TEST(Occlusion, AQuadThatWouldNeedTooManyPiecesIsDrawnWhole) {
  std::vector<PixelBox> bounds = {{0, 0, 1000, 100}};
  std::vector<std::optional<PixelBox>> covers = {std::nullopt};
  // The covers are 70 wide with gaps of 10, inside a strip 100 high. Cutting them out leaves 11
  // gaps, two ends and the bands above and below. Drawing the quad whole stays correct, because
  // the covers are drawn over it later.
  for (int i = 0; i < 12; ++i) {
    bounds.push_back({i * 80 + 5, 10, i * 80 + 75, 90});
    covers.push_back(bounds.back());
  }
  EXPECT_EQ(planOcclusion(bounds, covers)[0].draw, Draw::Whole);
}

}  // namespace
}  // namespace pikto
