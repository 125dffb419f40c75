#pragma once
// Ad network SDKs for tests: the kinds present are chosen by the test; each SDK records what it
// was asked and raises its events when the test says so.
#include <map>
#include <memory>
#include <set>

#include "platform/ad_networks.h"

namespace pikto {

class ScriptedAdNetworkSdk final : public AdNetworkSdk {
 public:
  AdNetworkIds startedWith;
  AdNetworkEvents events;
  bool started = false;
  bool cached = false;  // the answer of hasCachedInterstitial
  int cacheRequests = 0;
  std::vector<std::string> shown;  // the zone of each show

  void start(const AdNetworkIds& ids, AdNetworkEvents e) override {
    started = true;
    startedWith = ids;
    events = std::move(e);
  }
  void cacheInterstitial() override { ++cacheRequests; }
  bool hasCachedInterstitial(const std::string&) const override { return cached; }
  void showInterstitial(const std::string& zone) override { shown.push_back(zone); }
};

class ScriptedAdNetworks final : public AdNetworks {
 public:
  explicit ScriptedAdNetworks(std::set<AdNetworkKind> present) {
    for (const AdNetworkKind kind : present) sdks_[kind] = std::make_unique<ScriptedAdNetworkSdk>();
  }
  AdNetworkSdk* sdk(AdNetworkKind kind) override { return scripted(kind); }
  ScriptedAdNetworkSdk* scripted(AdNetworkKind kind) {
    const auto it = sdks_.find(kind);
    return it == sdks_.end() ? nullptr : it->second.get();
  }

 private:
  std::map<AdNetworkKind, std::unique_ptr<ScriptedAdNetworkSdk>> sdks_;
};

}  // namespace pikto
