#pragma once
// What the between-levels rule asks of the interstitial rotation: show one ad. Filled on the Game
// (Game::interstitials) by the ad rotation.
namespace pikto::shop {

class Interstitials {
 public:
  virtual ~Interstitials() = default;
  // `showInterstitial` of `Ads`: shows an ad of the first provider in the rotation that has one
  // ready; false when none had one (the providers then cache one each).
  virtual bool showInterstitial() = 0;
};

// No interstitial rotation in this build: a request shows nothing.
class NoInterstitials final : public Interstitials {
 public:
  bool showInterstitial() override { return false; }
};

}  // namespace pikto::shop
