// The VK client: its login in the web view, the token read only from the configured redirect,
// and wall.post against a loopback VK.
#include "game/social/vk_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/log.h"
#include "engine/clock.h"
#include "engine/scheduler.h"
#include "platform/curl_http_client.h"
#include "platform/scripted_web_view.h"
#include "platform/settings.h"
#include "support/loopback_server.h"

namespace pikto::social {
namespace {

using test::LoopbackServer;
using test::ServerAnswer;

// Drives a VkClient through login and posting with a scripted web view, a curl HTTP client and a
// loopback server in the place of the VK API. The fixture holds the state the tests share:
// client() builds and initialises a client from the current settings, post() hands it a post whose
// callbacks write to `pageLoadedCalls` and `results`, and redirect() gives the address where a
// token is accepted. client() must come before post(), which uses `vk`. Time and HTTP move when a
// test calls tick(), awaitResults() or http.pump().
class VkClientTest : public testing::Test {
 protected:
  // The API address comes from the running server, so it is set here and not as a constant. The
  // log sink copies its string_view, which need not outlive the call.
  VkClientTest() {
    settings.set("vk.auth_url", "https://oauth.vk.test");
    settings.set("vk.api_url", server.base());
    log::setSink([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
  }
  // The destructor body runs before the members are destroyed, so dropping the sink here keeps a
  // line logged during their destruction from reaching a dead `logLines`.
  ~VkClientTest() override { log::setSink({}); }

  VkClient& client(const std::string& appId = "1234567") {
    // Settings are read anew on each call, so a test can change an address first. The new client
    // shares the view, HTTP client and timers with the one it replaces, and references to the old
    // one dangle afterwards.
    vk = std::make_unique<VkClient>(view, http, settings.get("vk.auth_url"), settings.get("vk.api_url"));
    vk->init(appId, {0, 0, 320, 568}, timers);
    return *vk;
  }
  // One post with counting callbacks; the login page is left to the test.
  void post(const std::string& message = "msg", const std::string& attachments = "photo-1_2,link") {
    vk->postToFeed(
        message, attachments, [this] { ++pageLoadedCalls; },
        [this](bool posted) { results.push_back(posted); });
  }
  std::string redirect() const { return server.base() + "/blank.html"; }
  // Pumps HTTP until `count` results have come (or five seconds have passed).
  void awaitResults(std::size_t count) {
    // A timeout is no failure in itself, so callers check `results` afterwards. The loop stops
    // pumping once enough results are in; a surplus answer shows only if the test pumps on.
    for (int i = 0; i < 500 && results.size() < count; ++i) {
      http.pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  void tick(double seconds) {
    // Timers run after each single tick, not after one big jump, so a wait ends at its own tick.
    // No real time passes.
    for (int i = 0; i < seconds * Clock::kTicksPerSecond; ++i) {
      clock.advance();
      timers.runDue();
    }
  }

  LoopbackServer server;
  Settings settings;
  ScriptedWebView view;
  CurlHttpClient http;
  Clock clock;
  Scheduler timers{clock};
  // Declared after the view, HTTP client and timers it is given, so it is destroyed before them.
  std::unique_ptr<VkClient> vk;
  int pageLoadedCalls = 0;
  std::vector<bool> results;
  std::vector<std::string> logLines;
};

TEST_F(VkClientTest, InitBuildsTheLoginAddressAndTheHiddenView) {
  VkClient& c = client();
  EXPECT_TRUE(c.available());
  const std::string prefix = "https://oauth.vk.test/oauth/authorize?";
  ASSERT_TRUE(c.loginAddress().starts_with(prefix));
  std::string query = c.loginAddress().substr(prefix.size());
  std::multiset<std::string> pairs;
  // Splits the query at "&" into a multiset, so parameter order is free but a repeated parameter
  // fails. For "a=1&b=2" (size 7) the ends are 3 and 7; the last comes from clamping npos to the
  // size, and start = 8 ends the loop.
  for (std::size_t start = 0; start <= query.size();) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    pairs.insert(query.substr(start, end - start));
    start = end + 1;
  }
  const std::string encodedRedirect =
      "http%3A%2F%2F127.0.0.1%3A" + std::to_string(server.port()) + "%2Fblank.html";
  EXPECT_EQ(pairs,
            (std::multiset<std::string>{"client_id=1234567", "scope=wall", "redirect_uri=" + encodedRedirect,
                                        "display=touch", "response_type=token"}));
  ASSERT_TRUE(view.frame);
  EXPECT_EQ(view.frame->width, 320);
  EXPECT_EQ(view.frame->height, 568);
  EXPECT_FALSE(view.visible);
  EXPECT_FALSE(view.toolbar);
  EXPECT_TRUE(view.scalesPageToFit);
}

TEST_F(VkClientTest, WithoutAnIdOrAnAddressTheClientIsUnavailableAndSaysSoOnce) {
  for (const char* missing : {"app id", "vk.auth_url", "vk.api_url"}) {
    SCOPED_TRACE(missing);
    // Both addresses are put back in each round, since the blank left by the round before would
    // otherwise hide which missing value made the client unavailable.
    settings.set("vk.auth_url", "https://oauth.vk.test");
    settings.set("vk.api_url", server.base());
    if (std::string(missing) != "app id") settings.set(missing, "");
    logLines.clear();
    VkClient& c = client(std::string(missing) == "app id" ? "" : "1234567");
    // This repeats init() on the same client, so the single "VK" line expected below covers both
    // calls.
    c.init("", {0, 0, 320, 568}, timers);  // a second scene
    EXPECT_FALSE(c.available());
    EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                            [](const std::string& l) { return l.find("VK") != std::string::npos; }),
              1);
    EXPECT_FALSE(view.frame);
  }
}

// One navigation: `loads` is the answer expected from shouldStartLoad, and `loggedIn` tells
// whether the waiting post then goes out.
struct LoadCase {
  const char* name;
  std::string url;  // "$R" stands for the configured redirect
  bool loads;
  bool viewAfter;  // the view is shown before the navigation
  bool loggedIn;
};

TEST_F(VkClientTest, ShouldStartLoadAcceptsATokenOnlyFromTheRedirect) {
  const LoadCase cases[] = {
      {"login form", "https://oauth.vk.test/oauth/authorize?client_id=1", true, true, false},
      {"token first", "$R#access_token=T&expires_in=0&user_id=U", false, false, true},
      {"user id first", "$R#user_id=U&access_token=T", false, false, true},
      {"refused by the player", "$R#error=access_denied&error_reason=user_denied", false, false, false},
      {"access_denied alone", "$R#error=access_denied", false, true, false},
      {"foreign page with a token", "https://evil.test/page#access_token=X&user_id=Y", true, true, false},
      {"token in the redirect's query", "$R?access_token=X&user_id=Y", true, true, false},
  };
  server.respond(200, R"({"response":{"post_id":5}})");
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh client has no token; one kept from an earlier case would let the post go without a
    // login.
    client();
    results.clear();
    // The server keeps its requests across cases, so the count is checked against this baseline:
    // the second token case starts from 1 and expects 2.
    const std::size_t postsBefore = server.requestsTo("/method/wall.post").size();
    post();
    ASSERT_TRUE(view.shouldStartLoad);
    // Shown by hand, as no page has loaded here; a hidden view afterwards is thus the work of
    // shouldStartLoad.
    view.show();
    std::string url = c.url;
    if (url.starts_with("$R")) url = redirect() + url.substr(2);
    EXPECT_EQ(view.shouldStartLoad(url), c.loads);
    EXPECT_EQ(view.visible, c.viewAfter);
    if (c.loggedIn) awaitResults(1);
    // Gives a stray request or second answer the chance to show up. Cases without a login skip
    // awaitResults, which would spend its full five seconds.
    for (int i = 0; i < 5; ++i) http.pump();
    const auto sent = server.requestsTo("/method/wall.post");
    ASSERT_EQ(sent.size(), postsBefore + (c.loggedIn ? 1 : 0));
    EXPECT_EQ(results, c.loggedIn ? std::vector<bool>{true} : std::vector<bool>{});
    if (c.loggedIn) {
      EXPECT_EQ(sent.back().param("access_token"), "T");
    }
  }
}

// `refused` means the server is stopped for the case, so `status` and `body` go unused.
struct PostCase {
  const char* name;
  int status;
  std::string body;
  bool refused;
  bool posted;
};

TEST_F(VkClientTest, PostToFeedIsTrueOnlyForAPostIdAndAnswersOnce) {
  const PostCase cases[] = {
      {"post id", 200, R"({"response":{"post_id":5}})", false, true},
      {"error", 200, R"({"error":{}})", false, false},
      {"response without post id", 200, R"({"response":{}})", false, false},
      {"response not an object", 200, R"({"response":5})", false, false},
      {"no JSON", 200, "<html>", false, false},
      {"refused", 0, "", true, false},
  };
  VkClient& c = client();
  post();
  ASSERT_EQ(view.loaded, std::vector<std::string>{c.loginAddress()});
  ASSERT_TRUE(view.navigate(c.loginAddress()));
  EXPECT_EQ(pageLoadedCalls, 1);
  EXPECT_TRUE(view.visible);
  // The first case's post goes once the redirect is refused with its token.
  server.respond(cases[0].status, cases[0].body);
  ASSERT_FALSE(view.navigate(redirect() + "#access_token=T0K&expires_in=0&user_id=77"));
  EXPECT_FALSE(view.visible);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const PostCase& pc = cases[i];
    SCOPED_TRACE(pc.name);
    if (i > 0) {
      // The refused case has to stay last in the table, because the stopped server is not started
      // again.
      if (pc.refused) {
        server.stop();
      } else {
        server.respond(pc.status, pc.body);
      }
      // Cyrillic text, spaces, "&", "=" and "?" must come back unchanged from the server's parsed
      // parameters; an unescaped "&" would cut the attachments short.
      post("Две буквы, 2 слова; " + std::to_string(i), "photo-9_1,https://store.test/a?b=c&d");
    }
    awaitResults(i + 1);
    ASSERT_EQ(results.size(), i + 1);
    EXPECT_EQ(results[i], pc.posted);
    if (!pc.refused) {
      const auto sent = server.requestsTo("/method/wall.post");
      ASSERT_EQ(sent.size(), i + 1);
      EXPECT_EQ(sent[i].param("access_token"), "T0K");
      if (i > 0) {
        EXPECT_EQ(sent[i].param("message"), "Две буквы, 2 слова; " + std::to_string(i));
        EXPECT_EQ(sent[i].param("attachments"), "photo-9_1,https://store.test/a?b=c&d");
      }
    }
  }
  // Every later post reused the token: one page, one login.
  EXPECT_EQ(view.loaded.size(), 1u);
  EXPECT_EQ(pageLoadedCalls, 1);
  // All six results are in by now, so a second answer to some post would lift the count above the
  // size of the table.
  for (int i = 0; i < 20; ++i) http.pump();
  EXPECT_EQ(results.size(), std::size(cases));
  for (const std::string& line : logLines) EXPECT_EQ(line.find("T0K"), std::string::npos) << line;
}

TEST_F(VkClientTest, ALoginPageThatNeverLoadsLetsTheSpinnerGoAfterTenSeconds) {
  client();
  post();
  // Stops half a second short of the wait; the next tick of one second passes it by half a second.
  // The page-loaded callback then fires though the view stays hidden.
  tick(VkClient::kLoginPageWait - 0.5);
  EXPECT_EQ(pageLoadedCalls, 0);
  tick(1);
  EXPECT_EQ(pageLoadedCalls, 1);
  EXPECT_FALSE(view.visible);
  // A later load still goes on.
  ASSERT_TRUE(view.navigate(vk->loginAddress()));
  EXPECT_TRUE(view.visible);
  // The callback ran once for the timeout and once for the late load, so callers must cope with
  // two calls for one post.
  EXPECT_EQ(pageLoadedCalls, 2);
  // A page that loaded in time leaves nothing for the wait to do.
  pageLoadedCalls = 0;
  client();
  post();
  ASSERT_TRUE(view.navigate(vk->loginAddress()));
  tick(VkClient::kLoginPageWait + 1);
  EXPECT_EQ(pageLoadedCalls, 1);
}

}  // namespace
}  // namespace pikto::social
