// The desktop HTTP client against real servers on loopback.
#include "platform/curl_http_client.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "base/log.h"
#include "platform/settings.h"
#include "support/loopback_server.h"

namespace pikto {
namespace {

using namespace std::chrono_literals;

using test::LoopbackServer;
using test::ServerAnswer;
using test::ServerRequest;

// Pumps like the game loop does, one tick every few milliseconds, until the answer came. The
// upper bound only keeps a broken client from hanging the suite.
void pumpUntil(HttpClient& client, const std::optional<HttpResponse>& answer) {
  const auto giveUp = std::chrono::steady_clock::now() + 20s;
  while (!answer && std::chrono::steady_clock::now() < giveUp) {
    client.pump();
    std::this_thread::sleep_for(2ms);
  }
}

// Starts one request and ticks until its callback ran.
HttpResponse answerOf(HttpClient& client, const std::function<void(HttpCallback)>& start) {
  std::optional<HttpResponse> answer;
  start([&](const HttpResponse& r) { answer = r; });
  pumpUntil(client, answer);
  if (!answer) ADD_FAILURE() << "the callback never ran";
  return answer.value_or(HttpResponse{});
}

class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.get("/hello", [](const ServerRequest& req) {
      return ServerAnswer{200, "hello " + req.param("name"), 0, "text/plain"};
    });
    server_.post("/form", [](const ServerRequest&) { return ServerAnswer{200, "thanks", 0, "text/plain"}; });
    server_.get("/missing", [](const ServerRequest&) { return ServerAnswer{404, "nope", 0, "text/plain"}; });
    server_.get("/slow", [this](const ServerRequest&) {
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, 10s, [this] { return release_; });
      return ServerAnswer{200, "late", 0, "text/plain"};
    });
    server_.get("/auth", [](const ServerRequest& req) {
      return ServerAnswer{200, req.header("Authorization"), 0, "text/plain"};
    });
    log::setSink([this](log::Level, std::string_view line) {
      std::lock_guard lock(mutex_);
      logged_ += std::string(line) + "\n";
    });
  }
  void TearDown() override {
    {
      std::lock_guard lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
    server_.stop();
    log::setSink({});
  }

  CurlHttpClient client_;
  LoopbackServer server_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::string logged_;
};

TEST_F(CurlHttpClientTest, GetAnswerArrivesOnlyWhenTheGameTicks) {
  std::optional<HttpResponse> answer;
  std::thread::id answeredOn;
  client_.get(server_.url("/hello?name=terra"), 5, [&](const HttpResponse& r) {
    answer = r;
    answeredOn = std::this_thread::get_id();
  });
  std::this_thread::sleep_for(300ms);  // the server could have answered by now
  EXPECT_FALSE(answer.has_value());
  EXPECT_EQ(client_.pending(), 1u);

  pumpUntil(client_, answer);
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->answered);
  EXPECT_EQ(answer->code, 200);
  EXPECT_EQ(answer->body, "hello terra");
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_EQ(client_.pending(), 0u);
  const auto seen = server_.requestsTo("/hello");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].target, "/hello?name=terra");
  EXPECT_TRUE(seen[0].body.empty());
}

TEST_F(CurlHttpClientTest, PostSendsTheFormBodyWithItsHeaders) {
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = server_.url("/form?via=game");
  request.body = "&id=42&name=a+b%26c";
  request.headers = {{"X-Pikto-Edition", "piktoterra"}};
  request.timeoutSeconds = 5;
  const HttpResponse answer = answerOf(client_, [&](HttpCallback done) { client_.send(request, done); });
  EXPECT_TRUE(answer.answered);
  EXPECT_EQ(answer.code, 200);
  EXPECT_EQ(answer.body, "thanks");

  const auto seen = server_.requestsTo("/form");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].target, "/form?via=game");
  EXPECT_EQ(seen[0].body, "&id=42&name=a+b%26c");
  EXPECT_EQ(seen[0].header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(seen[0].header("X-Pikto-Edition"), "piktoterra");
  EXPECT_EQ(seen[0].header("Content-Length"), "19");
  EXPECT_EQ(seen[0].param("name"), "a b&c");  // the form as the server decodes it
}

TEST_F(CurlHttpClientTest, ErrorStatusIsStillAnAnswerWithItsBody) {
  const HttpResponse answer =
      answerOf(client_, [&](HttpCallback done) { client_.get(server_.url("/missing"), 5, done); });
  EXPECT_TRUE(answer.answered);
  EXPECT_EQ(answer.code, 404);
  EXPECT_EQ(answer.body, "nope");
}

TEST_F(CurlHttpClientTest, TimeOutGivesNoAnswer) {
  const HttpResponse answer =
      answerOf(client_, [&](HttpCallback done) { client_.get(server_.url("/slow"), 0.3, done); });
  EXPECT_FALSE(answer.answered);
  EXPECT_EQ(answer.code, 0);

  const HttpResponse blocking = client_.getBlocking(server_.url("/slow"), 0.3);
  EXPECT_FALSE(blocking.answered);
}

TEST_F(CurlHttpClientTest, RequestsWithoutATimeOutTakeTheClientsDefault) {
  Settings settings;
  settings.set("http.timeout_seconds", "0.3");
  CurlHttpClient client("piktoterra", CurlHttpClient::timeoutSetting(settings));
  EXPECT_FALSE(
      answerOf(client, [&](HttpCallback done) { client.get(server_.url("/slow"), 0, done); }).answered);
  EXPECT_FALSE(client.getBlocking(server_.url("/slow"), 0).answered);
}

