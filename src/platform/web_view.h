#pragma once
// A web view over the game (the VK login page): made once with its frame, then loads
// addresses, shows and hides. The should-start-load hook sees every address the view is about
// to load and answers whether to load it; the finished-load event follows every page that
// finished loading. Both run on the game thread.
#include <functional>
#include <string>

namespace pikto {

struct WebViewFrame {
  double x = 0;  // view points
  double y = 0;
  double width = 0;
  double height = 0;
};

class WebView {
 public:
  virtual ~WebView();

  virtual bool available() const = 0;
  virtual void create(const WebViewFrame& frame, bool hidden) = 0;
  virtual void setToolbar(bool shown) = 0;
  virtual void setScalesPageToFit(bool scales) = 0;
  virtual void load(const std::string& url) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Replaces the hooks.
  virtual void setShouldStartLoad(std::function<bool(const std::string& url)> hook) = 0;
  virtual void setFinishedLoad(std::function<void()> handler) = 0;
};

// The desktop has no web view: available() is false and a load that reaches it anyway is logged
// and never finishes.
class NoWebView final : public WebView {
 public:
  bool available() const override { return false; }
  void create(const WebViewFrame&, bool) override {}
  void setToolbar(bool) override {}
  void setScalesPageToFit(bool) override {}
  void load(const std::string& url) override;
  void show() override {}
  void hide() override {}
  void setShouldStartLoad(std::function<bool(const std::string&)>) override {}
  void setFinishedLoad(std::function<void()>) override {}
};

}  // namespace pikto
