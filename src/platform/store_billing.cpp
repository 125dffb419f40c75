#include "platform/store_billing.h"

#include <utility>

namespace pikto {

StoreBilling::~StoreBilling() = default;

void StoreEvents::add(StoreEvents events) {
  if (events.onTransaction) onTransaction = std::move(events.onTransaction);
  if (events.onProducts) onProducts = std::move(events.onProducts);
  if (events.onQueueError) onQueueError = std::move(events.onQueueError);
  if (events.onPurchaseAnswer) onPurchaseAnswer = std::move(events.onPurchaseAnswer);
}

}  // namespace pikto
