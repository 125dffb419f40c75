// The demo services as the game meets them: the monetization route answers a fixture the game
// accepts and applies, the ad weights, promotion preferences, promotion list and icons feed the
// rotation and the cross-promotion, an unknown route answers 404, and every request is logged.
#include "demo_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "game/shop/ads.h"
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
  DemoServices services(loadRoutes(PIKTO_DEMO_FIXTURES), [&](const std::string& line) {
    const std::lock_guard<std::mutex> lock(mutex);
    lines.push_back(line);
  });
  const int port = services.bind(0);
  ASSERT_GT(port, 0);
  std::thread server([&] { services.listen(); });
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  CurlHttpClient http;
  Config config;
  const std::string query = monetizationQuery("en", config.CONTENT_VERSION, Platform::Android);
  HttpRequest get;
  get.url = base + "/app/piktoterra/monetization?" + query;
  const HttpResponse answer = http.sendBlocking(get);
  EXPECT_EQ(answer.code, 200);
  const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
  ASSERT_TRUE(monetizationAnswerAccepted(body));
  ASSERT_TRUE(SetBalancePreferences(config, body));
  EXPECT_EQ(config.STARTING_MONEY, 250);

  HttpRequest post;
  post.method = HttpRequest::Method::Post;
  post.url = base + "/no/such/route";
  post.body = "&a=1";
  EXPECT_EQ(http.sendBlocking(post).code, 404);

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

TEST(DemoServices, FeedTheAdRotationAndTheCrossPromotionWithTheirIcons) {
  std::mutex mutex;
  std::vector<std::string> lines;
  // The icons are the build's (the runtime folder is the working directory).
  DemoServices services(loadRoutes(PIKTO_DEMO_FIXTURES, "."), [&](const std::string& line) {
    const std::lock_guard<std::mutex> lock(mutex);
    lines.push_back(line);
  });
  const int port = services.bind(0);
  ASSERT_GT(port, 0);
  std::thread server([&] { services.listen(); });

  {
    // A desktop game on the real HTTP client, real files and the SDL image codec, its maker's
    // services the demo services; the client and its open connections go before they stop.
    test::PromoGame g;
    g.settings.set("services.base_url", "http://127.0.0.1:" + std::to_string(port));
    Game& game = g.restart();
    game.startup.platformIds = game.config.forPlatform(false);
    startAdRotation(game);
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
      EXPECT_EQ(item.position, static_cast<int>(names.size()));
      EXPECT_TRUE(item.link && item.link->starts_with("https://apps.example.com/app/")) << item.name;
      EXPECT_GT(std::filesystem::file_size(item.image), 0u) << item.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"PiktoFauna", "PiktoChef", "PiktoCinema", "PiktoSport",
                                               "PiktoMusic"}));
  }
  services.stop();
  server.join();

  const std::lock_guard<std::mutex> lock(mutex);
  int icons = 0;
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.starts_with("GET /") && line.ends_with(" 200")) << line;
    if (line.starts_with("GET /icons/")) ++icons;
  }
  EXPECT_EQ(icons, 5);
  const auto asked = [&](const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.starts_with(start); });
  };
  EXPECT_TRUE(asked("GET /app/piktoterra/preferences?os=ios 200"));
  EXPECT_TRUE(asked("GET /app/piktoterra/preferences?locale=en&"));
  EXPECT_TRUE(asked("GET /app/piktoterra/promo_list?&os=android&locale=en 200"));
}

TEST(DemoServices, RefusesAFixtureOutsideItsFolder) {
  const std::string dir = testing::TempDir() + "demo-fixtures-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/routes.json")
      << R"({"routes": [{"method": "GET", "path": "/x", "file": "../secret"}]})";
  EXPECT_THROW(loadRoutes(dir), std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pikto::demo
