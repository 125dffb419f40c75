// The cross-promotion dialog on the main scene: its rows, taps through the router, the close
// count, the pages opened and the click reports, the device language; its icons on real files.
#include "game/shop/ingame_promo.h"

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "promo_fixture.h"
#include "support/log_capture.h"
#include "support/scene_harness.h"
#include "support/test_engine.h"

namespace pikto::shop {
namespace {

using shell::MainScene;

// `count` games named "Game 1" ... in the list's order, described in English and Thai.
std::string gamesList(int count, bool links = true) {
  // Entry i is numbered from 1 in its name, texts, icon and store pages, so a test can tell from
  // an opened address which row was tapped.
  nlohmann::json list = nlohmann::json::array();
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    nlohmann::json e = {{"name", "Game " + n},
                        {"descriptions", {{"en", "About game " + n}, {"th", "เกม " + n}}},
                        {"img_ref", "https://img.test/icons/" + n + ".png"}};
    // Without links both store keys are absent from the entry, not present with empty values.
    if (links) {
      e["appstore_ref"] = "https://apps.test/" + n;
      e["googleplay_ref"] = "https://play.test/" + n;
    }
    list.push_back(e);
  }
  return list.dump();
}

// Opens the dialog the way the game does, through a fetched list and the main scene. The helpers
// return references into the dialog that the scene holds, so a reference is good only until the
// dialog is opened anew or the scene is dropped.
class PromoDialogTest : public testing::Test, public pikto::test::SceneHarness {
 protected:
  // The list with `count` games, their icons fetched, then the scene and the dialog opened.
  IngamePromo& openWith(int count, Platform platform = Platform::Ios, bool links = true) {
    // The old scene goes before the restart replaces its game, which lets a test call openWith
    // more than once.
    if (tg.game) game().mainMenu.reset();
    tg.device.platformValue = platform;
    // The platform and the service addresses are set before the restart, so that the new game
    // starts with them.
    tg.settings.set("services.base_url", "https://services.test");
    tg.settings.set("tracking.click_url", "https://click.test");
    tg.restart();
    // Rules and requests of an earlier call are removed, so clickReports() counts from zero after
    // each openWith.
    tg.http.clearRules();
    tg.http.clearRequests();
    tg.http.answer("/promo_list", 200, gamesList(count, links));
    // The icons are answered with text that is no picture, so the rows are expected to show the
    // placeholder.
    tg.http.answer("/icons/", 200, "PNG");
    open(2);
    game().advertisement.init();
    return reopenDialog();
  }
  // The list's answers (a refetch after a close too), then the dialog.
  IngamePromo& reopenDialog() {
    // One round is not enough: the icons can be requested only after the list that names them has
    // been answered.
    for (int i = 0; i < 3; ++i) tg.http.pump();
    scene().PromoGoIn(1003);
    // Lets the dialog finish sliding in, so that taps and positions are taken at its resting
    // place.
    te().advance(0.8);
    auto dialog = std::dynamic_pointer_cast<IngamePromo>(scene().GroupOfPromo.group);
    EXPECT_TRUE(dialog);
    return *dialog;
  }
  std::vector<std::string> rowNames(const IngamePromo& d) const {
    std::vector<std::string> names;
    // Reads only the first appCount entries, the rows that are filled.
    for (int i = 0; i < d.appCount; ++i) names.push_back(d.names[static_cast<std::size_t>(i)]->text());
    return names;
  }
  std::size_t clickReports() const { return tg.http.requestsTo("/track/cross/").size(); }
};

TEST_F(PromoDialogTest, FourRowsByPositionAndTheCloseInOnePlace) {
  IngamePromo& six = openWith(6);
  // The list has six games but the dialog has room for four, and it takes the first ones in the
  // list's order.
  EXPECT_EQ(six.appCount, 4);
  EXPECT_EQ(rowNames(six), (std::vector<std::string>{"Game 1", "Game 2", "Game 3", "Game 4"}));
  EXPECT_TRUE(scene().GroupOfPromo.in());
  // The dialog rests 25 above the layout's own coordinates, hence the - 25 in the world positions
  // below.
  EXPECT_DOUBLE_EQ(six.y(), -25);
  const PromoLayout layout{320, 568};
  for (int row = 1; row <= 4; ++row) {
    const auto& icon = *six.icons[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(icon.size(), (Size{50, 50}));
    // The point {25, 25} is the middle of a 50 by 50 icon, and the layout gives an icon's middle.
    EXPECT_EQ(icon.toWorld({25, 25}), (Point{layout.icon(row).x, layout.icon(row).y - 25}));
    EXPECT_EQ(six.descriptions[static_cast<std::size_t>(row - 1)]->text(),
              "About game " + std::to_string(row));
    // Not downloaded to a file the engine can read: the placeholder.
    EXPECT_EQ(icon.background()->source(), kPromoIconPlaceholder);
  }
  // Copied as a value, because openWith(1) below drops the scene and the dialog with it. The close
  // button must be in the same place with one row as with four.
  const Point closeAtFour = six.closeButton->toWorld({0, 0});
  EXPECT_EQ(closeAtFour, (Point{layout.closeButton().x, layout.closeButton().y - 25}));
  EXPECT_EQ(six.header->text(), "More games");

  IngamePromo& one = openWith(1);
  EXPECT_EQ(one.appCount, 1);
  EXPECT_EQ(rowNames(one), std::vector<std::string>{"Game 1"});
  EXPECT_EQ(one.closeButton->toWorld({0, 0}), closeAtFour);
}

TEST_F(PromoDialogTest, TheCloseCountAfterATapAndAfterNone) {
  IngamePromo& dialog = openWith(2);
  te().tap(*dialog.icons[0]);
  // A tap on a game sets the count to -1 and a close adds 1. The close after a tap therefore ends
  // at 0, and the next one without a tap at 1.
  EXPECT_EQ(game().session.times_promo_closed_without_actions, -1);
  EXPECT_TRUE(scene().GroupOfPromo.in()) << "the dialog stays in";
  te().tap(*dialog.closeButton);
  EXPECT_EQ(game().session.times_promo_closed_without_actions, 0);
  te().advance(0.8);
  EXPECT_FALSE(scene().GroupOfPromo.in());

  // Same game, new dialog: the count belongs to the session and carries over from the last close.
  IngamePromo& again = reopenDialog();
  te().tap(*again.closeButton);
  EXPECT_EQ(game().session.times_promo_closed_without_actions, 1);
  EXPECT_TRUE(sent("promo_closed"));
}

TEST_F(PromoDialogTest, TapsOpenTheStorePageAndReportTheClickOnIos) {
  struct Case {
    Platform platform;
    std::vector<std::string> opened;
    // Click reports expected for the two taps. Only the iOS case sends them; Android opens the
    // pages without a report.
    std::size_t reports;
  };
  const std::vector<Case> cases = {
      {Platform::Ios, {"https://apps.test/1", "https://apps.test/2"}, 2},
      {Platform::Android, {"https://play.test/1", "https://play.test/2"}, 0},
      {Platform::Desktop, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platformName(c.platform));
    // The opened pages are recorded outside the game, so the restart in openWith is not relied on
    // to clear them.
    tg.scripted.urls.opened.clear();
    IngamePromo& dialog = openWith(2, c.platform);
    te().tap(*dialog.icons[0]);
    // The first tap is on an icon and the second on a row's band, so both ways of choosing a game
    // are covered.
    te().tap(*dialog.tapBands[1]);
    EXPECT_EQ(tg.scripted.urls.opened, c.opened);
    EXPECT_EQ(clickReports(), c.reports);
    // The count is -1 on desktop as well: a tap counts as an action even where no page opens.
    EXPECT_EQ(game().session.times_promo_closed_without_actions, -1);
    game().mainMenu.reset();
  }
}

TEST_F(PromoDialogTest, WithoutALinkNothingOpensButTheClickIsReported) {
  IngamePromo& dialog = openWith(1, Platform::Ios, /*links=*/false);
  te().tap(*dialog.icons[0]);
  EXPECT_TRUE(tg.scripted.urls.opened.empty());
  // The report does not depend on the page: on iOS the click is sent although there was no address
  // to open.
  EXPECT_EQ(clickReports(), 1u);
}

TEST_F(PromoDialogTest, ATapOnARowsTextsOpensThatRowsGame) {
  IngamePromo& dialog = openWith(4, Platform::Android);
  const PromoLayout layout{320, 568};
  for (int row = 1; row <= 4; ++row) {
    SCOPED_TRACE(row);
    tg.scripted.urls.opened.clear();
    const std::string page = "https://play.test/" + std::to_string(row);
    // The name's middle, the description's first line and just below its second.
    for (const Point at : {Point{layout.name(row).x + 20, layout.name(row).y},
                           Point{layout.description(row).x + 20, layout.description(row).y + 7},
                           Point{layout.description(row).x + 20, layout.description(row).y + 27}}) {
      // The layout's points are in the dialog's own coordinates, so they are converted before they
      // go to the router as screen taps.
      const Point world = dialog.toWorld(at);
      te().tap(world.x, world.y);
    }
    // Three taps, three openings of the same page. A tap that missed the band or hit a neighbour's
    // would change the list.
    EXPECT_EQ(tg.scripted.urls.opened, std::vector<std::string>(3, page));
  }
  // Where the bands of rows 1 and 2 overlap, row 1 takes the tap.
  tg.scripted.urls.opened.clear();
  const Box band1 = layout.tapBand(1);
  const Box band2 = layout.tapBand(2);
  // Checks that the bands really overlap. Without this the point halfway between the two edges
  // could lie in neither band, and the test would prove nothing.
  ASSERT_LT(band2.yMin, band1.yMax);
  const Point overlap = dialog.toWorld({300, (band2.yMin + band1.yMax) / 2});
  te().tap(overlap.x, overlap.y);
  EXPECT_EQ(tg.scripted.urls.opened, std::vector<std::string>{"https://play.test/1"});
}

TEST_F(PromoDialogTest, TheIconIsItsRowsAndTintsWhenPressed) {
  IngamePromo& dialog = openWith(3, Platform::Android);
  te().tap(*dialog.icons[1]);
  EXPECT_EQ(tg.scripted.urls.opened, std::vector<std::string>{"https://play.test/2"});

  const Point icon = dialog.icons[2]->toWorld({25, 25});
  te().touchDown(icon.x, icon.y);
  // While pressed the icon is only darkened to 0.6 and keeps its size; letting go brings back full
  // white.
  EXPECT_EQ(dialog.icons[2]->background()->color(), (Color{0.6, 0.6, 0.6, 1}));
  EXPECT_EQ(dialog.icons[2]->size(), (Size{50, 50}));
  te().touchUp(icon.x, icon.y);
  EXPECT_EQ(dialog.icons[2]->background()->color(), (Color{1, 1, 1, 1}));
}

TEST_F(PromoDialogTest, TheDeviceLanguageNotThePlayingOne) {
  // Set before openWith, because the restart in it makes a first run that takes its language from
  // the device.
  tg.device.languageValue = "th";
  openWith(2);
  ASSERT_EQ(game().localization.curLanguage, "th") << "a first run takes the device's language";
  game().localization.setLanguage("en");
  // Named after the playing language. The dialog built under it must still be Thai in its header,
  // names, descriptions and fonts.
  IngamePromo& english = reopenDialog();
  EXPECT_EQ(english.header->text(), game().localization.text("another_games", "th"));
  EXPECT_EQ(english.header->style().font, "assets/Thonburi.ttf");
  EXPECT_EQ(english.names[0]->style().font, "assets/Thonburi.ttf");
  EXPECT_EQ(english.descriptions[1]->text(), "เกม 2");
  EXPECT_EQ(english.descriptions[1]->style().font, "assets/Thonburi.ttf");
}

// The icons on real files: one whose body was no picture shows the placeholder (with no error
// line), and the same game's icon shows once a later fetch has downloaded it.
TEST(PromoDialogIcons, AnIconShowsOnceDownloaded) {
  test::PromoGame g;
  test::TestEngine te({.screen = {640, 1136}});
  g->advertisement.bindResources(&te.engine().resources());
  const std::string list = nlohmann::json::array({{{"name", "Pikto_Birds"},
                                                   {"descriptions", {{"en", "Birds"}}},
                                                   {"img_ref", g.server.url("/icons/birds")}}})
                               .dump();
  g.server.get("/app/piktoterra/promo_list", [list](const test::ServerRequest&) {
    return test::ServerAnswer{200, list};
  });
  std::string icon = "not yet";
  // The handler holds a reference to icon, so each later assignment changes what the server sends
  // from the next fetch on. The string has to outlive the server's use of it.
  g.server.get("/icons/birds", [&icon](const test::ServerRequest&) { return test::ServerAnswer{200, icon}; });
  g->advertisement.init();
  g.settle();

  // Capturing starts before the dialog is built, so a missing image reported during the build
  // would be seen.
  test::LogCapture log;
  PromoDialog first = g->advertisement.IngamePromo(te.engine(), {});
  ASSERT_EQ(first.appCount, 1);
  auto& firstDialog = dynamic_cast<IngamePromo&>(*first.group);
  EXPECT_EQ(firstDialog.icons[0]->background()->source(), kPromoIconPlaceholder);
  // Not empty means that the placeholder picture itself was loaded, not just named as the source.
  EXPECT_FALSE(firstDialog.icons[0]->background()->empty());
  EXPECT_TRUE(log.containing("image missing").empty());

  icon = test::pngBody(10, 10);
  g->advertisement.init();
  g.settle();
  PromoDialog second = g->advertisement.IngamePromo(te.engine(), {});
  auto& secondDialog = dynamic_cast<IngamePromo&>(*second.group);
  const auto& shown = *secondDialog.icons[0]->background();
  // The downloaded file is named after the game, Pikto_Birds, and not after the last part of the
  // icon's address.
  EXPECT_EQ(shown.source(), g.docs() + "/Pikto_Birds.png");
  EXPECT_FALSE(shown.empty());
  // The picture is 10 by 10 but is drawn at the icon's fixed 50 by 50.
  EXPECT_EQ(shown.size(), (Size{50, 50}));

  // Rewritten by the next fetch: the next dialog reads the new file.
  icon = test::pngBody(20, 20);
  g->advertisement.init();
  g.settle();
  // Built only for its effect: opening the dialog must make the engine read the rewritten file. A
  // width of 10 below would mean that the old texture was still cached.
  g->advertisement.IngamePromo(te.engine(), {});
  const auto texture = te.engine().resources().image(g.docs() + "/Pikto_Birds.png").texture;
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 20);
}

}  // namespace
}  // namespace pikto::shop
