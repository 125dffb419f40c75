// The cross-promotion module against a loopback server: the list and its icons, the preferences'
// review switch, the install and click reports.
#include "game/shop/advertisement.h"

#include <gtest/gtest.h>

#include <set>

#include "base/digest.h"
#include "game/shop/promo_share_rules.h"
#include "promo_fixture.h"

namespace pikto::shop {
namespace {

using test::PromoGame;
using test::ServerAnswer;
using test::ServerRequest;

// Six entries: this edition's own title, an empty description, none in English, no Google Play
// link, and two good ones. Their icons answer in reverse order.
std::string sixEntries(const test::LoopbackServer& server) {
  nlohmann::json list = nlohmann::json::array();
  // A missing store link is left out of the object altogether and not written as null.
  auto entry = [&](const std::string& name, nlohmann::json descriptions, const std::string& icon,
                   bool appStore, bool googlePlay) {
    nlohmann::json e = {
        {"name", name}, {"descriptions", descriptions}, {"img_ref", server.url("/icons/" + icon)}};
    if (appStore) e["appstore_ref"] = "https://apps.test/" + icon;
    if (googlePlay) e["googleplay_ref"] = "https://play.test/" + icon;
    list.push_back(e);
  };
  // The order of these calls sets the positions. The own title and the one without English text
  // are not counted, so Silent is 1, Apple Only 2, Pikto_Birds 3 and Pikto Stars 4.
  entry("PiktoTerra", {{"en", "This game"}}, "own", true, true);
  entry("Silent", {{"en", ""}}, "silent", true, true);
  entry("Elsewhere", {{"ru", "Только по-русски"}}, "elsewhere", true, true);
  entry("Apple Only", {{"en", "No Android link"}}, "apple", true, false);
  entry("Pikto_Birds", {{"en", "Birds"}}, "birds", true, true);
  entry("Pikto Stars", {{"en", "Stars"}}, "stars", true, true);
  return list.dump();
}

void serveSixEntries(PromoGame& g) {
  const std::string list = sixEntries(g.server);
  // The handler runs after this function has returned, so it captures the list by value.
  g.server.get("/app/piktoterra/promo_list", [list](const ServerRequest&) {
    return ServerAnswer{200, list};
  });
  // The first entry answers last. A list built in order of arrival would come out backwards and
  // fail the name checks. The icons own and elsewhere have no route, as neither should be asked
  // for.
  const std::map<std::string, int> delays = {{"silent", 450}, {"apple", 300}, {"birds", 150}, {"stars", 0}};
  for (const auto& [icon, delay] : delays) {
    const std::string body = test::pngBody(8, 8);
    g.server.get("/icons/" + icon, [body, delay](const ServerRequest&) {
      return ServerAnswer{200, body, delay, "image/png"};
    });
  }
  g.server.get("/app/piktoterra/preferences", [](const ServerRequest&) {
    return ServerAnswer{200, R"({"review":false,"chartboost":2})"};
  });
}

TEST(Advertisement, TheListItsIconsAndItsAddressesByPlatform) {
  struct Expect {
    std::string name;
    int position;
    std::optional<std::string> link;
  };
  struct Case {
    Platform platform;
    std::string listQuery, preferencesQuery;
    std::vector<Expect> items;
  };
  // A name with a space is not used as a file name as it stands: the MD5 of the name takes its
  // place. Pikto_Birds and Silent keep theirs.
  const std::string stars = md5Hex("Pikto Stars") + ".png";
  // Silent holds position 1 but is never listed, so the first position seen is 2. On Android Apple
  // Only drops out for want of a link, yet the others keep 3 and 4 and do not move up. Desktop
  // sends the Android queries but hands out the App Store links.
  const std::vector<Case> cases = {
      {Platform::Ios,
       "&os=ios&locale=en",
       "locale=en&os=iPhone+OS&v=1.6",
       {{"Apple Only", 2, "https://apps.test/apple"},
        {"Pikto_Birds", 3, "https://apps.test/birds"},
        {"Pikto Stars", 4, "https://apps.test/stars"}}},
      {Platform::Android,
       "&os=android&locale=en",
       "locale=en&os=Android+OS&v=1.6",
       {{"Pikto_Birds", 3, "https://play.test/birds"}, {"Pikto Stars", 4, "https://play.test/stars"}}},
      {Platform::Desktop,
       "&os=android&locale=en",
       "locale=en&os=Android+OS&v=1.6",
       {{"Apple Only", 2, "https://apps.test/apple"},
        {"Pikto_Birds", 3, "https://apps.test/birds"},
        {"Pikto Stars", 4, "https://apps.test/stars"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platformName(c.platform));
    PromoGame g;
    g.device.platformValue = c.platform;
    serveSixEntries(g);
    Advertisement& ad = g->advertisement;
    // The second round shows that a new fetch replaces the list and does not add to it.
    for (int fetch = 0; fetch < 2; ++fetch) {
      ad.init();
      // The old items go as soon as init is called, before any answer, so a caller must expect an
      // empty list while a fetch is under way.
      EXPECT_TRUE(ad.getAdvertisementItemsForIngamePromo().empty()) << "emptied at once";
      g.settle();
      const auto items = ad.getAdvertisementItemsForIngamePromo();
      ASSERT_EQ(items.size(), c.items.size());
      for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].name, c.items[i].name);
        EXPECT_EQ(items[i].position, c.items[i].position);
        EXPECT_EQ(items[i].link, c.items[i].link);
        EXPECT_EQ(items[i].image.substr(0, ad.iconDirectory.size()), ad.iconDirectory);
      }
      EXPECT_EQ(items.back().image, g.docs() + "/" + stars);
    }
    EXPECT_EQ(ad.iconDirectory, g.docs() + "/");
    // Every request of a run carries the same address.
    const auto lists = g.server.requestsTo("/promo_list");
    const auto preferences = g.server.requestsTo("/preferences");
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(preferences.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(lists[i].target, "/app/piktoterra/promo_list?" + c.listQuery);
      EXPECT_EQ(preferences[i].target, "/app/piktoterra/preferences?" + c.preferencesQuery);
    }
    // The four qualifying games' icons were downloaded (twice), with the game's user agent; their
    // files lie in the icon directory, whatever was listed.
    const auto icons = g.server.requestsTo("/icons/");
    // Four icons in two fetches. Android has the same count, because Apple Only is downloaded
    // there too although it is not listed.
    EXPECT_EQ(icons.size(), 8u);
    for (const ServerRequest& r : icons) EXPECT_EQ(r.header("User-Agent"), "piktoterra");
    std::set<std::string> pngs;
    for (const auto& [name, bytes] : g.files()) {
      if (name.ends_with(".png")) pngs.insert(name);
    }
    EXPECT_EQ(pngs,
              (std::set<std::string>{"Silent.png", md5Hex("Apple Only") + ".png", "Pikto_Birds.png", stars}));
  }
}

TEST(Advertisement, NoConnectionNoPreferencesAndABadListLeavesItEmpty) {
  PromoGame g;
  g.device.connectedValue = false;
  // An object where an array is expected yields no items and must not disturb the game.
  g.server.get("/app/piktoterra/promo_list", [](const ServerRequest&) { return ServerAnswer{200, "{}"}; });
  g->advertisement.init();
  g.settle();
  EXPECT_TRUE(g->advertisement.getAdvertisementItemsForIngamePromo().empty());
  EXPECT_EQ(g.server.requestsTo("/promo_list").size(), 1u) << "the list is asked for all the same";
  // Only the preferences depend on the device reporting a connection.
  EXPECT_TRUE(g.server.requestsTo("/preferences").empty());
}

TEST(Advertisement, TheReviewSwitch) {
  PromoGame g;
  std::string answer;
  // Captured by reference, so each step below changes what the server sends.
  g.server.get("/app/piktoterra/preferences", [&answer](const ServerRequest&) {
    return ServerAnswer{200, answer};
  });
  struct Step {
    std::string body;
    std::optional<nlohmann::json> review;
    bool isTrue;
  };
  // The steps share one game, and each depends on the value left by the one before. An answer that
  // is not JSON or is a bare number keeps the old value, so true survives both. An object without
  // the key, or an array, clears it. Other values such as 0 or "yes" are stored as they came, but
  // only a real true counts as true.
  const std::vector<Step> steps = {
      {R"({"review":true})", true, true},
      {"not json", true, true},
      {R"({"review":0})", 0, false},
      {R"({"review":true})", true, true},
      {"5", true, true},
      {R"({})", std::nullopt, false},
      {R"({"review":"yes"})", "yes", false},
      {R"([1,2])", std::nullopt, false},
  };
  // Before the first answer there is no value at all, which is different from a stored false or 0.
  EXPECT_FALSE(g->advertisement.REVIEW);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.body);
    answer = step.body;
    // Despite its name, what matters here is that it fetches the preferences and stores their
    // review value.
    g->advertisement.SetChartBoostProbability();
    g.settle();
    EXPECT_EQ(g->advertisement.REVIEW, step.review);
    EXPECT_EQ(reviewIsTrue(g->advertisement.REVIEW), step.isTrue);
  }
}

