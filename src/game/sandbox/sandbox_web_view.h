#pragma once
// The sandbox web view: stands in for the host's web view on the desktop, where the VK login page
// has nothing to show in. It shows the VK page as a sheet of its own: for an address below the
// configured VK authorisation service ("vk.auth_url") it asks whether the game may post on the
// player's wall, with Allow and Deny. Allow goes on to the login query's `redirect_uri` with a
// new random access token and a fixed user id after "#", as VK does; Deny goes to it with the
// player's refusal. Every address, the first one too, passes the should-start-load hook; a load
// the hook allows finishes a few frames later (finished-load). Any other address shows as a plain
// page naming it. Nothing is fetched: the wall post itself goes to "vk.api_url" (the demo
// services in the demo). No web view stands in on an "android" host.
#include <functional>
#include <memory>
#include <string>

#include "engine/owner.h"
#include "game/sandbox/sandbox_compose.h"
#include "platform/web_view.h"

namespace pikto::sandbox {

class StandInLayer;

class SandboxWebView final : public WebView {
 public:
  static constexpr const char* kUserId = "1000001";
  static constexpr int kLoadFrames = 6;

  SandboxWebView(StandInLayer& layer, std::string authUrl);
  ~SandboxWebView() override;

  bool available() const override { return true; }
  void create(const WebViewFrame& frame, bool hidden) override;
  void setToolbar(bool) override {}
  void setScalesPageToFit(bool) override {}
  void load(const std::string& url) override { navigate(url); }
  void show() override;
  void hide() override;
  void setShouldStartLoad(std::function<bool(const std::string& url)> hook) override {
    shouldStart_ = std::move(hook);
  }
  void setFinishedLoad(std::function<void()> handler) override { finished_ = std::move(handler); }

  // The page on show: the VK page or a plain one; null while hidden or without a window.
  ComposeSheet* page() const { return page_.get(); }
  // True when the page on show asks the player to allow the app.
  bool asksToAllow() const { return page_ && vkPage_; }
  const std::string& address() const { return address_; }

  // The value of `key` in the query of `url`, decoded; empty when absent.
  static std::string queryValue(const std::string& url, const std::string& key);

 private:
  void navigate(const std::string& url);
  void draw();
  void answer(bool allowed);

  StandInLayer& layer_;
  std::string authUrl_;
  std::function<bool(const std::string&)> shouldStart_;
  std::function<void()> finished_;
  std::string address_;
  std::string drawn_;  // the address of the page on show
  bool visible_ = false;
  bool vkPage_ = false;
  std::unique_ptr<ComposeSheet> page_;
  std::unique_ptr<ComposeSheet> oldPage_;  // the page whose button is being answered
  Lifetime lifetime_;
};

}  // namespace pikto::sandbox
