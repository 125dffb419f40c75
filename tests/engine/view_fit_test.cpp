// The logical view fitted to the screen, and the "@2x" choice that goes with it.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/log.h"
#include "engine/display.h"
#include "support/fixtures.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

// One row of the table below: a screen in pixels, the logical view it must give, and whether the
// "@2x" files must be the ones loaded.
struct FitCase {
  PixelSize screen;
  double width, height;
  bool doubleFiles;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase;
// without it a failing row would be printed as raw bytes.
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.screen.width << "x" << c.screen.height;
}

class ViewFitTable : public ::testing::TestWithParam<FitCase> {};

// The four pictures are built so that a size alone betrays the file behind it: 7.5 points can only
// come from the 15-pixel "@2x" art, 8 points from the normal art.
TEST_P(ViewFitTable, FitsTheViewAndChoosesTheFiles) {
  const FitCase& c = GetParam();
  test::TempDir dir;
  // A 15-pixel strip at "@2x" is 8 pixels in the normal file.
  test::Picture(8, 8).writePng(dir.file("pic.png"));
  // The side is odd on purpose. Half of 15 is 7.5, so a size rounded to whole points, or taken
  // from the 8-pixel normal file, would not match.
  test::Picture(15, 15).writePng(dir.file("pic@2x.png"));
  test::Picture(16, 16).writePng(dir.file("interface/a.png"));
  test::Picture(32, 32).writePng(dir.file("interface/a@2x.png"));
  // Describes an untrimmed, unrotated square frame of the given side. Its texture range is half of
  // the sheet, which on the 32-pixel "@2x" sheet is 16 pixels, so the expected 7.5 points must
  // come from the frame's stated size of 15 and not from that range.
  auto frame = [](int side) {
    const std::string n = std::to_string(side);
    return R"({"name":"strip.png","spriteColorRect":{"x":0,"y":0,"width":)" + n + R"(,"height":)" + n +
           R"(},"uvRect":{"u0":0,"v0":0,"u1":0.5,"v1":0.5},"spriteSourceSize":{"width":)" + n +
           R"(,"height":)" + n + R"(},"spriteTrimmed":false,"textureRotated":false})";
  };
  const std::string normal = frame(8), twice = frame(15);
  dir.write("interface/a.json", std::string(R"({"texture":"a.png","frames":[)") + normal + "]}");
  dir.write("interface/a@2x.json", std::string(R"({"texture":"a@2x.png","frames":[)") + twice + "]}");

  test::TestEngine t({.screen = c.screen, .resourceRoot = dir.path()});
  // The view covers at least 320 x 480 and keeps the screen's shape: 768 x 1024 has 1024 / 480 =
  // 2.1333 pixels per point, so its width is 768 / 2.1333 = 360.
  EXPECT_NEAR(t.engine().viewWidth(), c.width, 1e-9);
  EXPECT_NEAR(t.engine().viewHeight(), c.height, 1e-9);

  auto pic = t.layer().newImage("pic.png");
  auto strip = t.layer().newImage("interface/a", "strip.png");
  const double side = c.doubleFiles ? 7.5 : 8;
  EXPECT_EQ(pic->size(), (Size{side, side}));
  EXPECT_EQ(strip->size(), (Size{side, side}));
  const auto loaded = t.backend().imagesLoaded();
  // Exactly one file is read for one image, so the unused variant is not loaded as well. The
  // assertion also guards the two indexed reads below, which follow the order in which the images
  // were made.
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0], dir.path() + (c.doubleFiles ? "/pic@2x.png" : "/pic.png"));
  EXPECT_EQ(loaded[1], dir.path() + (c.doubleFiles ? "/interface/a@2x.png" : "/interface/a.png"));
}

// The 480 x 720 row pins the boundary: a content scale of 1.5 still takes the normal files, while
// the rows at 2 and above take the double ones.
INSTANTIATE_TEST_SUITE_P(View, ViewFitTable,
                         ::testing::Values(FitCase{{640, 1136}, 320, 568, true},  // taller: width kept
                                           FitCase{{768, 1024}, 360, 480, true},  // wider: height kept
                                           FitCase{{480, 720}, 320, 480, false},  // content scale exactly 1.5
                                           FitCase{{320, 480}, 320, 480, false},
                                           FitCase{{640, 960}, 320, 480, true}),
                         [](const auto& param) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique in the suite, so a new row needs a screen size not listed yet.
                           return std::to_string(param.param.screen.width) + "x" +
                                  std::to_string(param.param.screen.height);
                         });

