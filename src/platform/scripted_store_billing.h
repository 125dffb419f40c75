#pragma once
// Store billing for tests: the face, the answers to the questions and the provider's acceptance
// are set by the test; every request is recorded; the test queues store answers, which pump()
// delivers in the order queued.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/store_billing.h"

namespace pikto {

class ScriptedStoreBilling final : public StoreBilling {
 public:
  enum class Face { None, TransactionQueue, Provider };
  explicit ScriptedStoreBilling(Face face = Face::TransactionQueue) : face_(face) {}

  bool available() const override { return face_ != Face::None; }
  bool offersProviderChoice() const override { return face_ == Face::Provider; }
  bool offersProductRequest() const override { return face_ == Face::TransactionQueue; }
  void listen(StoreEvents events) override;
  std::optional<bool> canMakePayments() const override { return paymentsAllowed; }
  void requestProducts(const std::vector<std::string>& productIds) override;
  void requestPayment(const std::string& productId) override;
  bool chooseProvider(BillingProvider provider) override;
  void checkBillingSupported() override { ++billingChecks; }
  bool inAppSupported() const override { return inAppAllowed; }
  void purchase(const std::string& productId, const std::string& itemType,
                const std::string& payload) override;
  void pump() override;

  // --- the test's settings
  std::optional<bool> paymentsAllowed = true;
  bool providerAccepted = true;
  bool inAppAllowed = true;

  // --- store answers, delivered by the next pump()
  void answerProducts(std::vector<StoreProduct> products);
  // The purchase succeeds: a purchased transaction, or a success answer on the provider face.
  void confirm(const std::string& productId) { answer(productId, true); }
  // The purchase fails: a failed transaction, or a failure answer on the provider face.
  void fail(const std::string& productId) { answer(productId, false); }
  void transaction(const std::string& productId, TransactionState state);
  void queueError();

  // --- what the game asked
  std::vector<std::vector<std::string>> productRequests;
  std::vector<std::string> payments;  // payment requests and purchases, in order
  struct Purchase {
    std::string productId, itemType, payload;
  };
  std::vector<Purchase> purchases;  // provider face only
  std::vector<BillingProvider> providersChosen;
  int billingChecks = 0;
  int listenCalls = 0;
  bool listening() const { return listenCalls > 0; }

 private:
  void answer(const std::string& productId, bool succeeded);

  Face face_;
  StoreEvents events_;
  std::vector<std::function<void()>> due_;
};

}  // namespace pikto
