/*
 * Builds one provider per known key of the settings table, then shows interstitials from them in a
 * weighted random order. Each provider's constructor checks its settings and starts its SDK; the
 * rotator then links itself to the provider, which is how SDK events reach the clock and the
 * caching. A show request draws a queue, asks each provider in turn for a ready ad and falls back
 * to caching. The weights answer passes through decoding, validation and applying, and changes
 * only the `weight` and `active` values that later draws read.
 */
#include "game/shop/ads.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/random.h"
#include "engine/clock.h"
#include "game/shop/ad_mock.h"
#include "game/shop/makers_services.h"
#include "game/state/config.h"
#include "game/state/json_text.h"
#include "platform/ad_networks.h"
#include "platform/device.h"
#include "platform/http_client.h"

namespace pikto::shop {

// --- providers -----------------------------------------------------------------------------

AdProviderBase::AdProviderBase(AdsContext& context, AdNetworkKind kind, std::string sdkName)
    : context_(context), kind_(kind), sdkName_(std::move(sdkName)) {}

AdProviderBase::~AdProviderBase() = default;

void AdProviderBase::init(const AdProviderSettings& params) {
  disableAnimation = params.disableAnimation;
}

void AdProviderBase::onWillShowInterstitial() {
  // `adManager` is null until setProviders links the rotator, and its clock is null until one is
  // bound; in both cases the event leaves the clock alone.
  if (disableAnimation && adManager && adManager->clock()) adManager->clock()->pause();
}

void AdProviderBase::onDidDismissInterstitial() {
  if (disableAnimation && adManager && adManager->clock()) adManager->clock()->resume();
  // The ad just shown is used up, so the rotator refills every provider without a ready ad, not
  // only this one.
  if (adManager) adManager->cacheInterstitial();
}

void AdProviderBase::onLoadFailed() {
  log::warning(sdkName_ + ": loading an interstitial failed");
}

// Call this last in a class's init, once the ids are checked: it starts the SDK. `provider` does
// not own what it points to; a mock is owned by `mock_`, a platform SDK by others. The handlers
// capture `this`, which stays valid for the provider's life because the class cannot be copied or
// moved.
void AdProviderBase::bindSdk(const AdProviderSettings& params, const AdNetworkIds& ids,
                             bool loadFailedEvent) {
  provider = context_.networks.sdk(kind_);
  onMock_ = provider == nullptr;
  if (onMock_) {
    mock_ = std::make_unique<MockAdNetworkSdk>(kind_, sdkName_);
    provider = mock_.get();
  }
  weight = params.weight;
  AdNetworkEvents events;
  events.willShow = [this] { onWillShowInterstitial(); };
  events.dismissed = [this] { onDidDismissInterstitial(); };
  if (loadFailedEvent) events.loadFailed = [this] { onLoadFailed(); };
  provider->start(ids, std::move(events));
}

namespace {

// Only an absent value throws; an empty string passes. The result refers into `value`, so the
// settings must outlive its use.
const std::string& required(const std::optional<std::string>& value, const char* message) {
  if (!value) throw ConfigError(message);
  return *value;
}

}  // namespace

AdColony::AdColony(AdsContext& context, const AdProviderSettings& params)
    : AdProviderBase(context, AdNetworkKind::AdColony, "AdColony") {
  init(params);
}

void AdColony::init(const AdProviderSettings& params) {
  AdProviderBase::init(params);
  AdNetworkIds ids;
  ids.appId = required(params.appId, "AdColony appId is required");
  if (!params.zones || params.zones->empty()) throw ConfigError("AdColony zones table is required");
  ids.zones = *params.zones;
  // The draw counts from 1, so with three zones a drawn 3 picks index 2. The empty check above
  // keeps the upper bound at 1 or more. The zone then stays the same for each query and show of
  // this provider.
  zone =
      ids.zones[static_cast<std::size_t>(context_.random.range(1, static_cast<int>(ids.zones.size())) - 1)];
  bindSdk(params, ids, true);
}

bool AdColony::hasCachedInterstitial() {
  return provider->hasCachedInterstitial(zone);
}

void AdColony::showInterstitial() {
  provider->showInterstitial(zone);
}

Chartboost::Chartboost(AdsContext& context, const AdProviderSettings& params)
    : AdProviderBase(context, AdNetworkKind::Chartboost, "Chartboost") {
  init(params);
}

void Chartboost::init(const AdProviderSettings& params) {
  AdProviderBase::init(params);
  AdNetworkIds ids;
  ids.appId = required(params.appId, "Chartboost appId is required");
  ids.appSignature = required(params.appSignature, "Chartboost appSignature is required");
  bindSdk(params, ids, false);
}

void Chartboost::cacheInterstitial() {
  provider->cacheInterstitial();
}

bool Chartboost::hasCachedInterstitial() {
  return provider->hasCachedInterstitial("");
}

void Chartboost::showInterstitial() {
  provider->showInterstitial("");
}

InMobi::InMobi(AdsContext& context, const AdProviderSettings& params)
    : AdProviderBase(context, AdNetworkKind::InMobi, "InMobi") {
  init(params);
}

void InMobi::init(const AdProviderSettings& params) {
  AdProviderBase::init(params);
  AdNetworkIds ids;
  ids.appId = required(params.appId, "InMobi appId is required");
  bindSdk(params, ids, false);
}

void InMobi::cacheInterstitial() {
  provider->cacheInterstitial();
}

bool InMobi::hasCachedInterstitial() {
  return provider->hasCachedInterstitial("");
}

void InMobi::showInterstitial() {
  provider->showInterstitial("");
}

PlayHaven::PlayHaven(AdsContext& context, const AdProviderSettings& params)
    : AdProviderBase(context, AdNetworkKind::PlayHaven, "PlayHaven") {
  init(params);
}

void PlayHaven::init(const AdProviderSettings& params) {
  AdProviderBase::init(params);
  AdNetworkIds ids;
  ids.appId = required(params.appId, "PlayHaven appId is required");
  ids.appSignature = required(params.appSignature, "PlayHaven appSignature is required");
  // Unlike the ids above, the placement is optional and falls back to "all".
  placement = params.placement.value_or("all");
  ids.placement = placement;
  bindSdk(params, ids, false);
}

void PlayHaven::cacheInterstitial() {
  provider->cacheInterstitial();
}

bool PlayHaven::hasCachedInterstitial() {
  return provider->hasCachedInterstitial("");
}

void PlayHaven::showInterstitial() {
  provider->showInterstitial("");
}

FlurryAds::FlurryAds(AdsContext& context, const AdProviderSettings& params)
    : AdProviderBase(context, AdNetworkKind::FlurryAds, "FlurryAds") {
  init(params);
}

void FlurryAds::init(const AdProviderSettings& params) {
  AdProviderBase::init(params);
  AdNetworkIds ids;
  ids.space = required(params.space, "FlurryAds space is required");
  bindSdk(params, ids, true);
}

void FlurryAds::cacheInterstitial() {
  provider->cacheInterstitial();
}

bool FlurryAds::hasCachedInterstitial() {
  return provider->hasCachedInterstitial("");
}

void FlurryAds::showInterstitial() {
  provider->showInterstitial("");
}

double drawWeight(const AdProviderBase& provider) {
  return std::max(provider.weight, 0.0);
}

// --- the rotator ---------------------------------------------------------------------------

namespace {

// An unknown key gives null, which the caller skips with a warning; a known key with a required
// setting missing throws ConfigError out of the constructor instead.
std::unique_ptr<AdProviderBase> makeProvider(std::string_view kind, AdsContext& context,
                                             const AdProviderSettings& params) {
  if (kind == "adcolony") return std::make_unique<AdColony>(context, params);
  if (kind == "chartboost") return std::make_unique<Chartboost>(context, params);
  if (kind == "inmobi") return std::make_unique<InMobi>(context, params);
  if (kind == "playhaven") return std::make_unique<PlayHaven>(context, params);
  if (kind == "flurry") return std::make_unique<FlurryAds>(context, params);
  return nullptr;
}

}  // namespace

Ads::Ads(AdsContext context, const AdProviderTable& table, std::string servicesBase,
         std::optional<std::string> appPath)
    : context_(context), servicesBase_(std::move(servicesBase)), appPath_(appPath.value_or("/app/ad_test/")) {
  // Providers keep a reference to the context they are given, so they are built from the member
  // `context_`, not from the constructor's parameter, which ends with the call.
  setProviders(table);
  url = servicesBase_ + appPath_;
  os = context_.platform == Platform::Android ? "android" : "ios";
}

Ads::~Ads() = default;

void Ads::setProviders(const AdProviderTable& table) {
  // Replacing the table destroys the old providers, so pointers taken from an earlier
  // getProviderQueue must not be kept across this call.
  providers.clear();
  for (const auto& [kind, params] : table) {
    std::unique_ptr<AdProviderBase> p = makeProvider(kind, context_, params);
    if (!p) {
      log::warning("Provider for key " + kind + " not found. Maybe it is not implemented");
      continue;
    }
    p->active = true;
    // The link is set after construction, so an event raised while the SDK is still starting finds
    // no rotator and neither pauses the clock nor caches.
    p->adManager = this;
    providers[kind] = std::move(p);
  }
}

void Ads::cacheInterstitial() {
  for (auto& [kind, p] : providers) {
    if (!p->hasCachedInterstitial()) p->cacheInterstitial();
  }
}

std::optional<std::pair<std::string, AdProviderBase*>> pickProvider(const AdProviderSet& set, double r) {
  double sum = 0;
  for (const auto& [kind, p] : set) {
    if (p->active) sum += drawWeight(*p);
  }
  r *= sum;
  double running = 0;
  for (const auto& [kind, p] : set) {
    if (!p->active) continue;
    running += drawWeight(*p);
    if (r <= running) return std::pair{kind, p};
  }
  return std::nullopt;
}

std::optional<std::pair<std::string, AdProviderBase*>> Ads::getProvider(const AdProviderSet& set) {
  return pickProvider(set, context_.random.unit());
}

std::vector<AdProviderBase*> Ads::getProviderQueue() {
  AdProviderSet remaining;
  for (auto& [kind, p] : providers) remaining.emplace(kind, p.get());
  std::vector<AdProviderBase*> queue;
  // Each drawn provider leaves the set, so the next draw weighs only the rest. The loop ends when
  // no active provider remains; that last empty draw also takes a number from the shared
  // generator, so three active providers use four.
  while (auto drawn = getProvider(remaining)) {
    queue.push_back(drawn->second);
    remaining.erase(drawn->first);
  }
  return queue;
}

// Being ready is tested in queue order, so a heavier weight means being asked earlier more often,
// not being shown for certain. After a successful show nothing is cached here; the dismissed event
// does that.
bool Ads::showInterstitial() {
  for (AdProviderBase* p : getProviderQueue()) {
    if (p->hasCachedInterstitial()) {
      p->showInterstitial();
      return true;
    }
  }
  cacheInterstitial();
  return false;
}

void Ads::updateWeights() {
  send(context_.http, adWeightsRequest(servicesBase_, appPath_, os), [this](const HttpResponse& answer) {
    // With no answer or an empty body the weights and active flags stay as they were.
    if (!answer.answered || answer.body.empty()) return;
    // The `false` turns parse exceptions off; a bad body comes back as a discarded value, passed
    // on as none.
    nlohmann::json decoded = nlohmann::json::parse(answer.body, nullptr, false);
    if (decoded.is_discarded()) {
      onConfigReceived(std::nullopt);
    } else {
      onConfigReceived(decoded);
    }
  });
}

void Ads::onConfigReceived(const std::optional<nlohmann::json>& config) {
  if (!config || config->is_null()) {
    log::warning("Ads: config is nil");
    return;
  }
  if (!config->is_object() && !config->is_array()) {
    log::warning("Ads: config is not an object: " + config->dump());
    return;
  }
  // Only the kept members count here. One bad entry does not reject the answer, but its provider
  // is then missing from the kept set and gets switched off.
  applyConfig(validateConfig(*config).second);
}

// Keeps the members that name an existing provider and carry a number; the flag is false as soon
// as one is dropped. An array [5, 2] is read as keys "1" and "2", which match no provider kind, so
// nothing of it is kept. `members` points into `config` and is used only within this call.
std::pair<bool, nlohmann::json> Ads::validateConfig(const nlohmann::json& config) const {
  // An array's members are keyed by their place, counted from 1.
  std::vector<std::pair<std::string, const nlohmann::json*>> members;
  if (config.is_object()) {
    for (auto it = config.begin(); it != config.end(); ++it) members.emplace_back(it.key(), &it.value());
  } else if (config.is_array()) {
    for (std::size_t i = 0; i < config.size(); ++i) members.emplace_back(std::to_string(i + 1), &config[i]);
  }
  bool valid = true;
  nlohmann::json kept = nlohmann::json::object();
  for (const auto& [key, value] : members) {
    bool keep = true;
    if (!providers.contains(key)) {
      log::warning("Ads: provider not initialized - " + key);
      keep = false;
    }
    // Both tests run for each member, so one with an unknown key and a non-numeric value logs two
    // warnings.
    if (!value->is_number()) {
      log::warning("Ads: weight value [" + jsonText(*value) + "] is not a number for provider " + key);
      keep = false;
    }
    if (keep) {
      kept[key] = *value;
    } else {
      valid = false;
    }
  }
  return {valid, kept};
}

// For {"chartboost": 2.5}, chartboost becomes active with weight 2.5 and the others turn inactive,
// keeping their old weights unused. An empty object switches every provider off. A negative weight
// is stored as it is and counts as 0 in the draw.
void Ads::applyConfig(const nlohmann::json& config) {
  for (auto& [kind, p] : providers) {
    const auto it = config.find(kind);
    if (it != config.end() && it->is_number()) {
      p->weight = it->get<double>();
      p->active = true;
    } else {
      p->active = false;
    }
  }
}

}  // namespace pikto::shop
