/*
 * Runs HTTP requests through libcurl's multi interface, driven by repeated calls to `pump`. `send`
 * either registers a transfer or queues an empty answer; `pump` advances the transfers, collects
 * the finished ones and then runs the callbacks, so no callback runs inside `send` or `cancel`.
 * `sendBlocking` goes round all this and holds the calling thread until its one transfer ends.
 * Nothing here locks, so calls on one client must not overlap between threads.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <set>

#include "base/log.h"
#include "platform/settings.h"

namespace pikto {
namespace {

// Bodies beyond this size are refused (no answer) rather than filling the memory.
constexpr std::size_t kMaxBodyBytes = 64u * 1024u * 1024u;

// The static's initialiser runs once per process, even when several threads arrive together.
void globalInit() {
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

// The host of a URL for log lines: no user name, password, path or query.
std::string hostOf(const std::string& url) {
  std::size_t start = url.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  std::size_t end = url.find_first_of("/?#", start);
  if (end == std::string::npos) end = url.size();
  std::string authority = url.substr(start, end - start);
  // The last '@' counts, so one inside a password is cut off with it. A port stays in the result.
  if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  return authority;
}

// Owns the easy handle and the header list. libcurl keeps raw pointers to this object, its error
// buffer and the list, so a transfer must not move once configured; that is why `active` holds
// pointers. The handle is freed before the list it refers to.
struct Transfer {
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  HttpCallback done;
  std::string body;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  const std::size_t cap = transfer->request.maxBodyBytes > 0
                              ? std::min(transfer->request.maxBodyBytes, kMaxBodyBytes)
                              : kMaxBodyBytes;
  // With a cap of 1000 and 900 bytes held, a chunk of 100 still fits and one of 200 ends the
  // transfer. A request limit of 0 leaves only the general cap.
  if (transfer->body.size() + bytes > cap) {
    transfer->tooLarge = true;
    return 0;  // aborts the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

long timeoutMs(double seconds, double defaultSeconds) {
  // Written as a negation so that NaN takes the default too. The floor of 1 ms below matters
  // because libcurl reads 0 as no timeout.
  if (!(seconds > 0)) seconds = defaultSeconds;
  return std::max(1L, static_cast<long>(seconds * 1000.0));
}

// Sets up the easy handle of a transfer; false when libcurl refuses an option.
bool configure(Transfer& t, const std::string& userAgent, double defaultTimeoutSeconds) {
  t.easy = curl_easy_init();
  if (!t.easy) return false;
  const HttpRequest& r = t.request;
  CURL* e = t.easy;
  bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()) == CURLE_OK;
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs(r.timeoutSeconds, defaultTimeoutSeconds));
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  // Both protocol limits are required: if libcurl refuses either, the request fails here instead
  // of going out without it.
  ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
  ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, userAgent.c_str());
  // Peer and host verification stay at libcurl's defaults: on.
  if (!r.basicAuthUser.empty()) {
    curl_easy_setopt(e, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    curl_easy_setopt(e, CURLOPT_USERNAME, r.basicAuthUser.c_str());
    curl_easy_setopt(e, CURLOPT_PASSWORD, r.basicAuthPassword.c_str());
  }
  if (r.method == HttpRequest::Method::Post) {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The size must be set before the body is copied; otherwise libcurl would measure the body as
    // a C string and stop at its first null byte.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
    if (!r.contentType.empty()) {
      t.headers = curl_slist_append(t.headers, ("Content-Type: " + r.contentType).c_str());
    }
  }
  for (const auto& [name, value] : r.headers) {
    t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
  }
  if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
  return ok;
}

// A completed exchange counts as answered whatever its status, so a 404 arrives with its code and
// body. A failed one leaves the default response and logs the most specific reason there is. The
// body is moved out of the transfer.
HttpResponse finish(Transfer& t, CURLcode result) {
  HttpResponse response;
  if (result == CURLE_OK) {
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    response.answered = true;
    response.code = static_cast<int>(code);
    response.body = std::move(t.body);
  } else {
    std::string why = t.tooLarge ? "answer too large" : (t.error[0] ? t.error : curl_easy_strerror(result));
    log::warning("http: request to " + hostOf(t.request.url) + " failed: " + why);
  }
  return response;
}

}  // namespace

struct CurlHttpClient::Impl {
  struct Due {
    HttpRequestId id;
    HttpResponse response;
    HttpCallback done;
  };

  CURLM* multi = nullptr;
  std::string userAgent;
  double defaultTimeoutSeconds = HttpClient::kDefaultTimeoutSeconds;
  HttpRequestId nextId = 1;
  std::vector<std::unique_ptr<Transfer>> active;
  std::deque<Due> unsent;             // answered "no answer" in the next pump
  std::set<HttpRequestId> cancelled;  // cancelled while their answer waited in a pump

  ~Impl() {
    // Handles have to leave the multi handle before their transfers free them. Callbacks still
    // outstanding are dropped without being called.
    for (auto& t : active) curl_multi_remove_handle(multi, t->easy);
    active.clear();
    if (multi) curl_multi_cleanup(multi);
  }
};

CurlHttpClient::CurlHttpClient(std::string userAgent, double defaultTimeoutSeconds)
    : impl_(std::make_unique<Impl>()) {
  globalInit();
  impl_->multi = curl_multi_init();
  impl_->userAgent = std::move(userAgent);
  if (defaultTimeoutSeconds > 0) impl_->defaultTimeoutSeconds = defaultTimeoutSeconds;
}

double CurlHttpClient::timeoutSetting(const Settings& settings) {
  const std::string text = settings.get("http.timeout_seconds");
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  // The whole text must be a positive finite number: "30" gives 30, while "30s", "0" and "inf"
  // give the default.
  if (text.empty() || end != text.c_str() + text.size() || !(seconds > 0) || !std::isfinite(seconds)) {
    return HttpClient::kDefaultTimeoutSeconds;
  }
  return seconds;
}

CurlHttpClient::~CurlHttpClient() = default;

HttpRequestId CurlHttpClient::send(HttpRequest request, HttpCallback done) {
  // An id is used up even when nothing can be sent, so the caller can cancel the empty answer like
  // any other.
  const HttpRequestId id = impl_->nextId++;
  if (!isSendableUrl(request.url)) {
    log::info("http: no address, request not sent");
    impl_->unsent.push_back({id, HttpResponse{}, std::move(done)});
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->request = std::move(request);
  t->done = std::move(done);
  if (!configure(*t, impl_->userAgent, impl_->defaultTimeoutSeconds) ||
      curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
    log::error("http: cannot start a request to " + hostOf(t->request.url));
    impl_->unsent.push_back({id, HttpResponse{}, std::move(t->done)});
    return id;
  }
  impl_->active.push_back(std::move(t));
  return id;
}

// An id may be in transfer, queued as unsent, or already collected by a running `pump`. The last
// case can't be reached from here, so the id is noted for `pump` to skip; an unknown id is noted
// too and later cleared.
void CurlHttpClient::cancel(HttpRequestId id) {
  auto& active = impl_->active;
  for (auto it = active.begin(); it != active.end(); ++it) {
    if ((*it)->id == id) {
      curl_multi_remove_handle(impl_->multi, (*it)->easy);
      active.erase(it);
      return;
    }
  }
  auto& unsent = impl_->unsent;
  const auto before = unsent.size();
  unsent.erase(std::remove_if(unsent.begin(), unsent.end(), [id](const Impl::Due& d) { return d.id == id; }),
               unsent.end());
  if (unsent.size() == before) impl_->cancelled.insert(id);
}

HttpResponse CurlHttpClient::sendBlocking(HttpRequest request) {
  if (!isSendableUrl(request.url)) {
    log::info("http: no address, request not sent");
    return {};
  }
  Transfer t;
  t.request = std::move(request);
  if (!configure(t, impl_->userAgent, impl_->defaultTimeoutSeconds)) {
    log::error("http: cannot start a request to " + hostOf(t.request.url));
    return {};
  }
  return finish(t, curl_easy_perform(t.easy));
}

void CurlHttpClient::pump() {
  std::deque<Impl::Due> due;
  // Taking the queue out first means a request refused during a callback waits for the next pump
  // instead of extending this one.
  due.swap(impl_->unsent);
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto& active = impl_->active;
    const auto it = std::find_if(active.begin(), active.end(),
                                 [easy = msg->easy_handle](const auto& t) { return t->easy == easy; });
    if (it == active.end()) continue;
    // Read before the handle is removed, since `msg` is no longer valid after that.
    const CURLcode result = msg->data.result;
    std::unique_ptr<Transfer> t = std::move(*it);
    active.erase(it);
    curl_multi_remove_handle(impl_->multi, t->easy);
    HttpResponse response = finish(*t, result);
    due.push_back({t->id, std::move(response), std::move(t->done)});
  }
  // Drops ids noted between pumps, which match nothing in `due`. From here on the set holds only
  // cancels made by the callbacks below: if the callback of request 3 cancels request 5, whose
  // answer waits in `due`, 5 is skipped.
  impl_->cancelled.clear();
  while (!due.empty()) {
    Impl::Due item = std::move(due.front());
    due.pop_front();
    if (impl_->cancelled.erase(item.id) > 0) continue;
    if (item.done) item.done(item.response);
  }
  impl_->cancelled.clear();
}

// Answers a running `pump` has collected are no longer counted, so a callback sees neither itself
// nor those waiting behind it.
std::size_t CurlHttpClient::pending() const {
  return impl_->active.size() + impl_->unsent.size();
}

}  // namespace pikto