// The window on displays of several usable areas (inside the window manager's frame) for each
// device class's size: the size itself when it fits, else scaled down with its proportions; the
// view keeps what the class's size gives it (320 wide for these) and is scaled to the window,
// the rounding of the window's size left as a letterbox of under a pixel.
TEST(WindowFit, TheWindowFitsTheDisplayAndTheViewFitsTheWindow) {
  struct Case {
    PixelSize usable;
    const char* device;
    PixelSize wanted;
    PixelSize window;
    // Window pixels per view point, and the height in pixels of the band above the view.
    double scale, offsetY;
  };
  // First row traced: 738 / 900 = 0.82 and 507 * 0.82 = 415.74, with the fraction dropped to 415.
  // The view is 320 wide and 320 * 900 / 507 = 568.05 high, so the scale is 415 / 320 = 1.2969,
  // the drawn height 736.69, and the band (738 - 736.69) / 2 = 0.657.
  const Case cases[] = {
      {{1366, 738}, "iphone5", {507, 900}, {415, 738}, 1.2969, 0.657},
      {{1366, 738}, "iphone4", {640, 960}, {492, 738}, 1.5375, 0.0},
      {{1366, 738}, "ipad", {768, 1024}, {553, 738}, 1.5361, 0.333},
      {{1366, 738}, "appstore", {640, 1136}, {415, 738}, 1.2969, 0.688},
      {{1280, 1000}, "iphone5", {507, 900}, {507, 900}, 1.5844, 0.0},
      {{1280, 1000}, "iphone4", {640, 960}, {640, 960}, 2.0, 0.0},
      {{1280, 1000}, "ipad", {768, 1024}, {750, 1000}, 2.0833, 0.0},
      {{1280, 1000}, "appstore", {640, 1136}, {563, 1000}, 1.7594, 0.338},
      {{1920, 1050}, "iphone5", {507, 900}, {507, 900}, 1.5844, 0.0},
      {{1920, 1050}, "iphone4", {640, 960}, {640, 960}, 2.0, 0.0},
      {{1920, 1050}, "ipad", {768, 1024}, {768, 1024}, 2.1333, 0.0},
      {{1920, 1050}, "appstore", {640, 1136}, {591, 1050}, 1.8469, 0.487},
      {{3840, 2100}, "iphone5", {507, 900}, {507, 900}, 1.5844, 0.0},
      {{3840, 2100}, "iphone4", {640, 960}, {640, 960}, 2.0, 0.0},
      {{3840, 2100}, "ipad", {768, 1024}, {768, 1024}, 2.1333, 0.0},
      {{3840, 2100}, "appstore", {640, 1136}, {640, 1136}, 2.0, 0.0},
      {{480, 800}, "iphone5", {507, 900}, {450, 800}, 1.4062, 0.592},
      {{480, 800}, "iphone4", {640, 960}, {480, 720}, 1.5, 0.0},
      {{480, 800}, "ipad", {768, 1024}, {480, 640}, 1.3333, 0.0},
      {{480, 800}, "appstore", {640, 1136}, {450, 800}, 1.4062, 0.625},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.usable.width) + "x" + std::to_string(c.usable.height) + " " + c.device);
    const PixelSize window = windowSizeFor(c.wanted, c.usable);
    EXPECT_EQ(window, c.window);
    // The first fit is made for the wanted size, not for the window, so the view's logical size
    // does not depend on how far the display shrank the window.
    const ViewFit start = fitView(c.wanted);
    const ViewFit fit = refitView(start, window);
    // Compared exactly, since refitting must carry the start's logical size over and not work it
    // out again from the rounded window.
    EXPECT_EQ(fit.width, start.width);
    EXPECT_EQ(fit.height, start.height);
    EXPECT_EQ(fit.contentScale, start.contentScale);  // the "@2x" choice stays the start's
    EXPECT_NEAR(fit.pixelsPerPoint, c.scale, 1e-4);
    // Dropping the fraction makes the window slightly too narrow, never too wide, so the width
    // decides the scale and what is left over is vertical.
    EXPECT_NEAR(fit.offsetX, 0, 1e-9);
    EXPECT_NEAR(fit.offsetY, c.offsetY, 1e-3);
  }
}

