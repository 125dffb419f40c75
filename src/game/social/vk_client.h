#pragma once
// The VK client (`vkHelper`): posts a message with attachments to the player's own wall. It logs
// the player in by VK's OAuth implicit grant in the web view, keeps the access token and user id
// in memory for the rest of the run (never written, never logged), and calls wall.post on VK's
// API. Every post after the first login reuses the token without showing the view, also after a
// post that failed.
//
// The token is read only from the configured redirect address (VK's blank page), from the part
// after its "#": a page of the login flow, or a link on it, that merely holds "access_token" is
// an ordinary page, so no foreign token can send the post to another wall.
//
// Without the application id or one of VK's two addresses ("vk.app_id", "vk.auth_url",
// "vk.api_url"), or without a web view on the host, the client is unavailable (logged once) and
// the VK share stops before it starts.
#include <functional>
#include <string>

#include "engine/owner.h"
#include "platform/http_client.h"
#include "platform/share_services.h"
#include "platform/web_view.h"

namespace pikto {
class Scheduler;
}  // namespace pikto

namespace pikto::social {

class VkClient final : public VkWallPost {
 public:
  // A login page that has not loaded this long after postToFeed still lets the spinner go.
  static constexpr double kLoginPageWait = 10.0;

  // `authUrl`: VK's authorisation service; `apiUrl`: VK's API host.
  VkClient(WebView& webView, HttpClient& http, std::string authUrl, std::string apiUrl);
  ~VkClient() override;
  VkClient(const VkClient&) = delete;
  VkClient& operator=(const VkClient&) = delete;

  // `init`: keeps the application id, builds the login address and makes the web view once
  // (hidden, no toolbar, scaling pages to fit, over `frame`). The login page's wait runs on
  // `timers`. Called again (a new scene), it keeps the view and the token.
  void init(const std::string& appId, const WebViewFrame& frame, Scheduler& timers);

  bool available() const override;
  void postToFeed(const std::string& message, const std::string& attachments,
                  std::function<void()> loginPageLoaded, std::function<void(bool posted)> done) override;

  // The address the web view loads to log in; empty before init.
  const std::string& loginAddress() const { return loginAddress_; }
  // The redirect that ends the login: "vk.api_url" + "/blank.html".
  const std::string& redirectAddress() const { return redirect_; }

  // True when the answer of wall.post reports a post: an object `response` with `post_id`.
  static bool reportsPost(const std::string& body);

 private:
  void login(std::function<void()> onSuccess, std::function<void()> loginPageLoaded);
  bool shouldStartLoad(const std::string& url, const std::function<void()>& onSuccess);
  void post(const std::string& message, const std::string& attachments, std::function<void(bool)> done);
  bool loggedIn() const { return !accessToken_.empty() && !userId_.empty(); }

  WebView& webView_;
  HttpClient& http_;
  std::string authUrl_;
  std::string apiUrl_;
  std::string appId_;
  std::string loginAddress_;
  std::string redirect_;
  Scheduler* timers_ = nullptr;
  bool viewMade_ = false;
  mutable bool unavailableLogged_ = false;
  std::string accessToken_;  // memory only
  std::string userId_;
  int loginRound_ = 0;  // the login page's wait belongs to its round
  bool pageLoaded_ = false;
  std::vector<HttpRequestId> pending_;
  Lifetime lifetime_;
};

}  // namespace pikto::social
