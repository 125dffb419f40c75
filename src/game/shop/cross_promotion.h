#pragma once
// What the main scene asks of the cross-promotion: a new dialog for PromoGoIn and a new fetch of
// the list 0.7 s after the dialog's slide-out. Filled on the Game (Game::crossPromotion) by the
// cross-promotion module, game.advertisement.
#include <functional>
#include <memory>

namespace pikto {
class Engine;
class Group;
}  // namespace pikto

namespace pikto::shop {

// A new cross-promotion dialog (`IngamePromo`), not yet on a layer, and its row count `appCount`.
struct PromoDialog {
  std::shared_ptr<Group> group;
  int appCount = 0;
};

class CrossPromotion {
 public:
  virtual ~CrossPromotion() = default;
  // `IngamePromo` with its close callback, built for the engine's view from the games whose
  // icons have arrived.
  virtual PromoDialog IngamePromo(Engine& engine, std::function<void()> onCloseCallback) = 0;
  // `init` of advertisement: the list fetched again (and the preferences, with a connection).
  virtual void init() = 0;
};

}  // namespace pikto::shop
