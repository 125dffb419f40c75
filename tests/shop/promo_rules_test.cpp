// The cross-promotion's rules: the list's entries, icon names, report queries, the dialog layout.
#include "game/shop/promo_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "base/digest.h"
#include "base/platform_kind.h"

namespace pikto::shop {
namespace {

// Six entries: the edition's own title, an empty description, none in the device language, no
// Google Play link, and two good ones.
constexpr const char* kList = R"([
  {"name": "PiktoTerra", "descriptions": {"en": "This game"}, "img_ref": "https://img/own.png",
   "appstore_ref": "https://apps/own", "googleplay_ref": "https://play/own"},
  {"name": "Silent", "descriptions": {"en": ""}, "img_ref": "https://img/silent.png",
   "appstore_ref": "https://apps/silent", "googleplay_ref": "https://play/silent"},
  {"name": "Elsewhere", "descriptions": {"ru": "Только по-русски"}, "img_ref": "https://img/elsewhere.png"},
  {"name": "Apple Only", "descriptions": {"en": "No Android link"}, "img_ref": "https://img/apple.png",
   "appstore_ref": "https://apps/apple"},
  {"name": "Pikto_Birds", "descriptions": {"en": "Birds", "de": "Vögel"}, "img_ref": "https://img/birds.png",
   "appstore_ref": "https://apps/birds", "googleplay_ref": "https://play/birds"},
  {"name": "Pikto Stars", "descriptions": {"en": "Stars"}, "img_ref": "https://img/stars.png",
   "appstore_ref": "https://apps/stars", "googleplay_ref": "https://play/stars", "extra": 1}
])";

// Four of the six entries come back. The game's own title and the one without an English text are
// dropped and use up no position, so Silent is number 1. Silent, with its empty description, and
// an entry without a link for the platform stay in the result with their positions but are not
// listed. Desktop takes the App Store links, as iOS does.
TEST(PromoList, QualifyingEntriesByPlatform) {
  struct Expect {
    std::string name;
    int position;
    // No value means the entry has no link for this platform, as Apple Only on Android.
    std::optional<std::string> link;
    bool listed;
  };
  // The space in this title makes its icon name a digest, while Pikto_Birds keeps its own name.
  const std::string stars = md5Hex("Pikto Stars") + ".png";
  struct Case {
    Platform platform;
    std::vector<Expect> entries;
  };
  const std::vector<Case> cases = {
      {Platform::Ios,
       {{"Silent", 1, "https://apps/silent", false},
        {"Apple Only", 2, "https://apps/apple", true},
        {"Pikto_Birds", 3, "https://apps/birds", true},
        {"Pikto Stars", 4, "https://apps/stars", true}}},
      {Platform::Desktop,
       {{"Silent", 1, "https://apps/silent", false},
        {"Apple Only", 2, "https://apps/apple", true},
        {"Pikto_Birds", 3, "https://apps/birds", true},
        {"Pikto Stars", 4, "https://apps/stars", true}}},
      {Platform::Android,
       {{"Silent", 1, "https://play/silent", false},
        {"Apple Only", 2, std::nullopt, false},
        {"Pikto_Birds", 3, "https://play/birds", true},
        {"Pikto Stars", 4, "https://play/stars", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platformName(c.platform));
    const auto entries = readPromoList(kList, {"en", "PiktoTerra", c.platform, "/docs/"});
    ASSERT_TRUE(entries);
    // Stops the case here on a mismatch, since the loop and the fixed indexes below rely on four
    // entries.
    ASSERT_EQ(entries->size(), c.entries.size());
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      const PromoEntry& e = (*entries)[i];
      EXPECT_EQ(e.item.name, c.entries[i].name);
      EXPECT_EQ(e.item.position, c.entries[i].position);
      EXPECT_EQ(e.item.link, c.entries[i].link);
      EXPECT_EQ(e.listed, c.entries[i].listed) << e.item.name;
      EXPECT_FALSE(e.item.isLocal);
    }
    // Indexes 2 and 3 name the same titles on all three platforms, because unlisted entries keep
    // their places.
    EXPECT_EQ((*entries)[2].item.image, "/docs/Pikto_Birds.png");
    EXPECT_EQ((*entries)[2].item.description, "Birds");
    EXPECT_EQ((*entries)[2].imgRef, "https://img/birds.png");
    EXPECT_EQ((*entries)[3].item.image, "/docs/" + stars);
  }
}

// A single entry has a German text, and it becomes position 1 although it is fifth in the list.
// For Japanese the result is an empty list that still has a value, which is how "nothing
// qualifies" differs from a body that can't be read.
TEST(PromoList, NoFallbackToAnotherLanguageAndOnlyArrays) {
  const auto german = readPromoList(kList, {"de", "PiktoTerra", Platform::Ios, "/d/"});
  ASSERT_TRUE(german);
  ASSERT_EQ(german->size(), 1u);
  EXPECT_EQ((*german)[0].item.description, "Vögel");
  EXPECT_EQ((*german)[0].item.position, 1);
  const auto japanese = readPromoList(kList, {"ja", "PiktoTerra", Platform::Ios, "/d/"});
  ASSERT_TRUE(japanese);
  EXPECT_TRUE(japanese->empty());

  // A lone object is refused even when it looks like an entry; the top level has to be an array.
  for (const char* body : {"", "not json", "{}", "5", R"({"name":"x"})"}) {
    EXPECT_FALSE(readPromoList(body, {"en", "PiktoTerra", Platform::Ios, "/d/"})) << body;
  }
  // Entries of the wrong shape are passed over, not fatal.
  const auto odd = readPromoList(R"([5, "x", {"name": 3, "descriptions": {"en": "n"}},
      {"name": "A", "descriptions": {"en": 7}}, {"name": "B", "descriptions": "en"},
      {"name": "C", "descriptions": {"en": "ok"}, "img_ref": 9, "appstore_ref": false}])",
                                 {"en", "PiktoTerra", Platform::Ios, "/d/"});
  ASSERT_TRUE(odd);
  // Of six elements, the number, the string, the numeric name and the two bad descriptions drop
  // out. C stays because its name and English text are good: its numeric img_ref turns into an
  // empty string and its boolean link into no link.
  ASSERT_EQ(odd->size(), 1u);
  EXPECT_EQ((*odd)[0].item.name, "C");
  EXPECT_EQ((*odd)[0].imgRef, "");
  EXPECT_EQ((*odd)[0].item.link, std::nullopt);
}

