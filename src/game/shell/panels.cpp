// The overlay panels' slides over the shared dimmer, the busy test and the top-bar taps.
#include "game/game_core.h"
#include "game/shell/main_scene.h"

namespace pikto::shell {

namespace {

constexpr Color kDimmed{0, 0, 0, kDimmerAlpha};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace

PanelSpace MainScene::panelSpace() const {
  return {vh(), game_.startup.DEVICE, overlayVisible()};
}

bool MainScene::guarded(const Panel& p) const {
  return p.animation->mainChild().isBusy();
}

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
        emptyBg->setPriority(GroupOfShare.dimmerWanted ? PRIORITIES.share - 5 : PRIORITIES.emptybg);
        for (const Panel* other :
             {&GroupOfShop, &GroupOfOptions, &GroupOfFacebookFriends, &GroupOfPromo, &GroupOfShare}) {
          if (other->dimmerWanted) return;
        }
        emptyBg->setVisible(false);
      },
      life_);
  if (p.group) p.animation->add(p.group, TweenTo{.x = 0, .y = y, .time = kSlideOutMove});
  p.endStep = [&p] { p.isIn = false; };
}

void MainScene::startSlide(Panel& p) {
  p.animation->start(p.endStep);
}

void MainScene::stopIdleTimers() {
  stupidnessPromoTimer->stop();
  stupidnessShareTimer->stop();
  timerForAnimateHints->stop();
}

void MainScene::resumeIdleTimers() {
  stupidnessPromoTimer->resume();
  stupidnessShareTimer->resume();
  timerForAnimateHints->start();
}

void MainScene::sendShopEvent(const char* name) {
  game_.analytics.SendFlurryEvent(name, {{"saleState", game_.gameData.getSaleState().value_or("0")}});
}

void MainScene::ShopGoIn() {
  sendShopEvent("Shop : go in");
  if (guarded(GroupOfShop)) return;
  ConstructInAnim(GroupOfShop, panelInY(PanelKind::Shop, panelSpace()), panelSlideTime(PanelKind::Shop));
  startSlide(GroupOfShop);
  GroupOfShop.isIn = true;
  shopUpdateLabels();
  stopIdleTimers();
}

void MainScene::ShopGoOut() {
  sendShopEvent("Shop : go out");
  if (guarded(GroupOfShop)) return;
  ConstructOutAnim(GroupOfShop, panelOutY(PanelKind::Shop, panelSpace()), panelSlideTime(PanelKind::Shop));
  startSlide(GroupOfShop);
  resumeIdleTimers();
}

void MainScene::OptionsGoIn() {
  if (guarded(GroupOfOptions)) return;
  ConstructInAnim(GroupOfOptions, panelInY(PanelKind::Options, panelSpace()),
                  panelSlideTime(PanelKind::Options));
  startSlide(GroupOfOptions);
  GroupOfOptions.isIn = true;
  stopIdleTimers();
}

void MainScene::OptionsGoOut() {
  if (guarded(GroupOfOptions)) return;
  ConstructOutAnim(GroupOfOptions, panelOutY(PanelKind::Options, panelSpace()),
                   panelSlideTime(PanelKind::Options));
  startSlide(GroupOfOptions);
  resumeIdleTimers();
}

void MainScene::FacebookFriendsGoIn() {
  if (guarded(GroupOfFacebookFriends)) return;
  ConstructInAnim(GroupOfFacebookFriends, panelInY(PanelKind::FacebookFriends, panelSpace()),
                  panelSlideTime(PanelKind::FacebookFriends));
  startSlide(GroupOfFacebookFriends);
  GroupOfFacebookFriends.isIn = true;
  stopIdleTimers();
}