TEST(Advertisement, AnUndecodableIconKeepsTheEarlierFile) {
  PromoGame g;
  const std::string list = nlohmann::json::array({{{"name", "Pikto_Birds"},
                                                   {"descriptions", {{"en", "Birds"}}},
                                                   {"img_ref", g.server.url("/icons/b")}}})
                               .dump();
  g.server.get("/app/piktoterra/promo_list", [list](const ServerRequest&) {
    return ServerAnswer{200, list};
  });
  std::string icon = test::pngBody(6, 4);
  int code = 200;
  // The icon and the code are captured by reference and changed between the fetches. Both must
  // live as long as the server may still answer.
  g.server.get("/icons/b", [&](const ServerRequest&) { return ServerAnswer{code, icon, 0, "image/png"}; });
  g->advertisement.init();
  g.settle();
  // Kept as a copy, because the next fetch has the chance to overwrite the file.
  const std::string written = g.files().at("Pikto_Birds.png");

  // A body that is no picture, with an error code: nothing written, the game listed all the same.
  icon = "<html>not found</html>";
  code = 404;
  g->advertisement.init();
  g.settle();
  EXPECT_EQ(g.files().at("Pikto_Birds.png"), written);
  // What decides the listing is whether a body arrived, not its status code or whether it decodes.
  // With 404 and some text the game stays; with an empty body it goes.
  EXPECT_EQ(g->advertisement.getAdvertisementItemsForIngamePromo().size(), 1u);
  // No body at all: not listed in this fetch.
  icon = "";
  g->advertisement.init();
  g.settle();
  EXPECT_TRUE(g->advertisement.getAdvertisementItemsForIngamePromo().empty());
}