// A name is kept when it is short and made of plain characters, and otherwise replaced by its
// digest. The limit lies between 64 and 65 characters. A leading dot, an empty name, a space, a
// slash and a non-ASCII letter each lead to the digest.
TEST(PromoIcons, FileNamesKeptOrHashed) {
  using namespace std::string_literals;
  // The s suffix keeps all nine characters. As a plain C string it would end at the zero byte,
  // after "piktoen".
  const std::string nul = "piktoen\0x"s;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Pikto_Terra", "Pikto_Terra.png"},
      {"pikto-2.final", "pikto-2.final.png"},
      {std::string(64, 'a'), std::string(64, 'a') + ".png"},
      {"Pikto Terra", md5Hex("Pikto Terra") + ".png"},
      {"../../x", md5Hex("../../x") + ".png"},
      {nul, md5Hex(nul) + ".png"},
      {".tw_adv", md5Hex(".tw_adv") + ".png"},
      {"", md5Hex("") + ".png"},
      {std::string(65, 'a'), md5Hex(std::string(65, 'a')) + ".png"},
      {"Ünïcode", md5Hex("Ünïcode") + ".png"},
      {md5Hex("x"), md5Hex(md5Hex("x")) + ".png"},  // a digest-like name is hashed too
      {"ABCDEF0123456789ABCDEF0123456789", "ABCDEF0123456789ABCDEF0123456789.png"},
  };
  std::set<std::string> files;
  for (const auto& [name, file] : cases) {
    EXPECT_EQ(iconFileName(name), file) << name;
    // With no slash in the file name, a title such as "../../x" can't lead out of the icon folder.
    EXPECT_EQ(file.find('/'), std::string::npos);
    files.insert(file);
  }
  // Twelve names must give twelve files. This is why a digest-like name is hashed again: kept as
  // it is, md5Hex("x") would take the file that belongs to a title hashed to the same text.
  EXPECT_EQ(files.size(), cases.size());
}

