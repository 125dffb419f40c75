// Requests to the maker's services: the builders, the one-time send and the purchase report.
#include "game/shop/makers_services.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace pikto::shop {
namespace {

using pikto::test::TestGame;

// The base has no closing slash; the paths passed with it start with one.
constexpr const char* kBase = "https://services.test";

TEST(MakersServices, BuildersSetNoHeaderNoTimeOutAndNeedABase) {
  struct Case {
    const char* name;
    // Empty when the builder refused to make a request, so it is asserted before its fields are
    // read.
    std::optional<HttpRequest> built;
    HttpRequest::Method method;
    std::string url, body, user, password;
  };
  const std::vector<Case> cases = {
      {"get", servicesGet(kBase, "/app/piktoterra/promo_list?&os=android"), HttpRequest::Method::Get,
       "https://services.test/app/piktoterra/promo_list?&os=android", "", "", ""},
      {"post", servicesPost(kBase, "/social/user", "&a=1"), HttpRequest::Method::Post,
       "https://services.test/social/user", "&a=1", "", ""},
      {"credentials", servicesPostWithCredentials(kBase, "/app/piktoterra", "&t=x", "user", "secret"),
       HttpRequest::Method::Post, "https://services.test/app/piktoterra", "&t=x", "user", "secret"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.built);
    EXPECT_EQ(c.built->method, c.method);
    EXPECT_EQ(c.built->url, c.url);
    EXPECT_EQ(c.built->body, c.body);
    EXPECT_TRUE(c.built->headers.empty());
    EXPECT_EQ(c.built->timeoutSeconds, 0) << "the HTTP layer's default time-out";
    // The user and password travel in their own fields and do not show up in the address or the
    // body. The other builders leave both empty.
    EXPECT_EQ(c.built->basicAuthUser, c.user);
    EXPECT_EQ(c.built->basicAuthPassword, c.password);
  }
  // An empty base gives no request at all, whatever the other arguments are, so a game without
  // configured services has nothing to send.
  EXPECT_FALSE(servicesGet("", "/app/piktoterra/promo_list?"));
  EXPECT_FALSE(servicesPost("", "/payments/report", "&a=1"));
  EXPECT_FALSE(servicesPostWithCredentials("", "/app/piktoterra", "&t=x", "user", "secret"));
}

TEST(MakersServices, FormBodiesKeepFieldOrderAndValuesAsTheyAre) {
  EXPECT_EQ(formBody({}), "");
  // Every field starts with an ampersand, the first one too. Values are not escaped, so the &
  // inside the second value stays, and an empty value still writes its name and the equals sign.
  EXPECT_EQ(formBody({{"b", "2"}, {"a", "1 €&x=%+"}, {"c", ""}}), "&b=2&a=1 €&x=%+&c=");
  EXPECT_EQ(paymentReportBody({"unknown", "android", "en", "piktoterra", "$4.99"}),
            "&fb_id=unknown&os=android&locale=en&app_id=piktoterra&purchaseString=$4.99");
}

TEST(MakersServices, WeightsPreferencesAndPromotionListAddresses) {
  // The addresses differ in how they treat values. The promotion list passes the locale through
  // unchanged, even with an & in it, while the preferences turn the space of Android OS into a
  // plus. There the version is passed before the system name but written after it.
  const std::vector<std::pair<std::optional<HttpRequest>, std::string>> cases = {
      {adWeightsRequest(kBase, "/app/piktoterra/", "ios"),
       "https://services.test/app/piktoterra/preferences?os=ios"},
      {promoListRequest(kBase, "piktoterra", "android", "pt-br&x"),
       "https://services.test/app/piktoterra/promo_list?&os=android&locale=pt-br&x"},
      {promoPreferencesRequest(kBase, "piktoterra", "en", "1.6", "Android OS"),
       "https://services.test/app/piktoterra/preferences?locale=en&os=Android+OS&v=1.6"},
      {promoPreferencesRequest(kBase, "piktoterra", "ru", "1.6", "iPhone OS"),
       "https://services.test/app/piktoterra/preferences?locale=ru&os=iPhone+OS&v=1.6"},
  };
  for (const auto& [built, url] : cases) {
    ASSERT_TRUE(built) << url;
    EXPECT_EQ(built->method, HttpRequest::Method::Get);
    EXPECT_EQ(built->url, url);
    EXPECT_TRUE(built->headers.empty());
    EXPECT_EQ(built->timeoutSeconds, 0);
  }
  EXPECT_FALSE(adWeightsRequest("", "/app/piktoterra/", "ios"));
  EXPECT_FALSE(promoListRequest("", "piktoterra", "ios", "en"));
  EXPECT_FALSE(promoPreferencesRequest("", "piktoterra", "en", "1.6", "iPhone OS"));
}

TEST(MakersServices, ARequestIsSentOnceAndAnsweredOnce) {
  ScriptedHttp http;
  // No reply will come, which must still end in one call of the callback, with answered false.
  http.noAnswer("/payments/report");
  int answers = 0;
  // Starts as true, so the false expected below can only have been written by the callback.
  bool answered = true;
  const auto id = send(http, paymentReportRequest(kBase, {"1", "ios", "de", "piktoterra", "4,99 €"}),
                       [&](const HttpResponse& r) {
                         ++answers;
                         answered = r.answered;
                       });
  EXPECT_TRUE(id);
  EXPECT_EQ(answers, 0) << "never inside the call";
  // More rounds than one answer needs: a repeated request or a second callback would show up here.
  for (int i = 0; i < 3; ++i) http.pump();
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(answered);
  ASSERT_EQ(http.requests().size(), 1u) << "nothing is repeated";
  EXPECT_EQ(http.requests()[0].body, "&fb_id=1&os=ios&locale=de&app_id=piktoterra&purchaseString=4,99 €");

  // Without a callback the answer is dropped; without a base nothing goes out.
  EXPECT_TRUE(send(http, servicesGet(kBase, "/x")));
  http.pump();
  EXPECT_FALSE(send(http, servicesGet("", "/x")));
  // The purchase report and the request to /x. The send without a base added nothing.
  EXPECT_EQ(http.requests().size(), 2u);
}

TEST(MakersServices, ThePaymentReportFromTheRunsState) {
  struct Case {
    // Desktop has no name of its own in the report and goes out as android.
    Platform platform;
    const char* facebookId;
    const char* language;
    std::string body;
  };
  const std::vector<Case> cases = {
      {Platform::Android, nullptr, "en",
       "&fb_id=unknown&os=android&locale=en&app_id=piktoterra&purchaseString=$4.99"},
      {Platform::Ios, "100001", "th",
       "&fb_id=100001&os=ios&locale=th&app_id=piktoterra&purchaseString=$4.99"},
      {Platform::Desktop, nullptr, "de",
       "&fb_id=unknown&os=android&locale=de&app_id=piktoterra&purchaseString=$4.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    TestGame tg;
    tg.device.platformValue = c.platform;
    tg.settings.set("services.base_url", kBase);
    tg.restart();
    // Set only when the case has an id. Without one the report says unknown instead of leaving the
    // field empty.
    if (c.facebookId) tg->gameData.setFacebookID(c.facebookId);
    tg->localization.curLanguage = c.language;
    sendPaymentReport(*tg.game, "$4.99");
    const auto sent = tg.http.requestsTo("/payments/report");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://services.test/payments/report");
    EXPECT_EQ(sent[0].body, c.body);
  }
  // This game is given no services address, so the purchase report is dropped quietly and no
  // request is made.
  TestGame offline;
  sendPaymentReport(*offline.game, "$4.99");
  EXPECT_TRUE(offline.http.requests().empty());
}

}  // namespace
}  // namespace pikto::shop
