#pragma once
// What the level flow and the scene ask of the interstitial ads: the between-levels rule and the
// request to show one. Filled on the Game (Game::interstitials) by the ad rotation and its rules.
namespace pikto::shop {

class Interstitials {
 public:
  virtual ~Interstitials() = default;
  // `ToTurnPromoBetweenLevels`: asked 0.3 s after a right answer (the level already advanced);
  // true makes the flow call onPromoClick.
  virtual bool ToTurnPromoBetweenLevels() = 0;
  // `onPromoClick`: asks the ad rotation to show an interstitial.
  virtual void onPromoClick() = 0;
};

// No interstitial ads in this build: the rule never asks for one, and a request shows nothing.
class NoInterstitials final : public Interstitials {
 public:
  bool ToTurnPromoBetweenLevels() override { return false; }
  void onPromoClick() override {}
};

}  // namespace pikto::shop
