#pragma once
// The platform's store billing service, as the game's store wrapper sees it. A service shows one
// of two faces (or none): the transaction-queue face (product information requests, payment
// requests and transaction updates) or the provider face (a billing provider to choose, purchase
// requests and purchase answers). Every answer and event runs inside pump(), on the game thread,
// never inside the request that caused it.
//
// The desktop has no store: NoStoreBilling offers no billing service at all. Tests use
// ScriptedStoreBilling; the sandbox store (src/game/sandbox) stands in for a real one.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pikto {

struct StoreProduct {
  std::string productId;
  std::string localizedPrice;  // the amount with its currency, formatted for the store region
};

enum class TransactionState { Purchasing, Purchased, Failed, Cancelled, Restored };

struct StoreTransaction {
  std::string productId;
  TransactionState state = TransactionState::Purchasing;
};

enum class BillingProvider { GooglePlay, AmazonAppstore };

// The handlers a store wrapper registers; an empty one is not registered.
struct StoreEvents {
  std::function<void(const StoreTransaction&)> onTransaction;        // transaction-queue face
  std::function<void(const std::vector<StoreProduct>&)> onProducts;  // transaction-queue face
  std::function<void()> onQueueError;                                // transaction-queue face
  std::function<void(bool succeeded, const std::string& productId)> onPurchaseAnswer;  // provider face
  // Takes the handlers that `events` has, replacing these.
  void add(StoreEvents events);
};

class StoreBilling {
 public:
  virtual ~StoreBilling();

  // False where the platform offers no billing service at all.
  virtual bool available() const = 0;
  virtual bool offersProviderChoice() const = 0;
  virtual bool offersProductRequest() const = 0;
  // Adds the given handlers (replacing earlier ones of the same kind).
  virtual void listen(StoreEvents events) = 0;

  // --- transaction-queue face
  // Whether this user may make payments; no value when the question cannot be asked.
  virtual std::optional<bool> canMakePayments() const = 0;
  virtual void requestProducts(const std::vector<std::string>& productIds) = 0;
  virtual void requestPayment(const std::string& productId) = 0;

  // --- provider face
  // True when the service accepts the provider.
  virtual bool chooseProvider(BillingProvider provider) = 0;
  // Starts the billing-supported check; its answer is not reported.
  virtual void checkBillingSupported() = 0;
  virtual bool inAppSupported() const = 0;
  virtual void purchase(const std::string& productId, const std::string& itemType,
                        const std::string& payload) = 0;

  // Delivers the answers and events that are due.
  virtual void pump() = 0;
};

// No billing service on this host (the desktop): available() is false, so the store wrapper
// sets nothing up, every purchase is ignored and no price is known. Nothing else is ever asked
// of it; asked anyway, it offers nothing and answers nothing.
class NoStoreBilling final : public StoreBilling {
 public:
  bool available() const override { return false; }
  bool offersProviderChoice() const override { return false; }
  bool offersProductRequest() const override { return false; }
  void listen(StoreEvents) override {}
  std::optional<bool> canMakePayments() const override { return std::nullopt; }
  void requestProducts(const std::vector<std::string>&) override {}
  void requestPayment(const std::string&) override {}
  bool chooseProvider(BillingProvider) override { return false; }
  void checkBillingSupported() override {}
  bool inAppSupported() const override { return false; }
  void purchase(const std::string&, const std::string&, const std::string&) override {}
  void pump() override {}
};

}  // namespace pikto
