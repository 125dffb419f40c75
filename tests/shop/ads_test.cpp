// The interstitial rotation: the weighted draw, the weights answer, showing and the SDK events.
#include "game/shop/ads.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/random.h"
#include "engine/timer.h"
#include "game/state/config.h"
#include "platform/device.h"
#include "platform/scripted_ad_networks.h"
#include "platform/scripted_http.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace pikto::shop {
namespace {

using Kind = AdNetworkKind;
// Passed to ScriptedAdNetworks as the networks it has an SDK for. With an empty set the providers
// run on their mock road instead, as the last test of this file shows.
const std::set<Kind> kEveryNetwork = {Kind::AdColony, Kind::Chartboost, Kind::InMobi, Kind::PlayHaven,
                                      Kind::FlurryAds};

// Flurry is left out on purpose of the counts below, which expect four providers. No weight is
// given, so each starts at the default of 1. The signature and token texts are distinctive because
// a later test searches the whole log for them.
AdProviderTable fourProviders() {
  return {{"adcolony", {.appId = "adc", .zones = std::vector<std::string>{"zone1"}}},
          {"chartboost", {.appId = "cb", .appSignature = "CB-SIGNATURE"}},
          {"inmobi", {.appId = "im"}},
          {"playhaven", {.appId = "PH-TOKEN", .appSignature = "PH-SECRET", .placement = "all"}}};
}

// Members are initialised in the order they are declared, so context must come after sdks, random
// and http, and ads must come last. Destruction runs the other way, so ads goes before the
// scripted parts it works with.
struct Rotation {
  ScriptedAdNetworks sdks{kEveryNetwork};
  Random random{7};
  ScriptedHttp http;
  AdsContext context{sdks, random, http, Platform::Ios};
  std::unique_ptr<Ads> ads;
  explicit Rotation(const AdProviderTable& table = fourProviders(), Platform platform = Platform::Ios) {
    // The platform has to be set before Ads is built from the context, or the constructor's
    // argument would have no effect on it.
    context.platform = platform;
    ads = std::make_unique<Ads>(context, table, "https://services.test", "/app/piktoterra/");
  }
  // Throws std::out_of_range for a kind that the table did not set up.
  AdProviderBase& at(const std::string& kind) { return *ads->providers.at(kind); }
  ScriptedAdNetworkSdk& sdk(Kind kind) { return *sdks.scripted(kind); }
  // The calls of one kind ("cache", "show <zone>", ...) since the last clear, without the asks.
  std::vector<std::string> acts() const {
    std::vector<std::string> out;
    for (const std::string& c : sdks.calls) {
      if (!c.ends_with(" hasCached")) out.push_back(c);
    }
    return out;
  }
  // Draws a fresh queue on each call, so it advances the random sequence and two calls may differ.
  // The provider's name is found by comparing pointers, since the queue holds no keys; an empty
  // queue gives an empty string.
  std::string first() {
    auto queue = ads->getProviderQueue();
    for (const auto& [kind, p] : ads->providers) {
      if (!queue.empty() && p.get() == queue.front()) return kind;
    }
    return "";
  }
};

// The draw r is scaled by the sum of the active weights, and the first provider whose running sum
// reaches that value is picked. With weights 1 and 3, r = 0.25 gives 1, which adcolony's sum of 1
// just reaches; r = 0.2500001 goes past it to chartboost.
TEST(AdsDraw, ByTheDrawOnARunningSum) {
  struct Case {
    const char* what;
    std::vector<std::tuple<std::string, double, bool>> providers;  // kind, weight, active
    double r;
    std::string expected;  // "" for nothing
  };
  // The comparison includes equality, which explains the zero rows. At r 0 the target is 0, and a
  // first provider of weight 0 already reaches it. When all weights are 0 the target is 0 for any
  // r, so the first is picked even at 0.8. A weight of -3 beside 1 gives a total of 1, so r 0.5
  // passes adcolony at 0 and stops at chartboost.
  const std::vector<Case> cases = {
      {"r*4 below 1", {{"adcolony", 1, true}, {"chartboost", 3, true}}, 0.1, "adcolony"},
      {"r*4 exactly 1: the earlier", {{"adcolony", 1, true}, {"chartboost", 3, true}}, 0.25, "adcolony"},
      {"r*4 above 1", {{"adcolony", 1, true}, {"chartboost", 3, true}}, 0.2500001, "chartboost"},
      {"near 1", {{"adcolony", 1, true}, {"chartboost", 3, true}}, 0.9999, "chartboost"},
      {"weight 0 at r 0", {{"adcolony", 0, true}, {"chartboost", 1, true}}, 0, "adcolony"},
      {"weight 0 passed over", {{"adcolony", 0, true}, {"chartboost", 1, true}}, 0.3, "chartboost"},
      {"all left 0: the first", {{"adcolony", 0, true}, {"chartboost", 0, true}}, 0.8, "adcolony"},
      {"inactive never", {{"adcolony", 5, false}, {"chartboost", 1, true}}, 0, "chartboost"},
      {"none active", {{"adcolony", 1, false}, {"chartboost", 1, false}}, 0.5, ""},
      {"negative counts as 0", {{"adcolony", -3, true}, {"chartboost", 1, true}}, 0.5, "chartboost"},
      {"negative at r 0", {{"adcolony", -3, true}, {"chartboost", 1, true}}, 0, "adcolony"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rotation rot;
    AdProviderSet set;
    for (const auto& [kind, weight, active] : c.providers) {
      rot.at(kind).weight = weight;
      rot.at(kind).active = active;
      // The set holds pointers into rot, so rot must outlive it. Only the providers of the row are
      // entered, and the other two take no part in the draw.
      set.emplace(kind, &rot.at(kind));
    }
    const auto picked = pickProvider(set, c.r);
    EXPECT_EQ(picked ? picked->first : "", c.expected);
  }
}

TEST(AdsDraw, SeededQueues) {
  constexpr int kRuns = 4000;
  Rotation rot;
  std::map<std::string, int> firstBefore;
  for (int i = 0; i < kRuns; ++i) ++firstBefore[rot.first()];
  for (const char* kind : {"adcolony", "chartboost", "inmobi", "playhaven"}) {
    EXPECT_NEAR(firstBefore[kind] / double(kRuns), 0.25, 0.03) << kind;
  }

  // Naming only two providers switches the other two off, so the queue shrinks from four to two.
  // Chartboost should then lead in 3 of 4 draws, 3 / (3 + 1) = 0.75.
  rot.ads->onConfigReceived(nlohmann::json{{"chartboost", 3}, {"adcolony", 1}});
  int chartboostFirst = 0;
  for (int i = 0; i < kRuns; ++i) {
    const auto queue = rot.ads->getProviderQueue();
    ASSERT_EQ(queue.size(), 2u);
    chartboostFirst += queue.front() == &rot.at("chartboost");
  }
  EXPECT_NEAR(chartboostFirst / double(kRuns), 0.75, 0.03);
  // The two the answer left out are never asked for an ad, but they still cache.
  rot.sdks.calls.clear();
  // No SDK has an ad ready, so the call goes through the whole queue, returns false and then
  // starts caching.
  EXPECT_FALSE(rot.ads->showInterstitial());
  // The queue holds the two named ones only; then every provider is asked while caching.
  ASSERT_GE(rot.sdks.calls.size(), 2u);
  // Compared as a set because the order of the two asks depends on the draw.
  const std::set<std::string> queueAsks(rot.sdks.calls.begin(), rot.sdks.calls.begin() + 2);
  EXPECT_EQ(queueAsks, (std::set<std::string>{"adcolony hasCached", "chartboost hasCached"}));
  EXPECT_EQ(rot.acts(), (std::vector<std::string>{"chartboost cache", "inmobi cache", "playhaven cache"}));
}

// Zero is still an active weight, so all four stay in the queue. Chartboost and playhaven take the
// first two places in either order. Once they are drawn the remaining weights sum to 0, and the
// rule of taking the first one left puts adcolony before inmobi each time.
TEST(AdsDraw, WeightZeroStaysBehindThePositiveOnes) {
  Rotation rot;
  rot.ads->onConfigReceived(
      nlohmann::json{{"adcolony", 0}, {"chartboost", 2}, {"inmobi", 0}, {"playhaven", 1}});
  for (int i = 0; i < 200; ++i) {
    const auto queue = rot.ads->getProviderQueue();
    ASSERT_EQ(queue.size(), 4u);
    EXPECT_EQ(queue[2], &rot.at("adcolony"));
    EXPECT_EQ(queue[3], &rot.at("inmobi"));
  }
}

TEST(AdsWeights, TheAnswerDecidesActiveAndWeight) {
  using State = std::map<std::string, std::pair<bool, double>>;
  // Each pair is the active flag and the weight.
  const State initial = {
      {"adcolony", {true, 1}}, {"chartboost", {true, 1}}, {"inmobi", {true, 1}}, {"playhaven", {true, 1}}};
  // Switching a provider off leaves its weight alone, hence false together with 1.
  const State allOff = {{"adcolony", {false, 1}},
                        {"chartboost", {false, 1}},
                        {"inmobi", {false, 1}},
                        {"playhaven", {false, 1}}};
  struct Case {
    const char* what;
    std::optional<std::string> body;  // none: no answer at all
    State expected;
    std::vector<std::string> lines;
  };
  // An unusable answer and an empty one differ. No answer, an empty body, text that is not JSON or
  // a bare number leave all providers as they were. An empty array or object is a valid answer
  // that names no one, so all go inactive. An unknown key logs two lines, one for the missing
  // provider and one for its value if that is no number. A weight given as text does not switch
  // its provider on.
  const std::vector<Case> cases = {
      {"no answer", std::nullopt, initial, {}},
      {"no body", "", initial, {}},
      {"not JSON", "<html>", initial, {"Ads: config is nil"}},
      {"a number", "5", initial, {"Ads: config is not an object: 5"}},
      {"an empty array", "[]", allOff, {}},
      {"an empty object", "{}", allOff, {}},
      {"review only",
       R"({"review":true})",
       allOff,
       {"Ads: provider not initialized - review",
        "Ads: weight value [true] is not a number for provider review"}},
      {"a weight as text",
       R"({"chartboost":"3"})",
       allOff,
       {"Ads: weight value [3] is not a number for provider chartboost"}},
      {"zero and a weight",
       R"({"chartboost":0,"inmobi":2})",
       {{"adcolony", {false, 1}},
        {"chartboost", {true, 0}},
        {"inmobi", {true, 2}},
        {"playhaven", {false, 1}}},
       {}},
      {"an unknown key",
       R"({"unknown":"x"})",
       allOff,
       {"Ads: provider not initialized - unknown",
        "Ads: weight value [x] is not a number for provider unknown"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rotation rot;
    if (c.body) {
      rot.http.answer("/preferences?os=", 200, *c.body);
    } else {
      rot.http.noAnswer("/preferences?os=");
    }
    test::LogCapture log;
    rot.ads->updateWeights();
    // The request is answered here and not inside updateWeights, so the state may be read only
    // after this call.
    rot.http.pump();
    State state;
    for (const auto& [kind, p] : rot.ads->providers) state[kind] = {p->active, p->weight};
    EXPECT_EQ(state, c.expected);
    // The lines are compared in full and in order, so an extra message fails the row as much as a
    // missing one. Rows with an empty list demand silence.
    EXPECT_EQ(log.containing("Ads: "), c.lines);
  }
}

TEST(AdsWeights, OneRequestByPlatform) {
  // Desktop asks as iOS here, while the promo list in advertisement_test.cpp asks as Android on
  // Desktop.
  for (const auto& [platform, query] : std::vector<std::pair<Platform, std::string>>{
           {Platform::Ios, "os=ios"}, {Platform::Android, "os=android"}, {Platform::Desktop, "os=ios"}}) {
    Rotation rot(fourProviders(), platform);
    rot.ads->updateWeights();
    ASSERT_EQ(rot.http.requests().size(), 1u);
    EXPECT_EQ(rot.http.requests()[0].url, "https://services.test/app/piktoterra/preferences?" + query);
    EXPECT_TRUE(rot.http.requests()[0].headers.empty());
  }
  // Without the maker's services nothing is sent.
  ScriptedAdNetworks sdks(kEveryNetwork);
  Random random;
  ScriptedHttp http;
  // An empty base address turns the weights request off: nothing is sent and nothing is left
  // pending.
  Ads offline({sdks, random, http, Platform::Ios}, fourProviders(), "", "/app/piktoterra/");
  offline.updateWeights();
  EXPECT_TRUE(http.requests().empty());
  EXPECT_EQ(http.pending(), 0u);
}

// Absent and empty are different things for the ids: leaving appId out throws, while an empty text
// is accepted by the next test. For the zones an empty list counts as missing too, but a list with
// one empty text does not.
TEST(AdsSettings, ARequiredSettingMissing) {
  const std::vector<std::pair<AdProviderTable, std::string>> cases = {
      {{{"adcolony", {.zones = std::vector<std::string>{"z"}}}}, "AdColony appId is required"},
      {{{"adcolony", {.appId = "a"}}}, "AdColony zones table is required"},
      {{{"adcolony", {.appId = "a", .zones = std::vector<std::string>{}}}},
       "AdColony zones table is required"},
      {{{"chartboost", {.appSignature = "s"}}}, "Chartboost appId is required"},
      {{{"chartboost", {.appId = "a"}}}, "Chartboost appSignature is required"},
      {{{"inmobi", {}}}, "InMobi appId is required"},
      {{{"playhaven", {.appSignature = "s"}}}, "PlayHaven appId is required"},
      {{{"playhaven", {.appId = "t"}}}, "PlayHaven appSignature is required"},
      {{{"flurry", {}}}, "FlurryAds space is required"},
  };
  for (const auto& [table, message] : cases) {
    SCOPED_TRACE(message);
    try {
      // The ConfigError comes out of the Ads constructor that Rotation runs, so reaching the next
      // line means that the missing setting went unnoticed.
      Rotation rot(table);
      ADD_FAILURE() << "constructed";
    } catch (const ConfigError& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST(AdsSettings, EveryKindFromEmptyIdsAndAnUnknownKindSkipped) {
  AdProviderTable table = {{"adcolony", {.appId = "", .zones = std::vector<std::string>{""}}},
                           {"chartboost", {.appId = "", .appSignature = ""}},
                           {"inmobi", {.appId = ""}},
                           {"playhaven", {.appId = "", .appSignature = ""}},
                           {"flurry", {.weight = 2, .space = ""}},
                           {"appflood", {.appId = "x"}}};
  test::LogCapture log;
  Rotation rot(table);
  // Six rows go in and five come out, since appflood is logged and skipped without an exception.
  EXPECT_EQ(rot.ads->providers.size(), 5u);
  EXPECT_DOUBLE_EQ(rot.at("flurry").weight, 2);
  EXPECT_EQ(rot.at("playhaven").weight, 1);
  // The table gives no placement, so this is the default. The cast to a reference throws
  // std::bad_cast if the key was given another provider type.
  EXPECT_EQ(dynamic_cast<PlayHaven&>(rot.at("playhaven")).placement, "all");
  EXPECT_TRUE(log.has("Provider for key appflood not found. Maybe it is not implemented"));
}

// The seeds 1 to 39 are fixed, so the run is repeatable, and together they must reach each of the
// three zones.
TEST(AdsSettings, AdColonyDrawsItsZoneAtConstruction) {
  AdProviderTable table = {{"adcolony", {.appId = "a", .zones = std::vector<std::string>{"z1", "z2", "z3"}}}};
  std::set<std::string> zones;
  for (std::uint64_t seed = 1; seed < 40; ++seed) {
    ScriptedAdNetworks sdks(kEveryNetwork);
    Random random(seed);
    ScriptedHttp http;
    Ads ads({sdks, random, http, Platform::Ios}, table, "https://s", std::nullopt);
    // Building AdColony takes exactly one number from the shared generator. A further draw here
    // would shift every later seeded result.
    EXPECT_EQ(random.drawCount(), 1u);
    zones.insert(dynamic_cast<AdColony&>(*ads.providers.at("adcolony")).zone);
    // Without a path the address falls back to /app/ad_test/ behind the base.
    EXPECT_EQ(ads.url, "https://s/app/ad_test/");
  }
  EXPECT_EQ(zones, (std::set<std::string>{"z1", "z2", "z3"}));
}

TEST(AdsShow, NoneReadyCachesOnlyThoseWithout) {
  Rotation rot;
  // Drops whatever calls were made during construction, so that only those of the next step are
  // compared.
  rot.sdks.calls.clear();
  EXPECT_FALSE(rot.ads->showInterstitial());
  // AdColony preloads by itself: its cache asks nothing of the SDK.
  EXPECT_EQ(rot.acts(), (std::vector<std::string>{"chartboost cache", "inmobi cache", "playhaven cache"}));

  rot.sdks.calls.clear();
  // A provider that already holds an ad is left out of the caching round, so inmobi disappears
  // from the list below.
  rot.sdk(Kind::InMobi).cached = true;
  rot.ads->cacheInterstitial();
  EXPECT_EQ(rot.acts(), (std::vector<std::string>{"chartboost cache", "playhaven cache"}));
}

TEST(AdsShow, AReadyOneIsShownAndNoneLaterAsked) {
  Rotation rot;
  rot.sdk(Kind::PlayHaven).cached = true;
  rot.sdk(Kind::AdColony).cached = true;
  std::set<std::string> shownBy;
  for (int i = 0; i < 50; ++i) {
    // Cleared in each round, because the checks below read the calls by their place from the end.
    // The cached flags stay set after a show, so each of the 50 rounds has two ready providers.
    rot.sdks.calls.clear();
    EXPECT_TRUE(rot.ads->showInterstitial());
    // Asked in queue order up to the first ready one, which shows; no one after it is asked.
    const std::vector<std::string>& calls = rot.sdks.calls;
    ASSERT_GE(calls.size(), 2u);
    const std::string& shown = calls.back();
    // The zone follows the word show. PlayHaven has none here, so its entry ends in a space.
    EXPECT_TRUE(shown == "playhaven show " || shown == "adcolony show zone1") << shown;
    // The name before the first space of the last call must belong to the ask just before it, so
    // the provider that said yes is the one that shows.
    EXPECT_EQ(calls[calls.size() - 2], shown.substr(0, shown.find(' ')) + " hasCached");
    // Leaves out the last two calls, the successful ask and the show. Writing k + 2 < size also
    // avoids subtracting from an unsigned size.
    for (std::size_t k = 0; k + 2 < calls.size(); ++k) {
      EXPECT_TRUE(calls[k] == "chartboost hasCached" || calls[k] == "inmobi hasCached") << calls[k];
    }
    shownBy.insert(shown);
  }
  // With equal weights both ready providers should lead at some point in 50 draws, so the choice
  // is not stuck on one.
  EXPECT_EQ(shownBy.size(), 2u);
}

TEST(AdsShow, WillShowPausesTheClockAndDismissedResumesAndRecaches) {
  test::TestEngine te;
  Engine& engine = te.engine();
  // With disableAnimation the ad stops the game's clock from willShow to dismissed. Without it the
  // clock runs on, and the same checks must come out the other way round.
  for (bool disableAnimation : {true, false}) {
    SCOPED_TRACE(disableAnimation);
    AdProviderTable table = {
        {"chartboost", {.appId = "cb", .disableAnimation = disableAnimation, .appSignature = "s"}}};
    Rotation rot(table);
    rot.ads->bindClock(&engine.clock());
    Timer timer(engine, 10);
    timer.start();
    auto box = te.layer().root().newGroup();
    box->setLoc(0, 0);
    engine.animations().to(box, {.x = 100, .time = 1});
    // Brings the timer and the animation into mid-run, 0.5 of 10 and of 1, so that a stop and a
    // further step can both be seen in the values.
    te.advance(0.5);
    const double left = timer.getTimeLeft();
    const double x = box->x();

    ScriptedAdNetworkSdk& chartboost = rot.sdk(Kind::Chartboost);
    chartboost.cached = true;
    ASSERT_TRUE(rot.ads->showInterstitial());
    chartboost.events.willShow();
    // The ad is used up. If this stayed true, caching after the dismissal would skip chartboost
    // and the check for its cache call would fail.
    chartboost.cached = false;
    te.advance(0.25);
    EXPECT_EQ(engine.clock().paused(), disableAnimation);
    // Both sides are truth values: the time left is unchanged exactly when the clock was to stop.
    // Exact comparison works because a stopped timer does not move at all.
    EXPECT_EQ(timer.getTimeLeft() == left, disableAnimation);
    EXPECT_EQ(box->x() == x, disableAnimation);

    rot.sdks.calls.clear();
    // Dismissing resumes the clock and asks for the next ad in both rounds, also when the clock
    // was never paused.
    chartboost.events.dismissed();
    EXPECT_FALSE(engine.clock().paused());
    EXPECT_EQ(rot.acts(), (std::vector<std::string>{"chartboost cache"}));
    te.advance(0.25);
    EXPECT_LT(timer.getTimeLeft(), left);
    // The engine serves both rounds, so the first round's box must not remain in its layer.
    box->removeSelf();
  }
}

TEST(AdsShow, MockRoadShowsNothingAndLogsNoSecret) {
  test::LogCapture log;
  // No network has an SDK here, which puts each provider on its mock road.
  ScriptedAdNetworks sdks({});
  Random random(3);
  ScriptedHttp http;
  Clock clock;
  Ads ads({sdks, random, http, Platform::Desktop}, fourProviders(), "https://s", "/app/piktoterra/");
  ads.bindClock(&clock);
  ads.cacheInterstitial();
  // The mock road reports success although no SDK is called. The clock must keep running, since no
  // ad will send the dismissed event that would resume it.
  EXPECT_TRUE(ads.showInterstitial());
  EXPECT_FALSE(clock.paused());
  EXPECT_TRUE(sdks.calls.empty());
  for (const auto& [kind, p] : ads.providers) EXPECT_TRUE(p->onMock()) << kind;
  EXPECT_TRUE(log.has("Chartboost assigned: cb to appId"));
  EXPECT_TRUE(log.has("Chartboost assigned: <redacted> to appSignature"));
  // The appId of PlayHaven is hidden in the log, while those of Chartboost and AdColony are
  // written out. What counts as secret is decided per provider.
  EXPECT_TRUE(log.has("PlayHaven assigned: <redacted> to appId"));
  EXPECT_TRUE(log.has("PlayHaven assigned: <redacted> to appSignature"));
  EXPECT_TRUE(log.has("PlayHaven assigned: all to placement"));
  EXPECT_TRUE(log.has("AdColony assigned: adc to appId"));
  EXPECT_TRUE(log.has("AdColony assigned: zone1 to zones"));
  EXPECT_FALSE(log.containing("AdColony: hasCachedInterstitial").empty());
  // All weights are equal, so the draw decides who comes first and any of the four may have shown.
  EXPECT_TRUE(log.has("Chartboost: showInterstitial") || log.has("AdColony: showInterstitial") ||
              log.has("InMobi: showInterstitial") || log.has("PlayHaven: showInterstitial"));
  // Goes through all captured lines, not just the assignments, so a secret added to some other
  // message fails here as well.
  for (const std::string& line : log.lines) {
    for (const char* secret : {"CB-SIGNATURE", "PH-TOKEN", "PH-SECRET"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace pikto::shop
