// The game type "4x1" on the whole headless game screen with its demo content and art: the
// tutorial's two pages and the zoom against the scene's own timers.
#include <gtest/gtest.h>

#include "engine/clip_rect.h"
#include "support/run_harness.h"

namespace pikto::tutorial {
namespace {

using test::RunHarness;

// t() and pageGrid() dereference the tutorial, so they can be called only after open() has made
// one, as it does at level 1.
struct FourPics : RunHarness {
  explicit FourPics(PixelSize screen = {640, 1136}) : RunHarness(screen, GameType::FourPics) {}
  GameTutorial& t() { return *tutorial(); }
  board::FourPhotoGrid& pageGrid(PageState page) { return *t().blocks(page).at(0).images->grid(); }
  std::vector<std::string> photoFiles(board::FourPhotoGrid& grid) {
    std::vector<std::string> out;
    for (const auto& photo : grid.images) out.push_back(photo->source());
    return out;
  }
};

// Maps two opposite corners and sorts them, so min stays below max even if a parent mirrors the
// object. Two corners describe the box of an unrotated object.
Box worldBox(const DisplayObject& o) {
  const Point a = o.toWorld({0, 0}), b = o.toWorld({o.width(), o.height()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: 0 to 10 and 10 to
// 20 are clear of each other.
bool overlap(const Box& a, const Box& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST(FourPicsTutorial, PageOneLeadsStraightToPageThreeWithTwoDots) {
  FourPics h;
  h.open(1);
  GameTutorial& t = h.t();
  const double vh = h.eng().viewHeight();
  int dotsInView = 0;
  // Three dots exist in this game type too, but the one for the absent page two is placed below
  // the view. Each comparison adds 0 or 1.
  for (const auto& dot : t.dot_coordinates) dotsInView += dot.y < vh;
  EXPECT_EQ(dotsInView, 2);

  // Page one: tutorial level 1's photos, and keys of the answer's letters only.
  EXPECT_EQ(h.photoFiles(h.pageGrid(PageState::First)),
            (std::vector<std::string>{"pikto/ROME/1.jpg", "pikto/ROME/2.jpg", "pikto/ROME/3.jpg",
                                      "pikto/ROME/4.jpg"}));
  // The answer has four letters, so four keys with none marked additional means that no filler
  // keys were dealt.
  std::vector<std::string> keys;
  for (const auto& key : h.board().myKeyboard->allLetters) {
    keys.push_back(key->letter);
    EXPECT_FALSE(key->isAdditional);
  }
  EXPECT_EQ(keys.size(), 4u);
  // The row's height scales with the view: in this 568-high view it comes to 430.
  EXPECT_NEAR(h.board().myKeyboard->allLetters[0]->initPositionY, vh * 430 / 568, 1e-9);

  // Auto-taps fall at 1.7 s and 2.4 s, so the page is turned in the middle of the typing.
  h.te().advance(2.5);
  h.tap(*t.nextTutorialButton);
  EXPECT_EQ(t.CURRENT_STATE, PageState::Third);
  EXPECT_EQ(h.count("Tutorial: first next button"), 1);

  // Page three slides in with tutorial level 2's photos over six "?"; the clips go with it.
  board::FourPhotoGrid& three = h.pageGrid(PageState::Third);
  EXPECT_EQ(h.photoFiles(three).front(), "pikto/EGYPT/1.jpg");
  const auto& block = t.blocks(PageState::Third).at(0);
  ASSERT_EQ(block.letters.size(), 6u);
  for (const auto& label : block.letters) EXPECT_EQ(label->text(), "?");
  // The layout is in the page group's coordinates, so the group's x has to be added to get the
  // place on screen.
  const double cellLeft = three.layout.centres[0].x - three.layout.cell.width / 2;
  // Stops half way through the slide. At rest the page's x is 0 and a clip that ignored its page
  // would pass too, hence the two bounds on pageX before the clips are compared.
  h.te().advance(0.5);
  const double pageX = t.ThirdTutorialSceneGroup->x();
  ASSERT_GT(pageX, 1);
  ASSERT_LT(pageX, 319);
  EXPECT_NEAR(three.images[0]->clip()->worldBox().xMin, cellLeft + pageX, 1e-6);
  board::FourPhotoGrid& one = h.pageGrid(PageState::First);
  EXPECT_NEAR(one.images[0]->clip()->worldBox().xMin, cellLeft + t.FirstTutorialSceneGroup->x(), 1e-6);
  // The active dot takes the index of page three, not the next index after page one.
  EXPECT_NEAR(t.dot_active->x(), t.dot_coordinates[2].x, 1e-9);
  EXPECT_LT(t.dot_active->y(), vh);
  // Now 1.1 s after the turn, just past the second that page one needs to leave.
  h.te().advance(0.6);
  EXPECT_FALSE(t.FirstTutorialSceneGroup);
  EXPECT_FALSE(t.SecondTutorialSceneGroup) << "there is no page two";
  EXPECT_TRUE(t.startGameTutorialButton->visible());
}

// Page one's texts and page three's text stand clear of the photos, the slots and the keys on
// every device class.
TEST(FourPicsTutorial, TheTextsLeaveThePhotosSlotsAndKeysFree) {
  const std::pair<PixelSize, DeviceClass> classes[] = {{{640, 1136}, DeviceClass::Iphone5},
                                                       {{640, 960}, DeviceClass::Iphone4},
                                                       {{768, 1024}, DeviceClass::Ipad}};
  for (const auto& [screen, device] : classes) {
    SCOPED_TRACE(deviceClassName(device));
    FourPics h(screen);
    // Has to be set before open(), which makes the scene and the tutorial.
    h.game().startup.DEVICE = device;
    h.open(1);
    GameTutorial& t = h.t();
    // Collects the photos and answer slots of a page in screen coordinates. Call it while the page
    // is at rest, as the boxes are a snapshot and would be out of date after a slide.
    auto busy = [&](PageState page) {
      std::vector<Box> out;
      const auto& block = t.blocks(page).at(0);
      board::FourPhotoGrid& grid = *block.images->grid();
      for (std::size_t i = 0; i < 4; ++i) out.push_back(worldBox(*grid.overPics[i]));
      // Page one's field is the board's while the page shows.
      const board::InputField& field = block.myInputField ? *block.myInputField : *h.board().myInputField;
      for (const auto& word : field.allSquares)
        for (const auto& square : word) out.push_back(worldBox(*square));
      return out;
    };
    // Looks at direct children only, so labels nested deeper, such as those inside a group, are
    // not taken for the page's own texts.
    auto texts = [&](const Group& page) {
      std::vector<Box> out;
      for (const auto& child : page.children())
        if (dynamic_cast<const Text*>(child.get())) out.push_back(worldBox(*child));
      return out;
    };
    // Gathered before the turn, because page one and its keys are dropped about a second after it.
    std::vector<Box> taken = busy(PageState::First);
    for (const auto& key : h.board().myKeyboard->allLetters) taken.push_back(worldBox(*key->displayObject));
    taken.push_back(worldBox(*t.skipTutorialButton));
    const auto pageOne = texts(*t.FirstTutorialSceneGroup);
    // Without this count the loops below would pass on an empty list.
    ASSERT_EQ(pageOne.size(), 2u);
    for (const Box& text : pageOne)
      for (const Box& box : taken)
        EXPECT_FALSE(overlap(text, box)) << text.yMin << " - " << text.yMax << " / " << box.xMin << ","
                                         << box.yMin << " - " << box.xMax << "," << box.yMax;

    h.tap(*t.nextTutorialButton);
    // Waits out the slide, so that page three is measured at its final place.
    h.te().advance(1.1);
    taken = busy(PageState::Third);
    for (const auto& button : t.hintButtons) taken.push_back(worldBox(*button));
    const auto pageThree = texts(*t.ThirdTutorialSceneGroup);
    ASSERT_EQ(pageThree.size(), 1u);
    for (const Box& box : taken) EXPECT_FALSE(overlap(pageThree[0], box)) << pageThree[0].yMin;
  }
}

TEST(FourPicsZoom, PromotionAndShareTimersStandStillAndTheIdleTimerStartsAnew) {
  FourPics h;
  // Level 2 opens on the board itself, with no tutorial in the way.
  h.open(2);
  h.te().advance(3);
  shell::MainScene& scene = h.scene();
  board::FourPhotoGrid& grid = *h.board().myImages->grid();
  ASSERT_FALSE(scene.session.allButtonsBlocked);
  const double shareLeft = scene.stupidnessShareTimer->getTimeLeft();
  const double promoLeft = scene.stupidnessPromoTimer->getTimeLeft();
  // Shows that the share timer had been counting before the zoom; otherwise standing still would
  // prove nothing.
  ASSERT_LT(shareLeft, h.game().config.TIME_FOR_SHARING);

  // A tap on the open photo, through the game background over it.
  const Point c = grid.layout.centres[1];
  h.te().tap(c.x + 30, c.y + 30);
  h.te().advance(5);
  ASSERT_TRUE(grid.isMaximized[1]);
  // Exact equality is meant: not one tick of the 5 s may be taken off either timer.
  EXPECT_DOUBLE_EQ(scene.stupidnessShareTimer->getTimeLeft(), shareLeft);
  EXPECT_DOUBLE_EQ(scene.stupidnessPromoTimer->getTimeLeft(), promoLeft);
  EXPECT_FALSE(scene.timerForAnimateHints->running());

  // A tap in the corner closes the zoom. The idle timer then starts from 0 instead of going on
  // from its old reading, while the other two resume where they stopped.
  h.te().tap(5, 5);
  EXPECT_TRUE(scene.timerForAnimateHints->running());
  EXPECT_NEAR(scene.timerForAnimateHints->elapsed(), 0, 1e-9);
  h.te().advance(1);
  // The tolerance is a little over one tick (1/60 s, about 0.017), so it does not matter on which
  // side of a tick a timer starts.
  EXPECT_NEAR(scene.stupidnessShareTimer->getTimeLeft(), shareLeft - 1, 0.02);
  EXPECT_NEAR(scene.timerForAnimateHints->elapsed(), 1, 0.02);
  EXPECT_FALSE(grid.isMaximized[1]);
}

}  // namespace
}  // namespace pikto::tutorial
