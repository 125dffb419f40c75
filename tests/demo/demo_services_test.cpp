// The demo services as the game meets them: the monetization route answers a fixture the game
// accepts and applies, the ad weights, promotion preferences, promotion list and icons feed the
// rotation and the cross-promotion, an unknown route answers 404, and every request is logged.
#include "demo_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <unordered_set>

#include "game/sandbox/sandbox_graph.h"
#include "game/shop/ads.h"
#include "game/shop/makers_services.h"
#include "game/social/friend_lists.h"
#include "game/social/vk_client.h"
#include "game/state/config.h"
#include "game/state/monetization.h"
#include "game/state/startup_sequence.h"
#include "platform/curl_http_client.h"
#include "platform/device.h"
#include "shop/promo_fixture.h"

namespace pikto::demo {
namespace {

TEST(DemoServices, AnswersTheMonetizationRequestFromItsFixtureAndLogsEveryRequest) {
  std::mutex mutex;
  std::vector<std::string> lines;
  // The services listen on a second thread while the test runs on its own, so the log lines are
  // added and read under one mutex. Mutex and lines are declared first and so outlive the
  // services.
  DemoServices services(loadRoutes(PIKTO_DEMO_FIXTURES), [&](const std::string& line) {
    const std::lock_guard<std::mutex> lock(mutex);
    lines.push_back(line);
  });
  // Port 0 asks the system for a free port, which lets tests run side by side; bind returns the
  // port chosen, and the address below needs it.
  const int port = services.bind(0);
  ASSERT_GT(port, 0);
  std::thread server([&] { services.listen(); });
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  CurlHttpClient http;
  Config config;
  // Built by the game's own function and used again in the expected log line, so the request and
  // the log are compared with the same text.
  const std::string query = monetizationQuery("en", config.CONTENT_VERSION, Platform::Android);
  HttpRequest get;
  get.url = base + "/app/piktoterra/monetization?" + query;
  const HttpResponse answer = http.sendBlocking(get);
  EXPECT_EQ(answer.code, 200);
  // With exceptions switched off, a broken answer becomes a discarded value and fails the
  // acceptance check instead of throwing.
  const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
  ASSERT_TRUE(monetizationAnswerAccepted(body));
  ASSERT_TRUE(SetBalancePreferences(config, body));
  EXPECT_EQ(config.STARTING_MONEY, 250);

  HttpRequest post;
  post.method = HttpRequest::Method::Post;
  post.url = base + "/no/such/route";
  post.body = "&a=1";
  EXPECT_EQ(http.sendBlocking(post).code, 404);

  // stop() lets listen() return and join() waits for that, so the log is complete when it is
  // compared. A POST line carries the body after the status; a GET line has none.
  services.stop();
  server.join();
  const std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ(lines, (std::vector<std::string>{"GET /app/piktoterra/monetization?" + query + " 200",
                                             "POST /no/such/route 404 body: &a=1"}));
}

TEST(DemoServices, AnswersTheVkWallPostAndLogsItWithoutTheToken) {
  std::vector<std::string> lines;
  std::mutex mutex;
  DemoServices services(loadRoutes(PIKTO_DEMO_FIXTURES), [&](const std::string& line) {
    const std::lock_guard<std::mutex> lock(mutex);
    lines.push_back(line);
  });
  const int port = services.bind(0);
  ASSERT_GT(port, 0);
  std::thread server([&] { services.listen(); });
  CurlHttpClient http;
  HttpRequest get;
  get.url =
      "http://127.0.0.1:" + std::to_string(port) + "/method/wall.post?message=hi&access_token=abc123&x=1";
  const HttpResponse answer = http.sendBlocking(get);
  EXPECT_EQ(answer.code, 200);
  EXPECT_TRUE(social::VkClient::reportsPost(answer.body));
  services.stop();
  server.join();
  const std::lock_guard<std::mutex> lock(mutex);
  // The token stands between two other parameters in the request, so this shows that its value
  // alone is masked and that the rest of the query, x=1 included, stays readable.
  EXPECT_EQ(lines, std::vector<std::string>{"GET /method/wall.post?message=hi&access_token=***&x=1 200"});
}

TEST(DemoServices, ThePushRegistrationNeedsTheDemoCredentials) {
  std::mutex mutex;
  std::vector<std::string> lines;
  DemoServices services(loadRoutes(PIKTO_DEMO_FIXTURES), [&](const std::string& line) {
    const std::lock_guard<std::mutex> lock(mutex);
    lines.push_back(line);
  });
  const int port = services.bind(0);
  ASSERT_GT(port, 0);
  std::thread server([&] { services.listen(); });
  CurlHttpClient http;
  HttpRequest post;
  post.method = HttpRequest::Method::Post;
  post.url = "http://127.0.0.1:" + std::to_string(port) + "/app/piktoterra";
  post.body = "&os=Linux&token=sandbox-1&locale=en&playingLang=en&time_zone=+0300";
  // The same request goes out three times with only the credentials changed: none, then the right
  // user with a wrong password, then both right. Only the last may be answered with 200.
  EXPECT_EQ(http.sendBlocking(post).code, 401);
  post.basicAuthUser = "sandy";
  post.basicAuthPassword = "000000";
  EXPECT_EQ(http.sendBlocking(post).code, 401);
  post.basicAuthPassword = "246810";
  EXPECT_EQ(http.sendBlocking(post).code, 200);
  services.stop();
  server.join();
  const std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "POST /app/piktoterra 200 body: " + post.body);
  for (const std::string& line : lines) EXPECT_EQ(line.find("246810"), std::string::npos);
}

// The demo services on a free port, serving from the build's runtime folder, with their log.
struct RunningServices {
  // Members are built in the order written, and that order matters: the log needs the mutex and
  // the lines, the port needs the services, and the thread must start after the bind. It captures
  // this, so the object has to stay where it is.
  std::mutex mutex;
  std::vector<std::string> lines;
  DemoServices services{loadRoutes(PIKTO_DEMO_FIXTURES, "."), [this](const std::string& line) {
                          const std::lock_guard<std::mutex> lock(mutex);
                          lines.push_back(line);
                        }};
  int port = services.bind(0);
  std::thread server{[this] { services.listen(); }};
  std::string base = "http://127.0.0.1:" + std::to_string(port);
  // stop() has to come before join(), which would otherwise wait for a listen() that does not
  // return. Joining here also matters because destroying a joinable std::thread ends the program.
  ~RunningServices() {
    services.stop();
    server.join();
  }
};

TEST(DemoServices, FeedTheAdRotationAndTheCrossPromotionWithTheirIcons) {
  // Held by pointer so that the test can end the services at a chosen point, after the game in the
  // inner block is gone.
  auto demo = std::make_unique<RunningServices>();
  ASSERT_GT(demo->port, 0);
  {
    // A desktop game on the real HTTP client, real files and the SDL image codec, its maker's
    // services the demo services; the client and its open connections go before they stop.
    test::PromoGame g;
    // The address is set before restart(), so that the game started there works with it; the
    // reference to the game is taken afterwards.
    g.settings.set("services.base_url", demo->base);
    Game& game = g.restart();
    game.startup.platformIds = game.config.forPlatform(false);
    startAdRotation(game);
    // Set to true first, so that the false expected below has to come from the services' answer.
    game.advertisement.REVIEW = true;
    game.advertisement.init();
    g.settle();

    std::map<std::string, std::pair<bool, double>> weights;
    for (const auto& [kind, provider] : game.ads->providers)
      weights[kind] = {provider->active, provider->weight};
    EXPECT_EQ(weights, (std::map<std::string, std::pair<bool, double>>{{"adcolony", {true, 1}},
                                                                       {"chartboost", {true, 3}},
                                                                       {"inmobi", {true, 1}},
                                                                       {"playhaven", {true, 1}}}));
    EXPECT_EQ(game.advertisement.REVIEW, nlohmann::json(false));
    // Every other game with an English description, in the list's order, each with its icon.
    std::vector<std::string> names;
    for (const shop::PromoItem& item : game.advertisement.getAdvertisementItemsForIngamePromo()) {
      names.push_back(item.name);
      // Positions count from 1: the name is added first, so the first item is compared with a size
      // of 1.
      EXPECT_EQ(item.position, static_cast<int>(names.size()));
      EXPECT_TRUE(item.link && item.link->starts_with("https://apps.example.com/app/")) << item.name;
      EXPECT_GT(std::filesystem::file_size(item.image), 0u) << item.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"PiktoFauna", "PiktoChef", "PiktoCinema", "PiktoSport",
                                               "PiktoMusic"}));
  }
  const std::vector<std::string> lines = demo->lines;
  demo.reset();
  int icons = 0;
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.starts_with("GET /") && line.ends_with(" 200")) << line;
    if (line.starts_with("GET /icons/")) ++icons;
  }
  // Five promoted games and five icon requests: one download for each, none repeated.
  EXPECT_EQ(icons, 5);
  const auto asked = [&](const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.starts_with(start); });
  };
  EXPECT_TRUE(asked("GET /app/piktoterra/preferences?os=ios 200"));
  EXPECT_TRUE(asked("GET /app/piktoterra/preferences?locale=en&"));
  EXPECT_TRUE(asked("GET /app/piktoterra/promo_list?&os=android&locale=en 200"));
}

