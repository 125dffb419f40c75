#include "platform/web_view.h"

#include "base/log.h"

namespace pikto {

WebView::~WebView() = default;

void NoWebView::load(const std::string&) {
  log::info("web view: none on this host, nothing loaded");
}

}  // namespace pikto