void MainScene::FacebookFriendsGoOut() {
  if (guarded(GroupOfFacebookFriends)) return;
  ConstructOutAnim(GroupOfFacebookFriends, panelOutY(PanelKind::FacebookFriends, panelSpace()),
                   panelSlideTime(PanelKind::FacebookFriends));
  startSlide(GroupOfFacebookFriends);
  resumeIdleTimers();
  // The panel is dropped with its list once it has left; a newer panel is left alone.
  std::weak_ptr<Group> leaving = GroupOfFacebookFriends.group;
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
  if (guarded(GroupOfPromo)) return;
  game_.analytics.SendFlurryEvent("Our promo showed");
  if (GroupOfPromo.group) GroupOfPromo.group->removeSelf();
  shop::PromoDialog dialog = game_.crossPromotion->IngamePromo(engine_, [this] {
    PromoGoOut();
    ++session.times_promo_closed_without_actions;
    game_.analytics.SendFlurryEvent("promo_closed");
  });
  GroupOfPromo.group = dialog.group;
  GroupOfPromo.isIn.reset();
  if (dialog.appCount < 1 || !dialog.group) return;
  layer->add(dialog.group);
  dialog.group->setLoc(0, -450);
  dialog.group->setPriority(priority);
  ConstructInAnim(GroupOfPromo, panelInY(PanelKind::Promo, panelSpace()), panelSlideTime(PanelKind::Promo));
  startSlide(GroupOfPromo);
  GroupOfPromo.isIn = true;
  stopIdleTimers();
}

void MainScene::PromoGoOut() {
  if (guarded(GroupOfPromo)) return;
  ConstructOutAnim(GroupOfPromo, panelOutY(PanelKind::Promo, panelSpace()), panelSlideTime(PanelKind::Promo));
  startSlide(GroupOfPromo);
  engine_.timers().after(
      kSlideOutMove, [this] { game_.crossPromotion->init(); }, life_);
  stupidnessPromoTimer->start();
  stupidnessShareTimer->resume();
  fromLastPromoTimer->start();
  timerForAnimateHints->start();
}

void MainScene::ShareGoIn() {
  if (guarded(GroupOfShare)) return;
  const double time = panelSlideTime(PanelKind::Share);
  ConstructInAnim(GroupOfShare, panelInY(PanelKind::Share, panelSpace()), time);
  for (const auto& button : shareNetworkButtons) {
    if (button)
      GroupOfShare.animation->add(button,
                                  TweenTo{.color = Color{1, 1, 1, 1}, .time = time, .ease = Ease::In});
  }
  emptyBg->setPriority(PRIORITIES.share - 5);
  if (GroupOfCloudForSharing)
    engine_.animations().to(GroupOfCloudForSharing, {.color = Color{1, 1, 1, 1}, .time = time});
  startSlide(GroupOfShare);
  GroupOfShare.isIn = true;
  stopIdleTimers();
}

void MainScene::ShareGoOut() {
  if (guarded(GroupOfShare)) return;
  game_.analytics.SendFlurryEvent("sharing closed");
  const double time = panelSlideTime(PanelKind::Share);
  ConstructOutAnim(GroupOfShare, panelOutY(PanelKind::Share, panelSpace()), time);
  for (const auto& button : shareNetworkButtons) {
    if (button)
      GroupOfShare.animation->add(button,
                                  TweenTo{.color = Color{0, 0, 0, 0}, .time = time, .ease = Ease::In});
  }
  if (GroupOfCloudForSharing) engine_.animations().to(GroupOfCloudForSharing, {.alpha = 0, .time = time});
  startSlide(GroupOfShare);
  ++session.times_share_closed_without_actions;
  stupidnessPromoTimer->resume();
  stupidnessShareTimer->start();
  timerForAnimateHints->start();
}

bool MainScene::isMainScreenBisy() const {
  if (session.GAME_MODE == "tutorial") return false;
  return GroupOfFacebookFriends.in() || GroupOfOptions.in() || GroupOfShop.in() || GroupOfPromo.in() ||
         GroupOfShare.in() || session.allButtonsBlocked;
}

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
  if (GroupOfFacebookFriends.group && GroupOfFacebookFriends.group != parts.group) {
    GroupOfFacebookFriends.group->removeSelf();
  }
  GroupOfFacebookFriends.group = parts.group;
  GroupOfFacebookFriends.isIn.reset();
  facebookFriendsList = parts.scrollView;
  if (facebookFriendsList) facebookFriendsList->setLoc(0, 120);
  if (parts.setListBounds) parts.setListBounds(Box{0, 0, vw(), vh() - 175});
  parts.group->setPriority(overlayVisible() ? PRIORITIES.gameoverscene + 1 : PRIORITIES.facebookfriends);
  parts.group->setLoc(0, panelOutY(PanelKind::FacebookFriends, panelSpace()));
  FacebookFriendsGoIn();
}

}  // namespace pikto::shell