// Resized to another shape, the view is letterboxed: taps land on what is drawn under them, and
// a tap on the letterbox is outside the view.
TEST(WindowFit, AResizedViewIsCentredAndTapsFindWhatIsDrawnThere) {
  test::TestEngine t({.screen = {507, 900}, .viewFor = {507, 900}});
  std::vector<std::string> hits;
  // Puts a 60 x 40 rectangle with its top-left corner at a view position. The listener holds its
  // own copy of the name because it outlives this call, and it records only the touch-down, so one
  // tap adds at most one hit.
  auto target = [&](const std::string& name, double left, double top) {
    auto rect = t.layer().newRect(60, 40, {1, 0, 0, 1});
    rect->setPos(left, top);
    rect->addTouchListener([&hits, name](const TouchEvent& e) {
      if (e.phase == TouchPhase::Down) hits.push_back(name);
      return true;
    });
  };
  target("top left", 0, 0);
  // 260 is 320 - 60, so the rectangle ends flush with the view's right and bottom edges.
  target("bottom right", 260, t.engine().viewHeight() - 40);
  struct Resize {
    PixelSize screen;
    double scale, offsetX, offsetY;
  };
  // The height the 507 x 900 start gives the view, about 568.05 points; both resizes must keep it.
  const double vh = 320.0 * 900 / 507;
  // At 800 x 600 the height limits the scale to 600 / 568.05 = 1.0563; the view is drawn 338
  // pixels wide with bands of 231 at the sides. At 400 x 1000 the width limits it to 400 / 320 =
  // 1.25, leaving bands of about 145 above and below.
  for (const Resize& r : {Resize{{800, 600}, 600 / vh, (800 - 320 * 600 / vh) / 2, 0},
                          Resize{{400, 1000}, 1.25, 0, (1000 - vh * 1.25) / 2}}) {
    t.backend().setScreen(r.screen);
    t.engine().resize(r.screen);
    const ViewFit& fit = t.engine().view();
    EXPECT_NEAR(fit.pixelsPerPoint, r.scale, 1e-9);
    EXPECT_NEAR(fit.offsetX, r.offsetX, 1e-9);
    EXPECT_NEAR(fit.offsetY, r.offsetY, 1e-9);
    hits.clear();
    t.engine().render();
    // Taps are given in view points, so a screen pixel goes through toView first. A wrong offset
    // or scale there would make the taps miss their targets.
    auto tapPixel = [&](double px, double py) {
      const Point p = fit.toView(px, py);
      t.tap(p.x, p.y);
    };
    // 30 and 20 are half of the target's 60 x 40, so this pixel is its centre once scaled and
    // moved by the offset; the next tap mirrors it from the opposite corner.
    tapPixel(r.offsetX + 30 * r.scale, r.offsetY + 20 * r.scale);
    tapPixel(r.screen.width - r.offsetX - 30 * r.scale, r.screen.height - r.offsetY - 20 * r.scale);
    // At 800 x 600 this is pixel (115.5, 599), in the left band; at 400 x 1000 it is about (0,
    // 926.5), in the bottom band. The 1 keeps the point on the screen when there is no vertical
    // band. It must add no hit.
    tapPixel(r.offsetX / 2, r.screen.height - r.offsetY / 2 - 1);  // on the letterbox, beside or below
    EXPECT_EQ(hits, (std::vector<std::string>{"top left", "bottom right"}));
    // The drawing agrees: the view's top-left corner is drawn at the offset.
    const auto& quads = t.backend().lastFrame();
    ASSERT_FALSE(quads.empty());
    // Starts above any pixel position, so the smallest corner found wins. The "top left" target
    // touches the view's corner, so that smallest corner must be the offset itself.
    double minX = 1e9, minY = 1e9;
    for (const Quad& q : quads)
      for (const Point& p : q.corner) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
      }
    EXPECT_NEAR(minX, r.offsetX, 1e-6);
    EXPECT_NEAR(minY, r.offsetY, 1e-6);
  }
}

