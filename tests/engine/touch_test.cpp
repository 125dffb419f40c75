// Touch routing through the real router, and buttons on top of it.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "support/fixtures.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

using Log = std::vector<std::string>;

// Gives the word the logs use for a phase, so that expected sequences can be written as plain
// strings. A value that is none of the four named phases comes out as "?".
const char* phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Down:
      return "down";
    case TouchPhase::Move:
      return "move";
    case TouchPhase::Up:
      return "up";
    case TouchPhase::Cancel:
      return "cancel";
  }
  return "?";
}

// A 100 x 100 rectangle with its top-left at (0, 0) that logs "<name> <phase>".
std::shared_ptr<FilledRect> probe(Group& parent, Log& log, const std::string& name, int priority,
                                  bool stops = false) {
  auto r = parent.newRect(100, 100, {1, 1, 1, 1});
  r->setPos(0, 0);
  r->setPriority(priority);
  // The name is copied because the argument may be gone once probe() returns; the log is held by
  // reference and must live as long as touches are sent. Returning true stops the event from going
  // on to the objects behind.
  r->addTouchListener([&log, name, stops](const TouchEvent& e) {
    log.push_back(name + " " + phaseName(e.phase));
    return stops;
  });
  return r;
}

// Who stops the touch-down, and the whole log that must result. Comparing complete logs also
// catches events that reach an object out of turn or twice.
struct StopCase {
  const char* name;
  const char* stopper;  // which object stops the touch-down ("" for none)
  Log expected;
};
void PrintTo(const StopCase& c, std::ostream* os) {
  *os << c.name;
}

class FrontToBack : public ::testing::TestWithParam<StopCase> {};

TEST_P(FrontToBack, OfferedFrontToBackUntilStopped) {
  test::TestEngine t;
  Log log;
  const std::string stopper = GetParam().stopper;
  // Made in an order unlike their priorities, so insertion order cannot pass for draw order.
  probe(t.layer().root(), log, "middle", 5, stopper == "middle");
  probe(t.layer().root(), log, "back", 1, stopper == "back");
  probe(t.layer().root(), log, "front", 9, stopper == "front");
  // The layer's own listener comes after all of its objects, so it is heard only in the case where
  // none of them stops the touch. An empty stopper matches none of the three names.
  t.layer().addTouchListener([&](const TouchEvent& e) {
    log.push_back(std::string("layer ") + phaseName(e.phase));
    return false;
  });
  t.touchDown(50, 50);
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Touch, FrontToBack,
    ::testing::Values(StopCase{"none", "", {"front down", "middle down", "back down", "layer down"}},
                      StopCase{"front", "front", {"front down"}},
                      StopCase{"middle", "middle", {"front down", "middle down"}}),
    [](const auto& param) { return std::string(param.param.name); });

// All three probes have priority 1 and overlap, so the order in the log can come only from the
// order of the layers. The front layer is made before the later one and must still be offered the
// touch first.
TEST(Touch, AFrontLayerStaysInFrontOfLayersMadeAfterIt) {
  test::TestEngine t;
  Log log;
  Scene& scene = t.engine().scene();
  Layer& front = scene.newFrontLayer();
  Layer& later = scene.newLayer();
  for (Layer* layer : {&front, &later}) layer->setTouchEnabled(true);
  probe(t.layer().root(), log, "first", 1);
  probe(later.root(), log, "later", 1);
  probe(front.root(), log, "front", 1);
  t.touchDown(50, 50);
  EXPECT_EQ(log, (Log{"front down", "later down", "first down"}));
  // Drawn in the same order, back to front; once it goes, new layers come in front again.
  ASSERT_EQ(scene.layers().size(), 3u);
  // The list runs from back to front: the engine's own layer at 0, the later one at 1 and the
  // front layer last.
  EXPECT_EQ(scene.layers()[1].get(), &later);
  EXPECT_EQ(scene.layers()[2].get(), &front);
  scene.removeLayer(front);
  Layer& afterwards = scene.newLayer();
  EXPECT_EQ(&afterwards, scene.layers().back().get());
}

TEST(Touch, TiesInPriorityGoToTheLaterAddedFirst) {
  test::TestEngine t;
  Log log;
  probe(t.layer().root(), log, "first", 3);
  probe(t.layer().root(), log, "second", 3);
  t.touchDown(10, 10);
  EXPECT_EQ(log, (Log{"second down", "first down"}));
}

// The hidden probes have the higher priorities, 4 and 5 against 3, so they would come first in the
// log if they were offered the touch. The last one is visible itself and is left out because its
// group is hidden.
TEST(Touch, TransparentObjectsTakeTouchesHiddenOnesDoNot) {
  test::TestEngine t;
  Log log;
  auto clear = probe(t.layer().root(), log, "transparent", 3);
  clear->setAlpha(0);
  auto hidden = probe(t.layer().root(), log, "hidden", 4);
  hidden->setVisible(false);
  auto group = t.layer().newGroup();
  group->setVisible(false);
  probe(*group, log, "under hidden group", 5);
  t.touchDown(10, 10);
  EXPECT_EQ(log, (Log{"transparent down"}));
}