TEST(Advertisement, IconNamesFromTheServerStayInTheIconDirectory) {
  using namespace std::string_literals;
  PromoGame g;
  // Saved files of the run: progress, a flag, the install flag.
  g->gameData.setFacebookID("42");
  g.storage.write(g.docs() + "/piktoen", "progress");
  g.storage.write(g.docs() + "/.tw_adv", "true");
  const auto before = g.files();
  // The first name climbs out of the directory. The second has a NUL inside and would be cut to
  // piktoen by a C string call; the s suffix keeps the NUL in the literal. The third is the
  // install flag. The last two differ only in a space and an underscore and must not end up in one
  // file.
  const std::vector<std::string> names = {"../../x", "piktoen\0x"s, ".tw_adv", "Pikto Terra", "Pikto_Terra"};
  nlohmann::json list = nlohmann::json::array();
  for (std::size_t i = 0; i < names.size(); ++i) {
    list.push_back({{"name", names[i]},
                    {"descriptions", {{"en", "d"}}},
                    {"img_ref", g.server.url("/icons/" + std::to_string(i))}});
  }
  const std::string body = list.dump();
  g.server.get("/app/piktoterra/promo_list", [body](const ServerRequest&) {
    return ServerAnswer{200, body};
  });
  g.server.respond([](const ServerRequest&) {
    return ServerAnswer{200, test::pngBody(4, 4), 0, "image/png"};
  });
  g->advertisement.init();
  g.settle();

  const auto items = g->advertisement.getAdvertisementItemsForIngamePromo();
  ASSERT_EQ(items.size(), names.size());
  std::set<std::string> files;
  for (const PromoItem& item : items) {
    // The parent must be the documents directory itself, so a subdirectory fails as well as a path
    // above it.
    EXPECT_EQ(std::filesystem::path(item.image).parent_path().string(), g.docs()) << item.image;
    files.insert(item.image);
  }
  // Five names need five different files. Two names mapped to one would make this set smaller.
  EXPECT_EQ(files.size(), names.size());
  const auto after = g.files();
  // Exactly one new file per name. Together with the byte comparison below it shows that the
  // earlier files were neither replaced nor removed.
  EXPECT_EQ(after.size(), before.size() + names.size());
  for (const auto& [name, bytes] : before) EXPECT_EQ(after.at(name), bytes) << name;
  EXPECT_FALSE(std::filesystem::exists(g.dir.path() + "/x.png"));
}