// A 640 x 960 screen asks for "@2x" files, but only the normal one exists. The size stays 8 x 4
// and is not halved: the division goes with the file found, not with the screen.
TEST(Resources, MissingDoubleFileFallsBackToTheNormalOne) {
  test::TempDir dir;
  test::Picture(8, 4).writePng(dir.file("only.png"));
  test::TestEngine t({.screen = {640, 960}, .resourceRoot = dir.path()});
  auto img = t.layer().newImage("only.png");
  EXPECT_EQ(img->size(), (Size{8, 4}));
}

TEST(Resources, EachFileIsLoadedOnceAndMissingOnesGiveEmptyImages) {
  test::TempDir dir;
  test::Picture(4, 4).writePng(dir.file("one.png"));
  test::TestEngine t({.resourceRoot = dir.path()});
  std::vector<std::string> errors;
  // The sink writes into a local vector, so it has to be replaced before the test ends; otherwise
  // a later log line would write to a destroyed object.
  log::setSink([&](log::Level level, std::string_view line) {
    if (level == log::Level::Error) errors.emplace_back(line);
  });
  auto a = t.layer().newImage("one.png");
  auto b = t.layer().newImage("one.png");
  auto missing = t.layer().newImage("nothing.png");
  auto noAtlas = t.layer().newImage("interface/none", "x.png");
  log::setSink({});
  // Two images share one load, and the two missing pictures do not count as loads.
  EXPECT_EQ(t.backend().imagesLoaded().size(), 1u);
  EXPECT_TRUE(missing->empty());
  EXPECT_TRUE(noAtlas->empty());
  EXPECT_EQ(missing->size(), (Size{0, 0}));
  // One error for one missing image, in the order they were asked for; the indexed checks below
  // rely on both.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("nothing.png"), std::string::npos);
  EXPECT_NE(errors[1].find("interface/none"), std::string::npos);
  EXPECT_GE(t.engine().render(), 0);  // drawing empty images is harmless
}

TEST(Resources, AnImageNoLongerShownIsReadAgainOnlyOnceNewerOnesFillTheKeptBytes) {
  test::TempDir dir;
  test::Picture(4, 4).writePng(dir.file("a.png"));
  test::Picture(4, 4).writePng(dir.file("held.png"));
  // Two pictures that together hold more than the bytes kept for images no longer shown.
  const int side = 1100;
  // One picture is 1100 * 1100 * 4 = 4,840,000 bytes, two are 9,680,000. If kRecentBytes is raised
  // to that or more, nothing is pushed out and the test proves nothing, so it stops here; side
  // must then grow.
  ASSERT_GT(2u * side * side * 4, Resources::kRecentBytes);
  test::Picture(side, side).writePng(dir.file("big1.png"));
  test::Picture(side, side).writePng(dir.file("big2.png"));
  test::TestEngine t({.resourceRoot = dir.path()});
  // Counts how often a file was read. It matches the end of the path, so a new picture must not
  // have a name ending in one of the others.
  auto count = [&](const std::string& name) {
    const auto loaded = t.backend().imagesLoaded();
    return std::count_if(loaded.begin(), loaded.end(),
                         [&](const std::string& f) { return f.ends_with(name); });
  };
  auto show = [&](const std::string& name) { return t.layer().newImage(name); };
  // The returned handle is dropped at the end of the statement, so after removal neither the layer
  // nor the test holds the image.
  auto showAndDrop = [&](const std::string& name) { show(name)->removeSelf(); };

  // Kept in a variable to the end of the test, which is what exempts this picture from being
  // pushed out.
  auto held = show("held.png");
  showAndDrop("a.png");
  showAndDrop("a.png");
  EXPECT_EQ(count("a.png"), 1);  // kept after its image was dropped
  showAndDrop("big1.png");
  showAndDrop("big2.png");
  showAndDrop("a.png");
  EXPECT_EQ(count("a.png"), 2);  // pushed out by the newer ones, read again
  showAndDrop("held.png");
  EXPECT_EQ(count("held.png"), 1);  // still shown, never read again
}