TEST(Touch, GroupsHearTheTouchesOfTheirChildrenOnce) {
  test::TestEngine t;
  Log log;
  auto group = t.layer().newGroup();
  probe(*group, log, "a", 1);
  probe(*group, log, "b", 1);
  group->addTouchListener([&](const TouchEvent&) {
    log.push_back("group");
    return false;
  });
  t.touchDown(10, 10);
  // The group hears the touch right after the first of its children that was hit, b, as the later
  // added of the two. When a takes the same touch-down, the group is not told again.
  EXPECT_EQ(log, (Log{"b down", "group", "a down"}));
}

TEST(Touch, TheFingerStaysWithItsHolderAfterLeavingIt) {
  test::TestEngine t;
  Log log;
  auto a = probe(t.layer().root(), log, "a", 1);
  auto b = probe(t.layer().root(), log, "b", 1);
  b->setPos(200, 0);
  t.touchDown(50, 50);
  // This point lies over b, which spans 200 to 300, but b hears nothing: the finger belongs to a
  // since its touch-down. The probe did not return true for it, so stopping an event is not what
  // makes an object a holder.
  t.touchMove(250, 50);
  t.touchUp(250, 50);
  t.touchMove(250, 50);  // after the release the finger has no holder
  EXPECT_EQ(log, (Log{"a down", "a move", "a up"}));
}

TEST(Touch, FingersAreRoutedApart) {
  test::TestEngine t;
  Log log;
  probe(t.layer().root(), log, "a", 1);
  auto b = probe(t.layer().root(), log, "b", 1);
  b->setPos(200, 0);
  t.touchDown(50, 50, 1);
  t.touchDown(250, 50, 2);
  // The fingers have swapped places. Finger 1 is released over b and finger 2 over a, yet each
  // release goes to the object its own finger went down on.
  t.touchUp(250, 50, 1);
  t.touchUp(50, 50, 2);
  EXPECT_EQ(log, (Log{"a down", "b down", "a up", "b up"}));
}

// Dragging is told from tapping by the move to y 45, beyond the area's limit of 40. The area then
// takes the finger for itself, and the button must drop its pressed state without a click.
TEST(Touch, AHolderCanCancelTheOtherHoldersOfItsFinger) {
  test::TestEngine t;
  Log log;
  int clicks = 0;
  // A button, and in front of it an invisible drag area that lets touch-downs through.
  test::TempDir dir;
  auto button =
      t.layer().newButton({.look = {.normalImage = dir.file("none.png")}, .onClick = [&] { ++clicks; }});
  // No picture is written at the path given, so the button gets its size by hand.
  button->background()->setSize(100, 100);
  button->setPos(0, 0);
  auto area = t.layer().newRect(100, 100, {0, 0, 0, 0});
  area->setPos(0, 0);
  area->keepPriority(10000);
  area->addTouchListener([&](const TouchEvent& e) {
    log.push_back(std::string("area ") + phaseName(e.phase));
    if (e.phase == TouchPhase::Move && e.y > 40) t.engine().touches().cancelOthers(e.finger, *area);
    // False on the touch-down lets it through to the button behind, which must become a holder too
    // or there would be nothing to cancel. The later phases are stopped here.
    return e.phase != TouchPhase::Down;
  });
  button->addTouchListener([&](const TouchEvent& e) {
    log.push_back(std::string("button ") + phaseName(e.phase));
    return false;
  });
  t.touchDown(50, 10);
  EXPECT_TRUE(button->pressed());
  t.touchMove(50, 45);
  EXPECT_FALSE(button->pressed());
  t.touchUp(50, 45);
  EXPECT_EQ(clicks, 0);
  // The log has no "button down", although pressed() was true after the touch: of the button's
  // events, the listener added here hears just the cancel. The area goes on holding the finger and
  // gets its release.
  EXPECT_EQ(log, (Log{"area down", "area move", "button cancel", "area up"}));
}

// The first tap lands on the stopper, which takes both its down and its up. The second, at 300, is
// outside the 100 x 100 probe, so the layer hears it alone.
TEST(Touch, LayerListenersRunAfterObjectsAndNotForStoppedTouches) {
  test::TestEngine t;
  Log log;
  auto stopper = probe(t.layer().root(), log, "stopper", 1, true);
  t.layer().addTouchListener([&](const TouchEvent& e) {
    log.push_back(std::string("layer ") + phaseName(e.phase));
    return false;
  });
  t.tap(50, 50);
  t.tap(300, 300);
  EXPECT_EQ(log, (Log{"stopper down", "stopper up", "layer down", "layer up"}));
}

TEST(Touch, AChildKeepingItsOwnPriorityIsOfferedTheTouchFirst) {
  test::TestEngine t;
  Log log;
  auto panel = t.layer().newGroup();
  auto area = probe(*panel, log, "area", 0);
  // A kept priority is not overwritten when the panel's is set to 600 below, while the row takes
  // the panel's value. The order across both groups is then area at 10000, overlay at 2000, row at
  // 600.
  area->keepPriority(10000);
  probe(*panel, log, "row", 0);
  panel->setPriority(600);
  auto overlay = t.layer().newGroup();
  probe(*overlay, log, "overlay", 0);
  overlay->setPriority(2000);
  EXPECT_EQ(area->priority(), 10000);
  t.touchDown(50, 50);
  EXPECT_EQ(log, (Log{"area down", "overlay down", "row down"}));
}

