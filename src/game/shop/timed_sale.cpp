/*
 * Moves a stored sale state along once a second. Each tick works out the remaining time from the
 * host's clock, asks saleTarget for the state and calls enter() only on a change, so the side
 * effects of a state run once per entry. enter() also moves the clock, and that decides what the
 * following ticks see.
 */
#include "game/shop/timed_sale.h"

#include "engine/engine.h"
#include "engine/loop_timer.h"
#include "game/game_core.h"
#include "game/shop/shop_rules.h"
#include "platform/device.h"

namespace pikto::shop {

SaleHost::~SaleHost() = default;

TimedSale::TimedSale(GameCore& game, Engine& engine, SaleHost& host)
    : game_(game), engine_(engine), host_(host) {}

// Defined here because the header only forward-declares LoopTimer, and unique_ptr needs the full
// type to delete it.
TimedSale::~TimedSale() = default;

void TimedSale::start() {
  loopTimer = engine_.newLoopTimer(1, [this] { tick(); });
  loopTimer->start();
}

std::int64_t TimedSale::remaining() const {
  return kTimeFromLastInAppToSaleEnd - (game_.services.device.utcSeconds() - host_.saleClock());
}

void TimedSale::tick() {
  const std::int64_t now = game_.services.device.utcSeconds();
  const std::int64_t r = remaining();
  const std::string stored = game_.gameData.getSaleState().value_or("");
  const std::string target = saleTarget(r, kSaleLength, game_.gameData.getIsDonator(), stored);
  if (target != stored) enter(target, now);
  host_.setShopCountdown(countdownText(game_.localization.text("remaining"), r));
}

void TimedSale::enter(const std::string& target, std::int64_t now) {
  GameData& data = game_.gameData;
  AnalyticsEntry& analytics = game_.analytics;
  if (target == kSaleStateSale) {
    host_.showSaleSign(true);
    data.setSaleState(kSaleStateSale);
    engine_.timers().after(
        kDialogDelay, [this] { host_.CreateSaleDialog(); }, life_);
    // Exactly one day remains.
    host_.setSaleClock(now - kTimeFromLastInAppToSaleEnd + kSaleLength);
    host_.showSaleRow(true, true);
    analytics.SendFlurryEvent("Sale : started");
  } else if (target == kSaleStateEnd) {
    host_.showSaleSign(false);
    data.setSaleState(kSaleStateEnd);
    analytics.SendFlurryEvent("Shop sale: sale ended =(");
    // With the clock at now, r is back at four days, 345600 seconds. The next tick therefore
    // leaves "sale_end" for "waiting_for_sale".
    host_.setSaleClock(now);
    host_.showSaleRow(false, true);
    analytics.SendFlurryEvent("Sale : end");
    host_.fadeOutSaleDialog();
    host_.resumeIdleTimers();
  } else {
    host_.showSaleSign(false);
    data.setSaleState(kSaleStateWaiting);
    host_.showSaleRow(false, false);
    analytics.SendFlurryEvent("Sale : waiting for sale");
  }
}

}  // namespace pikto::shop