TEST(Advertisement, TheInstallReport) {
  PromoGame g;
  g.device.platformValue = Platform::Ios;
  g.device.ipAddressValue = "10.1.2.3";
  g.device.macAddressValue = "02:00:00:00:00:01";
  g.device.advertisingIdValue = "IDFA-1";
  // The server refuses the first report. The handler reads this variable by reference, so the
  // later change to 200 takes effect without a new route.
  int code = 500;
  g.server.get("/install/sdk/", [&code](const ServerRequest&) { return ServerAnswer{code, ""}; });
  // The game is started anew after the device values are set, so that it begins with them.
  g.restart();
  g->advertisement.reportInstall();
  g.settle();
  ASSERT_EQ(g.server.requestsTo("/install/sdk/").size(), 1u);
  const ServerRequest sent = g.server.requestsTo("/install/sdk/")[0];
  // The store id is sent with "id" in front of the number.
  EXPECT_EQ(sent.param("app_id"), "id123456789");
  EXPECT_EQ(sent.param("timestamp"), "1700000000");
  EXPECT_EQ(sent.param("hash"), "24920decf83f6960b80f737a28eeafc1");
  EXPECT_EQ(sent.param("device"), deviceClassName(g->startup.DEVICE));
  EXPECT_EQ(sent.param("os_version"), "6.1");
  EXPECT_EQ(sent.param("ip"), "10.1.2.3");
  EXPECT_EQ(sent.param("mac_address"), "02:00:00:00:00:01");
  EXPECT_EQ(sent.param("IDFA"), "IDFA-1");
  // Only its presence is checked, as no fixed value is promised.
  EXPECT_FALSE(sent.param("temp").empty());
  // The flag means that the server accepted the report, so a 500 must not write it. Otherwise the
  // install would never be reported again.
  EXPECT_FALSE(g.files().contains(".tw_adv"));

  // Sent again at the next start; a 200 writes the flag; after that nothing is sent.
  code = 200;
  g.restart();
  g->advertisement.reportInstall();
  g.settle();
  EXPECT_EQ(g.server.requestsTo("/install/sdk/").size(), 2u);
  EXPECT_EQ(g.files().at(".tw_adv"), "true");
  g.restart();
  g->advertisement.reportInstall();
  g.settle();
  // The count stays at 2: the flag file outlives the restart and stops the third report.
  EXPECT_EQ(g.server.requestsTo("/install/sdk/").size(), 2u);
}

TEST(Advertisement, NoInstallReportOffIosOrWithoutAnEndpoint) {
  // Android and Desktop have the endpoints but must stay silent; iOS is the right platform but has
  // its addresses blanked below.
  for (const auto& [platform, endpoint] : std::vector<std::pair<Platform, bool>>{
           {Platform::Android, true}, {Platform::Desktop, true}, {Platform::Ios, false}}) {
    PromoGame g;
    g.device.platformValue = platform;
    if (!endpoint) {
      g.settings.set("tracking.install_url", "");
      g.settings.set("tracking.click_url", "");
    }
    // Starts the game with the platform and settings given above.
    g.restart();
    g->advertisement.reportInstall();
    g->advertisement.reportClick("x");
    g.settle();
    // Covers both reports at once, and also shows that the start itself sends nothing.
    EXPECT_TRUE(g.server.requests().empty()) << platformName(platform);
    // Nothing was sent, so nothing may be marked as reported. A later start with an endpoint can
    // still report the install.
    EXPECT_FALSE(g.files().contains(".tw_adv"));
  }
}

TEST(Advertisement, TheClickReportNamesThisApp) {
  PromoGame g;
  g.device.platformValue = Platform::Ios;
  g.device.ipAddressValue = "10.1.2.3";
  g.restart();
  g->advertisement.reportClick("Pikto_Birds");
  g.settle();
  const auto sent = g.server.requestsTo("/click/track/cross/");
  ASSERT_EQ(sent.size(), 1u);
  // The appid is this app's own, and the name passed to reportClick appears nowhere in the
  // address. The whole target is compared, so the order of the parameters is fixed too.
  EXPECT_EQ(sent[0].target, "/click/track/cross/?appid=id123456789&ip=10.1.2.3&timestamp=1700000000");
}

}  // namespace
}  // namespace pikto::shop
