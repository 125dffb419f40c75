#pragma once
// HTTP client. Asynchronous requests are started by send()/get()/post() and answered by
// pump(), which the game calls once per tick on the game thread: every callback runs inside
// pump(), never inside the call that started the request, and a request started from a
// callback is answered in a later pump() at the earliest.
//
// A URL that is not an absolute http:// or https:// address (an empty base address gives "" or
// a bare path) is not sent; the caller sees no answer ({answered = false}) in the next pump(),
// exactly as for a refused connection or a time-out. TLS peers are always verified.
// Every request carries a time-out; a time-out of 0 or less means the default of 30 s.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pikto {

struct HttpResponse {
  bool answered = false;  // false: refused, time-out, unreachable, not sent
  int code = 0;           // the HTTP status when answered
  std::string body;       // raw bytes
};

struct HttpRequest {
  enum class Method { Get, Post };
  Method method = Method::Get;
  std::string url;
  std::string body;  // POST body as given (form bodies are the caller's text)
  std::string contentType = "application/x-www-form-urlencoded";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string basicAuthUser;  // basic authentication when the user is not empty
  std::string basicAuthPassword;
  double timeoutSeconds = 0;
  // A body larger than this is not taken (no answer, as for a time-out); 0: the client's own
  // cap of 64 MB. Set it to the reader's limit of the answer's kind (base/json_reader.h).
  std::size_t maxBodyBytes = 0;
};

using HttpCallback = std::function<void(const HttpResponse&)>;
using HttpRequestId = std::uint64_t;

// True when the URL is an absolute http:// or https:// address that a client may send.
bool isSendableUrl(const std::string& url);
// True when the URL is sendable and its host is this machine: "localhost", 127.0.0.0/8 in
// dotted form or [::1].
bool isLoopbackUrl(const std::string& url);

class HttpClient {
 public:
  static constexpr double kDefaultTimeoutSeconds = 30.0;

  virtual ~HttpClient();

  virtual HttpRequestId send(HttpRequest request, HttpCallback done) = 0;
  // Drops the callback of a request that has not been answered yet (its owner went away).
  virtual void cancel(HttpRequestId id) = 0;
  // Blocks the calling thread until the answer or the time-out.
  virtual HttpResponse sendBlocking(HttpRequest request) = 0;
  virtual void pump() = 0;
  // Requests started and not yet answered or cancelled.
  virtual std::size_t pending() const = 0;

  HttpRequestId get(std::string url, double timeoutSeconds, HttpCallback done);
  HttpRequestId post(std::string url, std::string formBody, double timeoutSeconds, HttpCallback done);
  HttpResponse getBlocking(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes = 0);
};

}  // namespace pikto
