#pragma once
// The desktop HTTP client on libcurl: one multi handle driven by pump() without blocking.
// Redirects are followed (at most 5, http and https only).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace pikto {

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(std::string userAgent = "PiktoTerra");
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId send(HttpRequest request, HttpCallback done) override;
  void cancel(HttpRequestId id) override;
  HttpResponse sendBlocking(HttpRequest request) override;
  void pump() override;
  std::size_t pending() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pikto
