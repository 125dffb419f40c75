// The four-photo grid of the game type "4x1" on a headless board with the demo content and the
// generated art (photos, the type's backgrounds).
#include "game/board/four_photo_grid.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include "art/art_files.h"
#include "board/board_harness.h"
#include "engine/clip_rect.h"
#include "engine/resources.h"
#include "game/state/progress.h"

namespace pikto::board::test {
namespace {

using nlohmann::json;
using pikto::test::centreOf;

// A headless board at English level 2 with the "4x1" type. A test prepares progress and coins
// first, then calls buildAndOpen, then taps at view points and advances the clock before it checks
// the grid. Photo numbers in the helpers run from 1 to 4, while the grid's arrays start at 0,
// hence the k - 1 in each lookup.
struct Grid : BoardHarness {
  explicit Grid(DeviceClass deviceClass = DeviceClass::Iphone5, PixelSize screen = {640, 1136})
      : BoardHarness("en", 2, screen, deviceClass, GameType::FourPics) {}

  // Dereferences without a check, so it may be called only while the board holds a grid of this
  // type. Take the reference again after a rebuild.
  FourPhotoGrid& grid() { return *board->myImages->grid(); }

  // The next run reads a progress file of record version 1 at level 2 with `coins` coins: its
  // upgrade leaves one photo open.
  void startWithVersionOneRecord(int coins) {
    // The hash below is computed over this object, so a field that changes must change here,
    // before computeHash runs.
    const json record = {{"version", 1},
                         {"level", 2},
                         {"money", coins},
                         {"addUsed", 0},
                         {"removeUsed", 0},
                         {"pushHints", 0},
                         {"pushTimestamp", 1500000000}};
    const std::string file =
        json{{"data", record}, {"update", computeHash(record, 1, pikto::test::kSalt)}}.dump();
    // The file has to be in storage before the restart, because the new run is what reads it.
    tg.storage.put("docs/piktoen", pikto::test::scramble(file, 5));
    restartGame();
    // Confirms the starting point that the callers build on: one open photo is what later shows as
    // "opll".
    ASSERT_EQ(game().gameData.getImagesOpened(), 1);
  }

  // Takes view points, the same units as the layout's centres, not screen pixels.
  void tapAt(Point p) { te.tap(p.x, p.y); }
  // A cover away from its badge, which sits in the middle.
  void tapCover(const std::shared_ptr<Button>& cover) {
    // The offset of 40 by 35 stays inside the smallest phone cell, 143 by 97, whose half sizes are
    // 71.5 and 48.5.
    const Point c = centreOf(*cover);
    tapAt({c.x + 40, c.y + 35});
  }
  void tapBadge(int k) {
    // The badge's own origin is turned into a view point, so the tap follows the badge wherever
    // its parents place it.
    const auto& badge = grid().moneyImages[static_cast<std::size_t>(k - 1)];
    tapAt(badge->toWorld({0, 0}));
  }
  void tapPhoto(int k) {
    // Aims by the layout and not by an object, so it works whichever cover or photo lies on top
    // there. The offset is the one used for covers.
    const Point c = grid().layout.centres[static_cast<std::size_t>(k - 1)];
    tapAt({c.x + 40, c.y + 35});
  }