TEST(Resources, AFirstRootIsTriedBeforeTheRootForImagesAndAtlases) {
  test::TempDir shared, own;
  test::Picture(4, 4).writePng(shared.file("both.png"));
  test::Picture(6, 6).writePng(own.file("both.png"));
  test::Picture(8, 8).writePng(shared.file("shared.png"));
  // The own art's normal file wins over the shared "@2x" one.
  test::Picture(20, 20).writePng(shared.file("sized@2x.png"));
  // Shown as 5 x 5. The shared "@2x" file would give 20 / 2 = 10 points, so the order of the roots
  // counts before the density.
  test::Picture(5, 5).writePng(own.file("sized.png"));
  // Both roots get an atlas of the same name, with a frame of 4 in the shared one and 6 in the own
  // one, so the frame's size tells which descriptor was read.
  for (const test::TempDir* dir : {&shared, &own}) {
    const int side = dir == &own ? 6 : 4;
    test::Picture(side, side).writePng(dir->file("interface/bg.png"));
    test::writeAtlasDescriptor(dir->file("interface/bg.json"), "bg.png",
                               {{"game.png", 0, 0, side, side, side, side}});
  }
  test::TestEngine t({.screen = {640, 960}, .resourceRoot = shared.path(), .firstResourceRoot = own.path()});
  struct Case {
    const char* path;
    std::string file;
    Size size;
  };
  const Case cases[] = {
      {"both.png", own.path() + "/both.png", {6, 6}},
      {"shared.png", shared.path() + "/shared.png", {8, 8}},
      {"sized.png", own.path() + "/sized.png", {5, 5}},
  };
  for (const Case& c : cases) {
    auto image = t.layer().newImage(c.path);
    EXPECT_EQ(image->size(), c.size) << c.path;
    // The last load is this case's only because no two cases name the same file; a repeated one
    // could come from the cache and leave an older entry last.
    EXPECT_EQ(t.backend().imagesLoaded().back(), c.file) << c.path;
  }
  auto frame = t.layer().newImage("interface/bg", "game.png");
  EXPECT_EQ(frame->size(), (Size{6, 6}));
  EXPECT_EQ(t.backend().imagesLoaded().back(), own.path() + "/interface/bg.png");
  // No "@2x" sheet exists under either root, so the first root's normal sheet is the answer even
  // with true. A sheet found nowhere still gives a path, under the last root.
  EXPECT_EQ(atlasImageFile({own.path(), shared.path()}, "interface/bg", true),
            own.path() + "/interface/bg.png");
  EXPECT_EQ(atlasImageFile({own.path(), shared.path()}, "interface/none", false),
            shared.path() + "/interface/none.png");
}

TEST(HeadlessBackend, MeasuresPngAndJpegHeaders) {
  test::TempDir dir;
  test::Picture(7, 5).writePng(dir.file("a.png"));
  // A JPEG's start, a table segment and the frame header of a 640 x 480 picture (as far as the
  // measurement reads).
  const unsigned char jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46, 0xFF, 0xFF, 0xDB, 0x00,
                                0x03, 0x00, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x01, 0xE0, 0x02, 0x80, 0x01};
  // The length is passed explicitly because the data contains zero bytes, at which a plain C
  // string would end.
  dir.write("b.jpg", std::string(reinterpret_cast<const char*>(jpeg), sizeof jpeg));
  dir.write("c.jpg", "not a picture");
  HeadlessBackend backend;
  const auto png = backend.loadImage(dir.file("a.png"));
  const auto jpg = backend.loadImage(dir.file("b.jpg"));
  ASSERT_TRUE(png && jpg);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((PixelSize{png->width(), png->height()}), (PixelSize{7, 5}));
  EXPECT_EQ((PixelSize{jpg->width(), jpg->height()}), (PixelSize{640, 480}));
  // The ".jpg" ending is not enough: content that cannot be measured gives null instead of an
  // image of size zero.
  EXPECT_EQ(backend.loadImage(dir.file("c.jpg")), nullptr);
}

}  // namespace
}  // namespace pikto
