#pragma once
// The desktop HTTP client on libcurl: one multi handle driven by pump() without blocking.
// Redirects are followed (at most 5, http and https only).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace pikto {

class Settings;

class CurlHttpClient final : public HttpClient {
 public:
  // `defaultTimeoutSeconds` serves every request that gives no time-out of its own.
  explicit CurlHttpClient(std::string userAgent = "PiktoTerra",
                          double defaultTimeoutSeconds = kDefaultTimeoutSeconds);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId send(HttpRequest request, HttpCallback done) override;
  void cancel(HttpRequestId id) override;
  HttpResponse sendBlocking(HttpRequest request) override;
  void pump() override;
  std::size_t pending() const override;

  // The setting "http.timeout_seconds" (seconds, above 0); the default of 30 s when it is
  // missing or no such number.
  static double timeoutSetting(const Settings& settings);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pikto