TEST(Touch, ClippedPartsTakeNoTouches) {
  test::TestEngine t;
  Log log;
  auto row = probe(t.layer().root(), log, "row", 1);
  row->setClip(std::make_shared<ClipRect>(Box{0, 0, 100, 50}));
  // Inside the 100 x 100 rectangle but below the clip, which ends at y 50, so the row must not
  // hear it. The next touch uses another finger, since this one is still down.
  t.touchDown(50, 70);
  t.touchDown(50, 30, 1);
  EXPECT_EQ(log, (Log{"row down"}));
}

// A sequence of phases with their points, sent in order as one finger, and the number of clicks it
// must cause.
struct ButtonCase {
  const char* name;
  std::vector<std::pair<TouchPhase, Point>> touches;
  int clicks;
};
void PrintTo(const ButtonCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonClicks : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonClicks, ClickOnReleaseInsideOnly) {
  test::TestEngine t;
  int clicks = 0;
  test::TempDir dir;
  auto button =
      t.layer().newButton({.look = {.normalImage = dir.file("x.png")}, .onClick = [&] { ++clicks; }});
  button->background()->setSize(100, 40);
  button->setPos(0, 0);
  // The button covers 100 x 40 from the origin, so points at x 150 are outside it and the others
  // in the table are inside. Each event goes straight to the engine's dispatch, which lets a case
  // send sequences such as a release after a cancel.
  for (const auto& [phase, p] : GetParam().touches) t.engine().dispatchTouch({phase, 0, p.x, p.y});
  EXPECT_EQ(clicks, GetParam().clicks);
  // Holds for every case: no sequence may leave the button pressed, whether it ended in a click,
  // outside or in a cancel.
  EXPECT_FALSE(button->pressed());
}

// What counts is where the finger is released, provided the button holds it: leaving and coming
// back still clicks. After a cancel the release finds no holder, and a finger that went down
// elsewhere does not become the button's by moving onto it.
INSTANTIATE_TEST_SUITE_P(
    Touch, ButtonClicks,
    ::testing::Values(
        ButtonCase{"tap", {{TouchPhase::Down, {10, 10}}, {TouchPhase::Up, {12, 12}}}, 1},
        ButtonCase{"release_outside",
                   {{TouchPhase::Down, {10, 10}}, {TouchPhase::Move, {150, 10}}, {TouchPhase::Up, {150, 10}}},
                   0},
        ButtonCase{"out_and_back",
                   {{TouchPhase::Down, {10, 10}},
                    {TouchPhase::Move, {150, 10}},
                    {TouchPhase::Move, {50, 20}},
                    {TouchPhase::Up, {50, 20}}},
                   1},
        ButtonCase{"cancelled",
                   {{TouchPhase::Down, {10, 10}}, {TouchPhase::Cancel, {10, 10}}, {TouchPhase::Up, {10, 10}}},
                   0},
        ButtonCase{"down_elsewhere",
                   {{TouchPhase::Down, {150, 10}}, {TouchPhase::Move, {10, 10}}, {TouchPhase::Up, {10, 10}}},
                   0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Touch, ToggleButtonFlipsOnEachClickAndReportsIt) {
  test::TestEngine t;
  test::TempDir dir;
  std::vector<bool> changes;
  auto button = t.layer().newButton({.look = {.normalImage = dir.file("x.png")},
                                     .toggle = true,
                                     .onSelectionChange = [&](bool s) { changes.push_back(s); }});
  button->background()->setSize(100, 40);
  button->setPos(0, 0);
  t.tap(10, 10);
  t.tap(10, 10);
  t.touchDown(10, 10);
  t.touchCancel(10, 10);
  // The first tap selects and the second deselects. The cancelled press is no click, so it neither
  // flips the state nor reports anything.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(button->selected());
}

}  // namespace
}  // namespace pikto

namespace pikto {
namespace {

// A child held elsewhere outlives its group (a key kept by the game while its board goes): it is
// left without a parent and can still be removed and re-added safely.
TEST(DisplayTree, ChildrenOutliveTheirGroup) {
  test::TestEngine t;
  std::shared_ptr<FilledRect> kept;
  {
    // Only this block holds the group, so it is destroyed at the closing brace while the child
    // lives on through the outer pointer.
    auto group = t.engine().newGroup();
    kept = group->newRect(10, 10, {1, 1, 1, 1});
    ASSERT_EQ(kept->parent(), group.get());
  }
  // The group must clear this link as it goes, or the child would point at a destroyed parent and
  // the next call would use it.
  EXPECT_EQ(kept->parent(), nullptr);
  // With no parent left, removing has nothing to do and must leave the child fit to be added to
  // another group.
  kept->removeSelf();
  t.layer().root().add(kept);
  EXPECT_EQ(kept->parent(), &t.layer().root());
}

}  // namespace
}  // namespace pikto
