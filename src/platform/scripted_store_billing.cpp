/*
 * Records what is asked of the store and holds the scripted answers as closures in due_ until
 * pump() runs them. Requests never produce an answer by themselves; one has to be queued through
 * the answering methods.
 */
#include "platform/scripted_store_billing.h"

#include <utility>

namespace pikto {

void ScriptedStoreBilling::listen(StoreEvents events) {
  ++listenCalls;
  events_.add(std::move(events));
}

void ScriptedStoreBilling::requestProducts(const std::vector<std::string>& productIds) {
  productRequests.push_back(productIds);
}

void ScriptedStoreBilling::requestPayment(const std::string& productId) {
  payments.push_back(productId);
}

bool ScriptedStoreBilling::chooseProvider(BillingProvider provider) {
  providersChosen.push_back(provider);
  return providerAccepted;
}

void ScriptedStoreBilling::purchase(const std::string& productId, const std::string& itemType,
                                    const std::string& payload) {
  // A purchase is entered in both lists, so payments keeps one common order with requestPayment().
  payments.push_back(productId);
  purchases.push_back({productId, itemType, payload});
}

void ScriptedStoreBilling::pump() {
  // The list is emptied before the answers run, so an answer queued from a callback waits for the
  // next pump() and cannot disturb this loop.
  std::vector<std::function<void()>> due = std::exchange(due_, {});
  for (auto& answer : due) answer();
}

void ScriptedStoreBilling::answerProducts(std::vector<StoreProduct> products) {
  due_.push_back([this, products = std::move(products)] {
    // The handler is looked up on delivery, so one registered after queueing but before pump() is
    // still called.
    if (events_.onProducts) events_.onProducts(products);
  });
}

void ScriptedStoreBilling::transaction(const std::string& productId, TransactionState state) {
  due_.push_back([this, productId, state] {
    if (events_.onTransaction) events_.onTransaction({productId, state});
  });
}

void ScriptedStoreBilling::answer(const std::string& productId, bool succeeded) {
  // Only the provider face reports through onPurchaseAnswer; any other face gets a transaction.
  if (face_ == Face::Provider) {
    due_.push_back([this, productId, succeeded] {
      if (events_.onPurchaseAnswer) events_.onPurchaseAnswer(succeeded, productId);
    });
    return;
  }
  transaction(productId, succeeded ? TransactionState::Purchased : TransactionState::Failed);
}

void ScriptedStoreBilling::queueError() {
  due_.push_back([this] {
    if (events_.onQueueError) events_.onQueueError();
  });
}

}  // namespace pikto
