#pragma once
// The coin shop `GroupOfShop` of a run: a window with a caption, a close button and a scrolling
// list of seven rows (row n of 1 to 6 sells coin pack n, row 7 leads to the friends panel). Built
// once by the scene's CreateShop; the scene parks it and slides it (ShopGoIn / ShopGoOut). A buy
// tap goes through the store wrapper; a confirmed purchase pays the pack's coins, marks the
// player as a payer, restarts the sale clock, switches interstitials off for good and reports the
// payment to the maker's services.
//
// The store billing service is the run's (Services::store); the host pumps its answers.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/owner.h"
#include "engine/scheduler.h"
#include "game/shell/scene_hooks.h"
#include "game/shop/sale_dialog.h"
#include "game/shop/shop_rules.h"
#include "game/shop/store_helper.h"
#include "game/shop/timed_sale.h"

namespace pikto {
class Button;
class Engine;
class GameCore;
class Group;
class Image;
class Text;
namespace shell {
class MainScene;
class ScrollView;
}  // namespace shell
}  // namespace pikto

namespace pikto::shop {

class CoinShop : public SaleHost {
 public:
  CoinShop(GameCore& game, Engine& engine);
  ~CoinShop() override;
  CoinShop(const CoinShop&) = delete;
  CoinShop& operator=(const CoinShop&) = delete;

  // Gives the scene its CreateShop.
  void install(shell::SceneHooks& hooks);

  // `CreateShop`: the pack values, the store wrapper, the window and its rows, the sale clock.
  shell::ShopParts CreateShop(shell::MainScene& scene);
  // Sets the six buy buttons' texts to the store's prices, else the fallback price texts.
  void updateLabels();
  // Hides the invite row and shortens the list by its height.
  void removeFriendsSale();

  // The taps (the buttons call them; tests may too).
  void onBuyClick(int pack);
  void onInviteClick();
  void onCloseClick();

  // The price text of a pack: the store's when known, else the fallback.
  std::string priceText(int pack) const;

  // --- The timed sale (only while Config::SALE_ENABLED is true) and its dialog.
  std::int64_t saleClock() const override { return last_in_app_time; }
  void setSaleClock(std::int64_t seconds) override;
  void showSaleSign(bool shown) override;
  void showSaleRow(bool shown, bool scrollToTop) override;
  void setShopCountdown(const std::string& text) override;
  void CreateSaleDialog() override;
  void fadeOutSaleDialog() override;
  void resumeIdleTimers() override;
  // The dialog's buttons.
  void onSaleCloseClick();
  void onSaleBuyClick();

  ShopParams params;
  std::unique_ptr<StoreHelper> storeHelper;

  std::shared_ptr<Group> GroupOfShop;
  std::shared_ptr<shell::ScrollView> scrollView;
  std::shared_ptr<Text> caption;
  std::shared_ptr<Button> closeButton;
  std::array<std::shared_ptr<Group>, 7> rows;
  std::array<std::shared_ptr<Button>, 7> buyButtons;
  std::array<std::shared_ptr<Text>, 7> buttonLabels;  // price texts (1 to 6), invite text (7)
  std::array<std::shared_ptr<Text>, 7> numbers;
  std::array<std::shared_ptr<Text>, 6> bonusLines;  // absent where the bonus is 0
  std::shared_ptr<Text> saleCountdown;              // row 1
  std::unique_ptr<TimedSale> sale;                  // its `loopTimer` is the shop's sale loop
  std::unique_ptr<SaleDialog> saleDialog;           // `GroupOfSale`, until released after its fade

  std::int64_t last_in_app_time = 0;
  std::int64_t TIME_FROM_LAST_IN_APP_TO_SALE_END = 0;
  std::int64_t SALE_LENGTH = 0;
  bool saleRowShown = false;
  bool inviteRowShown = true;
  double extent = 0;  // the list's length as set

 private:
  void buildWindow(double top);
  void buildRow(int row);
  // A row's coins (and its bonus line under them), in `font`.
  void addRowNumber(Group& group, int row, const std::string& font);
  // A row's buy button (the invite row's invite button) with its label, in `font`.
  void addBuyButton(Group& group, int row, const std::string& font);
  void SetShopItemsPositions();
  void paid(int pack);
  void salePaid();
  void stopIdleTimers();
  double vw() const;

  GameCore& game_;
  Engine& engine_;
  shell::MainScene* scene_ = nullptr;
  int saleDialogGeneration_ = 0;
  Lifetime life_;
};

}  // namespace pikto::shop
