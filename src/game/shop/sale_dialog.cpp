/*
 * Builds a modal offer as one group of images, texts and buttons, fades it in and out, and
 * refreshes its countdown. The constructor lays everything out at alpha 0, so nothing shows until
 * show() starts the fade and the one-second loop. Taps and the remaining time go through the three
 * functions in actions_, each tested before its call because it may be empty. fadeOut() works once
 * per dialog: closing_ is set there and never cleared.
 */
#include "game/shop/sale_dialog.h"

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/loop_timer.h"
#include "engine/text.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/priorities.h"
#include "game/shop/shop_rules.h"
#include "game/shop/shop_window.h"

namespace pikto::shop {

namespace {

// Places in view points: the caption below the top line, the offer (icon on the left, coins and
// bonus beside it), the big buy button and the countdown under it; the description sits under
// the window, on the dimmer.
constexpr double kCaptionDrop = 30;
constexpr double kIconX = 90, kIconY = 190;
constexpr double kOfferX = 200, kNumberY = 175, kBonusY = 210;
constexpr double kBuyY = 290;
constexpr double kCountdownY = 340;
constexpr double kDescriptionY = 440;

}  // namespace

SaleDialog::SaleDialog(GameCore& game, Engine& engine, Layer& layer, const std::string& priceText,
                       SaleDialogActions actions)
    : game_(game), engine_(engine), actions_(std::move(actions)) {
  const double vw = engine.viewWidth();
  const double vh = engine.viewHeight();
  const Localization& localization = game.localization;
  const FontPair deviceFonts = localization.getFont(localization.getLocalLanguage());
  const InterfaceConstants& ui = game.startup.ui;
  const double top = kTop;
  // With kTop 100 and kHeight 300 the window runs from 100 to 400, which puts the caption at 130.
  const double bottom = kTop + kHeight;

  GroupOfSale = layer.newGroup();
  Group& group = *GroupOfSale;
  dimmer = group.newImage(kEmptyPixelFile);
  dimmer->setSize(vw, vh);
  dimmer->setPos(0, 0);
  dimmer->setColor({0, 0, 0, 0.7});
  dimmer->addTouchListener([](const TouchEvent& e) { return e.phase == TouchPhase::Down; });

  addOrangeWindow(group, "orange_window_top.png", vw / 2, top, bottom);
  caption =
      group.newText(localization.text("sale") + "!", textStyle(deviceFonts.regular, 27, kWhite, 260, 40));
  caption->setLoc(vw / 2, top + kCaptionDrop);
  closeButton = addCloseButton(group, ui, vw, bottom, [this] {
    if (actions_.onClose) actions_.onClose();
  });

  icon = group.newImage(kInterfaceAtlas, "shop_icon1.png");
  icon->setLoc(kIconX, kIconY);
  badge = group.newImage(kInterfaceAtlas, "shop_sale.png");
  // The badge shares the icon's centre, so the two must move together.
  badge->setLoc(kIconX, kIconY);
  number = group.newText(std::to_string(game.config.MONEY_PACK_VALUE[0]),
                         textStyle(deviceFonts.regular, 35, kWhite, 150, 44));
  number->setLoc(kOfferX, kNumberY);
  bonusLine = group.newText("+ No Ads", textStyle(deviceFonts.regular, 25, kGreen, 150, 32));
  bonusLine->setLoc(kOfferX, kBonusY);

  buyButton = group.newButton(atlasButton("btn_buy_big.png", "btn_buy_active_big.png", [this] {
    if (actions_.onBuy) actions_.onBuy();
  }));
  buyButton->setLoc(vw / 2, kBuyY);
  const Rgba& ink = ui.LETTER_COLOR;
  // The label's box is the buy button's own size, so the button has to exist first. Thai gets a
  // smaller font, 21 instead of 25.
  buyLabel = group.newText(priceText,
                           textStyle(deviceFonts.bold, localization.curLanguage == "th" ? 21 : 25,
                                     {ink.r, ink.g, ink.b, ink.a}, buyButton->width(), buyButton->height()));
  buyLabel->setLoc(vw / 2, kBuyY);

  countdown =
      group.newText(kCountdownInitialText, textStyle(game.config.DEFAULT_FONT, 18, kWhite, vw - 60, 24));
  countdown->setLoc(vw / 2, kCountdownY);
  description = group.newText(localization.text("sale_description"),
                              textStyle(game.config.DEFAULT_FONT_NOT_BOLD, 18, kWhite, vw - 60, 0));
  description->setLoc(vw / 2, kDescriptionY);

  GroupOfSale->setPriority(shell::PRIORITIES.sale_dialog);
  // show() animates alpha up to 1 from this 0.
  GroupOfSale->setAlpha(0);
}

SaleDialog::~SaleDialog() {
  // The fade is stopped before the group it animates is taken away.
  fade_.stop();
  if (GroupOfSale) GroupOfSale->removeSelf();
}

void SaleDialog::show() {
  TweenTo in;
  in.alpha = 1;
  in.time = kFadeIn;
  fade_ = engine_.animations().to(GroupOfSale, in);
  // The text is fetched and the clock read anew at every tick. Without a remaining function the
  // label keeps its initial text.
  loopTimer = engine_.newLoopTimer(1, [this] {
    if (actions_.remaining)
      countdown->setText(countdownText(game_.localization.text("remaining"), actions_.remaining()));
  });
  loopTimer->start();
}

void SaleDialog::fadeOut(std::function<void()> hidden) {
  // A second call returns here, and its hidden callback is dropped without being run.
  if (closing_) return;
  closing_ = true;
  TweenTo out;
  out.alpha = 0;
  out.time = kFadeOut;
  // The end of the fade may come after the dialog is gone. The weak reference lets the callback
  // find that out before it touches any member.
  std::weak_ptr<const void> alive = life_.ref();
  fade_ = engine_.animations().to(GroupOfSale, out, [this, alive, hidden = std::move(hidden)] {
    if (alive.expired()) return;
    GroupOfSale->setVisible(false);
    // Runs last, after the group is hidden, and no member is used after it.
    if (hidden) hidden();
  });
}

}  // namespace pikto::shop