TEST(PromoReports, InstallAndClickQueries) {
  InstallReport install{.app_id = "id123456789",
                        .ip = "10.0.0.7",
                        .mac_address = "02:00:00:00:00:00",
                        .IDFA = "AAAA-BBBB",
                        .device = "iphone5",
                        .os_version = "7.1 beta",
                        .timestamp = "1700000000",
                        .temp = "guid-1"};
  // Fields come in byte order of their names, so the capitals of IDFA go first and hash falls
  // between device and ip. Values are form encoded: a colon becomes %3A and a space becomes a
  // plus.
  EXPECT_EQ(installReportQuery(install),
            "IDFA=AAAA-BBBB&app_id=id123456789&device=iphone5&hash=24920decf83f6960b80f737a28eeafc1"
            "&ip=10.0.0.7&mac_address=02%3A00%3A00%3A00%3A00%3A00&os_version=7.1+beta&temp=guid-1"
            "&timestamp=1700000000");
  // Fields without a value vanish from the query, name included. The hash stays the same, so it
  // doesn't depend on these three.
  install.ip.reset();
  install.mac_address.reset();
  install.IDFA.reset();
  EXPECT_EQ(installReportQuery(install),
            "app_id=id123456789&device=iphone5&hash=24920decf83f6960b80f737a28eeafc1&os_version=7.1+beta"
            "&temp=guid-1&timestamp=1700000000");

  // The click query keeps the same order and leaves out the absent mac, but it carries no hash.
  EXPECT_EQ(
      clickReportQuery({.appid = "id1", .ip = "1.2.3.4", .mac = std::nullopt, .IDFA = "X", .timestamp = "5"}),
      "IDFA=X&appid=id1&ip=1.2.3.4&timestamp=5");
}

// Within a row the parts hang off its anchor: the icon at +27, +27, the name at +101, +27 and the
// description at +101, +53. Row 1 at (60, 180) thus has its description at (161, 233). Anchors
// fall on whole points, so rows 1 and 2 are 73 apart but rows 2 and 4 are 145.
TEST(PromoLayout, PlacesInTheView) {
  const PromoLayout tall{320, 568};
  EXPECT_EQ(tall.background(), (Point{160, 249.5}));
  EXPECT_EQ(tall.header(), (Point{160, 114}));
  EXPECT_EQ(tall.rowAnchor(1), (Point{60, 180}));
  EXPECT_EQ(tall.rowAnchor(2), (Point{60, 253}));
  EXPECT_EQ(tall.rowAnchor(4), (Point{60, 398}));
  EXPECT_EQ(tall.icon(1), (Point{87, 207}));
  EXPECT_EQ(tall.name(1), (Point{161, 207}));
  EXPECT_EQ(tall.description(1), (Point{161, 233}));
  EXPECT_EQ(tall.tapBand(1), (Box{-25, 142, 405, 262}));  // centred 5 above the icon's middle
  EXPECT_EQ(tall.closeButton(), (Point{272, 415}));

  const PromoLayout shortView{320, 480};  // 40·H/568 = 33.80...
  EXPECT_EQ(shortView.header(), (Point{160, 107}));
  EXPECT_EQ(shortView.rowAnchor(1), (Point{60, 174}));
  EXPECT_DOUBLE_EQ(shortView.tapBand(1).height(), 120.0 * 480 / 568);
  // Part of the height scales and part is fixed: 33.80 + 375 here, against 40 + 375 = 415 in the
  // tall view.
  EXPECT_DOUBLE_EQ(shortView.closeButton().y, 40.0 * 480 / 568 + 375);
  const PromoLayout wide{360, 480};
  // The 40 points of extra width move the row by half of that, from 60 to 80.
  EXPECT_EQ(wide.rowAnchor(3).x, 80);
  // The band is 430 wide around a point 30 right of the middle, so it starts at 180 + 30 - 215 =
  // -5, outside the view.
  EXPECT_EQ(wide.tapBand(3).xMin, 360.0 / 2 + 30 - 215);
}

}  // namespace
}  // namespace pikto::shop
