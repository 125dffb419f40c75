#pragma once
// Ad network SDKs for tests: the kinds present are chosen by the test; each SDK records what it
// was asked and raises its events when the test says so. Every call of every SDK also goes into
// the networks' shared `calls`, in order ("<key> start", "<key> cache", "<key> hasCached",
// "<key> show <zone>"; key as adNetworkKey gives it).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ad_networks.h"

namespace pikto {

class ScriptedAdNetworkSdk final : public AdNetworkSdk {
 public:
  ScriptedAdNetworkSdk(std::string key, std::vector<std::string>& calls)
      : key_(std::move(key)), calls_(calls) {}

  AdNetworkIds startedWith;
  AdNetworkEvents events;
  bool started = false;
  bool cached = false;  // the answer of hasCachedInterstitial
  int cacheRequests = 0;
  std::vector<std::string> shown;  // the zone of each show

  void start(const AdNetworkIds& ids, AdNetworkEvents e) override {
    calls_.push_back(key_ + " start");
    started = true;
    startedWith = ids;
    events = std::move(e);
  }
  void cacheInterstitial() override {
    calls_.push_back(key_ + " cache");
    ++cacheRequests;
  }
  bool hasCachedInterstitial(const std::string&) const override {
    calls_.push_back(key_ + " hasCached");
    return cached;
  }
  void showInterstitial(const std::string& zone) override {
    calls_.push_back(key_ + " show " + zone);
    shown.push_back(zone);
  }

 private:
  std::string key_;
  std::vector<std::string>& calls_;
};

class ScriptedAdNetworks final : public AdNetworks {
 public:
  explicit ScriptedAdNetworks(std::set<AdNetworkKind> present) {
    for (const AdNetworkKind kind : present)
      sdks_[kind] = std::make_unique<ScriptedAdNetworkSdk>(adNetworkKey(kind), calls);
  }
  AdNetworkSdk* sdk(AdNetworkKind kind) override { return scripted(kind); }
  // The test raises the events itself.
  void pump(double realSeconds) override { lastPump = realSeconds; }
  double lastPump = 0;
  ScriptedAdNetworkSdk* scripted(AdNetworkKind kind) {
    const auto it = sdks_.find(kind);
    return it == sdks_.end() ? nullptr : it->second.get();
  }

  std::vector<std::string> calls;

 private:
  std::map<AdNetworkKind, std::unique_ptr<ScriptedAdNetworkSdk>> sdks_;
};

}  // namespace pikto
