#pragma once
// The interstitial ad networks' SDKs. Each network's SDK is started with the app's ids, loads
// (caches) an interstitial, tells whether one is ready and shows it, and reports that an ad is
// about to show, was dismissed or failed to load. A host without a network's SDK has none of
// that kind: the ad rotation then uses its logging substitute for that network.
#include <functional>
#include <string>
#include <vector>

namespace pikto {

enum class AdNetworkKind { AdColony, Chartboost, InMobi, PlayHaven, FlurryAds };

// "adcolony", "chartboost", "inmobi", "playhaven" or "flurry".
const char* adNetworkKey(AdNetworkKind kind);

// What a network's SDK is started with; each kind reads its own fields.
struct AdNetworkIds {
  std::string appId;               // every kind but FlurryAds (PlayHaven: the app token)
  std::string appSignature;        // Chartboost; PlayHaven: the app secret
  std::vector<std::string> zones;  // AdColony
  std::string placement;           // PlayHaven
  std::string space;               // FlurryAds: the ad space name
};

// The SDK's events; each runs on the game thread.
struct AdNetworkEvents {
  std::function<void()> willShow;
  std::function<void()> dismissed;
  std::function<void()> loadFailed;
};

// One network's SDK. `zone` names the AdColony zone of an ad; the other kinds ignore it.
class AdNetworkSdk {
 public:
  virtual ~AdNetworkSdk();
  virtual void start(const AdNetworkIds& ids, AdNetworkEvents events) = 0;
  virtual void cacheInterstitial() = 0;  // AdColony preloads by itself
  virtual bool hasCachedInterstitial(const std::string& zone) const = 0;
  virtual void showInterstitial(const std::string& zone) = 0;
};

class AdNetworks {
 public:
  virtual ~AdNetworks();
  // The SDK of that network on this host; null when the host has none.
  virtual AdNetworkSdk* sdk(AdNetworkKind kind) = 0;
  // Delivers the SDKs' events that are due. The host calls it once per tick with its real clock
  // (seconds from any fixed origin), also while the engine clock is paused: an ad on screen
  // pauses the game's own time.
  virtual void pump(double realSeconds) = 0;
};

// The desktop has no ad network's SDK, so no event ever comes.
class NoAdNetworks final : public AdNetworks {
 public:
  AdNetworkSdk* sdk(AdNetworkKind) override { return nullptr; }
  void pump(double) override {}
};

}  // namespace pikto
