/*
 * Puts one purchase interface over two kinds of billing service. init() looks at what the service
 * offers, registers listeners and sets billingType, and purchase() then follows that type. Each
 * purchase leaves its callback in callBackFuncs under the product id, where the listener's
 * handlers look it up when the store answers. Before a successful init() billingType stays Unset
 * and purchase() does nothing.
 */
#include "game/shop/store_helper.h"

#include <utility>

#include "platform/store_billing.h"

namespace pikto::shop {

StoreHelper::StoreHelper(StoreBilling& billing, const std::vector<std::string>& packProducts,
                         std::string androidBuildFor, std::function<void()> showSpinner,
                         std::function<void()> hideSpinner)
    : billing_(billing),
      packProducts_(packProducts),
      androidBuildFor_(std::move(androidBuildFor)),
      showSpinner_(std::move(showSpinner)),
      hideSpinner_(std::move(hideSpinner)) {}

int StoreHelper::packIndex(const std::string& productId) const {
  for (std::size_t i = 0; i < packProducts_.size(); ++i) {
    // Lists count from 0 but packs from 1, so a match on the first entry returns 1, which leaves 0
    // free to mean not found.
    if (packProducts_[i] == productId) return static_cast<int>(i) + 1;
  }
  return 0;
}

void StoreHelper::init(const std::vector<std::string>& products) {
  if (!billing_.available()) return;
  // A service with both faces gets both set-ups; its purchases then take the iOS road.
  if (billing_.offersProviderChoice()) {
    billingType = BillingType::Android;
    initAndroid();
  }
  if (billing_.offersProductRequest()) {
    billingType = BillingType::Ios;
    initIOs(products);
  }
}

void StoreHelper::initIOs(const std::vector<std::string>& products) {
  // No answer from the service counts as a no. In that case nothing is listened to and no prices
  // are requested.
  if (!billing_.canMakePayments().value_or(false)) return;
  // The service keeps the listeners, so each one checks this reference before using the wrapper,
  // which may be gone by then.
  std::weak_ptr<const void> alive = life_.ref();
  StoreEvents events;
  events.onTransaction = [this, alive](const StoreTransaction& t) {
    if (alive.expired()) return;
    // A transaction in a state other than purchased, failed or cancelled passes two false flags,
    // and the handler ignores it.
    onPaymentQueueTransaction(t.productId, t.state == TransactionState::Purchased,
                              t.state == TransactionState::Failed || t.state == TransactionState::Cancelled);
  };
  events.onProducts = [this, alive](const std::vector<StoreProduct>& answer) {
    if (alive.expired()) return;
    for (const StoreProduct& p : answer) onProductRequestResponse(p.productId, p.localizedPrice);
  };
  events.onQueueError = [this, alive] {
    if (!alive.expired()) hideSpinner_();
  };
  billing_.listen(std::move(events));
  // Requested after listen(), so that the answer finds its listener in place.
  billing_.requestProducts(products);
}

void StoreHelper::initAndroid() {
  std::weak_ptr<const void> alive = life_.ref();
  auto listen = [this, alive] {
    StoreEvents events;
    events.onPurchaseAnswer = [this, alive](bool succeeded, const std::string& productId) {
      if (!alive.expired()) onPurchaseResponse(succeeded, productId);
    };
    billing_.listen(std::move(events));
  };
  if (androidBuildFor_ == "Google Play") {
    // Listening starts only when the provider was accepted.
    if (billing_.chooseProvider(BillingProvider::GooglePlay)) listen();
  } else if (androidBuildFor_ == "Amazon Appstore") {
    if (billing_.chooseProvider(BillingProvider::AmazonAppstore)) {
      listen();
      // Only the Amazon road asks for the billing support check, and it does so once the listener
      // is set.
      billing_.checkBillingSupported();
    }
  }
  // Any other store name: no provider and no answers; purchases then never complete.
}

void StoreHelper::purchase(const std::string& productId, std::function<void()> callBack) {
  switch (billingType) {
    case BillingType::Ios:
      purchaseIOs(productId, std::move(callBack));
      break;
    case BillingType::Android:
      purchaseAndroid(productId, std::move(callBack));
      break;
    case BillingType::Unset:
      break;
  }
}

void StoreHelper::purchaseIOs(const std::string& productId, std::function<void()> callBack) {
  if (billing_.canMakePayments().value_or(false)) {
    showSpinner_();
    billing_.requestPayment(productId);
  }
  callBackFuncs[productId] = std::move(callBack);
}

void StoreHelper::purchaseAndroid(const std::string& productId, std::function<void()> callBack) {
  // Without in-app support neither the spinner nor a callback is set up.
  if (!billing_.inAppSupported()) return;
  showSpinner_();
  // Stored before the purchase starts, so that even an immediate answer finds it. A later purchase
  // of the same product replaces it.
  callBackFuncs[productId] = std::move(callBack);
  billing_.purchase(productId, "inapp", "");
}

void StoreHelper::onPaymentQueueTransaction(const std::string& productId, bool purchased,
                                            bool failedOrCancelled) {
  if (purchased) {
    auto it = callBackFuncs.find(productId);
    if (it != callBackFuncs.end() && it->second) {
      auto callBack = it->second;  // the callback may start another purchase of the same pack
      callBack();
    }
  } else if (failedOrCancelled) {
    hideSpinner_();
  }
}

void StoreHelper::onProductRequestResponse(const std::string& productId, const std::string& localizedPrice) {
  const int index = packIndex(productId);
  // Products outside the pack list have index 0, and their prices are dropped.
  if (index > 0) prices[index] = localizedPrice;
}

void StoreHelper::onPurchaseResponse(bool succeeded, const std::string& productId) {
  // The spinner goes on success and on failure alike, before the callback runs.
  hideSpinner_();
  if (!succeeded) return;
  auto it = callBackFuncs.find(productId);
  if (it != callBackFuncs.end() && it->second) {
    // A copy again, since the callback may replace its own map entry while it runs.
    auto callBack = it->second;
    callBack();
  }
}

}  // namespace pikto::shop
