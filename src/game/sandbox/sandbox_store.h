#pragma once
// The store's sandbox stand-in: it sells the coin packs through a sheet of its own and charges
// nothing. It shows the face of the host the game plays ("device.platform"):
// - "ios" and the desktop: the transaction-queue face, payments allowed; a product request is
//   answered a few ticks later from the catalogue ("sandbox.store_prices.<pack suffix>"; a pack
//   without an entry is left out); a payment request opens the sheet, whose Buy reports the
//   transaction purchased and whose Cancel reports it cancelled;
// - "android": the provider face; Google Play and the Amazon Appstore are both accepted, the
//   billing check is logged, in-app purchases are allowed; a purchase opens the sheet, whose Buy
//   answers success and whose Cancel answers failure.
// Answers come in pump(), like a real store's. Nothing needs finishing, and nothing is kept for
// a later run, so nothing is ever delivered again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/store_billing.h"

namespace pikto {
class Settings;
}

namespace pikto::sandbox {

class StoreSheet;

// What the sheet shows: the product and its catalogue price ("" when the catalogue has none).
struct StoreSheetContent {
  std::string productId;
  std::string price;
};

class SandboxStore final : public StoreBilling {
 public:
  // Opens the sheet; `answer(true)` for Buy, `answer(false)` for Cancel, once. May give no
  // sheet (no window yet): the purchase is then cancelled at once.
  using MakeSheet = std::function<std::unique_ptr<StoreSheet>(const StoreSheetContent& content,
                                                              std::function<void(bool bought)> answer)>;
  // Pumps between a product request and its answer.
  static constexpr int kProductAnswerTicks = 3;

  // `catalogue`: price text by pack suffix (the part of a product id after its last ".").
  SandboxStore(Platform host, std::map<std::string, std::string> catalogue, MakeSheet makeSheet);
  ~SandboxStore() override;

  // The catalogue of the settings block "sandbox.store_prices".
  static std::map<std::string, std::string> catalogueFrom(const Settings& settings);

  bool available() const override { return true; }
  bool offersProviderChoice() const override { return providerFace_; }
  bool offersProductRequest() const override { return !providerFace_; }
  void listen(StoreEvents events) override;
  std::optional<bool> canMakePayments() const override { return true; }
  void requestProducts(const std::vector<std::string>& productIds) override;
  void requestPayment(const std::string& productId) override;
  bool chooseProvider(BillingProvider provider) override;
  void checkBillingSupported() override;
  bool inAppSupported() const override { return true; }
  void purchase(const std::string& productId, const std::string& itemType,
                const std::string& payload) override;
  void pump() override;

  // The sheet while one is open.
  StoreSheet* sheet() const { return sheet_.get(); }

 private:
  std::string priceOf(const std::string& productId) const;
  void openSheet(const std::string& productId);
  void answered(const std::string& productId, bool bought);

  bool providerFace_;
  std::map<std::string, std::string> catalogue_;
  MakeSheet makeSheet_;
  StoreEvents events_;
  struct Due {
    int ticks;
    std::function<void()> deliver;
  };
  std::vector<Due> due_;
  std::unique_ptr<StoreSheet> sheet_;
  std::string sheetProduct_;
  bool sheetDone_ = false;  // answered; released at the next pump
};

// The stand-in's maker for the sandbox: the store on the stand-ins' layer, with the catalogue of
// the settings.
class StandInLayer;
std::unique_ptr<StoreBilling> makeSandboxStore(Platform host, StandInLayer& layer, const Settings& settings);

}  // namespace pikto::sandbox
