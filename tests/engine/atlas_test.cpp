// Atlas descriptors and frame geometry (the drawn pixels are checked with the SDL back end).
#include <gtest/gtest.h>

#include "engine/display.h"
#include "support/fixtures.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

// The first frame is untrimmed, so its colour rectangle equals its source size. The second shows
// 20 x 10 pixels of a 60 x 30 picture, which lets the tests tell the visible part from the whole
// box.
const char* kDescriptor = R"({"texture": "fx@2x.png", "frames": [
  {"name": "rotated.png", "spriteColorRect": {"x": 0, "y": 0, "width": 40, "height": 20},
   "uvRect": {"u0": 0.5, "v0": 0.0, "u1": 0.625, "v1": 0.625}, "spriteSourceSize": {"width": 40, "height": 20},
   "spriteTrimmed": false, "textureRotated": true},
  {"name": "trimmed.png", "spriteColorRect": {"x": 17, "y": 4, "width": 20, "height": 10},
   "uvRect": {"u0": 0.0, "v0": 0.0, "u1": 0.3125, "v1": 0.3125}, "spriteSourceSize": {"width": 60, "height": 30},
   "spriteTrimmed": true, "textureRotated": false}]})";

TEST(Atlas, ParsesEveryFieldOfAFrame) {
  auto d = parseAtlasDescriptor(kDescriptor);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->texture, "fx@2x.png");
  ASSERT_EQ(d->frames.size(), 2u);
  const AtlasFrame& f = d->frames[1];
  EXPECT_EQ(f.name, "trimmed.png");
  EXPECT_EQ(f.colorX, 17);
  EXPECT_EQ(f.colorHeight, 10);
  EXPECT_EQ(f.u1, 0.3125);
  EXPECT_EQ(f.sourceWidth, 60);
  EXPECT_TRUE(f.trimmed);
  EXPECT_TRUE(d->frames[0].rotated);
}

// A missing field fails the whole descriptor, unlike a bad pixel number, which costs only its own
// frame in the next test. The reason is an optional output, as the second call shows.
TEST(Atlas, RejectsADescriptorWithAMissingField) {
  std::string why;
  EXPECT_FALSE(parseAtlasDescriptor(R"({"texture": "a.png", "frames": [{"name": "x.png"}]})", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(parseAtlasDescriptor("not json"));
}

TEST(Atlas, AFrameWhosePixelsAreNoSaneWholeNumbersIsMissing) {
  // The values are pasted in as raw JSON, so a case can pass a number in any notation or a quoted
  // string. The trimmed and rotated flags are left out, and such a frame is still accepted.
  const auto frame = [](const char* x, const char* width) {
    return std::string(R"({"name": "f", "spriteColorRect": {"x": )") + x + R"(, "y": 0, "width": )" + width +
           R"(, "height": 2}, "uvRect": {"u0": 0, "v0": 0, "u1": 1, "v1": 1}, "spriteSourceSize": {"width": 4, "height": 4}})";
  };
  struct Case {
    const char* x;
    const char* width;
    bool kept;
  };
  // 3.0 counts as whole, while a fraction, a negative or a string does not. The largest 32-bit int
  // is refused although it would fit the type, and 65536 is still accepted. A colour rectangle
  // reaching beyond the 4 x 4 source is no reason to drop the frame.
  const Case cases[] = {
      {"3", "2", true},     {"3.0", "2", true},         {"1.5", "2", false},   {"-4", "2", false},
      {"1e30", "2", false}, {"0", "2147483647", false}, {"\"3\"", "2", false}, {"65536", "65536", true},
  };
  for (const Case& c : cases) {
    const auto d = parseAtlasDescriptor(R"({"texture": "a.png", "frames": [)" + frame(c.x, c.width) + "]}");
    ASSERT_TRUE(d) << c.x;
    EXPECT_EQ(d->frames.size(), c.kept ? 1u : 0u) << c.x << " " << c.width;
  }
}

TEST(Atlas, GeometryInPointsAtScaleTwo) {
  auto d = parseAtlasDescriptor(kDescriptor);
  ASSERT_TRUE(d);
  const FrameGeometry trimmed = frameGeometry(d->frames[1], 2);
  EXPECT_EQ(trimmed.box, (Size{30, 15}));
  // The edges are left, top, right and bottom, each in pixels divided by the scale: 17 / 2 = 8.5
  // and (17 + 20) / 2 = 18.5.
  EXPECT_EQ(trimmed.visible, (Box{8.5, 2, 18.5, 7}));
  EXPECT_EQ(trimmed.uv[0], (Point{0, 0}));
  EXPECT_EQ(trimmed.uv[2], (Point{0.3125, 0.3125}));
  const FrameGeometry rotated = frameGeometry(d->frames[0], 2);
  // The box is that of the upright picture, 40 x 20 pixels halved, with no swap of the sides. Only
  // the texture corners turn with the rotation.
  EXPECT_EQ(rotated.box, (Size{20, 10}));
  // Top-left, top-right, bottom-right, bottom-left of the upright picture.
  EXPECT_EQ(rotated.uv[0], (Point{0.625, 0}));
  EXPECT_EQ(rotated.uv[1], (Point{0.625, 0.625}));
  EXPECT_EQ(rotated.uv[2], (Point{0.5, 0.625}));
  EXPECT_EQ(rotated.uv[3], (Point{0.5, 0}));
}

TEST(Atlas, ATrimmedFrameIsPlacedByItsWholeBoxAndFramesSwitchByName) {
  // Declared before the engine, so the directory is destroyed after it.
  test::TempDir dir;
  test::Picture(64, 64).writePng(dir.file("interface/fx@2x.png"));
  dir.write("interface/fx@2x.json", kDescriptor);
  test::TestEngine t({.screen = {640, 960}, .resourceRoot = dir.path()});
  auto img = t.layer().newImage("interface/fx", "trimmed.png");
  // Centring the visible part instead of the box would put the first corner at (190, 195) pixels,
  // so the checks below tell the two apart.
  img->setLoc(100, 100);  // the centre of the 30 x 15 box
  t.engine().render();
  ASSERT_EQ(t.backend().lastFrame().size(), 1u);
  const Quad& q = t.backend().lastFrame()[0];
  // Box from (85, 92.5); the visible part from (93.5, 94.5) to (103.5, 99.5) points, 2 px each.
  EXPECT_NEAR(q.corner[0].x, 187, 1e-9);
  EXPECT_NEAR(q.corner[0].y, 189, 1e-9);
  EXPECT_NEAR(q.corner[2].x, 207, 1e-9);
  EXPECT_NEAR(q.corner[2].y, 199, 1e-9);

  img->setFrame("rotated.png");
  EXPECT_EQ(img->size(), (Size{20, 10}));
  // An unknown name leaves the image empty instead of keeping the frame it had.
  img->setFrame("missing.png");
  EXPECT_TRUE(img->empty());
}

}  // namespace
}  // namespace pikto
