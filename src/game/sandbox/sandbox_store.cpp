/*
 * Sells products through a sheet and reports every outcome from a queue. Product requests and
 * sheet answers only add entries to due_, each with a count of pumps to wait; pump() counts them
 * down and calls the game's events. Both payment entry points meet in openSheet(), and
 * providerFace_ picks the event that carries the result. At most one sheet is held, and one that
 * has been answered stays alive until the next pump.
 */
#include "game/sandbox/sandbox_store.h"

#include <utility>

#include "base/log.h"
#include "game/sandbox/stand_in_layer.h"
#include "game/sandbox/store_sheet.h"
#include "platform/settings.h"

namespace pikto::sandbox {

namespace {

constexpr std::string_view kCatalogueKey = "sandbox.store_prices.";

// Reduces a product id to its catalogue key: "shop.coins.small" gives "small", and an id without a
// dot is its own key.
std::string suffixOf(const std::string& productId) {
  const auto dot = productId.rfind('.');
  return dot == std::string::npos ? productId : productId.substr(dot + 1);
}

}  // namespace

SandboxStore::SandboxStore(Platform host, std::map<std::string, std::string> catalogue, MakeSheet makeSheet)
    : providerFace_(host == Platform::Android),
      catalogue_(std::move(catalogue)),
      makeSheet_(std::move(makeSheet)) {}

SandboxStore::~SandboxStore() = default;

std::map<std::string, std::string> SandboxStore::catalogueFrom(const Settings& settings) {
  std::map<std::string, std::string> catalogue;
  for (const auto& [key, value] : settings.values()) {
    // Empty prices are left out, so an empty string from priceOf() can stand for "not in the
    // catalogue".
    if (!key.starts_with(kCatalogueKey) || value.empty()) continue;
    const std::string suffix = key.substr(kCatalogueKey.size());
    if (!suffix.starts_with('_')) catalogue[suffix] = value;  // "_about" is a note
  }
  return catalogue;
}

void SandboxStore::listen(StoreEvents events) {
  events_.add(std::move(events));
}

std::string SandboxStore::priceOf(const std::string& productId) const {
  const auto it = catalogue_.find(suffixOf(productId));
  return it == catalogue_.end() ? "" : it->second;
}

void SandboxStore::requestProducts(const std::vector<std::string>& productIds) {
  std::vector<StoreProduct> products;
  for (const std::string& id : productIds) {
    // The full product id goes back to the game, not the suffix used for the lookup.
    if (std::string price = priceOf(id); !price.empty()) products.push_back({id, std::move(price)});
  }
  log::info("sandbox store: prices for " + std::to_string(products.size()) + " of " +
            std::to_string(productIds.size()) + " products");
  // With a count of 3 the answer goes out in the third pump from now, even when the list is empty.
  // The event is looked up at delivery, so a listener added in the meantime still gets it.
  due_.push_back({kProductAnswerTicks, [this, products = std::move(products)] {
                    if (events_.onProducts) events_.onProducts(products);
                  }});
}

void SandboxStore::requestPayment(const std::string& productId) {
  openSheet(productId);
}

bool SandboxStore::chooseProvider(BillingProvider provider) {
  log::info(std::string("sandbox store: ") +
            (provider == BillingProvider::GooglePlay ? "Google Play" : "Amazon Appstore") + " accepted");
  return true;
}

void SandboxStore::checkBillingSupported() {
  log::info("sandbox store: billing supported");
}

void SandboxStore::purchase(const std::string& productId, const std::string& itemType, const std::string&) {
  log::info("sandbox store: purchase of " + productId + " (" + itemType + ")");
  openSheet(productId);
}

void SandboxStore::openSheet(const std::string& productId) {
  // A sheet still open stands for a purchase that was never answered: it counts as cancelled.
  if (sheet_ && !sheetDone_) answered(sheetProduct_, false);
  // The replaced sheet's cancellation was queued under the old sheetProduct_, so that check has to
  // come before the fields are overwritten here. A sheet already answered is dropped without a
  // second answer.
  sheet_.reset();
  sheetDone_ = false;
  sheetProduct_ = productId;
  std::unique_ptr<StoreSheet> sheet;
  if (makeSheet_) {
    // The callback runs inside the sheet's own touch handling, so it only marks the sheet as done;
    // resetting sheet_ here would destroy the object that is calling.
    sheet = makeSheet_({productId, priceOf(productId)}, [this, productId](bool bought) {
      sheetDone_ = true;
      answered(productId, bought);
    });
  }
  if (!sheet) {
    log::info("sandbox store: no window for the sheet, the purchase of " + productId + " is cancelled");
    // The cancellation goes through the queue as well, so the game never gets its answer from
    // inside its own purchase call.
    answered(productId, false);
    return;
  }
  sheet_ = std::move(sheet);
}

void SandboxStore::answered(const std::string& productId, bool bought) {
  log::info("sandbox store: " + productId + (bought ? " bought, nothing charged" : " cancelled"));
  // A count of 1 means the next pump. The provider face reports a flag and the id, the transaction
  // face a state, and a refusal is reported on both.
  due_.push_back({1, [this, productId, bought] {
                    if (providerFace_) {
                      if (events_.onPurchaseAnswer) events_.onPurchaseAnswer(bought, productId);
                    } else if (events_.onTransaction) {
                      events_.onTransaction(
                          {productId, bought ? TransactionState::Purchased : TransactionState::Cancelled});
                    }
                  }});
}

void SandboxStore::pump() {
  if (sheetDone_) {
    sheet_.reset();  // answered in an earlier touch; gone now, outside its own handler
    sheetDone_ = false;
  }
  // Due entries are moved out before any is called, because a handler may ask for products or open
  // a sheet and so add to due_, which would invalidate the iterator. What it adds waits for a
  // later pump.
  std::vector<std::function<void()>> now;
  for (auto it = due_.begin(); it != due_.end();) {
    if (--it->ticks <= 0) {
      now.push_back(std::move(it->deliver));
      it = due_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& deliver : now) deliver();
}

// The layer is captured by reference and must outlive the store. It is asked for its drawing layer
// at each purchase, so the store can be made before there is a window.
std::unique_ptr<StoreBilling> makeSandboxStore(Platform host, StandInLayer& layer, const Settings& settings) {
  return std::make_unique<SandboxStore>(
      host, SandboxStore::catalogueFrom(settings),
      [&layer](const StoreSheetContent& content,
               std::function<void(bool)> answer) -> std::unique_ptr<StoreSheet> {
        Layer* sheets = layer.layer();
        if (!sheets) return nullptr;
        return std::make_unique<StoreSheet>(*layer.engine(), *sheets, content, std::move(answer));
      });
}

}  // namespace pikto::sandbox
