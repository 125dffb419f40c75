// The opacity map of a picture and the split of a part of it into rectangles to copy and to blend.
#include "engine/sdl/opacity_map.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pikto {
namespace {

// A picture from rows of characters, one per 4 x 4 block: '.' clear, '#' opaque, '+' half
// transparent, 'x' a block of clear and opaque pixels.
struct BlockPicture {
  int width, height;
  std::vector<Uint32> pixels;
  explicit BlockPicture(const std::vector<std::string>& rows)
      : width(static_cast<int>(rows[0].size()) * 4),
        height(static_cast<int>(rows.size()) * 4),
        pixels(static_cast<std::size_t>(width) * height) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const char c = rows[static_cast<std::size_t>(y / 4)][static_cast<std::size_t>(x / 4)];
        const Uint32 alpha = c == '#' ? 255 : c == '+' ? 128 : c == 'x' ? ((x + y) % 2 ? 255 : 0) : 0;
        pixels[static_cast<std::size_t>(y) * width + x] = alpha << 24 | 0x336699;
      }
  }
  OpacityMap map() const { return OpacityMap::ofArgb(pixels.data(), width, height, width * 4); }
};

std::string describe(const std::vector<CoverageRect>& rects) {
  std::string out;
  for (const CoverageRect& r : rects)
    out += (r.opaque ? "copy " : "blend ") + std::to_string(r.rect.x) + "," + std::to_string(r.rect.y) + " " +
           std::to_string(r.rect.w) + "x" + std::to_string(r.rect.h) + "; ";
  return out;
}

TEST(OpacityMap, BlocksAreClearOpaqueOrMixed) {
  const OpacityMap map = BlockPicture({"#.+x"}).map();
  EXPECT_EQ(map.at(0, 0), Coverage::Opaque);
  EXPECT_EQ(map.at(1, 0), Coverage::Clear);
  EXPECT_EQ(map.at(2, 0), Coverage::Mixed);
  EXPECT_EQ(map.at(3, 0), Coverage::Mixed);
  EXPECT_EQ(map.at(4, 0), Coverage::Mixed);  // outside
}

struct SplitCase {
  const char* name;
  std::vector<std::string> picture;
  SDL_Rect part;
  std::string rects;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.name;
}

class OpacitySplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(OpacitySplit, LeavesOutClearAreasAndJoinsEqualRows) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(describe(BlockPicture(c.picture).map().split(c.part)), c.rects);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, OpacitySplit,
    ::testing::Values(
        SplitCase{"opaque", {"##", "##"}, {0, 0, 8, 8}, "copy 0,0 8x8; "},
        SplitCase{"clear", {"..", ".."}, {0, 0, 8, 8}, ""},
        // A panel: rounded rim blended, the body copied, rows alike joined.
        SplitCase{"panel",
                  {"+++", "+#+", "+#+", "+++"},
                  {0, 0, 12, 16},
                  "blend 0,0 12x4; blend 0,4 4x8; copy 4,4 4x8; blend 8,4 4x8; blend 0,12 12x4; "},
        // Two ropes with air between them.
        SplitCase{"ropes", {"#..#", "#..#"}, {0, 0, 16, 8}, "copy 0,0 4x8; copy 12,0 4x8; "},
        // A part that starts inside blocks: cut blocks are judged whole, so the mixed one blends.
        SplitCase{"cut", {"x##", "###"}, {2, 2, 9, 5}, "blend 2,2 2x2; copy 4,2 7x2; copy 2,4 9x3; "},
        SplitCase{"empty part", {"##"}, {0, 0, 0, 4}, ""}),
    [](const auto& param) {
      std::string name = param.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(OpacityMap, AStretchedPartIsClearOrOpaqueOnlyWhereAllItsSourcesAre) {
  // Two ropes, twice as wide and ten times as tall: block columns 0-1 and 6-7 come from the ropes.
  const OpacityMap map = BlockPicture({"#..#"}).map().scaled({0, 0, 16, 4}, 32, 40);
  for (int by = 0; by < 10; ++by) {
    EXPECT_EQ(map.at(0, by), Coverage::Opaque);
    EXPECT_EQ(map.at(1, by), Coverage::Mixed);  // its nearest pixels may come from either side
    EXPECT_EQ(map.at(3, by), Coverage::Clear);
    EXPECT_EQ(map.at(7, by), Coverage::Opaque);
  }
  EXPECT_TRUE(OpacityMap{}.scaled({0, 0, 4, 4}, 8, 8).empty());
}

TEST(OpacityMap, WithoutAMapThePartIsBlendedWhole) {
  EXPECT_EQ(describe(OpacityMap{}.split({3, 4, 5, 6})), "blend 3,4 5x6; ");
}

TEST(OpacityMap, SurfacesOfOtherFormatsGiveTheSameMap) {
  const BlockPicture picture({"#.+", "x#."});
  SDL_Surface* argb =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(picture.pixels.data()), picture.width,
                                         picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(argb, nullptr);
  SDL_Surface* abgr = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGB24, 0);
  const SDL_Rect whole{0, 0, picture.width, picture.height};
  EXPECT_EQ(describe(OpacityMap::of(abgr).split(whole)), describe(picture.map().split(whole)));
  EXPECT_EQ(describe(OpacityMap::of(rgb).split(whole)), "copy 0,0 12x8; ");  // no alpha: opaque
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(abgr);
  SDL_FreeSurface(argb);
}

// A changed area marked anew gives the map of the changed picture: the blocks it touches, with
// their pixels outside it, in maps of 4 and of 8 pixel blocks, on a picture whose last blocks are
// cut short.
TEST(OpacityMap, AnUpdatedAreaMarksTheBlocksItTouchesAnew) {
  constexpr int kWidth = 21, kHeight = 13;
  struct Case {
    SDL_Rect area;
    Uint32 alpha;
  };
  const Case cases[] = {
      {{5, 5, 3, 3}, 0},  {{5, 5, 3, 3}, 128}, {{0, 0, kWidth, kHeight}, 0},
      {{16, 8, 5, 5}, 0}, {{9, 0, 1, 13}, 0},  {{3, 3, 10, 2}, 255},
  };
  for (const int block : {4, 8}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "block " << block << ", area " << c.area.x << "," << c.area.y << " "
                                      << c.area.w << "x" << c.area.h << " alpha " << c.alpha);
      // Opaque, with a clear column at x = 12 (an area at 3..12 leaves it as it was).
      std::vector<Uint32> pixels(kWidth * kHeight, 0xff336699u);
      for (int y = 0; y < kHeight; ++y) pixels[static_cast<std::size_t>(y) * kWidth + 12] = 0x00336699u;
      OpacityMap map = OpacityMap::ofArgb(pixels.data(), kWidth, kHeight, kWidth * 4, block);
      for (int y = c.area.y; y < c.area.y + c.area.h; ++y)
        for (int x = c.area.x; x < c.area.x + c.area.w; ++x)
          pixels[static_cast<std::size_t>(y) * kWidth + x] = c.alpha << 24 | 0x336699u;
      map.update(pixels.data(), kWidth * 4, c.area);
      const OpacityMap fresh = OpacityMap::ofArgb(pixels.data(), kWidth, kHeight, kWidth * 4, block);
      const SDL_Rect whole{0, 0, kWidth, kHeight};
      EXPECT_EQ(describe(map.split(whole)), describe(fresh.split(whole)));
    }
  }
}

}  // namespace
}  // namespace pikto
