// The overlay panels' slides over the shared dimmer, the busy test and the top-bar taps.
#include "game/game_core.h"
#include "game/shell/main_scene.h"

namespace pikto::shell {

namespace {

// Both colours are black and differ only in alpha, so the fade never shifts the dimmer's tint.
constexpr Color kDimmed{0, 0, 0, kDimmerAlpha};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace

PanelSpace MainScene::panelSpace() const {
  return {vh(), game_.startup.DEVICE, overlayVisible()};
}

// Reads the main child, which is the dimmer tween, not the panel's move. For the share sheet the
// guard therefore ends after 0.3 s although its slide-out move takes 0.7 s. The panel's animation
// must already exist, as it is dereferenced unchecked.
bool MainScene::guarded(const Panel& p) const {
  return p.animation->mainChild().isBusy();
}

// Clears the previous slide first, so whatever a caller adds to the animation must come after this
// call. The dimmer is made visible before its fade, since an earlier slide-out may have hidden it.
// The empty endStep replaces the one a slide-out left behind, which would otherwise mark the panel
// as out.
void MainScene::ConstructInAnim(Panel& p, double y, double time) {
  p.animation->clear();
  emptyBg->setVisible(true);
  p.animation->setMain(p.animation->add(emptyBg, TweenTo{.color = kDimmed, .time = time}));
  if (p.group) p.animation->add(p.group, TweenTo{.x = 0, .y = y, .time = time});
  p.dimmerWanted = true;
  p.endStep = {};
}

void MainScene::ConstructOutAnim(Panel& p, double y, double time) {
  p.animation->clear();
  // Cleared before the loop below, which also visits this panel; left true, the panel would count
  // itself as another one wanting the dimmer.
  p.dimmerWanted = false;
  // While another panel is in or sliding in, its dimmer stays: the fade is skipped with the
  // hide below. The main child then animates nothing, so the guard still covers the slide time.
  bool otherWantsDimmer = false;
  for (const Panel* other :
       {&GroupOfShop, &GroupOfOptions, &GroupOfFacebookFriends, &GroupOfPromo, &GroupOfShare}) {
    otherWantsDimmer = otherWantsDimmer || other->dimmerWanted;
  }
  p.animation->setMain(p.animation->add(
      emptyBg, otherWantsDimmer ? TweenTo{.time = time} : TweenTo{.color = kClear, .time = time}));
  // Not part of the animation: a later slide does not cancel it. It leaves the dimmer shown while
  // another panel is in or sliding in (else that panel would stand without it); the share
  // sheet's raise ends here all the same unless the sheet itself came back in.
  engine_.timers().after(
      time,
      [this] {
        // The flags are read when the timer fires, not when the slide began, so a panel opened in
        // the meantime keeps the dimmer. The priority is settled before the early return, because
        // a dimmer that stays for another panel must still drop from the share sheet's height.
        emptyBg->setPriority(GroupOfShare.dimmerWanted ? PRIORITIES.share - 5 : PRIORITIES.emptybg);
        for (const Panel* other :
             {&GroupOfShop, &GroupOfOptions, &GroupOfFacebookFriends, &GroupOfPromo, &GroupOfShare}) {
          if (other->dimmerWanted) return;
        }
        emptyBg->setVisible(false);
      },
      life_);
  if (p.group) p.animation->add(p.group, TweenTo{.x = 0, .y = y, .time = kSlideOutMove});
  // The flag falls only when the slide ends, so in() and the busy test still count a panel that is
  // on its way out. The captured reference holds because the panels are members of the scene and
  // own their animations.
  p.endStep = [&p] { p.isIn = false; };
}

namespace {

template <typename T>
void apply(TimerStep step, T& timer) {
  switch (step) {
    case TimerStep::Keep:
      return;
    case TimerStep::Stop:
      timer.stop();
      return;
    case TimerStep::Resume:
      timer.resume();
      return;
    case TimerStep::Start:
      timer.start();
      return;
  }
}

}  // namespace

// Dereferences all four timers whatever the steps are, so they must be made before the first
// slide.
void MainScene::applyIdleTimers(const IdleTimerSteps& steps) {
  apply(steps.promo, *stupidnessPromoTimer);
  apply(steps.share, *stupidnessShareTimer);
  apply(steps.sinceLastPromo, *fromLastPromoTimer);
  apply(steps.hintPulse, *timerForAnimateHints);
}

// The order matters: the guard is tested before anything changes, the extras run after the
// animation was cleared and before it starts, and the timers move only for an accepted slide. A
// false answer means nothing was touched.
bool MainScene::slideIn(Panel& p, const SlideExtras& extras) {
  if (guarded(p)) return false;
  const double time = panelSlideTime(p.kind);
  ConstructInAnim(p, panelInY(p.kind, panelSpace()), time);
  if (extras) extras(time);
  p.animation->start(p.endStep);
  p.isIn = true;
  applyIdleTimers(idleTimersOnSlide(p.kind, true));
  return true;
}

// Leaves isIn alone; the end step set by ConstructOutAnim clears it. Callers use the answer to
// skip follow-up work, such as dropping a panel, when the slide was refused.
bool MainScene::slideOut(Panel& p, const SlideExtras& extras) {
  if (guarded(p)) return false;
  const double time = panelSlideTime(p.kind);
  ConstructOutAnim(p, panelOutY(p.kind, panelSpace()), time);
  if (extras) extras(time);
  p.animation->start(p.endStep);
  applyIdleTimers(idleTimersOnSlide(p.kind, false));
  return true;
}

void MainScene::sendShopEvent(const char* name) {
  game_.analytics.SendFlurryEvent(name, {{"saleState", game_.gameData.getSaleState().value_or("0")}});
}

// The event goes out even if the guard refuses the slide, while the labels are refreshed only for
// a slide that started.
void MainScene::ShopGoIn() {
  sendShopEvent("Shop : go in");
  if (slideIn(GroupOfShop)) shopUpdateLabels();
}

void MainScene::ShopGoOut() {
  sendShopEvent("Shop : go out");
  slideOut(GroupOfShop);
}

void MainScene::OptionsGoIn() {
  slideIn(GroupOfOptions);
}

void MainScene::OptionsGoOut() {
  slideOut(GroupOfOptions);
}

void MainScene::FacebookFriendsGoIn() {
  slideIn(GroupOfFacebookFriends);
}

void MainScene::FacebookFriendsGoOut() {
  if (!slideOut(GroupOfFacebookFriends)) return;
  // The panel is dropped with its list once it has left; a newer panel is left alone.
  std::weak_ptr<Group> leaving = GroupOfFacebookFriends.group;
  // The timer holds the panel weakly, so waiting does not keep it alive. The comparison with the
  // current group protects a panel that CreateFacebookFriends put in its place during the 0.7 s.
  engine_.timers().after(
      kSlideOutMove,
      [this, leaving] {
        auto group = leaving.lock();
        if (!group || group != GroupOfFacebookFriends.group) return;
        if (facebookFriendsList) facebookFriendsList->removeSelf();
        group->removeSelf();
        facebookFriendsList.reset();
        GroupOfFacebookFriends.group.reset();
        GroupOfFacebookFriends.isIn.reset();
        game_.socialNetwork->Clear();
      },
      life_);
}

void MainScene::PromoGoIn(int priority) {
  if (!game_.analytics.CheckInternet()) return;
  // Refused before the dialog is built: a running slide keeps the dialog it moves.
  if (guarded(GroupOfPromo)) return;
  game_.analytics.SendFlurryEvent("Our promo showed");
  if (GroupOfPromo.group) GroupOfPromo.group->removeSelf();
  shop::PromoDialog dialog = game_.crossPromotion->IngamePromo(engine_, [this] {
    PromoGoOut();
    ++session.times_promo_closed_without_actions;
    game_.analytics.SendFlurryEvent("promo_closed");
  });
  GroupOfPromo.group = dialog.group;
  // Reset because the flag belonged to the previous dialog. With no apps to show, the function
  // ends on the next line, the new group never joins the layer and in() stays false.
  GroupOfPromo.isIn.reset();
  if (dialog.appCount < 1 || !dialog.group) return;
  layer->add(dialog.group);
  dialog.group->setLoc(0, -450);
  dialog.group->setPriority(priority);
  slideIn(GroupOfPromo);
}

void MainScene::PromoGoOut() {
  if (!slideOut(GroupOfPromo)) return;
  // Waits out the panel's move, so that init() runs only after the dialog has left the view.
  engine_.timers().after(
      kSlideOutMove, [this] { game_.crossPromotion->init(); }, life_);
}

// The network buttons join the panel's own animation and are cleared with it; the cloud is
// animated by the engine separately, so a later slide's clear does not reach it.
void MainScene::ShareGoIn() {
  slideIn(GroupOfShare, [this](double time) {
    for (const auto& button : shareNetworkButtons) {
      if (button)
        GroupOfShare.animation->add(button,
                                    TweenTo{.color = Color{1, 1, 1, 1}, .time = time, .ease = Ease::In});
    }
    // Lifts the dimmer to just under the sheet, so it also covers what is drawn between its usual
    // priority and the sheet. The timer of a slide-out puts it back.
    emptyBg->setPriority(PRIORITIES.share - 5);
    if (GroupOfCloudForSharing)
      engine_.animations().to(GroupOfCloudForSharing, {.color = Color{1, 1, 1, 1}, .time = time});
  });
}

void MainScene::ShareGoOut() {
  const bool slid = slideOut(GroupOfShare, [this](double time) {
    game_.analytics.SendFlurryEvent("sharing closed");
    for (const auto& button : shareNetworkButtons) {
      if (button)
        GroupOfShare.animation->add(button,
                                    TweenTo{.color = Color{0, 0, 0, 0}, .time = time, .ease = Ease::In});
    }
    if (GroupOfCloudForSharing) engine_.animations().to(GroupOfCloudForSharing, {.alpha = 0, .time = time});
  });
  if (slid) ++session.times_share_closed_without_actions;
}

// During the tutorial the answer is false even with a panel in or the buttons blocked. Otherwise
// one panel that is in, including one still sliding out, makes the screen busy.
bool MainScene::isMainScreenBisy() const {
  if (session.GAME_MODE == GameMode::Tutorial) return false;
  return GroupOfFacebookFriends.in() || GroupOfOptions.in() || GroupOfShop.in() || GroupOfPromo.in() ||
         GroupOfShare.in() || session.allButtonsBlocked;
}

// Closing is tested first, because an open shop itself makes the screen busy and the second branch
// could never close it. A tap during the shop's slide-out lands in ShopGoOut again, where the
// guard refuses it.
void MainScene::onMoneyButtonClick() {
  if (GroupOfShop.in()) {
    ShopGoOut();
  } else if (!isMainScreenBisy()) {
    ShopGoIn();
  }
}

void MainScene::onOptionsClick() {
  if (GroupOfOptions.in()) {
    OptionsGoOut();
  } else if (!isMainScreenBisy()) {
    OptionsGoIn();
  }
}

void MainScene::CreateFacebookFriends() {
  // Replies one and two only count; the third resets the count to 0 and builds the panel. If one
  // of the three fails, the count stops at 2 and the spinner is not hidden here.
  if (++facebookFriendsReplies_ < 3) return;
  facebookFriendsReplies_ = 0;
  mySpinner->hide();
  social::SocialNetwork& friends = *game_.socialNetwork;
  friends.GetPicturesUrlForOldFriends();
  friends.MakeSortedFriendsList();
  game_.analytics.SendFlurryEvent("Facebook Friends: Show",
                                  {{"oldFriendsCount", friends.GetOldFriendsNumber()},
                                   {"newFriendsCount", friends.GetNewFriendsNumber()}});
  FriendsPanelParts parts = friends.init(*this);
  if (!parts.group) return;
  // An earlier panel is taken off the screen before its pointer is overwritten, unless init handed
  // back the same group.
  if (GroupOfFacebookFriends.group && GroupOfFacebookFriends.group != parts.group) {
    GroupOfFacebookFriends.group->removeSelf();
  }
  GroupOfFacebookFriends.group = parts.group;
  GroupOfFacebookFriends.isIn.reset();
  facebookFriendsList = parts.scrollView;
  if (facebookFriendsList) facebookFriendsList->setLoc(0, 120);
  // The list is 175 points shorter than the view: 393 points at height 568.
  if (parts.setListBounds) parts.setListBounds(Box{0, 0, vw(), vh() - 175});
  parts.group->setPriority(overlayVisible() ? PRIORITIES.gameoverscene + 1 : PRIORITIES.facebookfriends);
  // Parked first, so that the slide-in starts out of sight, at -540 for height 568.
  parts.group->setLoc(0, panelOutY(PanelKind::FacebookFriends, panelSpace()));
  FacebookFriendsGoIn();
}

}  // namespace pikto::shell
