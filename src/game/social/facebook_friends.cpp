/*
 * Runs the friends panel from the tap on its button to the reward for invitations. A tap logs in
 * and posts the scores, then three graph requests go out, and each usable answer updates the lists
 * and has the scene create the panel. init() lays the rows out downwards, with curY as the running
 * bottom edge and isDark as the stripe state, and both carry on when more rows are added later.
 * Answers from the network, the dialog and the timers arrive late, so callbacks check that this
 * object and the scene still exist.
 */
#include "game/social/facebook_friends.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/log.h"
#include "engine/button.h"
#include "engine/clip_rect.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/spinner.h"
#include "engine/text.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/labels.h"
#include "game/shell/main_scene.h"
#include "game/shell/scroll_view.h"
#include "game/shop/makers_services.h"
#include "platform/facebook_sdk.h"
#include "platform/file_storage.h"
#include "platform/image_codec.h"

namespace pikto::social {

using nlohmann::json;

namespace {

constexpr const char* kStripe = "dark_bg.png";
// The opening's spinner rules: the requests' spinner goes 5 s after they were sent, and an
// opening whose login or score post has not ended 5 s after the tap takes its spinner down.
constexpr double kSpinnerSeconds = 5;
constexpr double kRewardDelay = 1;
// The first page holds 7 invitable friends, and each tap on the more button adds friendsPackSize.
constexpr int kFirstPage = 7;
// Horizontal places of a row's parts, from the middle of the view.
constexpr double kAvatarX = -91;
constexpr double kNameX = -8;
constexpr double kPlaceX = -126;
constexpr double kLevelX = 93;
constexpr double kAvatarSide = 50;
// The panel: its window's top and bottom pieces, the title and the close button.
constexpr double kWindowTopY = 60;
constexpr double kWindowBottomRise = 20;  // the bottom piece's centre above the view's bottom
constexpr double kTitleY = 90;
constexpr double kTitleInset = 20;  // the title's box is the view's width less this
constexpr double kTitleHeight = 70;
constexpr double kTitleSize = 22;
constexpr double kCloseX = 112;  // from the middle
constexpr double kCloseRise = 50;

}  // namespace

int invitedTarget(int invited) {
  // Gives the next multiple strictly above the count. With a step of 10, 0 and 9 give 10, but 10
  // already gives 20.
  return (invited / FRIENDS_COUNT_TO_INVITE + 1) * FRIENDS_COUNT_TO_INVITE;
}

shell::FriendsPanelParts NoSocialNetwork::init(shell::MainScene& scene) {
  // The scene gets an empty group with an empty child as its scroll view, so it has objects to
  // work with though there are no friends to list.
  shell::FriendsPanelParts parts{scene.layer->newGroup(), {}, {}};
  parts.scrollView = parts.group->newGroup();
  return parts;
}

FacebookFriends::FacebookFriends(GameCore& game, Engine& engine, FriendsPanelLinks links)
    : lists(game, [&engine](const std::string& path) { return engine.resources().exists(path); }),
      game_(game),
      engine_(engine),
      links_(std::move(links)) {}

FacebookFriends::~FacebookFriends() = default;

std::weak_ptr<const void> FacebookFriends::sceneAlive() const {
  shell::MainScene* scene = links_.scene();
  // Follows the scene's group, so it expires when that group is freed. Without a scene it is
  // expired from the start.
  return scene ? std::weak_ptr<const void>(scene->MainSceneGroup) : std::weak_ptr<const void>();
}

void FacebookFriends::showSpinner() {
  // The scene is looked up at each call and not kept, because it can be missing when a late
  // callback gets here.
  if (shell::MainScene* scene = links_.scene(); scene && scene->mySpinner) scene->mySpinner->show();
}

void FacebookFriends::hideSpinner() {
  if (shell::MainScene* scene = links_.scene(); scene && scene->mySpinner) scene->mySpinner->hide();
}

// --- the opening

void FacebookFriends::onFacebookFriendsClick() {
  FacebookHelper& helper = game_.facebookHelper;
  shell::MainScene* scene = links_.scene();
  if (!helper.sdk() || !scene) return;
  // With the panel already in, the same button closes it and nothing is requested.
  if (scene->GroupOfFacebookFriends.in()) {
    scene->FacebookFriendsGoOut();
    return;
  }
  if (scene->isMainScreenBisy() || !game_.analytics.CheckInternet()) return;
  game_.analytics.SendFlurryEvent("Facebook Friends: Button Pushed");
  showSpinner();
  // Each opening has a number, so that an old timer leaves a newer spinner alone. After taps at 0
  // s and 3 s, the timer at 5 s sees 1 against 2 and does nothing, and the one at 8 s decides.
  const int opening = ++opening_;
  openingEnded_ = false;
  engine_.timers().after(
      kSpinnerSeconds,
      [this, opening] {
        if (opening == opening_ && !openingEnded_) hideSpinner();
      },
      life_);
  // The steps are chained: the scores are posted only after the login succeeds, and the requests
  // start only when the post calls back. A failed login ends the opening and hides the spinner.
  helper.login(
      [this, opening] {
        game_.facebookHelper.PostScores(true, [this, opening] {
          if (opening == opening_) openingEnded_ = true;
          continueOpening();
        });
      },
      [this, opening] {
        if (opening == opening_) openingEnded_ = true;
        hideSpinner();
      });
}

void FacebookFriends::continueOpening() {
  shell::MainScene* scene = links_.scene();
  FacebookSdk* sdk = game_.facebookHelper.sdk();
  if (!scene || !sdk) return;
  // Shown again because the tap's own timer may have hidden it during a slow login. From here a
  // new 5 s limit counts.
  showSpinner();
  engine_.timers().after(
      kSpinnerSeconds, [this] { hideSpinner(); }, life_);
  scene->startFacebookFriendsBatch();
  const GraphRequestIds& ids = game_.facebookHelper.ids();
  // Registers a listener for a single answer to one request id. onObject stores the data, and
  // hidesSpinner tells whether this answer may end the waiting.
  auto oneShot = [this, sdk](int id, std::function<void(const json&)> onObject, bool hidesSpinner) {
    sdk->setGraphListener(
        id, [this, sdk, id, onObject, hidesSpinner, alive = life_.ref()](bool success, const json& answer) {
          if (alive.expired()) return;
          sdk->setGraphListener(id, {});
          if (!success) {
            // One failed request is enough to hide the spinner, even while others are still under
            // way.
            hideSpinner();
            return;
          }
          // An answer that is not an object changes no list and creates no panel. The spinner is
          // then left to the timer or to another answer.
          if (!answer.is_object()) return;
          onObject(answer);
          // Runs after every usable answer, so the panel may be created up to three times per
          // opening, in whichever order the answers come. Each time it shows the lists as they are
          // by then.
          if (shell::MainScene* open = links_.scene()) open->CreateFacebookFriends();
          if (hidesSpinner) hideSpinner();
        });
  };
  // The friends answer passes false and leaves the spinner up, as the scores or the family answer
  // takes it down.
  oneShot(
      ids.FRIENDS_REQUEST, [this](const json& answer) { lists.SetNewFriendsTable(answer); }, false);
  oneShot(
      ids.GET_SCORES, [this](const json& answer) { lists.MakeOldFriendsListFromFacebookAnswer(answer); },
      true);
  oneShot(
      ids.FAMILY_REQUEST,
      [this](const json& answer) {
        // An id that is no run of digits counts as none; the answer still counts.
        if (const auto id = graphId(answer.contains("id") ? answer["id"] : json())) {
          game_.gameData.setFacebookID(*id);
        }
        lists.familyList = lists.MakeFamilyListFromFacebookAnswer(answer);
      },
      true);
  // The requests go out only after all three listeners are in place.
  sdk->graphRequest("GET", "/me/friends?", {{"fields", "picture,name,devices"}}, ids.FRIENDS_REQUEST);
  sdk->graphRequest("GET", "/" + game_.config.FACEBOOK_APP + "/scores", {}, ids.GET_SCORES);
  sdk->graphRequest("GET", "me?", {{"fields", "family"}}, ids.FAMILY_REQUEST);
}

// --- the panel

shell::FriendsPanelParts FacebookFriends::init(shell::MainScene& scene) {
  // init() runs anew for every panel, so the layout state below must start over. Otherwise the
  // rows would begin where the last panel's ended.
  scene_ = &scene;
  stepY = 55;
  curY = 0;
  friendsPackSize = 10;
  lastIndexAtNewFriendsList = 0;
  isDark = true;

  const double vw = scene.vw();
  const double vh = scene.vh();
  auto group = scene.layer->newGroup();
  panel = group;

  addPanelWindow(*group, vw / 2, kWindowTopY, vh - kWindowBottomRise);

  list = std::make_shared<shell::ScrollView>(
      engine_, shell::ScrollViewOptions{.verticalScrollEnabled = true, .horizontalScrollEnabled = false});
  group->add(list);
  clip = std::make_shared<ClipRect>();
  clip->attachTo(list);
  list->setClip(clip);

  auto title =
      shell::CreateLabel(vw / 2, kTitleY, vw - kTitleInset, kTitleHeight, game_.localization.text("friends"),
                         game_.config.DEFAULT_FONT_NOT_BOLD, *scene.layer, 1, kBlack, kTitleSize);
  group->add(title);

  const InterfaceConstants& ui = game_.startup.ui;
  auto closeButton = group->newButton(atlasButton(ui.CLOSE_BUTTON, ui.CLOSE_BUTTON_ACT, [this] {
    if (shell::MainScene* open = links_.scene()) open->FacebookFriendsGoOut();
  }));
  closeButton->setPos(vw / 2 + kCloseX, vh - kCloseRise);

  // The counter stands two above the panel, which the scene then puts at its draw order.
  label.reset();
  // The label's priority is fixed here from the one the panel is about to get, which depends on
  // whether the overlay is visible.
  drawCounter(scene.overlayVisible() ? shell::PRIORITIES.gameoverscene + 1
                                     : shell::PRIORITIES.facebookfriends);

  MakePlayingFriendsObjects();
  // Invitable friends follow the playing ones in the same list and go on from the same curY and
  // stripe colour.
  const bool more = MakeNewFriendsObjects(1, kFirstPage);
  // Set to the full page even when there were fewer friends. The index is only used to start a
  // next page, and without further friends no more button is shown.
  lastIndexAtNewFriendsList = kFirstPage;
  // Must come before AddMoreButton(), which only places and shows the button made here.
  CreateMoreButton();
  if (more) AddMoreButton();

  list->setLoc(0, 50);
  shell::FriendsPanelParts parts;
  parts.group = group;
  parts.scrollView = list;
  parts.setListBounds = [this, weak = std::weak_ptr<shell::ScrollView>(list)](const Box& b) {
    auto l = weak.lock();
    if (!l) return;
    clip->setBox(b);
    // Touches are limited to the same box as the drawing, so the visible part of the list and the
    // part that takes touches agree.
    l->setTouchBounds(b.xMin, b.yMin, b.xMax, b.yMax);
  };
  return parts;
}

void FacebookFriends::Clear() {
  // Lets go of the panel's parts. onMoreClick() tests list and moreButton, so a late tap does
  // nothing after this.
  clip.reset();
  moreButton.reset();
  extraStripe.reset();
  list.reset();
  label.reset();
}

void FacebookFriends::UpdateInvitedFriendsLabel() {
  // Without a panel there is no label to redraw. Otherwise the new label is placed relative to the
  // panel's present priority.
  if (auto group = panel.lock()) drawCounter(group->priority());
}

void FacebookFriends::drawCounter(int panelPriority) {
  auto group = panel.lock();
  if (!group || !scene_) return;
  const int invited = static_cast<int>(game_.gameData.getInvitedFriendsList().size());
  // The old label is removed and a new one made for each change of the count. With a step of 10
  // and 9 friends invited it ends in "9/10", and the tenth turns that into "10/20".
  if (label) label->removeSelf();
  label = group->newText(game_.localization.text("friends_invited") + " " + std::to_string(invited) + "/" +
                             std::to_string(invitedTarget(invited)),
                         textStyle(game_.config.DEFAULT_FONT, 18, kBlack));
  label->setLoc(scene_->vw() / 2, scene_->vh() - 20 - 14);
  // Two above the panel, and kept there explicitly because the label is a child of the panel's
  // group.
  label->keepPriority(panelPriority + 2);
}

void FacebookFriends::MakePlayingFriendsObjects() {
  int place = 1;
  // The place is the position in the list, counted from 1, so the list has to be in ranking order
  // already.
  for (const FriendEntry& entry : lists.facebookFriendsOld) MakeObject(RowKind::Playing, entry, place++);
  list->setScrollBounds(0, 0, scene_->vw(), curY);
}

bool FacebookFriends::MakeNewFriendsObjects(int first, int count) {
  const auto& entries = lists.facebookFriendsNew;
  for (int i = first; i < first + count && i <= static_cast<int>(entries.size()); ++i) {
    MakeObject(RowKind::Invitable, entries[static_cast<std::size_t>(i - 1)], 0);
  }
  list->setScrollBounds(0, 0, scene_->vw(), curY);
  // first counts from 1, and the result tells whether friends remain after this page. With 20
  // friends, first 1 and count 7 give 8 <= 20, so there are more. First 18 and count 10 make rows
  // 18 to 20 and return false.
  return first + count <= static_cast<int>(entries.size());
}

void FacebookFriends::MakeObject(RowKind kind, const FriendEntry& entry, int place) {
  const double vw = scene_->vw();
  const double middleX = vw / 2;
  // The row's centre is half a step below the running edge. With a step of 55 the first row is
  // centred at 27.5 and the second at 82.5.
  const double y = curY + stepY / 2;
  curY += stepY;
  auto row = list->scrollContainer().newGroup();
  if (isDark) {
    auto stripe = row->newImage(kDialogAtlas, kStripe);
    stripe->setLoc(middleX, y);
  }
  // Flipped for every row, also across pages, so AddMoreButton() can tell from it what colour the
  // next row would have.
  isDark = !isDark;

  auto avatar = row->newImage(entry.photo);
  avatar->setSize(kAvatarSide, kAvatarSide);
  avatar->setLoc(middleX + kAvatarX, y);
  // Rows that can be invited fetch their picture from the network in every game, rows of playing
  // friends only in the FourPics game. Until the picture arrives, or without a url, entry.photo
  // stays.
  if (entry.url && (kind == RowKind::Invitable || game_.config.GAME_TYPE == GameType::FourPics)) {
    GetImage(*entry.url, avatar, avatarFile(entry.id));
  }

  const std::string& bold = game_.config.DEFAULT_FONT;
  const std::string& regular = game_.config.DEFAULT_FONT_NOT_BOLD;
  auto name = row->newText(entry.name, textStyle(bold, 16, kBlack));
  name->setLoc(middleX + kNameX, y);

  if (kind == RowKind::Playing) {
    static const char* kMedals[] = {"gold_prize.png", "silver_prize.png", "bronze_prize.png"};
    // Places 1 to 3 get a medal, and the index place - 1 relies on this check. Later places get
    // their number on a small badge.
    if (place >= 1 && place <= 3) {
      row->newImage(kInterfaceAtlas, kMedals[place - 1])->setLoc(middleX + kPlaceX, y);
    } else {
      auto badge = row->newImage(kInterfaceAtlas, "friend_lvl_bg.png");
      // The two factors differ and squeeze the frame unevenly: 157 by 64 would become 39 by 39.
      // The level further right uses the same frame unscaled.
      badge->setScl(39.0 / 157.0, 39.0 / 64.0);
      badge->setLoc(middleX + kPlaceX, y);
      row->newText(std::to_string(place), textStyle(regular, 10, kWhite))->setLoc(middleX + kPlaceX, y);
    }
    row->newImage(kInterfaceAtlas, "friend_lvl_bg.png")->setLoc(middleX + kLevelX, y);
    row->newText(entry.level, textStyle(regular, 15, kBlack))->setLoc(middleX + kLevelX, y);
    // A playing friend gets no invite button.
    return;
  }

  const std::vector<std::string> invited = game_.gameData.getInvitedFriendsList();
  // An earlier invitation only changes the button's text to pending. The button stays active and
  // can send another request.
  const bool pending = std::find(invited.begin(), invited.end(), entry.id) != invited.end();
  const std::string& language = game_.localization.curLanguage;
  const bool smallText = language == "de" || language == "nl" || language == "ru" || language == "pt";
  // The click function takes copies of id and os, because entry refers into a list that a later
  // answer can replace.
  ButtonOptions invite = atlasButton("btn_invite.png", "btn_invite_active.png",
                                     [this, id = entry.id, os = entry.os] { onInviteClick(id, os); });
  setLabel(invite, game_.localization.text(pending ? "pending" : "invite"), bold, smallText ? 14 : 18);
  row->newButton(invite)->setLoc(middleX + kLevelX, y);
}

// Both parts are made once per panel and stay hidden. AddMoreButton() and DeleteMoreButton() then
// only move, show or hide them.
void FacebookFriends::CreateMoreButton() {
  ButtonOptions more = frameButton(kDialogAtlas, kStripe, kClearWhite, [this] { onMoreClick(); });
  more.look.pressedColor = kWhite;
  setLabel(more, game_.localization.text("more") + "...", game_.config.DEFAULT_FONT, 25, kBlack);
  moreButton = list->scrollContainer().newButton(more);
  moreButton->setVisible(false);
  extraStripe = list->scrollContainer().newImage(kDialogAtlas, kStripe);
  extraStripe->setVisible(false);
}

void FacebookFriends::AddMoreButton() {
  const double middleX = scene_->vw() / 2;
  // The button takes the place of the next row without moving curY, so new rows start where it
  // stood. After seven rows of 55 curY is 385, the button is centred at 412.5 and the list scrolls
  // to 440.
  moreButton->setLoc(middleX, curY + stepY / 2);
  moreButton->setVisible(true);
  list->setScrollBounds(0, 0, scene_->vw(), curY + stepY);
  // The last row has a dark stripe when the next would be light.
  extraStripe->setLoc(middleX, curY + stepY + stepY / 2);
  extraStripe->setVisible(!isDark);
}

void FacebookFriends::DeleteMoreButton() {
  moreButton->setVisible(false);
  extraStripe->setVisible(false);
  // The scroll range goes back to the rows alone, without the button's place.
  list->setScrollBounds(0, 0, scene_->vw(), curY);
}

void FacebookFriends::onMoreClick() {
  if (!list || !moreButton) return;
  // The button is hidden first, since the new rows take its place. It comes back below them only
  // if friends remain.
  DeleteMoreButton();
  const bool more = MakeNewFriendsObjects(lastIndexAtNewFriendsList + 1, friendsPackSize);
  // Pages join without gaps: after the first 7 come 8 to 17, then 18 to 27.
  lastIndexAtNewFriendsList += friendsPackSize;
  if (more) AddMoreButton();
  // The new rows are drawn like the old ones.
  list->setPriority(list->priority());
}

// --- pictures

std::string FacebookFriends::avatarFile(const std::string& id) const {
  // The name depends on the id alone, so a new download for the same friend replaces the old
  // picture.
  return game_.services.storage.path(StorageDir::Caches, id + ".png");
}

void FacebookFriends::GetImage(const std::string& url, const std::weak_ptr<Image>& image,
                               const std::string& file) {
  game_.services.http.get(url, 0, [this, image, file, alive = life_.ref()](const HttpResponse& response) {
    if (alive.expired() || !response.answered) return;
    // The response code is not looked at: any body the codec reads is the picture.
    if (!images || !images->saveAsPng(response.body, file)) return;
    // Must come before setFile(), so that the picture is read from the new file and not taken from
    // what was loaded earlier under the same path.
    engine_.resources().forget(file);
    // The row may be gone by now. The file is written in either case, and only the change on
    // screen is skipped.
    if (auto shown = image.lock()) shown->setFile(file);
  });
}

// --- invitations

void FacebookFriends::onInviteClick(const std::string& id, const std::string& os) {
  FacebookSdk* sdk = game_.facebookHelper.sdk();
  if (!sdk) return;
  sdk->showAppRequestDialog(
      game_.localization.text("fb_invite_msg"), id,
      [this, id, os, alive = life_.ref()](std::optional<std::string> result) {
        if (alive.expired()) return;
        AnalyticsEntry& analytics = game_.analytics;
        // No result means that the dialog did not complete, which is reported apart from a cancel.
        if (!result) {
          analytics.SendFlurryEvent("Facebook Friends: dialog did not complete", {{"id", id}});
          return;
        }
        // Both words must occur in the result. One that has "success" but no "request" still
        // counts as cancelled.
        if (result->find("success") == std::string::npos || result->find("request") == std::string::npos) {
          analytics.SendFlurryEvent("Facebook Friends: cancel pushed", {{"id", id}});
          return;
        }
        GameData& data = game_.gameData;
        // The reward check and the report to the server run only when addInvitedFriend() returns
        // true, so other results lead just to the label update and the last event.
        if (data.addInvitedFriend(id)) {
          const auto invited = static_cast<int>(data.getInvitedFriendsList().size());
          if (game_.config.GAME_TYPE == GameType::FourPics) {
            // FourPics rewards once, when the count equals the step, and then removes its friends
            // sale. The other games reward at every multiple: with a step of 10 at 10, 20, 30 and
            // so on.
            if (invited == FRIENDS_COUNT_TO_INVITE) {
              engine_.timers().after(
                  kRewardDelay, [this] { reward(); }, life_);
              links_.removeFriendsSale();
            }
          } else if (invited % FRIENDS_COUNT_TO_INVITE == 0) {
            engine_.timers().after(
                kRewardDelay, [this] { reward(); }, life_);
          }
          analytics.SendFlurryEvent("Facebook Friends: new friend invited", {{"os", os}});
          shop::send(
              game_.services.http,
              shop::inviteReportRequest(game_.config.SERVICES_BASE_URL, shop::inviteReportOf(game_, id, os)),
              [this, alive = life_.ref()](const HttpResponse& response) {
                if (alive.expired()) return;
                // Only an answer with code 200 counts as success. The outcome is just logged, and
                // a failed report is not sent again.
                game_.analytics.SendFlurryEvent(
                    response.answered && response.code == 200
                        ? "Facebook Friends: new friend invited - report send success"
                        : "Facebook Friends: new friend invited - report send fail");
              });
        }
        UpdateInvitedFriendsLabel();
        analytics.SendFlurryEvent("Facebook Friends: friend invited",
                                  {{"os", os}, {"id", id}, {"invited", data.getInvitedFriendsList().size()}});
      });
}

void FacebookFriends::reward() {
  game_.analytics.SendFlurryEvent("Facebook Friends: got money",
                                  {{"invited", game_.gameData.getInvitedFriendsList().size()}});
  // With a scene the money goes through it, so the label on screen follows. Without one, as the
  // delay may outlast the scene, it is added straight to the game data and the reward is not lost.
  if (shell::MainScene* scene = links_.scene()) {
    scene->AddToMoneyAndUpdateLabel(game_.config.MONEY_FOR_FRIENDS_INVITING);
  } else {
    game_.gameData.addMoney(game_.config.MONEY_FOR_FRIENDS_INVITING);
  }
}

}  // namespace pikto::social
