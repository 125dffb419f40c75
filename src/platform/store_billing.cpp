#include "platform/store_billing.h"

#include <utility>

#include "base/log.h"

namespace pikto {

StoreBilling::~StoreBilling() = default;

void StoreEvents::add(StoreEvents events) {
  if (events.onTransaction) onTransaction = std::move(events.onTransaction);
  if (events.onProducts) onProducts = std::move(events.onProducts);
  if (events.onQueueError) onQueueError = std::move(events.onQueueError);
  if (events.onPurchaseAnswer) onPurchaseAnswer = std::move(events.onPurchaseAnswer);
}

void DesktopStoreBilling::listen(StoreEvents events) {
  events_.add(std::move(events));
}

void DesktopStoreBilling::requestProducts(const std::vector<std::string>& productIds) {
  log::info("store: no store on this host, no prices for " + std::to_string(productIds.size()) + " products");
}

void DesktopStoreBilling::requestPayment(const std::string& productId) {
  log::info("store: no store on this host, the purchase of " + productId + " fails");
  due_.push_back({productId, TransactionState::Failed});
}

void DesktopStoreBilling::pump() {
  std::vector<StoreTransaction> due = std::exchange(due_, {});
  for (const StoreTransaction& t : due) {
    if (events_.onTransaction) events_.onTransaction(t);
  }
}

}  // namespace pikto
