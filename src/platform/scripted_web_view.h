#pragma once
// A web view for tests: records what it was told; the test plays page loads through the hooks.
#include <optional>
#include <vector>

#include "platform/web_view.h"

namespace pikto {

class ScriptedWebView final : public WebView {
 public:
  std::optional<WebViewFrame> frame;
  bool visible = false;
  bool toolbar = true;
  bool scalesPageToFit = false;
  std::vector<std::string> loaded;
  std::function<bool(const std::string&)> shouldStartLoad;
  std::function<void()> finishedLoad;

  bool availableValue = true;  // false: a host without a web view

  bool available() const override { return availableValue; }
  void create(const WebViewFrame& f, bool hidden) override {
    frame = f;
    visible = !hidden;
  }
  void setToolbar(bool shown) override { toolbar = shown; }
  void setScalesPageToFit(bool scales) override { scalesPageToFit = scales; }
  void load(const std::string& url) override { loaded.push_back(url); }
  void show() override { visible = true; }
  void hide() override { visible = false; }
  void setShouldStartLoad(std::function<bool(const std::string&)> hook) override {
    shouldStartLoad = std::move(hook);
  }
  void setFinishedLoad(std::function<void()> handler) override { finishedLoad = std::move(handler); }

  // The view is about to load `url`: asks the hook and, when it lets the load happen, finishes
  // it. True when the page loaded.
  bool navigate(const std::string& url) {
    if (shouldStartLoad && !shouldStartLoad(url)) return false;
    if (finishedLoad) finishedLoad();
    return true;
  }
};

}  // namespace pikto
