/*
 * Builds the coin shop window for a scene and carries a purchase from tap to reward. CreateShop()
 * has to run first: it stores the scene and creates the pack values, store helper and rows that
 * the other methods use without checking. A buy tap goes to the store helper, whose callback leads
 * to paid() or, from the sale dialog, to salePaid(). Row n sits at index n - 1 of the parallel
 * arrays. saleRowShown and inviteRowShown decide the layout, and a change to either takes effect
 * through SetShopItemsPositions(). The timed sale works on the row, countdown and dialog through
 * the SaleHost methods.
 */
#include "game/shop/coin_shop.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/button.h"
#include "engine/clip_rect.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/spinner.h"
#include "engine/text.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/main_scene.h"
#include "game/shell/scroll_view.h"
#include "game/shop/makers_services.h"
#include "game/shop/shop_packs.h"
#include "game/shop/shop_window.h"
#include "game/social/facebook_friends.h"
#include "platform/device.h"

namespace pikto::shop {

namespace {

// The window: its top line in the group's coordinates and its height; the content area.
constexpr double kTopLine = 70;
// The height stays the same on this device, so the whole window moves up: it ends at 63 + 420 =
// 483 instead of 490.
constexpr double kTopLineIphone4 = 63;
constexpr double kWindowHeight = 420;
// Together with kContentBottom this leaves 420 - 50 - 28 = 342 points of height for the scrolling
// list.
constexpr double kContentTop = 50;     // below the top line
constexpr double kContentBottom = 28;  // above the bottom line
constexpr double kCaptionY = 22;       // below the top line
// A row draws its parts from this far below its origin: the origins count from the caption's
// band, the first row's parts start at the content area's top.
constexpr double kRowTop = 46;
constexpr double kRowMiddle = 31;  // of a 62-point row
constexpr double kIconX = 52;
constexpr double kNumberX = 122;
constexpr double kNumberBoxWidth = 110;
// Inside a row the middle is 46 + 31 = 77, so a number with a bonus is centred at 66, its bonus
// line at 90 and the sale countdown at 111.
constexpr double kNumberLift = 11;         // the number sits this far above the middle over a bonus
constexpr double kBonusDrop = 13;          // the bonus line's centre below the middle
constexpr double kButtonFromRight = 86;    // the buy button's centre, from the right edge
constexpr double kPriceInset = 18;         // the price text's left edge inside the button
constexpr double kNoAdsLineSpacing = 0.8;  // "+ No Ads" keeps its lines close when it wraps
constexpr double kCountdownWidth = 210;    // the sale countdown, right-aligned
constexpr double kCountdownHeight = 22;
constexpr double kCountdownDrop = 34;  // the countdown's centre below the middle
constexpr double kCountdownSize = 18;
constexpr double kCaptionSize = 27;
constexpr double kCaptionWidth = 240;
constexpr double kCaptionHeight = 40;
constexpr double kNumberSize = 29;
constexpr double kNumberBoxHeight = 36;
constexpr double kBonusSize = 18;
constexpr double kBonusSizeFirstRow = 16;  // "+ No Ads" under the sale row's number
constexpr double kBonusBoxWidth = 90;
constexpr double kBonusBoxHeight = 24;
constexpr double kPriceSize = 20;
constexpr double kPriceSizeThai = 16;
constexpr double kInviteSize = 12;
constexpr double kInviteSizeRussian = 11;
constexpr double kInviteBoxWidth = 120;
constexpr double kInviteBoxHeight = 70;

Color color(const Rgba& c) {
  return {c.r, c.g, c.b, c.a};
}

// Null means the row carries no badge; buildRow() then adds no second picture over the icon.
const char* badgeFor(int row) {
  if (row == SALE_NUMBER) return "shop_sale";
  if (row == POPULAR_NUMBER) return "shop_hit";
  if (row == BEST_NUMBER) return "shop_best";
  return nullptr;
}

}  // namespace

CoinShop::CoinShop(GameCore& game, Engine& engine) : game_(game), engine_(engine) {}

CoinShop::~CoinShop() = default;

// The hook holds a plain `this`, so the shop has to outlive every call the scene makes through it.
void CoinShop::install(shell::SceneHooks& hooks) {
  hooks.CreateShop = [this](shell::MainScene& scene) { return CreateShop(scene); };
}

double CoinShop::vw() const {
  return scene_->vw();
}

// The order matters: vw() and the spinner callbacks read scene_, the store helper and the rows
// read params, and SetShopItemsPositions() dereferences all seven rows. Labels start with the
// fallback prices; the returned callback lets the scene refresh them through updateLabels().
shell::ShopParts CoinShop::CreateShop(shell::MainScene& scene) {
  scene_ = &scene;
  params = CalculateShopParams(shopPacks(game_.config));

  // The spinner is looked up when a callback runs, not when it is made, so one that does not exist
  // yet is simply skipped.
  storeHelper = std::make_unique<StoreHelper>(
      game_.services.store, params.MONEY_PRODUCT_ID, game_.config.ANDROID_BUILD_FOR,
      [this] {
        if (scene_->mySpinner) scene_->mySpinner->show();
      },
      [this] {
        if (scene_->mySpinner) scene_->mySpinner->hide();
      });
  storeHelper->init(params.MONEY_PRODUCT_ID);

  const double top = game_.startup.DEVICE == DeviceClass::Iphone4 ? kTopLineIphone4 : kTopLine;
  GroupOfShop = scene.layer->newGroup();
  buildWindow(top);
  for (int row = 1; row <= kInviteRow; ++row) buildRow(row);

  GameData& data = game_.gameData;
  const std::int64_t now = game_.services.device.utcSeconds();
  // Without a stored time the clock starts now and is saved, so last_in_app_time is not
  // necessarily the time of a purchase: for a player who has never paid it is the first creation
  // of the shop.
  if (const auto stored = data.getLastInAppTime()) {
    last_in_app_time = std::atoll(stored->c_str());
  } else {
    last_in_app_time = now;
    data.setLastInAppTime(now);
  }
  TIME_FROM_LAST_IN_APP_TO_SALE_END = kTimeFromLastInAppToSaleEnd;
  SALE_LENGTH = kSaleLength;

  // Restored before the first layout, so a sale that was running when the game last closed has its
  // row in place at once.
  saleRowShown = data.getSaleState() == "sale";
  SetShopItemsPositions();
  scrollView->yScrollPosition() = 0;
  scrollView->updatePosition();
  if (game_.config.SALE_ENABLED) {
    // Made after the rows and their layout, because the sale changes both through this object.
    sale = std::make_unique<TimedSale>(game_, engine_, *this);
    sale->start();
  }
  if (data.getInvitedFriendsList().size() >= static_cast<std::size_t>(social::FRIENDS_COUNT_TO_INVITE)) {
    removeFriendsSale();
  }

  return {GroupOfShop, [this] { updateLabels(); }};
}

void CoinShop::buildWindow(double top) {
  Group& window = *GroupOfShop;
  const double bottom = top + kWindowHeight;
  addOrangeWindow(window, "orange_window_top_rope.png", vw() / 2, top, bottom);

  const Localization& localization = game_.localization;
  const std::string language = localization.getLocalLanguage();
  caption = window.newText(
      localization.text("shop_caption", language),
      textStyle(localization.getFont(language).regular, kCaptionSize, kWhite, kCaptionWidth, kCaptionHeight));
  caption->setLoc(vw() / 2, top + kCaptionY);

  // The list: a vertical scroll view over the content area, clipped to it.
  const double contentHeight = kWindowHeight - kContentTop - kContentBottom;
  scrollView = std::make_shared<shell::ScrollView>(
      engine_, shell::ScrollViewOptions{.horizontalScrollEnabled = false});
  window.add(scrollView);
  scrollView->setLoc(0, top + kContentTop);
  scrollView->setTouchBounds(0, 0, vw(), contentHeight);
  auto clip = std::make_shared<ClipRect>(Box{0, 0, vw(), contentHeight});
  clip->attachTo(scrollView);
  scrollView->setClip(clip);

  closeButton = addCloseButton(window, game_.startup.ui, vw(), bottom, [this] { onCloseClick(); });
}

void CoinShop::buildRow(int row) {
  const auto index = static_cast<std::size_t>(row - 1);
  const Localization& localization = game_.localization;
  const FontPair fonts = localization.getFont(localization.getLocalLanguage());
  const bool invite = row == kInviteRow;

  auto group = std::make_shared<Group>(engine_);
  rows[index] = group;
  scrollView->addScrollItem(group);
  const double middle = kRowTop + kRowMiddle;

  // Rows 1, 2 and 7 share icon 1; the others use the number before their own, so row 3 shows icon
  // 2 and row 6 icon 5.
  const int iconNumber = row == 1 || invite ? 1 : row - 1;
  group->newImage(kInterfaceAtlas, joined({"shop_icon", std::to_string(iconNumber), ".png"}))
      ->setLoc(kIconX, middle);
  if (const char* badge = invite ? nullptr : badgeFor(row)) {
    group->newImage(kInterfaceAtlas, joined({badge, ".png"}))->setLoc(kIconX, middle);
  }
  addRowNumber(*group, row, fonts.regular);
  if (!invite) {
    auto line = group->newImage(kDialogAtlas, "line.png");
    // The line marks the row's lower edge. The first row has a height of its own because the
    // countdown sits below its button.
    line->setLoc(vw() / 2, kRowTop + (row == 1 ? kSaleRowHeight : kRowHeight));
  }
  addBuyButton(*group, row, fonts.bold);
  if (row == SALE_NUMBER) {
    TextStyle countdown =
        textStyle(game_.config.DEFAULT_FONT, kCountdownSize, kWhite, kCountdownWidth, kCountdownHeight);
    // One line under the button, ending with its right edge: "Time left: 23:59:59" is wider
    // than the button.
    countdown.align = HAlign::Right;
    saleCountdown = group->newText(kCountdownInitialText, countdown);
    const Button& button = *buyButtons[index];
    // The text box is placed by its centre, so half its width is taken off the button's right
    // edge. In a 320-point view with a 100-point button that edge is 234 + 50 = 284 and the centre
    // 284 - 105 = 179.
    saleCountdown->setLoc(vw() - kButtonFromRight + button.width() / 2 - kCountdownWidth / 2,
                          middle + kCountdownDrop);
  }
}

void CoinShop::addRowNumber(Group& group, int row, const std::string& font) {
  const auto index = static_cast<std::size_t>(row - 1);
  const bool invite = row == kInviteRow;
  // The invite test comes first because the pack arrays and bonusLines end at pack 6; index 6, the
  // invite row's, must not reach them.
  const bool bonus = !invite && params.hasBonus(row);
  const double middle = kRowTop + kRowMiddle;
  const std::string number = invite ? std::to_string(game_.config.MONEY_FOR_FRIENDS_INVITING)
                                    : numberText(params.MONEY_PACK_VALUE_BASE[index]);
  numbers[index] =
      group.newText(number, textStyle(font, kNumberSize, kWhite, kNumberBoxWidth, kNumberBoxHeight));
  numbers[index]->setLoc(kNumberX, bonus ? middle - kNumberLift : middle);
  if (!bonus) return;
  TextStyle bonusStyle =
      textStyle(font, row == 1 ? kBonusSizeFirstRow : kBonusSize, kGreen, kBonusBoxWidth, kBonusBoxHeight);
  bonusStyle.lineSpacing = row == 1 ? kNoAdsLineSpacing : 1;
  bonusLines[index] = group.newText(joined({"+", params.MONEY_PACK_VALUE_ADD[index]}), bonusStyle);
  bonusLines[index]->setLoc(kNumberX, middle + kBonusDrop);
}

void CoinShop::addBuyButton(Group& group, int row, const std::string& font) {
  const auto index = static_cast<std::size_t>(row - 1);
  const Localization& localization = game_.localization;
  const std::string language = localization.getLocalLanguage();
  const InterfaceConstants& ui = game_.startup.ui;
  const bool invite = row == kInviteRow;
  const double middle = kRowTop + kRowMiddle;

  auto button =
      invite
          ? group.newButton(
                atlasButton("btn_buy_friends.png", "btn_buy_friends_active.png", [this] { onInviteClick(); }))
          : group.newButton(atlasButton(ui.BUY_BUTTON, ui.BUY_BUTTON_ACT, [this, row] { onBuyClick(row); }));
  // Stored before buildRow() places the sale countdown, which takes its right edge from this
  // button's width.
  buyButtons[index] = button;
  const double buttonX = vw() - kButtonFromRight;
  button->setLoc(buttonX, middle);

  if (invite) {
    buttonLabels[index] = group.newText(joined({" ", localization.text("invite_three_friends", language)}),
                                        textStyle(font, language == "ru" ? kInviteSizeRussian : kInviteSize,
                                                  kWhite, kInviteBoxWidth, kInviteBoxHeight));
    buttonLabels[index]->setLoc(buttonX, middle);
    return;
  }
  // The box is 18 points narrower than the button and its centre is shifted right by 9, which
  // leaves the whole inset on the left. For a 100-point button it is 82 wide and runs from -32 to
  // +50 around the button's centre, so prices of different lengths start at the same x.
  TextStyle label = textStyle(font, localization.curLanguage == "th" ? kPriceSizeThai : kPriceSize,
                              color(ui.LETTER_COLOR), button->width() - kPriceInset, button->height());
  label.align = HAlign::Left;
  buttonLabels[index] = group.newText(params.MONEY_PACK_COST[index], label);
  buttonLabels[index]->setLoc(buttonX + kPriceInset / 2, middle);
}

// Row origins count from the window's top line while the scroll view begins 50 points below it,
// hence the subtraction. An origin of 4 becomes -46, and the 46 points every row adds to its parts
// bring them to 0, the top of the list. Hidden rows are positioned too, and the scroll bounds
// follow the rows that are shown.
void CoinShop::SetShopItemsPositions() {
  for (int row = 1; row <= kInviteRow; ++row) {
    const auto& group = rows[static_cast<std::size_t>(row - 1)];
    group->setLoc(0, rowOrigin(row, saleRowShown) - kContentTop);
  }
  rows[0]->setVisible(saleRowShown);
  rows[kInviteRow - 1]->setVisible(inviteRowShown);
  extent = scrollExtent(saleRowShown, inviteRowShown);
  scrollView->setScrollBounds(0, 0, vw(), extent);
}

// One-way: no method of this class sets inviteRowShown back to true.
void CoinShop::removeFriendsSale() {
  inviteRowShown = false;
  SetShopItemsPositions();
}

// `pack` counts from 1 to 6. The store's map may lack a pack, for instance before its prices have
// arrived, and that pack alone falls back to the configured text.
std::string CoinShop::priceText(int pack) const {
  const auto& prices = storeHelper->getPrices();
  if (auto it = prices.find(pack); it != prices.end()) return it->second;
  return params.MONEY_PACK_COST[static_cast<std::size_t>(pack - 1)];
}

void CoinShop::updateLabels() {
  // Stops at the six packs, so the invite text at index 6 is left alone.
  for (int pack = 1; pack <= kPackCount; ++pack) {
    buttonLabels[static_cast<std::size_t>(pack - 1)]->setText(priceText(pack));
  }
}

void CoinShop::onCloseClick() {
  scene_->ShopGoOut();
}

void CoinShop::onBuyClick(int pack) {
  // The answer can arrive after the shop has been destroyed. The weak reference is tested before
  // `this` is used.
  std::weak_ptr<const void> alive = life_.ref();
  storeHelper->purchase(params.MONEY_PRODUCT_ID[static_cast<std::size_t>(pack - 1)], [this, alive, pack] {
    if (!alive.expired()) paid(pack);
  });
}

// Runs once the store has confirmed the pack. The price text is read once, so both events and the
// payment report carry the same value.
void CoinShop::paid(int pack) {
  const std::string price = priceText(pack);
  AnalyticsEntry& analytics = game_.analytics;
  analytics.SendFlurryEvent("in-app done", {{"purchaseSize", price}});
  analytics.SendFlurryEvent(joined({"in-app done: ", packSizeText(pack, game_.config.GAME_TYPE)}),
                            {{"purchaseSize", price}});
  if (scene_->mySpinner) scene_->mySpinner->hide();
  scene_->ShopGoOut();
  // The amount paid comes from the configuration's number, not from the base and bonus texts
  // displayed in the row.
  scene_->AddToMoneyAndUpdateLabel(game_.config.MONEY_PACK_VALUE[static_cast<std::size_t>(pack - 1)]);
  GameData& data = game_.gameData;
  data.setIsDonator(true);
  // saleClock() returns this field, so the timed sale counts from this purchase onwards; the
  // stored copy keeps that true after a restart.
  last_in_app_time = game_.services.device.utcSeconds();
  data.setLastInAppTime(last_in_app_time);
  data.setAdsEnabled(false);
  sendPaymentReport(game_, price);
}

void CoinShop::onInviteClick() {
  const auto invited = game_.gameData.getInvitedFriendsList().size();
  game_.analytics.SendFlurryEvent("Shop: invite FB friends button pushed", {{"invited", invited}});
  scene_->ShopGoOut();
  // The friends panel opens once the slide-out has ended and the shop no longer counts as in.
  engine_.timers().after(
      0.7,
      [this] {
        engine_.timers().afterFrames(
            1, [this] { game_.socialNetwork->onFacebookFriendsClick(); }, life_);
      },
      life_);
}

// --- The timed sale

void CoinShop::setSaleClock(std::int64_t seconds) {
  // The field and the stored value change together; otherwise the sale would jump to another point
  // in its cycle at the next start.
  last_in_app_time = seconds;
  game_.gameData.setLastInAppTime(seconds);
}

void CoinShop::showSaleSign(bool shown) {
  if (scene_->saleSign) scene_->saleSign->setVisible(shown);
}

void CoinShop::showSaleRow(bool shown, bool scrollToTop) {
  saleRowShown = shown;
  SetShopItemsPositions();
  // The new layout changes the bounds but not the scroll offset, so a list scrolled down could
  // leave the newly shown first row out of sight.
  if (scrollToTop) {
    scrollView->yScrollPosition() = 0;
    scrollView->updatePosition();
  }
}

void CoinShop::setShopCountdown(const std::string& text) {
  saleCountdown->setText(text);
}

// The scene makes its idle timers after the shop; the sale touches them only once they exist.
void CoinShop::stopIdleTimers() {
  shell::MainScene& s = *scene_;
  if (s.stupidnessPromoTimer) s.stupidnessPromoTimer->stop();
  if (s.stupidnessShareTimer) s.stupidnessShareTimer->stop();
  if (s.timerForAnimateHints) s.timerForAnimateHints->stop();
}

void CoinShop::resumeIdleTimers() {
  shell::MainScene& s = *scene_;
  if (s.stupidnessPromoTimer) s.stupidnessPromoTimer->resume();
  if (s.stupidnessShareTimer) s.stupidnessShareTimer->resume();
  if (s.timerForAnimateHints) s.timerForAnimateHints->start();
}

void CoinShop::CreateSaleDialog() {
  stopIdleTimers();
  showSaleSign(true);
  GameData& data = game_.gameData;
  if (!data.getLastInAppTime()) data.setLastInAppTime(game_.services.device.utcSeconds());
  SaleDialogActions actions;
  actions.onClose = [this] { onSaleCloseClick(); };
  actions.onBuy = [this] { onSaleBuyClick(); };
  // Asked anew whenever the dialog wants the time; 0 when no timed sale exists.
  actions.remaining = [this] { return sale ? sale->remaining() : 0; };
  // Marks any release still waiting for an earlier dialog as outdated. If dialog 1 is fading when
  // dialog 2 is made, its release finds generation 2 instead of 1 and leaves the new dialog alone.
  ++saleDialogGeneration_;
  // The price is fixed here: updateLabels() refreshes the shop's buttons but not an open dialog.
  saleDialog = std::make_unique<SaleDialog>(game_, engine_, *scene_->layer, priceText(1), std::move(actions));
  saleDialog->show();
}

void CoinShop::fadeOutSaleDialog() {
  if (!saleDialog) return;
  // Released once hidden, a frame later: the fade's own end step is still running then.
  saleDialog->fadeOut([this, generation = saleDialogGeneration_] {
    engine_.timers().afterFrames(
        1,
        [this, generation] {
          if (generation == saleDialogGeneration_) saleDialog.reset();
        },
        life_);
  });
}

void CoinShop::onSaleCloseClick() {
  // A tap during the fade is ignored, so the timers are not resumed twice and the event is not
  // sent twice.
  if (!saleDialog || saleDialog->closing()) return;
  fadeOutSaleDialog();
  resumeIdleTimers();
  game_.analytics.SendFlurryEvent("Sale : closed");
}

void CoinShop::onSaleBuyClick() {
  if (!saleDialog || saleDialog->closing()) return;
  std::weak_ptr<const void> alive = life_.ref();
  // Sells pack 1, the same product as the first row. The dialog stays open while the store works
  // and closes only in salePaid(), so without a confirmation the player can still try again or
  // close it.
  storeHelper->purchase(params.MONEY_PRODUCT_ID[0], [this, alive] {
    if (!alive.expired()) salePaid();
  });
}

void CoinShop::salePaid() {
  const std::string price = priceText(1);
  AnalyticsEntry& analytics = game_.analytics;
  for (const char* name : {"in-app done - sale", "in-app done", "in-app done: 1 dollar"}) {
    analytics.SendFlurryEvent(name, {{"purchaseSize", price}});
  }
  if (scene_->mySpinner) scene_->mySpinner->hide();
  scene_->ShopGoOut();
  scene_->AddToMoneyAndUpdateLabel(game_.config.MONEY_PACK_VALUE[0]);
  // The player may have closed the dialog before the answer came; with no dialog left this call
  // does nothing.
  fadeOutSaleDialog();
  resumeIdleTimers();
  GameData& data = game_.gameData;
  data.setAdsEnabled(false);
  setSaleClock(game_.services.device.utcSeconds());
  data.setIsDonator(true);
  sendPaymentReport(game_, price);
}

}  // namespace pikto::shop
