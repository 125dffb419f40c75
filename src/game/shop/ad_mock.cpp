#include "game/shop/ad_mock.h"

#include "base/log.h"

namespace pikto::shop {

bool Mock::read(std::string_view what) const {
  if (verbose_) log::info(name_ + ": " + std::string(what));
  return true;
}

void Mock::assign(std::string_view what, std::string_view value, bool secret) const {
  if (!verbose_) return;
  log::info(name_ + " assigned: " + std::string(secret ? kRedacted : value) + " to " + std::string(what));
}

void MockAdSdk::init(const std::vector<AdInitValue>& values, AdSdkEvents events) {
  for (const AdInitValue& v : values) mock_.assign(v.name, v.value, v.secret);
  if (events.willShow) mock_.assign("onWillShow", "function");
  if (events.dismissed) mock_.assign("onDismissed", "function");
  if (events.loadFailed) mock_.assign("onLoadFailed", "function");
  mock_.read("init");
}

void MockAdSdk::cache(const std::string& /*where*/) {
  mock_.read("cache");
}

bool MockAdSdk::hasCached(const std::string& /*where*/) {
  return mock_.read("hasCached");
}

void MockAdSdk::show(const std::string& /*where*/) {
  mock_.read("show");
}

}  // namespace pikto::shop