TEST(CurlHttpClientSettings, TimeOutSettingFallsBackToThirtySeconds) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"", 30}, {"12", 12}, {"2.5", 2.5}, {"0", 30}, {"-4", 30}, {"soon", 30}, {"9s", 30}, {"inf", 30}};
  for (const auto& [text, seconds] : cases) {
    Settings settings;
    if (!text.empty()) settings.set("http.timeout_seconds", text);
    EXPECT_EQ(CurlHttpClient::timeoutSetting(settings), seconds) << text;
  }
}

TEST_F(CurlHttpClientTest, RefusedConnectionGivesNoAnswerAndLogsNoSecret) {
  LoopbackServer closed;
  const int port = closed.port();
  closed.stop();
  const std::string url =
      "http://player:hunter2@127.0.0.1:" + std::to_string(port) + "/app/piktoterra?key=SECRETKEY";

  EXPECT_FALSE(answerOf(client_, [&](HttpCallback done) { client_.get(url, 5, done); }).answered);
  EXPECT_FALSE(client_.getBlocking(url, 5).answered);

  std::lock_guard lock(mutex_);
  EXPECT_NE(logged_.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << logged_;
  EXPECT_EQ(logged_.find("hunter2"), std::string::npos);
  EXPECT_EQ(logged_.find("SECRETKEY"), std::string::npos);
}

TEST_F(CurlHttpClientTest, EmptyBaseAddressSendsNothingAndAnswersInTheNextTick) {
  std::vector<HttpResponse> answers;
  auto keep = [&](const HttpResponse& r) { answers.push_back(r); };
  client_.get("/app/piktoterra/monetization?locale=en", 5, keep);
  client_.get("", 5, keep);
  client_.post("/payments/report", "&a=1", 5, keep);
  client_.get("ftp://127.0.0.1/file", 5, keep);
  EXPECT_TRUE(answers.empty());
  client_.pump();
  ASSERT_EQ(answers.size(), 4u);
  for (const HttpResponse& r : answers) EXPECT_FALSE(r.answered);
  EXPECT_FALSE(client_.getBlocking("/builds?build=1.6", 5).answered);
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(CurlHttpClientTest, CancelledRequestsStaySilentAndCallbacksMayStartRequests) {
  int cancelledCalls = 0;
  const HttpRequestId id =
      client_.get(server_.url("/hello?name=x"), 5, [&](const HttpResponse&) { ++cancelledCalls; });
  client_.cancel(id);
  const HttpRequestId unsent = client_.get("", 5, [&](const HttpResponse&) { ++cancelledCalls; });
  client_.cancel(unsent);

  std::optional<HttpResponse> second;
  std::optional<HttpResponse> first;
  client_.get(server_.url("/hello?name=one"), 5, [&](const HttpResponse& r) {
    first = r;
    client_.get(server_.url("/hello?name=two"), 5, [&](const HttpResponse& r2) { second = r2; });
  });
  pumpUntil(client_, first);
  EXPECT_FALSE(second.has_value());  // started inside a pump: answered in a later one
  pumpUntil(client_, second);
  ASSERT_TRUE(second && second->answered);
  EXPECT_EQ(second->body, "hello two");
  EXPECT_EQ(cancelledCalls, 0);
}

TEST_F(CurlHttpClientTest, BlockingGetAndBasicAuthentication) {
  const HttpResponse plain = client_.getBlocking(server_.url("/hello?name=start"), 5);
  EXPECT_TRUE(plain.answered);
  EXPECT_EQ(plain.body, "hello start");

  HttpRequest request;
  request.url = server_.url("/auth");
  request.basicAuthUser = "user";
  request.basicAuthPassword = "pass";
  request.timeoutSeconds = 5;
  EXPECT_EQ(client_.sendBlocking(request).body, "Basic dXNlcjpwYXNz");
}

// A self-signed certificate for 127.0.0.1, written as PEM files.
bool writeSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  if (!key || !cert) return false;
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(cert, name);
  const bool signedOk = X509_sign(cert, key, EVP_sha256()) > 0;
  FILE* c = std::fopen(certPath.c_str(), "w");
  FILE* k = std::fopen(keyPath.c_str(), "w");
  const bool written = c && k && PEM_write_X509(c, cert) &&
                       PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
  if (c) std::fclose(c);
  if (k) std::fclose(k);
  X509_free(cert);
  EVP_PKEY_free(key);
  return signedOk && written;
}

TEST(CurlHttpClientTls, UntrustedCertificateIsRefused) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("pikto_tls_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string cert = (dir / "cert.pem").string();
  const std::string key = (dir / "key.pem").string();
  ASSERT_TRUE(writeSelfSignedCertificate(cert, key));

  LoopbackServer server(cert, key);
  ASSERT_TRUE(server.running());
  server.get("/secret", [](const ServerRequest&) { return ServerAnswer{200, "should not arrive"}; });
  const std::string url = server.url("/secret");

  CurlHttpClient client;
  EXPECT_FALSE(answerOf(client, [&](HttpCallback done) { client.get(url, 5, done); }).answered);
  EXPECT_FALSE(client.getBlocking(url, 5).answered);
  EXPECT_TRUE(server.requests().empty());
  server.stop();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace pikto
