// The game screen as the scene builds it: what stands where, at which draw order.
#include <gtest/gtest.h>

#include "support/scene_harness.h"

namespace pikto::shell::test {
namespace {

class SceneScreen : public testing::Test, public pikto::test::SceneHarness {};

// The index of an object's first leaf in the layer's drawing order (back to front).
long drawIndex(Layer& layer, const DisplayObject& object) {
  const auto& order = layer.drawOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    for (const DisplayObject* o = order[i]; o; o = o->parent()) {
      if (o == &object) return static_cast<long>(i);
    }
  }
  return -1;
}

TEST_F(SceneScreen, DrawOrderOfTheBuiltScreen) {
  MainScene& s = open(2);
  struct Row {
    const char* object;
    const DisplayObject* display;
    int priority;
  };
  // Each object stands at its role's value in PRIORITIES (the backing strip and the debug button
  // one above the background); the values themselves, and their order, are checked below.
  const auto& P = PRIORITIES;
  const std::vector<Row> table = {
      {"background", s.background.get(), P.bg},
      {"hint-bar backing strip", s.hintsBackingStrip.get(), P.bg + 1},
      {"debug button", s.loadExpButton.get(), P.bg + 1},
      {"hint bar", s.buttonsGroup.get(), P.hintsbuttons},
      {"add-letter button", s.insertButton.get(), P.hintsbuttons},
      {"share button", s.shareButton.get(), P.hintsbuttons},
      {"letter key (board)", board.key.get(), P.letters},
      {"dimmer emptyBg", s.emptyBg.get(), P.emptybg},
      {"win panel", s.GroupOfWinObjects.get(), P.win},
      {"coin shop", s.GroupOfShop.group.get(), P.shop},
      {"options panel", s.GroupOfOptions.group.get(), P.options},
      {"top bar", s.GroupOfTopObjects.get(), P.top},
      {"top bar background", s.topBg.get(), P.top},
      {"coin counter", s.moneyButton.get(), P.top},
      {"coin tap area", s.moneyButtonBgForClick.get(), P.top},
      {"options icon", s.optionsButton.get(), P.top},
      {"friends icon", s.facebookFriendsButton.get(), P.top},
      {"level label", s.levelLabel.get(), P.top},
      {"share sheet", s.GroupOfShare.group.get(), P.share},
      {"share cloud hint", s.GroupOfCloudForSharing.get(), P.share},
      {"game-completed overlay", s.OverSceneGroup.get(), P.gameoverscene},
      {"busy spinner", s.mySpinner.get(), P.spinner},
  };
  for (const Row& row : table) {
    ASSERT_NE(row.display, nullptr) << row.object;
    EXPECT_EQ(row.display->priority(), row.priority) << row.object;
  }
  // The roles by their keys, back to front; objects at one value keep the order they were added.
  const std::vector<std::pair<std::string_view, int>> byKey = {{"4x1pics", -100},
                                                               {"bg", 0},
                                                               {"hintsbuttons", 100},
                                                               {"letters", 200},
                                                               {"emptybg", 300},
                                                               {"win", 500},
                                                               {"shop", 600},
                                                               {"options", 600},
                                                               {"promo", 650},
                                                               {"facebookfriends", 700},
                                                               {"top", 800},
                                                               {"share", 900},
                                                               {"gameoverscene", 1000},
                                                               {"sale_dialog", 1000},
                                                               {"spinner", 2000}};
  for (const auto& [key, value] : byKey) EXPECT_EQ(PRIORITIES.at(key), value) << key;
  EXPECT_EQ(PRIORITIES.at("nothing"), std::nullopt);

  // Drawn in that order: the dimmer over the board and under the win panel's place and the top bar.
  Layer& layer = *s.layer;
  EXPECT_LT(drawIndex(layer, *s.background), drawIndex(layer, *s.insertButton));
  EXPECT_LT(drawIndex(layer, *s.insertButton), drawIndex(layer, *board.key));
  EXPECT_LT(drawIndex(layer, *board.key), drawIndex(layer, *s.emptyBg));
  EXPECT_LT(drawIndex(layer, *s.emptyBg), drawIndex(layer, *s.topBg));
  EXPECT_LT(drawIndex(layer, *s.topBg), drawIndex(layer, *s.mySpinner->tint()));
}

TEST_F(SceneScreen, PlacesOfTheBarsAndTheParkedPanels) {
  MainScene& s = open(2);
  // A 568-high view puts the top bar at y 0.
  EXPECT_DOUBLE_EQ(s.GroupOfTopObjects->y(), 0);
  // Three hint buttons at 11, 150 and 279 design units; the hidden solve button takes no tap.
  EXPECT_DOUBLE_EQ(s.insertButton->left(), 11);
  EXPECT_DOUBLE_EQ(s.deleteButton->left(), 150);
  EXPECT_DOUBLE_EQ(s.shareButton->left(), 279);
  EXPECT_FALSE(s.nextHintButton->visible());
  EXPECT_EQ(s.insertButton->text(), std::to_string(game().config.HINT_ADD_COST));
  EXPECT_EQ(s.shareButton->text(), "");
  // Parked: the hint bar just below the view (the fake board does not return it), the panels above.
  EXPECT_DOUBLE_EQ(s.buttonsGroup->y(), 568 + s.insertButton->height());
  EXPECT_DOUBLE_EQ(s.GroupOfShop.group->y(), -520);
  EXPECT_DOUBLE_EQ(s.GroupOfOptions.group->y(), -450);
  EXPECT_DOUBLE_EQ(s.GroupOfWinObjects->y(), -600);
  EXPECT_DOUBLE_EQ(s.GroupOfShare.group->y(), 568);
  EXPECT_FALSE(s.emptyBg->visible());
  EXPECT_FALSE(s.loadExpButton->visible());
  EXPECT_FALSE(s.OverSceneGroup->visible());
  // The coin counter shows the balance at (vw - 70, 12); the level label the level.
  EXPECT_EQ(s.moneyLabel->text(), std::to_string(game().gameData.getMoney()));
  EXPECT_DOUBLE_EQ(s.moneyButton->left(), 250);
  EXPECT_DOUBLE_EQ(s.moneyButton->top(), 12);
  EXPECT_EQ(s.levelLabel->text(), "2");
}

// True when `object` is `area` or lies inside it.
bool within(const DisplayObject* object, const DisplayObject& area) {
  for (; object; object = object->parent())
    if (object == &area) return true;
  return false;
}

TEST_F(SceneScreen, ATapOnOrAroundATopBarIconIsTakenByItsTapArea) {
  for (PixelSize screen : {PixelSize{640, 1136}, PixelSize{640, 960}, PixelSize{768, 1024}}) {
    tg.game->mainMenu.reset();
    board.key.reset();  // it goes with the old engine's layer
    useScreen(screen);
    MainScene& s = open(2);
    struct Row {
      const char* icon;
      const DisplayObject* display;
      const DisplayObject* area;
    };
    const std::vector<Row> table = {
        {"coin counter", s.moneyButton.get(), s.moneyButtonBgForClick.get()},
        {"options icon", s.optionsButton.get(), s.optionsButtonBgForClick.get()},
        {"friends icon", s.facebookFriendsButton.get(), s.facebookFriendsButtonBgForClick.get()},
    };
    for (const Row& row : table) {
      const double w = row.display->width(), h = row.display->height();
      // The middle, the four corners of the icon and a point a little beside it.
      for (Point local : {Point{w / 2, h / 2}, Point{0.5, 0.5}, Point{w - 0.5, 0.5}, Point{0.5, h - 0.5},
                          Point{w - 0.5, h - 0.5}, Point{w / 2, h + 4}}) {
        const Point at = row.display->toWorld(local);
        const auto hits = s.layer->hitTest(at);
        ASSERT_FALSE(hits.empty()) << row.icon;
        EXPECT_TRUE(within(hits.front().get(), *row.area))
            << row.icon << " at (" << local.x << ", " << local.y << ") on " << s.vw() << " x " << s.vh();
      }
    }
    // The middle of the coin icon opens the shop.
    te().tap(*s.moneyButton);
    EXPECT_EQ(s.GroupOfShop.isIn, true);
  }
}

TEST_F(SceneScreen, ADroppedSceneTakesItsScreenWithIt) {
  MainScene& first = open(2);
  first.ButtonsReturn();
  te().advance(0.4);
  const Point share = first.shareButton->toWorld({15, 20});
  const size_t layers = te().engine().scene().layers().size();
  MainScene& second = reopen();
  EXPECT_EQ(te().engine().scene().layers().size(), layers);
  // Where the first scene's share button stood, nothing of it answers any more.
  te().tap(share.x, share.y);
  EXPECT_EQ(second.session.times_share_closed_without_actions, 0);
  EXPECT_FALSE(second.GroupOfShare.in());
}

TEST_F(SceneScreen, TopBarOnAShorterView) {
  useScreen({640, 960});
  MainScene& s = open(2);
  EXPECT_NEAR(s.GroupOfTopObjects->y(), -27 + 27 * 480.0 / 568, 1e-9);
  EXPECT_NEAR(s.GroupOfTopObjects->y(), -4.18, 0.01);
}

TEST_F(SceneScreen, FacebookIdEventsAtOpen) {
  const char* registration = "Sending facebook ID: trying to send id";
  open(2);
  EXPECT_TRUE(sent("Sending Facebook ID: start from initialize scene - don't have id"));
  EXPECT_EQ(count(registration), 0);
  EXPECT_EQ(game().analytics.IDENTIFIER, "unknown");

  game().gameData.setFacebookID("1234");
  reopen();
  EXPECT_EQ(count(registration), 1);
  for (const auto& e : analytics().events) {
    if (e.name == "Sending Facebook ID: start from initialize scene") {
      EXPECT_EQ(e.params.at("fb_id"), "1234");
    }
  }
  EXPECT_TRUE(sent("Sending Facebook ID: start from initialize scene"));
}

}  // namespace
}  // namespace pikto::shell::test