TEST(DemoServices, AnswerTheSandboxFacebooksGraphAndTheSocialReports) {
  RunningServices demo;
  ASSERT_GT(demo.port, 0);
  CurlHttpClient http;
  sandbox::SandboxGraph graph(http, demo.base);
  std::map<std::string, std::pair<bool, nlohmann::json>> answers;
  // Answers are filed under their path, so each call below needs a path of its own; two alike
  // would leave fewer than the six entries asserted later.
  auto ask = [&](const std::string& verb, const std::string& path,
                 std::map<std::string, std::string> fields) {
    graph.request(verb, path, std::move(fields), "SANDBOXTOKEN",
                  [&answers, path](bool ok, const nlohmann::json& answer) {
                    answers[path] = {ok, answer};
                  });
  };
  ask("GET", "me?", {});
  ask("GET", "/me/permissions", {});
  ask("GET", "/me/friends?", {{"fields", "picture,name,devices"}});
  ask("GET", "/100000000000555/scores", {});
  ask("POST", "/me/scores", {{"score", "27"}});
  ask("POST", "/me/feed", {{"name", "Guess the place"}, {"link", demo.base + "/canvas/piktoshare/?x=1"}});
  // Requests run only while pump() is called. The loop gives up after 500 rounds of 5 ms, about
  // 2.5 seconds plus the pumping, so a lost answer fails the count below instead of hanging the
  // test.
  for (int i = 0; i < 500 && http.pending() > 0; ++i) {
    http.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(answers.size(), 6u);
  for (const auto& [path, answer] : answers) EXPECT_TRUE(answer.first) << path;

  // The player's id (the family answer is the same document) and a relative, all digit strings.
  const nlohmann::json& me = answers["me?"].second;
  EXPECT_EQ(social::graphId(me["id"]), "100000000000042");
  ASSERT_EQ(me["family"]["data"].size(), 1u);
  EXPECT_TRUE(social::graphId(me["family"]["data"][0]["id"]));
  // No publishing granted: the game asks for it.
  const nlohmann::json& granted = answers["/me/permissions"].second["data"][0];
  // value() gives 0 for an absent key, so a permission that is missing and one set to 0 both count
  // as not granted.
  EXPECT_NE(granted.value("publish_actions", 0), 1);
  EXPECT_NE(granted.value("publish_stream", 0), 1);

  // Friends: ids of digits, each once; the playing ones are the score list's; their pictures are
  // the demo services' own PNG files.
  const nlohmann::json& friends = answers["/me/friends?"].second["data"];
  std::unordered_set<std::string> ids;
  std::set<std::string> pictures;
  for (const nlohmann::json& f : friends) {
    const auto id = social::graphId(f["id"]);
    ASSERT_TRUE(id) << f.dump();
    EXPECT_TRUE(ids.insert(*id).second) << *id;
    // Friends with a silhouette have no picture of their own to fetch. The set keeps each address
    // once, so shared pictures are downloaded a single time.
    if (!f["picture"]["data"]["is_silhouette"].get<bool>()) pictures.insert(f["picture"]["data"]["url"]);
  }
  EXPECT_GE(friends.size(), 3u + 18u) << "three playing friends and three pages of invitable ones";
  const nlohmann::json& scores = answers["/100000000000555/scores"].second["data"];
  ASSERT_EQ(scores.size(), 3u);
  for (const nlohmann::json& s : scores) EXPECT_TRUE(ids.count(s["user"]["id"].get<std::string>()));
  EXPECT_EQ(ids.count(me["family"]["data"][0]["id"].get<std::string>()), 1u);
  ASSERT_FALSE(pictures.empty());
  for (const std::string& url : pictures) {
    ASSERT_TRUE(url.starts_with(demo.base + "/avatars/")) << url;
    const HttpResponse picture = http.getBlocking(url, 5);
    EXPECT_EQ(picture.code, 200) << url;
    // The first four bytes of the PNG signature. The escape ends before the P, which is no hex
    // digit.
    EXPECT_TRUE(picture.body.starts_with("\x89PNG")) << url;
  }
  EXPECT_EQ(http.getBlocking(demo.base + "/avatars/../graph_me.json", 5).code, 404);

  const auto user =
      shop::socialUserReportRequest(demo.base, {"piktoterra", "en", "100000000000042", "android"});
  const auto invite =
      shop::inviteReportRequest(demo.base, {"piktoterra", "en", "100000000000301", "100000000000042", "ios"});
  ASSERT_TRUE(user && invite);
  EXPECT_EQ(http.sendBlocking(*user).code, 200);
  EXPECT_EQ(http.sendBlocking(*invite).code, 200);

  // The server thread is still running here, so the log is read under the lock. Declared after
  // demo, the lock is released before demo's destructor stops and joins the thread, which may
  // still want to log.
  const std::lock_guard<std::mutex> lock(demo.mutex);
  for (const std::string& line : demo.lines) EXPECT_EQ(line.find("SANDBOXTOKEN"), std::string::npos) << line;
  // In a POST the token travels as a body field, so the masking has to work there as well as in a
  // query.
  EXPECT_NE(
      std::find(demo.lines.begin(), demo.lines.end(), "POST /me/scores 200 body: access_token=***&score=27"),
      demo.lines.end());
}

TEST(DemoServices, RefusesAFixtureOutsideItsFolder) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::string dir = testing::TempDir() + "demo-fixtures-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  // The stream is a temporary, destroyed at the end of this statement, so the file is written out
  // and closed before loadRoutes reads it.
  std::ofstream(dir + "/routes.json")
      << R"({"routes": [{"method": "GET", "path": "/x", "file": "../secret"}]})";
  // The path is refused while the routes are loaded, before there is a server that could answer
  // with the file.
  EXPECT_THROW(loadRoutes(dir), std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pikto::demo
