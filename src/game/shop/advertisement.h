#pragma once
// The cross-promotion module `advertisement` of a run (game.advertisement): the list of the
// maker's other games that the cross-promotion dialog offers, their icons, the review switch of
// the promotion preferences and, on iOS, the install and click reports.
//
// init() (start-up, and 0.7 s after every slide-out of the dialog) empties the list and fetches it
// again: every game described in the device language gets its icon downloaded into the icon
// directory, and joins the list once the icon has arrived (on Android only with a Google Play
// link). The dialog reads the list in the server's order; an open dialog keeps the rows it was
// built with. With a connection init() also reads the promotion preferences, whose `review` sets
// REVIEW.
//
// Every answer arrives inside the HTTP client's pump on the game thread; an answer that comes after
// the Game is gone is dropped.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/owner.h"
#include "game/shop/cross_promotion.h"
#include "game/shop/promo_rules.h"

namespace pikto {
class Engine;
class GameCore;
class Resources;
}  // namespace pikto

namespace pikto::shop {

// The install flag: a file of the module's own in the document directory.
inline constexpr const char* kInstallFlagFile = ".tw_adv";
// The user agent of icon downloads.
inline constexpr const char* kIconUserAgent = "piktoterra";

class Advertisement final : public CrossPromotion {
 public:
  explicit Advertisement(GameCore& game);
  Advertisement(const Advertisement&) = delete;
  Advertisement& operator=(const Advertisement&) = delete;

  void init() override;
  // A new dialog (IngamePromo) on the games of getAdvertisementItemsForIngamePromo.
  PromoDialog IngamePromo(Engine& engine, std::function<void()> onCloseCallback) override;
  // The promotion preferences: sets REVIEW from their answer.
  void SetChartBoostProbability();
  // The games whose icons have arrived in this fetch, by position.
  std::vector<PromoItem> getAdvertisementItemsForIngamePromo() const;
  // iOS: reports the installation until a report has been answered with 200 on this device.
  void reportInstall();
  // iOS: reports a tap on a promoted game (the report names this app; `appId` is not sent).
  void reportClick(const std::string& appId);
  // Downloads the image at `url` and, when the answer has a body (whatever its code), writes it
  // as a PNG file at `file` (a body that is no image writes nothing) and then calls `callback`.
  void GetImage(const std::string& file, const std::string& url, std::function<void()> callback);

  // The display engine's resources: an icon rewritten on disk is let go there, so the next
  // dialog reads the new file. None while no scene is open.
  void bindResources(Resources* resources) { resources_ = resources; }
  Resources* resources() const { return resources_; }

  // `REVIEW`: the `review` member of the last decoded preferences answer, as sent; none until
  // one arrives, and none again after an answer without it. The rules read it
  // (promo_share_rules.h: reviewIsTrue, reviewLiftsLimits).
  std::optional<nlohmann::json> REVIEW;

  // The folder of the icons, set by every init (absolute, ending in "/").
  std::string iconDirectory;

 private:
  void onPromoList(const std::string& body);
  // Wraps an answer handler so that it does nothing once this module is gone.
  template <class F>
  auto guarded(F f);

  GameCore& game_;
  std::vector<PromoItem> items_;
  Resources* resources_ = nullptr;
  bool installUnconfiguredLogged_ = false;
  bool clickUnconfiguredLogged_ = false;
  Lifetime life_;
};

}  // namespace pikto::shop
