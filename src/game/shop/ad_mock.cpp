/*
 * Logs what would have gone to an ad SDK and otherwise does nothing. `start` sorts the ids by
 * network kind, so a log shows just the fields that network uses, and then passes over the
 * handlers, which are dropped when it returns.
 */
#include "game/shop/ad_mock.h"

#include "base/log.h"

namespace pikto::shop {

bool Mock::read(std::string_view what) const {
  // Verbosity decides only about the log line; the answer is true either way.
  if (verbose_) log::info(name_ + ": " + std::string(what));
  return true;
}

void Mock::assign(std::string_view what, std::string_view value, bool secret) const {
  if (!verbose_) return;
  log::info(name_ + " assigned: " + std::string(secret ? kRedacted : value) + " to " + std::string(what));
}

void MockAdNetworkSdk::start(const AdNetworkIds& ids, AdNetworkEvents events) {
  switch (kind_) {
    case AdNetworkKind::AdColony: {
      mock_.assign("appId", ids.appId);
      std::string zones;
      // The comma goes in only once something is there, so zones "a" and "b" print as "a,b".
      for (const std::string& zone : ids.zones) zones += (zones.empty() ? "" : ",") + zone;
      mock_.assign("zones", zones);
      break;
    }
    case AdNetworkKind::Chartboost:
      mock_.assign("appId", ids.appId);
      mock_.assign("appSignature", ids.appSignature, true);
      break;
    case AdNetworkKind::InMobi:
      mock_.assign("appId", ids.appId);
      break;
    case AdNetworkKind::PlayHaven:
      mock_.assign("appId", ids.appId, true);
      mock_.assign("appSignature", ids.appSignature, true);
      mock_.assign("placement", ids.placement);
      break;
    case AdNetworkKind::FlurryAds:
      mock_.assign("space", ids.space);
      break;
  }
  // A handler cannot be printed, so a set one is logged as the word "function" and an unset one
  // leaves no line.
  if (events.willShow) mock_.assign("onWillShowInterstitial", "function");
  if (events.dismissed) mock_.assign("onDidDismissInterstitial", "function");
  if (events.loadFailed) mock_.assign("onLoadFailed", "function");
  mock_.read("start");
}

}  // namespace pikto::shop
