/*
 * Scripts answers by a part of the address and checks when callers receive them. Requests made
 * with get() and post() are recorded at once, but their callbacks run only inside pump(), while
 * getBlocking() returns its answer directly. A request without a usable rule still gets its
 * callback, with answered false.
 */
#include "platform/scripted_http.h"

#include <gtest/gtest.h>

#include <vector>

namespace pikto {
namespace {

TEST(ScriptedHttp, AnswersFromTheScriptInALaterPump) {
  ScriptedHttp http;
  // The last argument limits the rule to one use, so of two equal requests only the first gets the
  // 200.
  http.answer("/monetization?", 200, R"({"version":"m1"})", 1);
  http.noAnswer("/preferences?");
  std::vector<HttpResponse> got;
  auto keep = [&](const HttpResponse& r) { got.push_back(r); };

  http.get("https://s.example/app/piktoterra/monetization?locale=en", 5, keep);
  http.get("https://s.example/app/piktoterra/monetization?locale=en", 5, keep);  // rule used up
  http.post("https://s.example/app/piktoterra/preferences?", "&a=1", 5, keep);
  http.get("/app/piktoterra/promo_list?", 5, keep);  // empty base address: not sent
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(http.requests().size(), 3u);
  EXPECT_EQ(http.requestsTo("preferences").at(0).body, "&a=1");

  http.pump();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_TRUE(got[0].answered);
  EXPECT_EQ(got[0].code, 200);
  EXPECT_EQ(got[0].body, R"({"version":"m1"})");
  for (std::size_t k = 1; k < 4; ++k) EXPECT_FALSE(got[k].answered) << k;
}

TEST(ScriptedHttp, HoldingCancellingAndRequestsFromCallbacks) {
  ScriptedHttp http;
  http.answer("example", 200, "ok");
  int answers = 0;
  http.setHolding(true);
  const HttpRequestId dropped = http.get("https://example/a", 5, [&](const HttpResponse&) { ++answers; });
  http.get("https://example/b", 5, [&](const HttpResponse&) {
    ++answers;
    http.get("https://example/c", 5, [&](const HttpResponse&) { ++answers; });
  });
  http.pump();
  EXPECT_EQ(answers, 0);
  // Cancelled while held, so its callback must never run: the count goes from 0 to 1, not 2.
  http.cancel(dropped);
  http.setHolding(false);
  http.pump();
  EXPECT_EQ(answers, 1);  // the request made in the callback waits for the next pump
  http.pump();
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(http.getBlocking("https://example/d", 5).body, "ok");
  EXPECT_FALSE(http.getBlocking("", 5).answered);
}

}  // namespace
}  // namespace pikto
