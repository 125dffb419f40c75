#pragma once
// `Mock`: the stand-in for an interface the platform lacks. It takes every call and ignores it,
// every answer it gives counts as true, and it never raises an event. A verbose one writes a log
// line for each value read from it ("<name>: <what>") and for each value written to it
// ("<name> assigned: <value> to <what>"); a value marked secret prints as "<redacted>".
#include <string>
#include <string_view>
#include <utility>

#include "platform/ad_networks.h"

namespace pikto::shop {

inline constexpr std::string_view kRedacted = "<redacted>";

class Mock {
 public:
  explicit Mock(std::string name, bool verbose = false) : name_(std::move(name)), verbose_(verbose) {}

  const std::string& name() const { return name_; }
  bool verbose() const { return verbose_; }

  // Reading `what` (an operation or a field); the answer is the stand-in itself, so true.
  bool read(std::string_view what) const;
  void assign(std::string_view what, std::string_view value, bool secret = false) const;

 private:
  std::string name_;
  bool verbose_;
};

// A missing ad SDK, named after it ("AdColony", "Chartboost", ...): starting it writes each id
// the network takes (the Chartboost signature and the PlayHaven token and secret redacted) and
// each handler; every operation is a read. Every ad counts as ready, a show shows nothing and
// no event ever comes.
class MockAdNetworkSdk final : public AdNetworkSdk {
 public:
  MockAdNetworkSdk(AdNetworkKind kind, std::string name) : kind_(kind), mock_(std::move(name), true) {}
  void start(const AdNetworkIds& ids, AdNetworkEvents events) override;
  void cacheInterstitial() override { mock_.read("cacheInterstitial"); }
  bool hasCachedInterstitial(const std::string&) const override {
    return mock_.read("hasCachedInterstitial");
  }
  void showInterstitial(const std::string&) override { mock_.read("showInterstitial"); }

 private:
  AdNetworkKind kind_;
  Mock mock_;
};

}  // namespace pikto::shop
