// The scratch picture of the game type "scratch" on a headless board with the demo content: the
// headless back end's brush is an opaque square (its decoded pixels are flat), so every stamp
// shows exactly where it went.
#include "game/board/scratch_picture.h"

#include "board/board_harness.h"
#include "engine/headless_backend.h"

namespace pikto::board::test {
namespace {

// A headless board at English level 2 with the "scratch" type. Touches go in as view points, while
// the mask counts pixels from the picture's corner; inPicture and alphaAt convert between the two.
// Tests call frame() after a touch because strokes and measurements take effect with the next
// frame.
struct Scratch : BoardHarness {
  explicit Scratch(DeviceClass deviceClass = DeviceClass::Iphone5, PixelSize screen = {640, 1136})
      : BoardHarness("en", 2, screen, deviceClass, GameType::Scratch) {}

  // Valid only while the board holds a scratch picture: after destroy the pointer is empty.
  ScratchPicture& picture() { return *board->myImages->scratch(); }
  ScratchMask& mask() { return picture().mask(); }
  // The cast relies on the harness running the headless back end, whose textures keep their pixels
  // in memory to be read here.
  const HeadlessTexture& cover() { return static_cast<const HeadlessTexture&>(*picture().coverTexture()); }
  // Adds the difference, which may be negative, so the balance ends at exactly this number
  // whatever was spent before.
  void setCoins(int coins) { game().gameData.addMoney(coins - game().gameData.getMoney()); }
  // A view point of the picture, from its top-left corner.
  Point inPicture(double x, double y) {
    // The layout stores centres, so half the size is taken off: on the iPhone 5 the corner is
    // (160.5 - 143, 157 - 109.25) = (17.5, 47.75).
    const ScratchLayout& l = picture().layout;
    return {l.pictureCentre.x - l.picture.width / 2 + x, l.pictureCentre.y - l.picture.height / 2 + y};
  }
  void down(Point p) { te.touchDown(p.x, p.y); }
  void move(Point p) { te.touchMove(p.x, p.y); }
  void up(Point p) { te.touchUp(p.x, p.y); }
  void frame() { te.advanceTicks(1); }
  // The mask's alpha under a view point.
  int alphaAt(Point p) {
    // The reverse of inPicture, then scaled to pixels: view x 57.5 is 40 points into the picture
    // and pixel 80 at 2 pixels per point.
    const ScratchLayout& l = picture().layout;
    const double c = picture().pixelsPerPoint;
    return mask().alpha(static_cast<int>((p.x - (l.pictureCentre.x - l.picture.width / 2)) * c),
                        static_cast<int>((p.y - (l.pictureCentre.y - l.picture.height / 2)) * c));
  }
  // Sample points set in whole rows from the top until `share` percent of them are.
  void uncoverRows(double share) {
    const int across = mask().width() / 10, down = mask().height() / 10;
    // Rounded up to whole rows, so the result is never below the share: 40 percent of 43 rows
    // gives 18 rows, or 41.9 percent, and 97 percent gives 42 rows, or 97.7.
    const int rows = static_cast<int>(std::ceil(share / 100 * down));
    for (int y = 10; y <= rows * 10; y += 10)
      for (int x = 10; x <= across * 10; x += 10) mask().setAlpha(x - 1, y - 1, 255);
  }
  void tapSegment(int k) {  // 0 left, 1 middle
    // Only these two segments have a tap area. The right one belongs to the eraser the level
    // starts with and is not for sale.
    const Point c = picture().statusBarButtons[static_cast<std::size_t>(k)]->toWorld({4, 4});
    te.tap(c.x, c.y);
  }
  std::vector<std::string> badgeTexts() {
    return labelTexts({picture().moneyImages.begin(), picture().moneyImages.end()});
  }
};

TEST(ScratchPicture, PictureAndBarByDeviceClass) {
  struct Case {
    BoardSpace space;
    ScratchLayout layout;
  };
  // The bar is as wide as the picture and lies just under it: on the iPhone 5 the picture ends at
  // 157 + 109.25 = 266.25 and the bar begins at 280.5 - 13.5 = 267.
  const Case cases[] = {
      {{320, 568, DeviceClass::Iphone5, GameType::Scratch},
       {{160.5, 157}, {286, 218.5}, {160.5, 280.5}, {286, 27}}},
      {{320, 480, DeviceClass::Iphone4, GameType::Scratch},
       {{160.5, 125.5}, {286, 173}, {160.5, 228}, {286, 27}}},
      {{360, 480, DeviceClass::Ipad, GameType::Scratch},
       {{771 * 360.0 / 1536, 582 * 360.0 / 1536},
        {1028 * 360.0 / 1536, 788 * 360.0 / 1536},
        {771 * 360.0 / 1536, 1024 * 360.0 / 1536},
        {1028 * 360.0 / 1536, 93 * 360.0 / 1536}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(deviceClassName(c.space.device));
    const ScratchLayout l = scratchLayout(c.space);
    for (const auto& [got, want] :
         {std::pair{l.pictureCentre, c.layout.pictureCentre}, std::pair{l.barCentre, c.layout.barCentre}}) {
      EXPECT_NEAR(got.x, want.x, 1e-9);
      EXPECT_NEAR(got.y, want.y, 1e-9);
    }
    for (const auto& [got, want] : {std::pair{l.picture, c.layout.picture}, std::pair{l.bar, c.layout.bar}}) {
      EXPECT_NEAR(got.width, want.width, 1e-9);
      EXPECT_NEAR(got.height, want.height, 1e-9);
    }
  }
}

TEST(ScratchPicture, TheBarFollowsTheShareOneEraserAfterTheOther) {
  const double w = 90, t = w / 3;
  const EraserBar full{{t, t, t}, true, true};
  struct Case {
    EraserBar before;
    // The share uncovered and the limit bought so far, both in percent.
    double p, available;
    EraserBar after;
  };
  // Erasers are used from right to left, each segment shrinking over its own range. At 45 with 60
  // available the middle one has (60 - 45) / 30 = half left; at 79 with 98 the left one has (98 -
  // 79) / 38 = half. Width past the range stops at 0.
  const Case cases[] = {
      {full, 0, 30, full},
      {full, 15, 30, {{t, t, t / 2}, true, true}},
      {full, 45, 30, {{t, t, 0}, true, true}},  // the second eraser not bought: the middle stays
      {full, 45, 60, {{t, t / 2, 0}, true, true}},
      {full, 70, 60, {{t, 0, 0}, true, true}},  // the third not bought: the left stays
      {full, 79, 98, {{t / 2, 0, 0}, true, true}},
      {full, 97, 98, {{t / 38, 0, 0}, true, true}},
      {full, 97.5, 98, {{t * 0.5 / 38, 0, 0}, false, false}},  // above 97: the cover goes
      {full, 99, 98, {{0, 0, 0}, false, false}},
      {{{t, t / 2, 0}, true, true}, 20, 60, {{t, t / 2, t / 3}, true, true}},  // untouched ones keep
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "p " << c.p << " available " << c.available);
    const EraserBar got = updatedEraserBar(c.before, c.p, c.available, w);
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(got.widths[k], c.after.widths[k], 1e-9) << "segment " << k;
    EXPECT_EQ(got.coverShown, c.after.coverShown);
    EXPECT_EQ(got.leftShown, c.after.leftShown);
  }
}

TEST(ScratchPicture, TheBuildShowsAFullCoverAndTheWholeBar) {
  Scratch s;
  s.buildAndOpen();
  ScratchPicture& p = s.picture();
  EXPECT_EQ(p.picture->source(), "4x1Pictures/NEW_YORK/1.png");
  EXPECT_FALSE(p.picture->empty());
  EXPECT_LT(p.picture->priority(), 0);
  // The iPhone 5 picture of 286 by 218.5 points at 2 pixels per point.
  EXPECT_EQ(s.mask().width(), 572);
  EXPECT_EQ(s.mask().height(), 437);
  EXPECT_TRUE(p.cover->worldVisible());
  EXPECT_EQ(p.cover->size(), (Size{286, 218.5}));
  // The top byte of each pixel is its alpha, so this asks for a cover without a single see-through
  // pixel.
  EXPECT_TRUE(std::all_of(s.cover().pixels.argb.begin(), s.cover().pixels.argb.end(),
                          [](std::uint32_t px) { return px >> 24 == 255; }));
  for (const auto& segment : p.statusBars) EXPECT_NEAR(segment->width(), 286.0 / 3, 1e-9);
  EXPECT_EQ(s.badgeTexts(), (std::vector<std::string>{"5", "10"}));
  // The first eraser is available from the start, which is why there are badges for the other two
  // only.
  EXPECT_EQ(p.availablePercent, PERCENTS[0]);
  EXPECT_EQ(p.currentPercentOfRevelation, 0);
  EXPECT_EQ(p.statusBarButtons[0]->priority(), 9999);
  EXPECT_EQ(p.statusBarButtons[0]->parent(), &s.te.layer().root()) << "the tap areas are the view's";
}

TEST(ScratchPicture, AMeasurementIsReadAFrameLate) {
  Scratch s;
  s.buildAndOpen();
  ScratchPicture& p = s.picture();
  // 572 x 437 pixels: 57 x 43 sample points, the first at (9, 9).
  for (int y = 10; y <= 430; y += 10)
    for (int x = 10; x <= 100; x += 10) s.mask().setAlpha(x - 1, y - 1, 1);
  // Sample points lie at 9, 19, 29 and so on, so pixel (10, 10) must not be counted. The 430
  // points set above have an alpha of just 1, and that is enough to count as uncovered.
  s.mask().setAlpha(10, 10, 255);  // no sample point
  const Point outside{5, 540};     // off the picture: it stamps nothing
  s.down(outside);
  // The touch only asks for the measurement; the share is still the old one until a frame has
  // passed.
  EXPECT_EQ(p.currentPercentOfRevelation, 0);
  s.frame();
  // 430 of 57 * 43 = 2451 points, about 17.5 percent.
  EXPECT_NEAR(p.currentPercentOfRevelation, 430.0 / (57 * 43) * 100, 1e-9);
  s.up(outside);
}

TEST(ScratchPicture, TenEvenStampsBetweenTwoMovesTheLastOnTheNewPoint) {
  Scratch s;
  s.buildAndOpen();
  ScratchPicture& p = s.picture();
  const Point a = s.inPicture(40, 100), b = s.inPicture(240, 100);
  s.down(a);
  s.frame();
  EXPECT_EQ(s.alphaAt(a), 255) << "the first brush under the finger";
  // Nothing has been drawn 40 points away yet, so the full alpha found along the line later comes
  // from the move.
  EXPECT_EQ(s.alphaAt({a.x + 40, a.y}), 0);
  s.move(b);
  s.frame();
  const double c = p.pixelsPerPoint;  // mask pixels per view point
  for (std::size_t k = 0; k < 10; ++k) {
    const auto& brush = p.brushes()[k];
    EXPECT_TRUE(brush.shown);
    // In mask pixels the stroke runs from 80 to 480, so the stamps fall at 120, 160 and on to 480.
    // The start is left out because the touch down has stamped it already.
    EXPECT_NEAR(brush.at.x, 40 * c + 200 * c * static_cast<double>(k + 1) / 10, 1e-9) << k;
    EXPECT_NEAR(brush.at.y, 100 * c, 1e-9);
  }
  // Stamps are 20 points apart, so steps of 5 also look between them and prove that they join
  // without gaps.
  for (double x = 40; x <= 240; x += 5) EXPECT_EQ(s.alphaAt(s.inPicture(x, 100)), 255) << x;
  EXPECT_EQ(s.alphaAt(s.inPicture(140, 150)), 0);
  // Two moves before a frame are both drawn.
  s.move(s.inPicture(240, 150));
  // If the second move replaced the first before the frame, the stretch from 100 to 150 would stay
  // covered.
  s.move(s.inPicture(240, 200));
  s.frame();
  for (double y = 100; y <= 200; y += 5) EXPECT_EQ(s.alphaAt(s.inPicture(240, y)), 255) << y;
  s.up(b);
  EXPECT_TRUE(
      std::none_of(p.brushes().begin(), p.brushes().end(), [](const auto& brush) { return brush.shown; }));
  // The cover lets the picture through where the strokes went, and only there.
  const HeadlessTexture& cover = s.cover();
  // Rows are 572 pixels long, so the index is row 200 times 572 plus column 280. Where the mask is
  // opaque the cover has alpha 0.
  EXPECT_EQ(
      cover.pixels.argb[static_cast<std::size_t>(100 * c) * 572 + static_cast<std::size_t>(140 * c)] >> 24,
      0u);
  EXPECT_EQ(
      cover.pixels.argb[static_cast<std::size_t>(20 * c) * 572 + static_cast<std::size_t>(20 * c)] >> 24,
      255u);
  EXPECT_GT(cover.updates.size(), 1u);
}

TEST(ScratchPicture, StrokesStopAtTheLimitUntilAnEraserIsBought) {
  Scratch s;
  s.buildAndOpen();
  s.setCoins(100);
  ScratchPicture& p = s.picture();
  s.uncoverRows(40);
  // Both points lie at pixel row 360, well below the sample rows set above, which end at 180, so
  // the alpha there can come only from a stroke.
  const Point start = s.inPicture(40, 180), beyond = s.inPicture(240, 180);
  s.down(start);
  s.frame();  // the measurement comes: above the first eraser's 30 %
  ASSERT_GE(p.currentPercentOfRevelation, 40);
  s.move(beyond);
  s.frame();
  EXPECT_EQ(s.alphaAt(beyond), 0);
  // The share of 41.9 percent is past the first limit, and the move has redrawn the bar with it.
  EXPECT_EQ(p.statusBars[2]->width(), 0) << "the first eraser is used up";

  s.tapSegment(0);  // the third eraser before the second: nothing
  EXPECT_EQ(p.availablePercent, PERCENTS[0]);
  EXPECT_EQ(s.game().gameData.getMoney(), 100);
  // The second tap finds the eraser already bought and must not charge another 10 coins.
  s.tapSegment(1);
  s.tapSegment(1);
  EXPECT_EQ(p.availablePercent, PERCENTS[1]);
  EXPECT_EQ(s.game().gameData.getMoney(), 90) << "the second eraser is paid once";
  s.te.advance(0.35);
  EXPECT_EQ(p.moneyImages[1]->alpha(), 0);
  // The purchase alone lets the stroke go on: the picture gets no new touch down before this move,
  // and 41.9 percent is now under the second limit.
  s.move(beyond);
  s.frame();
  EXPECT_EQ(s.alphaAt(beyond), 255) << "strokes go on";
  s.tapSegment(0);
  EXPECT_EQ(p.availablePercent, PERCENTS[2]);
  EXPECT_EQ(s.game().gameData.getMoney(), 85);
  // With both erasers bought, neither segment may charge or open the shop.
  s.tapSegment(1);
  s.tapSegment(0);
  EXPECT_EQ(s.game().gameData.getMoney(), 85);
  EXPECT_EQ(s.host.shopGoIns, 0);
}

TEST(ScratchPicture, ShortCoinsOpenTheShopAndLeaveTheLimit) {
  Scratch s;
  s.buildAndOpen();
  ScratchPicture& p = s.picture();
  // One coin short of the middle eraser's 10. Further down, 4 coins are one short of the left
  // one's 5.
  s.setCoins(9);
  s.tapSegment(1);
  EXPECT_EQ(s.host.shopGoIns, 1);
  EXPECT_EQ(p.availablePercent, PERCENTS[0]);
  s.setCoins(10);
  s.tapSegment(1);
  s.setCoins(4);
  s.tapSegment(0);
  EXPECT_EQ(s.host.shopGoIns, 2);
  EXPECT_EQ(p.availablePercent, PERCENTS[1]);
  // A purchase that fails takes nothing from the balance.
  EXPECT_EQ(s.game().gameData.getMoney(), 4);
}

TEST(ScratchPicture, AboveNinetySevenPercentTheCoverGoes) {
  Scratch s;
  s.buildAndOpen();
  ScratchPicture& p = s.picture();
  s.uncoverRows(97);
  // Away from the picture and the bar, so the touch triggers a measurement without adding a stamp.
  const Point outside{5, 540};
  s.down(outside);
  s.frame();
  ASSERT_GT(p.currentPercentOfRevelation, 97);
  EXPECT_TRUE(p.cover->visible()) << "the bar is redrawn at the next touch";
  // This move redraws the bar with the share of 42 / 43 rows, 97.7 percent, and that hides the
  // cover and the bar together.
  s.move(outside);
  EXPECT_FALSE(p.cover->visible());
  EXPECT_FALSE(p.statusBars[0]->visible());
}

TEST(ScratchPicture, AfterDestroyTouchesDoNothing) {
  Scratch s;
  s.buildAndOpen();
  // These shared pointers keep both objects alive past destroy, so that their layer can still be
  // asked for.
  const auto cover = s.picture().cover;
  const auto tapArea = s.picture().statusBarButtons[1];
  s.board->myImages->destroy();
  EXPECT_FALSE(s.board->myImages->scratch());
  EXPECT_FALSE(cover->layer());
  // The tap areas are children of the layer's root, so they have to be removed on their own.
  EXPECT_FALSE(tapArea->layer());
  // The handlers went with it: a touch reaching one now would reach a destroyed picture.
  const Point a{100, 100};
  s.down(a);
  s.move({200, 100});
  s.frame();
  s.up(a);
  // Taps where the middle segment was: a handler still registered there could try to sell an
  // eraser or open the shop.
  s.te.tap(tapArea->x(), tapArea->y());
  EXPECT_EQ(s.host.shopGoIns, 0);
}

}  // namespace
}  // namespace pikto::board::test
