#pragma once
// The store wrapper `storeHelper`: the only part of the game that talks to the store billing
// service. It sells the six coin packs: `init` once with their product ids, then `purchase` one
// pack at a time; `getPrices` gives the store's localized price texts by pack index (1 to 6).
// While a purchase is under way the busy spinner is up; a failed or cancelled purchase hides it,
// a successful one leaves that to the caller's callback.
//
// It finishes, acknowledges or consumes no transaction, restores nothing, checks no receipt and
// never drops a stored callback: a purchase reported for a product without a callback of this
// run grants nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/owner.h"

namespace pikto {
class StoreBilling;
}

namespace pikto::shop {

class StoreHelper {
 public:
  enum class BillingType { Unset, Ios, Android };

  // `packProducts` is the list of the six coin-pack product ids in pack order
  // (`MONEY_PRODUCT_ID`); it must outlive the wrapper. `androidBuildFor` is ANDROID_BUILD_FOR.
  StoreHelper(StoreBilling& billing, const std::vector<std::string>& packProducts,
              std::string androidBuildFor, std::function<void()> showSpinner,
              std::function<void()> hideSpinner);
  StoreHelper(const StoreHelper&) = delete;
  StoreHelper& operator=(const StoreHelper&) = delete;

  void init(const std::vector<std::string>& products);
  void purchase(const std::string& productId, std::function<void()> callBack);
  const std::map<int, std::string>& getPrices() const { return prices; }

  BillingType billingType = BillingType::Unset;

 private:
  void initIOs(const std::vector<std::string>& products);
  void initAndroid();
  void purchaseIOs(const std::string& productId, std::function<void()> callBack);
  void purchaseAndroid(const std::string& productId, std::function<void()> callBack);
  void onPaymentQueueTransaction(const std::string& productId, bool purchased, bool failedOrCancelled);
  void onProductRequestResponse(const std::string& productId, const std::string& localizedPrice);
  void onPurchaseResponse(bool succeeded, const std::string& productId);
  // Pack index 1 to 6 of a product id, 0 outside the list.
  int packIndex(const std::string& productId) const;

  StoreBilling& billing_;
  const std::vector<std::string>& packProducts_;
  std::string androidBuildFor_;
  std::function<void()> showSpinner_, hideSpinner_;
  std::map<int, std::string> prices;
  std::map<std::string, std::function<void()>> callBackFuncs;
  Lifetime life_;
};

}  // namespace pikto::shop
