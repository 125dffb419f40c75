// The demo services as the game meets them: the monetization route answers a fixture the game
// accepts and applies, an unknown route answers 404, and every request is logged.
#include "demo_services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "game/state/config.h"
#include "game/state/monetization.h"
#include "platform/curl_http_client.h"
#include "platform/device.h"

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
