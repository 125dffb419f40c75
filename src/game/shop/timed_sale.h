#pragma once
// The timed sale: pack 1 for one day to players who never bought anything. Its clock is the
// shop's `last_in_app_time`; three days after it the sale begins (the sign in the top bar, the
// shop's row 1 with its countdown, 3 s later the sale dialog), one day after that it ends. A
// purchase restarts the clock, so the next tick moves to "waiting_for_sale", and a payer gets no
// further sale. Only while Config::SALE_ENABLED is true: the coin shop starts the loop then.
//
// The loop ticks once a second on the engine clock (standing still while it is paused) for the
// rest of the run. The state and the clock survive restarts in their flag files; the first tick
// after a start catches up.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/owner.h"

namespace pikto {
class Engine;
class GameCore;
class LoopTimer;
}  // namespace pikto

namespace pikto::shop {

// What the sale changes outside itself: the shop's clock, row 1 and countdown, the scene's sign
// and idle timers, and the sale dialog.
class SaleHost {
 public:
  virtual ~SaleHost();
  virtual std::int64_t saleClock() const = 0;
  // Sets the clock and stores it (`setLastInAppTime`).
  virtual void setSaleClock(std::int64_t seconds) = 0;
  virtual void showSaleSign(bool shown) = 0;
  // Shows or hides row 1 with rows 2 to 7 following; the list scrolls to the top when asked.
  virtual void showSaleRow(bool shown, bool scrollToTop) = 0;
  virtual void setShopCountdown(const std::string& text) = 0;
  // `CreateSaleDialog`.
  virtual void CreateSaleDialog() = 0;
  // Fades the sale dialog out over 0.5 s and hides it, when one exists.
  virtual void fadeOutSaleDialog() = 0;
  // Resumes the promotion and share timers and restarts the idle-pulse timer, once the scene
  // has made them.
  virtual void resumeIdleTimers() = 0;
};

class TimedSale {
 public:
  static constexpr double kDialogDelay = 3;  // seconds after a sale starts

  TimedSale(GameCore& game, Engine& engine, SaleHost& host);
  ~TimedSale();
  TimedSale(const TimedSale&) = delete;
  TimedSale& operator=(const TimedSale&) = delete;

  // Starts the one-second loop (`loopTimer` of the shop).
  void start();
  // One tick of the loop: r, the target state, entering it when it differs from the stored
  // one, the shop's countdown.
  void tick();
  // r now, in whole seconds.
  std::int64_t remaining() const;

  std::unique_ptr<LoopTimer> loopTimer;

 private:
  void enter(const std::string& target, std::int64_t now);

  GameCore& game_;
  Engine& engine_;
  SaleHost& host_;
  Lifetime life_;
};

}  // namespace pikto::shop
