/*
 * Posts to the player's VK wall, logging in through the web view when no token is held yet.
 * postToFeed hands the post to login as a continuation: with a token it runs at once, otherwise
 * the login page is loaded and shouldStartLoad watches each address until the redirect brings the
 * token. The post is then sent as a wall.post request, whose answer reaches the caller as true or
 * false. init must come first, since it builds the login address that available() tests.
 */
#include "game/social/vk_client.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/json_reader.h"
#include "base/log.h"
#include "base/urlencode.h"
#include "engine/scheduler.h"

namespace pikto::social {

namespace {

// The value of `key` among the "&"-joined pairs of `pairs`: from after "key=" to the next "&".
std::string pairValue(std::string_view pairs, std::string_view key) {
  // With key "user_id", the text "access_token=ab&user_id=7" is cut at 15 into "access_token=ab",
  // which does not match, then from 16 into "user_id=7", which gives "7". The value is returned as
  // it stands, without URL decoding.
  std::size_t start = 0;
  while (start <= pairs.size()) {
    std::size_t end = pairs.find('&', start);
    if (end == std::string_view::npos) end = pairs.size();
    const std::string_view pair = pairs.substr(start, end - start);
    // The "=" must follow the key directly, so a longer name that merely begins with the key does
    // not match.
    if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=')
      return std::string(pair.substr(key.size() + 1));
    start = end + 1;
  }
  // A missing key gives an empty text, which loggedIn() counts as not logged in.
  return {};
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

VkClient::VkClient(WebView& webView, HttpClient& http, std::string authUrl, std::string apiUrl)
    : webView_(webView), http_(http), authUrl_(std::move(authUrl)), apiUrl_(std::move(apiUrl)) {}

VkClient::~VkClient() {
  // The answer handlers capture this, so requests still open are cancelled before the client goes.
  for (HttpRequestId id : pending_) http_.cancel(id);
}

void VkClient::init(const std::string& appId, const WebViewFrame& frame, Scheduler& timers) {
  appId_ = appId;
  timers_ = &timers;
  redirect_ = apiUrl_.empty() ? std::string() : apiUrl_ + "/blank.html";
  loginAddress_.clear();
  if (!appId_.empty() && !authUrl_.empty() && !apiUrl_.empty()) {
    loginAddress_ = authUrl_ + "/oauth/authorize?" +
                    urlencode::table({{"client_id", appId_},
                                      {"scope", "wall"},
                                      {"redirect_uri", redirect_},
                                      {"display", "touch"},
                                      {"response_type", "token"}});
  }
  // Tested after the address is rebuilt, so a later init with complete settings can make the
  // client available; the flag keeps repeated calls from logging the reason again.
  if (!available()) {
    if (!unavailableLogged_) {
      unavailableLogged_ = true;
      if (loginAddress_.empty())
        log::info("VK: no application id or VK address in the settings, no VK share");
      else
        log::info("VK: no web view on this host, no VK share");
    }
    return;
  }
  if (viewMade_) return;
  viewMade_ = true;
  webView_.create(frame, true);
  webView_.setToolbar(false);
  webView_.setScalesPageToFit(true);
}

bool VkClient::available() const {
  return !loginAddress_.empty() && webView_.available();
}

void VkClient::postToFeed(const std::string& message, const std::string& attachments,
                          std::function<void()> loginPageLoaded, std::function<void(bool posted)> done) {
  // Neither callback runs in this case, so a caller that waits for one has to ask available()
  // first.
  if (!available()) {
    log::info("VK: no VK client, nothing posted");
    return;
  }
  login([this, message, attachments, done = std::move(done)] { post(message, attachments, done); },
        std::move(loginPageLoaded));
}

void VkClient::login(std::function<void()> onSuccess, std::function<void()> loginPageLoaded) {
  // With a token in memory no page is loaded, so loginPageLoaded is not called on this path.
  if (loggedIn()) {
    onSuccess();
    return;
  }
  // Each login attempt gets its own number. If attempt 1 is followed by attempt 2, the timer of
  // the first finds 1 against 2 and does nothing.
  const int round = ++loginRound_;
  pageLoaded_ = false;
  // Both handlers are set before load, so they are in place for the first address. This one runs
  // at every finished load, so loginPageLoaded must bear being called more than once.
  webView_.setFinishedLoad([this, loginPageLoaded] {
    pageLoaded_ = true;
    if (loginPageLoaded) loginPageLoaded();
    webView_.show();
  });
  webView_.setShouldStartLoad([this, onSuccess = std::move(onSuccess)](const std::string& url) {
    return shouldStartLoad(url, onSuccess);
  });
  // A page that never loads must not keep the spinner up; a later load still goes on.
  if (timers_) {
    // The timer is tied to lifetime_, because its handler uses members of this client.
    timers_->after(
        kLoginPageWait,
        [this, round, loginPageLoaded] {
          if (round == loginRound_ && !pageLoaded_ && loginPageLoaded) loginPageLoaded();
        },
        Owner(lifetime_));
  }
  webView_.load(loginAddress_);
}

// Returns true to let the web view load the address and false to stop it. A refused login ends
// here without onSuccess, so nothing is posted.
bool VkClient::shouldStartLoad(const std::string& url, const std::function<void()>& onSuccess) {
  if (contains(url, "access_denied")) {
    if (contains(url, "user_denied")) webView_.hide();
    return false;
  }
  const std::size_t hash = url.find('#');
  // The whole part before "#" must equal the redirect address; a mere prefix is not enough. Other
  // addresses load as ordinary pages.
  if (hash == std::string::npos || std::string_view(url).substr(0, hash) != redirect_) return true;
  const std::string_view fragment = std::string_view(url).substr(hash + 1);
  if (!contains(fragment, "access_token")) return true;
  accessToken_ = pairValue(fragment, "access_token");
  userId_ = pairValue(fragment, "user_id");
  webView_.hide();
  // The round is over: its wait no longer hides the spinner.
  ++loginRound_;
  if (onSuccess) onSuccess();
  return false;
}

// {"response":{"post_id":5}} gives true; an answer with an error object, a response that is a
// plain number, or text that is not JSON gives false.
bool VkClient::reportsPost(const std::string& body) {
  const auto answer = readJson(body, JsonKind::ServiceAnswer);
  if (!answer || !answer->is_object()) return false;
  const auto response = answer->find("response");
  return response != answer->end() && response->is_object() && response->contains("post_id");
}

void VkClient::post(const std::string& message, const std::string& attachments,
                    std::function<void(bool)> done) {
  HttpRequest request;
  request.url =
      apiUrl_ + "/method/wall.post?" +
      urlencode::table({{"message", message}, {"attachments", attachments}, {"access_token", accessToken_}});
  request.maxBodyBytes = jsonByteLimit(JsonKind::ServiceAnswer);
  // The handler needs the id that send returns only after the handler has been built, so both
  // share it through a pointer.
  auto id = std::make_shared<HttpRequestId>(0);
  *id = http_.send(std::move(request), [this, id, done = std::move(done)](const HttpResponse& response) {
    std::erase(pending_, *id);
    // A refused request has no body, which does not decode.
    const bool posted = reportsPost(response.body);
    log::info(posted ? "VK: posted to the wall" : "VK: the wall post did not go through");
    if (done) done(posted);
  });
  pending_.push_back(*id);
}

}  // namespace pikto::social
