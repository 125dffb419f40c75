/*
 * Maps each network kind to its fixed lowercase key and holds the out-of-line destructors of the
 * two interfaces.
 */
#include "platform/ad_networks.h"

namespace pikto {

AdNetworkSdk::~AdNetworkSdk() = default;
AdNetworks::~AdNetworks() = default;

const char* adNetworkKey(AdNetworkKind kind) {
  switch (kind) {
    case AdNetworkKind::AdColony:
      return "adcolony";
    case AdNetworkKind::Chartboost:
      return "chartboost";
    case AdNetworkKind::InMobi:
      return "inmobi";
    case AdNetworkKind::PlayHaven:
      return "playhaven";
    case AdNetworkKind::FlurryAds:
      return "flurry";
  }
  // Only a value outside the enumerators gets here.
  return "";
}

}  // namespace pikto
