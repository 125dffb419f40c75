#pragma once
// The interstitial rotation: the rotator `Ads` and its providers, one per ad network.
//
// Every provider wraps its network's SDK (or, where the platform has none, a verbose `Mock`)
// behind one set of operations: cache an ad, tell whether one is ready, show it. The rotator keeps
// a weight and an active flag per provider; asked to show an ad it orders the active providers by
// a weighted draw without replacement and shows the first that has one ready. The weights come
// once per run from the maker's services (updateWeights); a provider the answer does not name is
// switched off for the rest of the run. Between an ad's will-show and dismissed events the engine
// clock is paused (while one is bound), so every timer and animation of the game stands still.
//
// Start-up builds the one rotator (game.ads), then calls cacheInterstitial and updateWeights once
// each. The only caller of showInterstitial is the between-levels rule (`onPromoClick`), which
// also tests whether the player has switched ads off by buying coins; the rotator does not know.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/shop/interstitials.h"
#include "game/state/startup_constants.h"

namespace pikto {
class AdNetworks;
class AdNetworkSdk;
struct AdNetworkIds;
enum class AdNetworkKind;
class Clock;
class HttpClient;
class Random;
enum class Platform;
}  // namespace pikto

namespace pikto::shop {

class Ads;

// What the rotator and its providers use of the run.
struct AdsContext {
  AdNetworks& networks;  // the platform's ad SDKs
  Random& random;        // the shared generator
  HttpClient& http;
  Platform platform;
};

class AdProviderBase {
 public:
  virtual ~AdProviderBase();
  AdProviderBase(const AdProviderBase&) = delete;
  AdProviderBase& operator=(const AdProviderBase&) = delete;

  bool disableAnimation = true;
  double weight = 1;
  bool active = true;
  Ads* adManager = nullptr;
  // The SDK the provider drives: the platform's, else the verbose Mock named after the SDK.
  AdNetworkSdk* provider = nullptr;

  // Takes `disableAnimation`; the classes add their part. Throws ConfigError when a required
  // setting is missing.
  virtual void init(const AdProviderSettings& params);
  virtual void cacheInterstitial() {}
  virtual void showInterstitial() {}
  virtual bool hasCachedInterstitial() { return false; }
  virtual void onWillShowInterstitial();
  virtual void onDidDismissInterstitial();
  virtual void onLoadFailed();

  const std::string& sdkName() const { return sdkName_; }
  bool onMock() const { return onMock_; }

 protected:
  AdProviderBase(AdsContext& context, AdNetworkKind kind, std::string sdkName);
  // The class part of init: picks the SDK, sets `weight`, starts the SDK with `ids` and
  // registers the provider's handlers (the load-failed one where the SDK has that event).
  void bindSdk(const AdProviderSettings& params, const AdNetworkIds& ids, bool loadFailedEvent);

  AdsContext& context_;

 private:
  AdNetworkKind kind_;
  std::string sdkName_;
  std::unique_ptr<AdNetworkSdk> mock_;
  bool onMock_ = false;
};

class AdColony final : public AdProviderBase {
 public:
  AdColony(AdsContext& context, const AdProviderSettings& params);
  void init(const AdProviderSettings& params) override;
  void cacheInterstitial() override {}  // the SDK preloads by itself
  bool hasCachedInterstitial() override;
  void showInterstitial() override;
  std::string zone;  // one of `zones`, drawn at construction
};

class Chartboost final : public AdProviderBase {
 public:
  Chartboost(AdsContext& context, const AdProviderSettings& params);
  void init(const AdProviderSettings& params) override;
  void cacheInterstitial() override;
  bool hasCachedInterstitial() override;
  void showInterstitial() override;
};

class InMobi final : public AdProviderBase {
 public:
  InMobi(AdsContext& context, const AdProviderSettings& params);
  void init(const AdProviderSettings& params) override;
  void cacheInterstitial() override;
  bool hasCachedInterstitial() override;
  void showInterstitial() override;
};

class PlayHaven final : public AdProviderBase {
 public:
  PlayHaven(AdsContext& context, const AdProviderSettings& params);
  void init(const AdProviderSettings& params) override;
  void cacheInterstitial() override;
  bool hasCachedInterstitial() override;
  void showInterstitial() override;
  std::string placement = "all";
};

class FlurryAds final : public AdProviderBase {
 public:
  FlurryAds(AdsContext& context, const AdProviderSettings& params);
  void init(const AdProviderSettings& params) override;
  void cacheInterstitial() override;
  bool hasCachedInterstitial() override;
  void showInterstitial() override;
};

// Providers by kind key, walked in key order ("adcolony", "chartboost", "flurry", "inmobi",
// "playhaven"); the order decides ties and the order of weight-0 providers.
using AdProviderSet = std::map<std::string, AdProviderBase*, std::less<>>;

// The rotation fills the game's interstitials seam (start-up binds it), which the between-levels
// rule (`onPromoClick`) calls.
class Ads final : public Interstitials {
 public:
  // `appPath`: the weights request's path below the maker's services, ending in "/" (start-up
  // gives "/app/" + edition + "/"); none: "/app/ad_test/". `url` is the base followed by it.
  // Throws ConfigError when a provider's settings lack a required field.
  Ads(AdsContext context, const AdProviderTable& providers, std::string servicesBase,
      std::optional<std::string> appPath);
  Ads(const Ads&) = delete;
  Ads& operator=(const Ads&) = delete;
  ~Ads() override;

  void setProviders(const AdProviderTable& providers);
  // Every provider, active or not, that has no ad ready caches one.
  void cacheInterstitial();
  // True when a provider was told to show an ad; else every provider without an ad caches one.
  bool showInterstitial() override;
  std::vector<AdProviderBase*> getProviderQueue();
  // One weighted draw (one draw of the shared generator) from `set`.
  std::optional<std::pair<std::string, AdProviderBase*>> getProvider(const AdProviderSet& set);
  // Sends the weights request; the answer goes to onConfigReceived.
  void updateWeights();
  // `config`: the decoded answer, none when the body was not JSON.
  void onConfigReceived(const std::optional<nlohmann::json>& config);
  std::pair<bool, nlohmann::json> validateConfig(const nlohmann::json& config) const;
  void applyConfig(const nlohmann::json& config);

  // The engine clock an ad on screen pauses; none before the window opens.
  void bindClock(Clock* clock) { clock_ = clock; }
  Clock* clock() const { return clock_; }

  std::map<std::string, std::unique_ptr<AdProviderBase>, std::less<>> providers;
  std::string url;
  std::string os;  // "android" on Android, "ios" elsewhere

 private:
  AdsContext context_;
  std::string servicesBase_;
  std::string appPath_;
  Clock* clock_ = nullptr;
};

// A weight as the draw counts it: a negative one as 0.
double drawWeight(const AdProviderBase& provider);

// The weighted draw for a given r in [0, 1): r times the active providers' weight sum, then the
// first active provider of the walk whose running sum reaches it (ties go to the earlier one).
// None when no provider of `set` is active.
std::optional<std::pair<std::string, AdProviderBase*>> pickProvider(const AdProviderSet& set, double r);

}  // namespace pikto::shop