  // What each photo shows: "o" open, "p" its price cover (with the badge), "l" its lock cover
  // (with the badge over it).
  std::string covers() {
    std::string out;
    for (std::size_t i = 0; i < 4; ++i) {
      // worldVisible also counts hidden parents, and an object that is still fading counts as
      // visible. Callers therefore wait for the fades to end before they compare the string.
      const bool price = grid().overPics[i]->worldVisible(), lock = grid().greyOverPics[i]->worldVisible();
      EXPECT_EQ(grid().moneyImages[i]->worldVisible(), price)
          << "photo " << i + 1 << ": the badge goes with its cover";
      // The lock is tested first, so a photo whose price cover is also visible under its lock
      // reads as 'l'. With the order turned round it would read as 'p'.
      out += lock ? 'l' : price ? 'p' : 'o';
    }
    return out;
  }
  // Reads the texts in photo order, hidden badges included, so an open photo still contributes its
  // price.
  std::vector<std::string> badgePrices() {
    return labelTexts({grid().moneyImages.begin(), grid().moneyImages.end()});
  }
};

TEST(FourPhotoGrid, CellsAndZoomPlacesByDeviceClass) {
  struct Case {
    BoardSpace space;
    std::string twApp;
    Size cell;
    std::array<Point, 4> centres;
  };
  // On the phones neighbouring cells are 1 point apart: centres 88 and 232 differ by 144 with
  // cells 143 wide. The "4x1reel" row has the same cells moved down by 18. The iPad numbers are
  // scaled by 360 / 1536, so 120.1171875 is 512.5 * 360 / 1536.
  const Case cases[] = {
      {{320, 568, DeviceClass::Iphone5, GameType::FourPics},
       "piktoterra",
       {143, 123.5},
       {{{88, 108}, {232, 108}, {88, 232.5}, {232, 232.5}}}},
      {{320, 568, DeviceClass::Iphone5, GameType::FourPics},
       "4x1reel",
       {143, 123.5},
       {{{88, 126}, {232, 126}, {88, 250.5}, {232, 250.5}}}},
      {{320, 480, DeviceClass::Iphone4, GameType::FourPics},
       "4x1toon",
       {143, 97},
       {{{88, 95}, {232, 95}, {88, 193}, {232, 193}}}},
      {{360, 480, DeviceClass::Ipad, GameType::FourPics},
       "piktoterra",
       {511 * 360.0 / 1536 + 1, 441 * 360.0 / 1536 + 1},
       {{{120.1171875, 95.5078125},
         {241.2890625, 95.5078125},
         {120.1171875, 200.2734375},
         {241.2890625, 200.2734375}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(deviceClassName(c.space.device)) + " " + c.twApp);
    const FourPhotoLayout layout = fourPhotoLayout(c.space, c.twApp);
    EXPECT_NEAR(layout.cell.width, c.cell.width, 1e-9);
    EXPECT_NEAR(layout.cell.height, c.cell.height, 1e-9);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(layout.centres[i].x, c.centres[i].x, 1e-9);
      EXPECT_NEAR(layout.centres[i].y, c.centres[i].y, 1e-9);
    }
  }
  // A zoomed photo fits view width - 20 by 0.62 view height, keeping its proportions.
  const FourPhotoLayout tall =
      fourPhotoLayout({320, 568, DeviceClass::Iphone5, GameType::FourPics}, "piktoterra");
  // The smaller of two ratios wins. For 160 by 120 they are 300 / 160 = 1.875 and 352.16 / 120 =
  // 2.93, so the width decides. The centre lies 20 points below the middle of the four cells: (108
  // + 232.5) / 2 + 20 = 190.25.
  const ZoomPlace wide = zoomPlace(tall, 320, 568, {160, 120});
  EXPECT_NEAR(wide.centre.x, 160, 1e-9);
  EXPECT_NEAR(wide.centre.y, 190.25, 1e-9);
  EXPECT_NEAR(wide.scale, 300.0 / 160, 1e-9);
  // The portrait photo is limited by height: 352.16 / 160 = 2.2 is less than 300 / 120 = 2.5.
  const ZoomPlace high = zoomPlace(tall, 320, 568, {120, 160});
  EXPECT_NEAR(high.scale, 568 * 0.62 / 160, 1e-9);
  const ZoomPlace phone4 =
      zoomPlace(fourPhotoLayout({320, 480, DeviceClass::Iphone4, GameType::FourPics}, "piktoterra"), 320, 480,
                {100, 100});
  // The same 20 points below the middle: (95 + 193) / 2 + 20 = 164. A square photo is limited by
  // height here, since 297.6 is less than 300.
  EXPECT_NEAR(phone4.centre.y, 164, 1e-9);
  EXPECT_NEAR(phone4.scale, 297.6 / 100, 1e-9);
}

TEST(FourPhotoGrid, PhotosCoverTheirCellsAndAreClippedToThem) {
  Grid g;
  g.buildAndOpen();
  FourPhotoGrid& grid = g.grid();
  EXPECT_EQ(g.board->myImages->images.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Size shown = grid.shownSize(static_cast<int>(i) + 1);
    const Size cell = grid.layout.cell;
    // One side must match the cell exactly and the next two checks keep the other from falling
    // short. Together they mean the photo is scaled just enough to leave no gap.
    EXPECT_TRUE(std::abs(shown.width - cell.width) < 1e-9 || std::abs(shown.height - cell.height) < 1e-9);
    EXPECT_GE(shown.width, cell.width - 1e-9);
    EXPECT_GE(shown.height, cell.height - 1e-9);
    const Box clip = grid.images[i]->clip()->worldBox();
    const Point c = grid.layout.centres[i];
    EXPECT_NEAR(clip.xMin, c.x - cell.width / 2, 1e-9);
    EXPECT_NEAR(clip.yMax, c.y + cell.height / 2, 1e-9);
    // Compares the objects, not their boxes: an equal but separate rectangle in the board's list
    // would fail.
    EXPECT_EQ(grid.images[i]->clip(), g.board->scissorRects[i]) << "the board holds the clips of the build";
    EXPECT_LT(grid.images[i]->priority(), 0) << "below the game background";
  }
  // Landscape photos are cropped left and right, the portrait one above and below.
  EXPECT_GT(grid.shownSize(1).width, grid.layout.cell.width + 10);
  // The margin of 10 points shows a real crop, which a rounding difference could not pass for.
  EXPECT_GT(grid.shownSize(3).height, grid.layout.cell.height + 10);
  EXPECT_EQ(g.host.levelTimerRestarts, 2) << "opening photo 1 and the level's start restart the timers";
}

// Each case starts from its own game with one open photo, performs one action and compares the
// covers, the coins, the saved count and the visits to the shop.
TEST(FourPhotoGrid, PurchasesOneAfterTheOther) {
  struct Case {
    const char* what;
    int coins;
    bool inputBlocked;
    std::function<void(Grid&)> act;
    std::string covers;  // 0.7 s after the action
    int coinsAfter;
    // The value of getImagesOpened, which is not the number of photos on show: buying photo 2
    // shows two open photos and gives 4, or leaves 1 when input is blocked.
    int savedAfter;
    int shopGoIns;
  };
  // Photo 2 costs 10, so 9 and 10 coins stand on either side of the price. Only the next photo in
  // order can be bought, and its badge acts like its cover; locks and their badges do nothing.
  const Case cases[] = {
      {"the build", 100, false, [](Grid&) {}, "opll", 100, 1, 0},
      {"price cover 2 with 9 coins", 9, false, [](Grid& g) { g.tapCover(g.grid().overPics[1]); }, "opll", 9,
       1, 1},
      {"price cover 2 with 10 coins", 10, false, [](Grid& g) { g.tapCover(g.grid().overPics[1]); }, "oopl", 0,
       4, 0},
      {"the badge over price cover 2", 30, false, [](Grid& g) { g.tapBadge(2); }, "oopl", 20, 4, 0},
      {"lock cover 3", 100, false, [](Grid& g) { g.tapCover(g.grid().greyOverPics[2]); }, "opll", 100, 1, 0},
      {"the badge over lock cover 3", 100, false, [](Grid& g) { g.tapBadge(3); }, "opll", 100, 1, 0},
      {"the lock of photo 3 while it fades", 10, false,
       [](Grid& g) {
         // This purchase spends all 10 coins and starts the fade of lock 3. The second tap must be
         // swallowed by the fading lock; if it reached the price cover below, shopGoIns would
         // become 1.
         g.tapCover(g.grid().overPics[1]);
         g.te.advance(0.3);
         EXPECT_TRUE(g.grid().greyOverPics[2]->worldVisible());
         EXPECT_LT(g.grid().greyOverPics[2]->alpha(), 1);
         g.tapCover(g.grid().greyOverPics[2]);  // no coins left: the price cover would open the shop
       },
       "oopl", 0, 4, 0},
      {"a purchase while input is blocked", 100, true, [](Grid& g) { g.tapCover(g.grid().overPics[1]); },
       "oopl", 90, 1, 0},
      {"a cover while photo 1 is zoomed", 100, false,
       [](Grid& g) {
         g.tapPhoto(1);
         // Long enough for the zoom to finish, since taps during its busy time are ignored. The
         // next tap then closes the zoom and must not also buy photo 2, so the 100 coins stay.
         g.te.advance(0.8);
         ASSERT_TRUE(g.grid().isMaximized[0]);
         g.tapCover(g.grid().overPics[1]);
         EXPECT_FALSE(g.grid().isMaximized[0]);
       },
       "opll", 100, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid g;
    // The record must be in place before the build, which decides from the progress which photos
    // start open.
    g.startWithVersionOneRecord(c.coins);
    g.buildAndOpen();
    // Photo 1 is open already, yet its hidden badge still carries the 5.
    EXPECT_EQ(g.badgePrices(), (std::vector<std::string>{"5", "10", "20", "30"}));
    EXPECT_EQ(g.covers(), "opll");
    // Set after the build, so that the block affects the action alone.
    g.host.blocked = c.inputBlocked;
    c.act(g);
    // Lets the fades end. A lock was still visible after 0.3 s, and covers() would go on reporting
    // it as 'l'.
    g.te.advance(0.7);
    EXPECT_EQ(g.covers(), c.covers);
    EXPECT_EQ(g.game().gameData.getMoney(), c.coinsAfter);
    EXPECT_EQ(g.game().gameData.getImagesOpened(), c.savedAfter);
    EXPECT_EQ(g.host.shopGoIns, c.shopGoIns);
  }
}

TEST(FourPhotoGrid, ASavedCountOfFourOpensEveryPhotoAndSpendsNothing) {
  Grid g;
  // Adding the difference sets the balance to exactly 35, enough for the dearest photo at 30, so
  // an opening that charged would show in the coins.
  g.game().gameData.addMoney(35 - g.game().gameData.getMoney());
  g.buildAndOpen();
  EXPECT_EQ(g.covers(), "oooo");
  EXPECT_EQ(g.game().gameData.getMoney(), 35);
  EXPECT_TRUE(g.host.moneyChanges.empty());
}

TEST(FourPhotoGrid, ZoomInAndOut) {
  struct Case {
    DeviceClass device;
    PixelSize screen;
    int photo;
    Point centre;
    Size box;  // the zoomed photo fits it, touching two sides
  };
  // The boxes are the view width less 20 and 0.62 of the view height: 320 - 20 = 300, 568 * 0.62 =
  // 352.16 and 480 * 0.62 = 297.6.
  const Case cases[] = {
      {DeviceClass::Iphone5, {640, 1136}, 1, {160, 190.25}, {300, 352.16}},
      {DeviceClass::Iphone5, {640, 1136}, 3, {160, 190.25}, {300, 352.16}},
      {DeviceClass::Iphone4, {640, 960}, 2, {160, 164}, {300, 297.6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(deviceClassName(c.device)) + " photo " + std::to_string(c.photo));
    Grid g(c.device, c.screen);
    g.buildAndOpen();
    FourPhotoGrid& grid = g.grid();
    const std::size_t i = static_cast<std::size_t>(c.photo - 1);
    const Point cell = grid.layout.centres[i];
    const Size shown = grid.shownSize(c.photo);
    // The zoom moves and scales a copy in its own group, while the photo in the cell stays where
    // it is.
    auto& copyGroup = *grid.imagesClonesGroups[i];
    auto& copy = *grid.imagesClones[i];
    // Reads the rectangle from the board's list because copy.clip() is empty for part of the zoom.
    auto clipArea = [&] {
      const Box b = g.board->scissorRectsForClones[i]->worldBox();
      return (b.xMax - b.xMin) * (b.yMax - b.yMin);
    };
    const double cellArea = grid.layout.cell.width * grid.layout.cell.height;

    g.tapPhoto(c.photo);
    EXPECT_TRUE(copyGroup.worldVisible());
    // Far above the photos in the cells, whose priorities are negative and put them behind the
    // game background.
    EXPECT_EQ(copy.priority(), 15000);
    g.te.advance(0.1);
    ASSERT_TRUE(copy.clip());
    // At 0.1 s the clip is on its way from the cell to the whole photo, so its area lies strictly
    // between the two. The margin of 1 rules out both end states.
    EXPECT_GT(clipArea(), cellArea + 1);
    EXPECT_LT(clipArea(), shown.width * shown.height - 1);
    EXPECT_TRUE(grid.emptyBg->worldVisible());
    EXPECT_FALSE(g.host.timersRunning);
    g.tapAt({5, 5});  // the dimmer, in the busy time: nothing
    g.te.advance(0.15);
    EXPECT_FALSE(copy.clip()) << "the clip goes at 0.2 s";
    g.te.advance(0.5);
    // Also proves that the early tap on the dimmer was ignored, since a tap taken then would have
    // started the way back.
    EXPECT_TRUE(grid.isMaximized[i]);
    EXPECT_NEAR(copyGroup.x(), c.centre.x, 1e-6);
    EXPECT_NEAR(copyGroup.y(), c.centre.y, 1e-6);
    const double w = shown.width * copyGroup.xScale(), h = shown.height * copyGroup.yScale();
    EXPECT_LE(w, c.box.width + 1e-6);
    EXPECT_LE(h, c.box.height + 1e-6);
    EXPECT_TRUE(std::abs(w - c.box.width) < 1e-6 || std::abs(h - c.box.height) < 1e-6);
    EXPECT_NEAR(grid.emptyBg->alpha(), 0.8, 1e-6);

    // Out: a tap anywhere; the copy is clipped again at 0.5 s and at the cell by 0.7 s.
    g.tapCover(grid.overPics[3]);
    // The timers restart with the tap itself, not when the photo arrives back in its cell.
    EXPECT_TRUE(g.host.timersRunning);
    g.te.advance(0.45);
    EXPECT_FALSE(copy.clip());
    g.te.advance(0.1);
    EXPECT_TRUE(copy.clip());
    g.te.advance(0.2);
    EXPECT_FALSE(copyGroup.worldVisible());
    EXPECT_FALSE(grid.emptyBg->worldVisible());
    // The copy ends hidden, at its cell and with the clip at cell size, which is the state the
    // next zoom starts from.
    EXPECT_NEAR(copyGroup.x(), cell.x, 1e-6);
    EXPECT_NEAR(clipArea(), cellArea, 1e-6);
    EXPECT_EQ(g.covers(), "oooo") << "zooming spends and opens nothing";
  }
}

TEST(FourPhotoGrid, PanelCallsChangeNothingAndARebuildLeavesOnlyTheNewGrid) {
  Grid g;
  g.startWithVersionOneRecord(100);
  g.buildAndOpen();
  // Records the objects in draw order, so the comparison also notices one that was added, removed
  // or moved to another layer position.
  auto snapshot = [&] {
    std::vector<std::tuple<bool, double, double, double>> out;
    for (DisplayObject* o : g.te.layer().drawOrder())
      out.emplace_back(o->worldVisible(), o->alpha(), o->x(), o->y());
    return out;
  };
  const auto before = snapshot();
  // The record left price and lock covers on show, so a call that hid or revealed them would
  // change the snapshot.
  g.board->myImages->MakeOverPicsInvisible();
  g.board->myImages->MakeOverPicsVisibleIfNeeded();
  EXPECT_EQ(snapshot(), before);

  // Weak pointers, because strong ones would keep the old objects alive and hide whether the
  // rebuild let go of them.
  std::vector<std::weak_ptr<DisplayObject>> old;
  FourPhotoGrid& first = g.grid();
  for (std::size_t i = 0; i < 4; ++i)
    for (const DisplayRef& o :
         std::initializer_list<DisplayRef>{first.images[i], first.imagesClones[i], first.overPics[i],
                                           first.greyOverPics[i], first.moneyImages[i], first.buttons[i]})
      old.push_back(o);
  old.push_back(first.emptyBg);
  g.board->myImages->destroy();
  // A second call on an emptied grid must do nothing.
  g.board->myImages->destroy();
  g.board->myImages->init(g.board->contentWidth);
  for (const auto& w : old) {
    auto o = w.lock();
    // An old object may still exist if something holds it, but it must have left the layer.
    EXPECT_TRUE(!o || !o->layer());
  }
  int photos = 0;
  // Adds 1 for each object at the photos' priority, so old photos left behind would raise the sum
  // above 4.
  for (DisplayObject* o : g.te.layer().drawOrder())
    photos += o->priority() == shell::PRIORITIES.fourXOnePics - 1;
  EXPECT_EQ(photos, 4);
}

TEST(Images, AnUnknownGameTypeBuildsNothing) {
  BoardHarness h;
  // Changed before the Images below is made, because the type decides what it builds. The grid and
  // scratch pointers must then stay empty, and destroy must cope with that, twice.
  h.game().config.GAME_TYPE = static_cast<GameType>(3);  // a type no setting gives
  const std::size_t before = h.te.layer().drawOrder().size();
  Images images(*h.board, 270);
  EXPECT_TRUE(images.images.empty());
  EXPECT_FALSE(images.grid());
  EXPECT_FALSE(images.scratch());
  EXPECT_EQ(h.te.layer().drawOrder().size(), before);
  images.destroy();
  images.destroy();
}

// Every level and tutorial row of the demo content finds its four photos.
TEST(FourPhotoGrid, TheDemoContentHasEveryPhoto) {
  Grid g;
  GameData& data = g.game().gameData;
  std::vector<std::vector<std::string>> sets;
  for (int level = 1; level <= data.getTotalLevels(); ++level) {
    data.setCurrentLevel(level);
    sets.push_back(data.getImages());
  }
  for (int tutorial = 1; tutorial <= 3; ++tutorial) sets.push_back(data.getImages(tutorial));
  for (const auto& paths : sets) {
    // Stops at a set of the wrong size, while the check on each image goes on, so one run names
    // each missing photo.
    ASSERT_EQ(paths.size(), 4u);
    for (const std::string& path : paths) {
      auto image = g.te.layer().newImage(photoPath(path));
      EXPECT_FALSE(image->empty()) << path;
      // Takes the image off the layer again, so the photos of all levels do not pile up there.
      image->removeSelf();
    }
  }
}

// The type's game backgrounds leave exactly the cells open, so the photos below them show.
TEST(FourPhotoGrid, TheGameBackgroundsLeaveTheCellsOpen) {
  struct Class {
    std::string atlas, frame;
    BoardSpace space;
  };
  const Class classes[] = {
      {"bg", "game_bg_iphone5.png", {320, 568, DeviceClass::Iphone5, GameType::FourPics}},
      {"bg4", "game_bg_iphone4.png", {320, 480, DeviceClass::Iphone4, GameType::FourPics}}};
  for (const Class& c : classes) {
    SCOPED_TRACE(c.atlas);
    const std::string base = "types/4x1/interface/" + c.atlas + "@2x";
    std::ifstream in(base + ".json");
    ASSERT_TRUE(in);
    const json descriptor = json::parse(in);
    const pikto::test::RgbaImage image = pikto::test::readRgba(base + ".png");
    ASSERT_GT(image.width, 0);
    json frame;
    for (const auto& f : descriptor["frames"])
      if (f["name"] == c.frame) frame = f;
    // The frame stays null when no name in the atlas matches, and the lookups below would then
    // have nothing to read.
    ASSERT_FALSE(frame.is_null());
    // The lookup maps x to x and y to y, which holds only for a frame stored upright.
    ASSERT_FALSE(frame["textureRotated"].get<bool>());
    // uvRect holds fractions of the atlas, so multiplying by the image size gives the frame's
    // corner in pixels.
    const double left = frame["uvRect"]["u0"].get<double>() * image.width;
    const double top = frame["uvRect"]["v0"].get<double>() * image.height;
    // Image pixels per view point: a frame 640 pixels wide over a view of 320 points gives 2.
    const double px = frame["spriteSourceSize"]["width"].get<double>() / c.space.viewWidth;
    auto alpha = [&](double x, double y) {
      return image.alpha(static_cast<int>(left + x * px), static_cast<int>(top + y * px));
    };
    const FourPhotoLayout layout = fourPhotoLayout(c.space, "piktoterra");
    for (const Point& centre : layout.centres) {
      // The corners are taken 1 point inside the cell, 70.5 by 60.75 from the centre on the iPhone
      // 5, to keep rounding from landing on the frame.
      const double hw = layout.cell.width / 2 - 1, hh = layout.cell.height / 2 - 1;
      for (const Point& d : {Point{0, 0}, Point{-hw, -hh}, Point{hw, -hh}, Point{-hw, hh}, Point{hw, hh}})
        EXPECT_EQ(alpha(centre.x + d.x, centre.y + d.y), 0) << centre.x + d.x << ", " << centre.y + d.y;
    }
    // Below the lower row, past the frame round the cells: the board.
    EXPECT_EQ(alpha(layout.centres[2].x, layout.centres[2].y + layout.cell.height / 2 + 12), 255);
  }
}

}  // namespace
}  // namespace pikto::board::test
