/*
 * Acts out page loads without fetching anything. load() and the answer to the VK sheet both go
 * through navigate(), which asks the hook, records the address, draws if visible and reports the
 * finish some frames later. Since the redirect takes the same path as a first load, the game's
 * should-start hook sees the token or the refusal in the address.
 */
#include "game/sandbox/sandbox_web_view.h"

#include <random>

#include "base/log.h"
#include "engine/engine.h"
#include "game/sandbox/stand_in_layer.h"

namespace pikto::sandbox {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes form text: "a%2Fb+c" becomes "a/b c". A "%" without two hex digits after it is kept as
// it is, so "100%" stays unchanged.
std::string formDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
               hexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A token as VK hands them out: 85 hexadecimal digits, new at every Allow.
std::string freshToken() {
  std::random_device source;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string token;
  for (int i = 0; i < 85; ++i) token += "0123456789abcdef"[digit(source)];
  return token;
}

}  // namespace

SandboxWebView::SandboxWebView(StandInLayer& layer, std::string authUrl)
    : layer_(layer), authUrl_(std::move(authUrl)) {}

SandboxWebView::~SandboxWebView() = default;

std::string SandboxWebView::queryValue(const std::string& url, const std::string& key) {
  const std::size_t question = url.find('?');
  if (question == std::string::npos) return {};
  // The fragment is cut off. Without a "#" the subtraction leaves a huge count, which substr clips
  // to the end of the text.
  const std::string_view query = std::string_view(url).substr(question + 1, url.find('#') - question - 1);
  for (std::size_t at = 0; at <= query.size();) {
    std::size_t end = query.find('&', at);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view pair = query.substr(at, end - at);
    const std::size_t eq = pair.find('=');
    // Key and value are decoded only after the split at "&" and "=", so an encoded separator stays
    // in the value: "k=x%26y" gives "x&y". The first match wins, and a pair without "=" is
    // skipped.
    if (eq != std::string_view::npos && formDecode(pair.substr(0, eq)) == key)
      return formDecode(pair.substr(eq + 1));
    at = end + 1;
  }
  return {};
}

void SandboxWebView::create(const WebViewFrame&, bool hidden) {
  // The page is drawn over the whole view, as the game asks for.
  visible_ = !hidden;
}

void SandboxWebView::navigate(const std::string& url) {
  // A refused load leaves the address and the page on show as they were.
  if (shouldStart_ && !shouldStart_(url)) return;
  address_ = url;
  // The added "/" stops a longer name from matching: for a service address ending in "vk",
  // "vk/authorize" counts and "vk2/authorize" doesn't. The empty check keeps an unset service from
  // matching addresses that start with "/".
  vkPage_ = !authUrl_.empty() && url.starts_with(authUrl_ + "/");
  if (visible_) draw();
  Engine* engine = layer_.engine();
  if (!engine) {
    // With no engine there are no timers, so the finish is reported at once, inside the load call.
    if (finished_) finished_();
    return;
  }
  engine->timers().afterFrames(
      kLoadFrames,
      [this, url] {
        // A load overtaken by another address within the 6 frames stays silent; only the newer one
        // reports its finish.
        if (address_ == url && finished_) finished_();
      },
      Owner(lifetime_));
}

void SandboxWebView::show() {
  visible_ = true;
  draw();
}

void SandboxWebView::hide() {
  visible_ = false;
  if (page_) page_->hideNow();
}

void SandboxWebView::draw() {
  Engine* engine = layer_.engine();
  Layer* layer = layer_.layer();
  if (!engine || !layer) {
    log::info("sandbox VK page: no window to show it in");
    return;
  }
  // Showing an address already on screen keeps its sheet; after hide() the sheet is no longer
  // shown, so a new one is made.
  if (page_ && page_->shown() && drawn_ == address_) return;
  drawn_ = address_;
  ComposeSheetContent content;
  if (vkPage_) {
    content.title = "VK";
    content.text = "PiktoTerra asks to post on your wall.";
    content.confirm = "Allow";
    content.refuse = "Deny";
    content.note = "Sandbox: no VK account is used";
  } else {
    content.title = "Sandbox web view";
    content.text = address_;
    content.confirm = "Close";
    content.refuse = "Close";
    content.note = "Sandbox: nothing is loaded";
  }
  // The replaced page is kept until the next replacement, so drawing doesn't destroy it while its
  // button may still be in use.
  oldPage_ = std::move(page_);
  page_ = std::make_unique<ComposeSheet>(*engine, *layer, content, [this](bool allowed) { answer(allowed); });
}

void SandboxWebView::answer(bool allowed) {
  // Both buttons of a plain page just close it. Later loads then run undrawn until show() is
  // called.
  if (!vkPage_) {
    visible_ = false;
    return;
  }
  // Read now, because address_ changes once navigate() runs; the finished address is captured by
  // value for the next frame.
  const std::string redirect = queryValue(address_, "redirect_uri");
  const std::string next =
      allowed ? redirect + "#access_token=" + freshToken() + "&expires_in=0&user_id=" + kUserId
              : redirect + "#error=access_denied&error_reason=user_denied";
  // The page goes on after the tap, not inside it.
  Engine* engine = layer_.engine();
  if (!engine) return;
  engine->timers().afterFrames(
      1, [this, next] { navigate(next); }, Owner(lifetime_));
}

}  // namespace pikto::sandbox
