// The friends panel as the app wires it, on the scripted SDK: the friends button through the
// router, the opening's login, score post and three Graph replies, the rows and pages, the
// avatars written by the real codec into a real cache folder, and the invitations.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/log.h"
#include "engine/button.h"
#include "engine/clip_rect.h"
#include "engine/image.h"
#include "engine/spinner.h"
#include "engine/text.h"
#include "game/board/board.h"
#include "game/scene_wiring.h"
#include "game/shell/scroll_view.h"
#include "game/social/facebook_friends.h"
#include "platform/file_storage.h"
#include "platform/image_codec.h"
#include "platform/scripted_facebook_sdk.h"
#include "support/fixtures.h"
#include "support/test_engine.h"
#include "support/test_game.h"

namespace pikto::social {
namespace {

using nlohmann::json;
using shell::MainScene;

constexpr const char* kServices = "https://services.test";
constexpr double kFriendsX = 100, kFriendsY = 30;  // the friends button's tap area

// By default a friend has an iOS device, which is why the events and reports further down carry
// the tag ios.
json friendEntry(const std::string& id, const std::string& name,
                 json devices = json::array({{{"os", "iOS"}}})) {
  return {{"id", id},
          {"name", name},
          {"devices", devices},
          {"picture", {{"data", {{"url", "https://pics.test/" + id}, {"is_silhouette", false}}}}}};
}

// Playing friends get the ids 101, 102 and so on, invitable ones 201, 202 and so on. The numbers
// in the invitable names are padded to two digits, 7 to "07" and 12 to "12", so that sorting by
// name keeps the order of the numbers up to 99. Invitable friend n therefore has the id 200 + n
// and stands n-th among the invitable rows.
json friendsAnswer(int invitable, int playing = 0) {
  json data = json::array();
  for (int i = 1; i <= playing; ++i)
    data.push_back(friendEntry(std::to_string(100 + i), "Player " + std::to_string(i)));
  for (int i = 1; i <= invitable; ++i) {
    const std::string number = std::to_string(i);
    data.push_back(
        friendEntry(std::to_string(200 + i),
                    "Friend " + std::string(2 - std::min<std::size_t>(2, number.size()), '0') + number));
  }
  return {{"data", data}};
}

// The ids match the playing friends of friendsAnswer. The scores fall from 99, so player n stands
// in place n with the score 100 - n.
json scoresAnswer(int playing) {
  json data = json::array();
  for (int i = 1; i <= playing; ++i)
    data.push_back({{"user", {{"id", std::to_string(100 + i)}, {"name", "Player " + std::to_string(i)}}},
                    {"score", 100 - i}});
  return {{"data", data}};
}

// The family request also brings the player's own id; 900 is what the invitation reports later
// carry as "from".
const json kFamily = {{"id", "900"}, {"family", {{"data", json::array()}}}};

// Runs the whole panel with a real storage folder and image codec, while HTTP, Facebook and the
// device are scripted. A test calls open once, then openPanel, which taps the button and answers
// the Graph requests. Nothing is answered on its own: Graph replies need answerGraph, invite
// dialogs need answerInvite, and HTTP answers and slides need the engine to advance. The members'
// order matters too, since the storage lies in dir and the codec works on the storage.
class FriendsPanelTest : public testing::Test {
 protected:
  test::TempDir dir;
  DesktopFileStorage storage{dir.path() + "/docs", dir.path() + "/caches"};
  ScriptedHttp http;
  ScriptedDevice device;
  ScriptedAnalytics analytics;
  Settings settings = test::stateSettings();
  test::ScriptedServices scripted;
  ScriptedFacebookSdk sdk;
  SdlImageCodec codec{storage};
  std::unique_ptr<test::TestEngine> te;
  std::unique_ptr<Game> game;
  std::size_t answered = 0;  // Graph requests answered so far

  FriendsPanelTest() {
    log::setLevel(log::Level::Warning);
    settings.set("services.base_url", kServices);
    settings.set("facebook.app_id", "555");
    // A valid session with the publishing permission lets a tap go straight on to the score post,
    // without a login dialog.
    sdk.sessionValidValue = true;
    sdk.permissionsValue = std::vector<std::string>{"publish_actions"};
  }
  ~FriendsPanelTest() override {
    if (game) dropScene(*game);
    if (game) game->levelFlow.reset();
    game.reset();
  }

  MainScene& open(bool withSdk = true, int level = 3) {
    // The old scene and game go before te is replaced, because they still use the old engine.
    if (game) {
      dropScene(*game);
      game->levelFlow.reset();
      game.reset();
    }
    te = std::make_unique<test::TestEngine>(test::TestEngineOptions{.screen = {640, 1136}});
    te->sound().setCheckFiles(false);
    // HTTP answers are delivered by the engine's own pump, so a test that awaits one has to
    // advance the time.
    te->setServicePump([this] { http.pump(); });
    game = std::make_unique<Game>(scripted.services(storage, http, device, settings, analytics),
                                  GameOptions{PIKTO_STATE_FIXTURES});
    Game& g = *game;
    g.localization.init();
    g.analytics.flurryOn = true;
    g.stateStartup.init();
    g.gameData.setCurrentLevel(level);
    // Counts the id as already registered, so that the login adds no request of its own and the
    // score post is the first Graph request of an opening.
    g.gameData.setFacebookIDSent(true);
    scripted.facebook.availableValue = withSdk;  // the run's own SDK
    shell::SceneHooks hooks = makeSceneHooks(g, te->engine());
    if (withSdk) g.facebookHelper.bindSdk(sdk);
    g.facebookFriends->images = &codec;
    g.mainMenu = std::make_unique<MainScene>(g, te->engine(), std::move(hooks));
    g.mainMenu->onCreate();
    // Waits until the level is loaded and the buttons are released, for at most 600 ticks; a tap
    // before that would not reach the friends button.
    for (int i = 0; i < 600 && !(scene().board->isLevelLoaded && !scene().session.allButtonsBlocked); ++i)
      te->advanceTicks(1);
    te->advance(1);
    // What the start itself logged is dropped, so the tests count from the open scene.
    analytics.events.clear();
    return *g.mainMenu;
  }
  MainScene& scene() { return *game->mainMenu; }
  FacebookFriends& friends() { return *game->facebookFriends; }

  // Answers the Graph requests asked since the last call: the score post, then the opening's
  // three (by their paths).
  void answerGraph(const json& friendsList, const json& scores, const json& family, bool friendsOk = true) {
    // The size is read again on each pass, because answering the score post makes the panel ask
    // for its three lists within this same loop. One call can therefore carry an opening from the
    // post to the finished panel.
    for (; answered < sdk.graphRequests.size(); ++answered) {
      // A copy, not a reference: the answer may add requests to the list and move its elements.
      const auto r = sdk.graphRequests[answered];
      if (r.path == "/me/scores") sdk.answerGraph(r.requestId, true, json::object());
      if (r.path == "/me/friends?") sdk.answerGraph(r.requestId, friendsOk, friendsList);
      if (r.path == "/555/scores") sdk.answerGraph(r.requestId, true, scores);
      // The player's id is asked for with the same path, so the "fields" parameter is what marks
      // the family request.
      if (r.path == "me?" && r.parameters.contains("fields")) sdk.answerGraph(r.requestId, true, family);
    }
  }
  // A tap on the friends button and the replies; the panel slides in.
  void openPanel(const json& friendsList, const json& scores = scoresAnswer(0),
                 const json& family = kFamily) {
    te->tap(kFriendsX, kFriendsY);
    answerGraph(friendsList, scores, family);
    te->advance(0.8);
  }
  void closePanel() {
    scene().FacebookFriendsGoOut();
    te->advance(0.8);
  }

  // Collects the groups directly inside the scrolled content, top to bottom. A Button is a Group
  // as well, so the "more" row has to be excluded by its type.
  std::vector<Group*> rows() {
    std::vector<Group*> found;
    for (const auto& child : friends().list->scrollContainer().children()) {
      auto* group = dynamic_cast<Group*>(child.get());
      if (group && !dynamic_cast<Button*>(group)) found.push_back(group);
    }
    return found;
  }
  // Looks at the direct children alone, in their order in the row.
  template <class T>
  static std::vector<T*> partsOf(Group& row) {
    std::vector<T*> found;
    for (const auto& child : row.children())
      if (auto* part = dynamic_cast<T*>(child.get())) found.push_back(part);
    return found;
  }
  static std::vector<std::string> textsOf(Group& row) {
    std::vector<std::string> texts;
    for (Text* text : partsOf<Text>(row)) texts.push_back(text->text());
    return texts;
  }
  static Image& avatarOf(Group& row) {
    // The avatar is the one picture of a row that does not come from the atlas; stripes and medals
    // do.
    for (Image* image : partsOf<Image>(row))
      if (!image->fromAtlas()) return *image;
    throw std::runtime_error("no avatar");
  }
  // Throws for a row without a button, such as that of a playing friend.
  Button& inviteOf(Group& row) { return *partsOf<Button>(row).at(0); }

  // Scrolls the list so that the object stands in its window, then taps it through the router.
  void tapInList(DisplayObject& object) {
    shell::ScrollView& list = *friends().list;
    const Point inContent = list.scrollContainer().toLocal(test::centreOf(object));
    // Puts the object 150 below the top of the list, but never pulls the content down past its
    // start. The first row's centre at 27.5 gives min(0, 122.5) = 0, so nothing scrolls; a "more"
    // row at 522.5 gives -372.5.
    list.yScrollPosition() = std::min(0.0, 150 - inContent.y);
    list.updatePosition();
    te->tap(object);
  }
  // The invite dialog of the latest tap answers.
  void answerInvite(std::optional<std::string> result) {
    ASSERT_FALSE(sdk.appRequests.empty());
    // Copied before the callback runs, so that the request stays intact whatever the callback does
    // to the list. An empty result stands for a dialog that did not complete.
    auto request = sdk.appRequests.back();
    request.done(std::move(result));
  }
  // The index counts all rows, and the playing friends stand first: with one of them the first
  // invitable row is 1, not 0.
  void invite(std::size_t invitableRow, const char* result = "request sent: success") {
    tapInList(inviteOf(*rows().at(invitableRow)));
    answerInvite(std::string(result));
  }

  int count(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics.events) n += e.name == name;
    return n;
  }
  // The pointer leads into the event list, so it has to be used before more events are logged or
  // the list is cleared.
  const ScriptedAnalytics::Event* lastEvent(const std::string& name) const {
    const ScriptedAnalytics::Event* found = nullptr;
    for (const auto& e : analytics.events)
      if (e.name == name) found = &e;
    return found;
  }
  std::string counterText() { return friends().label ? friends().label->text() : ""; }
};

TEST_F(FriendsPanelTest, TheOpeningLogsInPostsTheScoreThenAsksForThreeLists) {
  MainScene& s = open();
  te->tap(kFriendsX, kFriendsY);
  EXPECT_EQ(count("Facebook Friends: Button Pushed"), 1);
  EXPECT_TRUE(s.mySpinner->active());
  // The three lists wait for the end of the score post, so one request is all there is at this
  // point.
  ASSERT_EQ(sdk.graphRequests.size(), 1u);
  EXPECT_EQ(sdk.graphRequests[0].path, "/me/scores");
  EXPECT_EQ(lastEvent("Post Scores: start")->params.at("showMyDialog"), "true");
  sdk.answerGraph(sdk.graphRequests[0].requestId, true, json::object());
  answered = 1;
  ASSERT_EQ(sdk.graphRequests.size(), 4u);
  const GraphRequestIds& ids = game->facebookHelper.ids();
  EXPECT_EQ(sdk.graphRequests[1].path, "/me/friends?");
  EXPECT_EQ(sdk.graphRequests[1].parameters,
            (std::map<std::string, std::string>{{"fields", "picture,name,devices"}}));
  EXPECT_EQ(sdk.graphRequests[1].requestId, ids.FRIENDS_REQUEST);
  EXPECT_EQ(sdk.graphRequests[2].path, "/555/scores");
  EXPECT_TRUE(sdk.graphRequests[2].parameters.empty());
  EXPECT_EQ(sdk.graphRequests[2].requestId, ids.GET_SCORES);
  EXPECT_EQ(sdk.graphRequests[3].path, "me?");
  EXPECT_EQ(sdk.graphRequests[3].parameters, (std::map<std::string, std::string>{{"fields", "family"}}));
  EXPECT_EQ(sdk.graphRequests[3].requestId, ids.FAMILY_REQUEST);

  // The replies in any order; the panel comes with the third.
  sdk.answerGraph(ids.FAMILY_REQUEST, true, kFamily);
  sdk.answerGraph(ids.GET_SCORES, true, scoresAnswer(1));
  // Two of the three replies are in, and nothing is built yet.
  EXPECT_FALSE(s.GroupOfFacebookFriends.group);
  sdk.answerGraph(ids.FRIENDS_REQUEST, true, friendsAnswer(2, 1));
  ASSERT_TRUE(s.GroupOfFacebookFriends.group);
  EXPECT_EQ(game->gameData.getFacebookID(), "900");
  const auto* shown = lastEvent("Facebook Friends: Show");
  ASSERT_TRUE(shown);
  // Player 101 is in the friends answer as well, but counts once, as playing; that leaves 201 and
  // 202 as new.
  EXPECT_EQ(shown->params.at("oldFriendsCount"), "1");
  EXPECT_EQ(shown->params.at("newFriendsCount"), "2");
  te->advance(0.8);
  EXPECT_TRUE(s.GroupOfFacebookFriends.in());
  EXPECT_FALSE(s.mySpinner->active());
  EXPECT_EQ(s.GroupOfFacebookFriends.group->priority(), 700);
  EXPECT_EQ(friends().label->priority(), 702);
  EXPECT_DOUBLE_EQ(friends().list->y(), 120);
  // The screen of 640 by 1136 pixels is laid out as 320 by 568, and the window takes 393 of that
  // height.
  EXPECT_EQ(friends().clip->box(), (Box{0, 0, 320, 568 - 175}));
  EXPECT_EQ(counterText(), game->localization.text("friends_invited") + " 0/3");

  // The friends button closes it again; 0.7 s later it is gone.
  te->tap(kFriendsX, kFriendsY);
  te->advance(0.8);
  EXPECT_FALSE(s.GroupOfFacebookFriends.group);
  EXPECT_FALSE(friends().list);
  EXPECT_FALSE(s.isMainScreenBisy());
}

TEST_F(FriendsPanelTest, RowsAndPagesOfInvitableFriends) {
  open();
  struct Case {
    int invitable;
    std::vector<int> rowsAfterEachPage;  // before the first tap on "more", then after each
  };
  // The first page holds up to seven invitable friends below the playing ones, and each tap on
  // "more" adds up to ten. With 18 friends that gives 2 + 7 = 9 rows, then 19, then the last one
  // makes 20. With exactly seven there is no "more" row.
  const std::vector<Case> cases = {{0, {2}}, {7, {9}}, {8, {9, 10}}, {18, {9, 19, 20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.invitable);
    openPanel(friendsAnswer(c.invitable, 2), scoresAnswer(2));
    for (std::size_t page = 0; page < c.rowsAfterEachPage.size(); ++page) {
      EXPECT_EQ(rows().size(), static_cast<std::size_t>(c.rowsAfterEachPage[page]));
      const bool more = page + 1 < c.rowsAfterEachPage.size();
      Button& moreRow = *friends().moreButton;
      ASSERT_EQ(moreRow.visible(), more);
      const double lastRowsEnd = 55.0 * static_cast<double>(rows().size());
      // Rows are 55 high and the "more" row takes the height of one more, so nine rows end at 495
      // and the content at 550. Without it the content has to end with the last row, leaving no
      // empty space to scroll into.
      EXPECT_DOUBLE_EQ(friends().list->getScrollBounds()[3], lastRowsEnd + (more ? 55 : 0));
      if (!more) break;
      EXPECT_DOUBLE_EQ(moreRow.y(), lastRowsEnd + 27.5);
      // The extra stripe follows a dark last row.
      EXPECT_EQ(friends().extraStripe->visible(), rows().size() % 2 == 1);
      tapInList(moreRow);
    }
    // Closes the panel so that the next case starts again from its first page.
    closePanel();
  }
}

TEST_F(FriendsPanelTest, RowLayoutMedalsAndPlaces) {
  open();
  openPanel(friendsAnswer(1, 4), scoresAnswer(4));
  const auto all = rows();
  ASSERT_EQ(all.size(), 5u);
  const char* medals[] = {"gold_prize.png", "silver_prize.png", "bronze_prize.png"};
  for (std::size_t i = 0; i < all.size(); ++i) {
    Group& row = *all[i];
    SCOPED_TRACE(i);
    const double middle = 55.0 * static_cast<double>(i) + 27.5;
    std::vector<std::string> frames;
    for (Image* image : partsOf<Image>(row))
      if (image->fromAtlas()) frames.push_back(image->frameName());
    // Dark stripes on every other row, from the first.
    EXPECT_EQ(std::count(frames.begin(), frames.end(), "dark_bg.png"), i % 2 == 0 ? 1 : 0);
    // The offsets are from the middle of a list 320 wide.
    Image& avatar = avatarOf(row);
    EXPECT_DOUBLE_EQ(avatar.x(), 160 - 91);
    EXPECT_DOUBLE_EQ(avatar.y(), middle);
    EXPECT_EQ(avatar.size(), (Size{50, 50}));
    // A search from position 0 that finds the text at 0 means that the path starts with it.
    EXPECT_EQ(avatar.source().rfind("pikto/", 0), 0u) << "a placeholder picture";
    if (i < 3) {
      EXPECT_NE(std::find(frames.begin(), frames.end(), medals[i]), frames.end());
    }
    if (i == 3) {
      // The fourth row is the first without a medal and shows its place as a number instead,
      // followed by the score 100 - 4. "Player 4" is shortened to "Player", because a second word
      // of one character gives no initial.
      EXPECT_EQ(textsOf(row), (std::vector<std::string>{"Player", "4", "96"}));
    }
    if (i < 4) {
      EXPECT_EQ(partsOf<Button>(row).size(), 0u);
    } else {
      Button& invite = inviteOf(row);
      EXPECT_DOUBLE_EQ(invite.x(), 160 + 93);
      EXPECT_DOUBLE_EQ(invite.y(), middle);
      EXPECT_EQ(invite.text(), game->localization.text("invite"));
      // "Friend 01" becomes "Friend 0.", as the initial is the first character of the second word,
      // here the padding zero.
      EXPECT_EQ(textsOf(row), std::vector<std::string>{"Friend 0."});
    }
  }
  EXPECT_EQ(textsOf(*all[0]), (std::vector<std::string>{"Player", "99"}));
}

TEST_F(FriendsPanelTest, EveryThirdNewInvitationPaysOnce) {
  open();
  http.answer("/social/invite/", 200, "");
  openPanel(friendsAnswer(9));
  const long long coins = game->gameData.getMoney();
  const std::string invited = game->localization.text("friends_invited");

  invite(0);
  invite(1);
  EXPECT_EQ(counterText(), invited + " 2/3");
  invite(2);
  EXPECT_EQ(counterText(), invited + " 3/6");
  // The counter moves on to the next goal at once, from 2/3 to 3/6, while the coins arrive about a
  // second later.
  EXPECT_EQ(game->gameData.getMoney(), coins);
  te->advance(1.05);
  EXPECT_EQ(game->gameData.getMoney(), coins + 100);
  EXPECT_EQ(count("Facebook Friends: got money"), 1);
  EXPECT_EQ(lastEvent("Facebook Friends: got money")->params.at("invited"), "3");
  EXPECT_EQ(count("Facebook Friends: new friend invited"), 3);
  EXPECT_EQ(count("Facebook Friends: new friend invited - report send success"), 3);
  const auto reports = http.requestsTo("/social/invite/");
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].url, std::string(kServices) + "/social/invite/");
  // The uid is the invited friend and "from" is the player's own id out of the family reply.
  EXPECT_EQ(reports[0].body, "&app_id=piktoterra&locale=en&uid=201&from=900&os=ios");
  EXPECT_EQ(reports[2].body, "&app_id=piktoterra&locale=en&uid=203&from=900&os=ios");

  // The first again: nothing paid or reported, but the dialog's event and the counter.
  const auto counter = friends().label;
  invite(0);
  // The label is built anew after each finished dialog, even where its text stays the same.
  EXPECT_NE(friends().label, counter);
  te->advance(1.05);
  EXPECT_EQ(game->gameData.getMoney(), coins + 100);
  EXPECT_EQ(http.requestsTo("/social/invite/").size(), 3u);
  // Two events are told apart here: "friend invited" counts each successful dialog, four so far,
  // and "new friend invited" counts the three different friends.
  EXPECT_EQ(count("Facebook Friends: friend invited"), 4);
  const auto* last = lastEvent("Facebook Friends: friend invited");
  EXPECT_EQ(last->params.at("id"), "201");
  EXPECT_EQ(last->params.at("os"), "ios");
  EXPECT_EQ(last->params.at("invited"), "3");
  EXPECT_EQ(counterText(), invited + " 3/6");

  // Cancelled and not completed: only their events.
  tapInList(inviteOf(*rows().at(3)));
  // Neither outcome turns the row's friend into an invited one, so the same row can be tapped
  // again and the list stays at three.
  answerInvite(std::string("request cancelled"));
  tapInList(inviteOf(*rows().at(3)));
  answerInvite(std::nullopt);
  EXPECT_EQ(lastEvent("Facebook Friends: cancel pushed")->params.at("id"), "204");
  EXPECT_EQ(lastEvent("Facebook Friends: dialog did not complete")->params.at("id"), "204");
  EXPECT_EQ(game->gameData.getInvitedFriendsList().size(), 3u);

  // A report that fails keeps the invitation; the sixth pays even after the panel has closed.
  http.clearRules();
  http.answer("/social/invite/", 500, "");
  invite(3);
  invite(4);
  invite(5);
  EXPECT_EQ(count("Facebook Friends: new friend invited - report send fail"), 0) << "answered later";
  closePanel();
  // Closing took 0.8 s, so this makes 1.1 s since the sixth invitation, past the delay of its
  // payment and after the panel itself has gone.
  te->advance(0.3);
  EXPECT_EQ(game->gameData.getMoney(), coins + 200);
  EXPECT_EQ(count("Facebook Friends: new friend invited - report send fail"), 3);
  EXPECT_EQ(sdk.appRequests.back().to, "206");
  EXPECT_EQ(sdk.appRequests.back().message, game->localization.text("fb_invite_msg"));

  // The next panel shows them pending.
  openPanel(friendsAnswer(9));
  // Invited friends keep their places by name, so rows 0 to 5 are those invited above and row 6 is
  // friend 207, still open.
  EXPECT_EQ(inviteOf(*rows().at(0)).text(), game->localization.text("pending"));
  EXPECT_EQ(inviteOf(*rows().at(5)).text(), game->localization.text("pending"));
  EXPECT_EQ(inviteOf(*rows().at(6)).text(), game->localization.text("invite"));
}

TEST_F(FriendsPanelTest, TheFourPhotoGamePaysAtThreeOnlyAndDropsTheShopsRow) {
  open();
  game->config.GAME_TYPE = GameType::FourPics;
  openPanel(friendsAnswer(7));
  const long long coins = game->gameData.getMoney();
  for (std::size_t i = 0; i < 2; ++i) invite(i);
  EXPECT_TRUE(game->shop->inviteRowShown);
  invite(2);
  EXPECT_FALSE(game->shop->inviteRowShown);
  for (std::size_t i = 3; i < 6; ++i) invite(i);
  te->advance(1.05);
  // Six invitations pay 100 here, where the other game pays 200.
  EXPECT_EQ(game->gameData.getMoney(), coins + 100);
  EXPECT_EQ(count("Facebook Friends: got money"), 1);
}

TEST_F(FriendsPanelTest, FailedOrStrangeRepliesBuildNoPanel) {
  MainScene& s = open();
  // A failed friends list: the spinner goes, no panel; the next tap needs three new replies.
  te->tap(kFriendsX, kFriendsY);
  // All three replies are given, so it is the failure of the friends list that stops the panel,
  // not a missing answer.
  answerGraph(friendsAnswer(3), scoresAnswer(0), kFamily, false);
  te->advance(0.8);
  EXPECT_FALSE(s.GroupOfFacebookFriends.group);
  EXPECT_FALSE(s.mySpinner->active());

  // A success that is no object is ignored; the spinner goes 5 s after the requests.
  te->tap(kFriendsX, kFriendsY);
  sdk.answerGraph(sdk.graphRequests.back().requestId, true, json::object());  // the score post
  sdk.answerGraph(game->facebookHelper.ids().FRIENDS_REQUEST, true, json::array());
  // Marks the open requests as dealt with; otherwise the next openPanel would answer them along
  // with its own.
  answered = sdk.graphRequests.size();  // the other two stay unanswered
  te->advance(4.5);
  EXPECT_FALSE(s.GroupOfFacebookFriends.group);
  EXPECT_TRUE(s.mySpinner->active());
  // 4.5 s and 1.2 s make 5.7 s, so the two checks stand on either side of the five-second limit.
  te->advance(1.2);
  EXPECT_FALSE(s.mySpinner->active());

  openPanel(friendsAnswer(3));
  EXPECT_TRUE(s.GroupOfFacebookFriends.in());
  closePanel();

  // A failed login: the spinner goes, nothing is asked.
  sdk.sessionValidValue = false;
  const std::size_t asked = sdk.graphRequests.size();
  te->tap(kFriendsX, kFriendsY);
  // The first login dialog of the whole test: the openings before it had a valid session and
  // needed none.
  ASSERT_EQ(sdk.logins.size(), 1u);
  sdk.logins[0].done(false);
  te->advance(0.6);
  EXPECT_FALSE(s.mySpinner->active());
  EXPECT_EQ(sdk.graphRequests.size(), asked);

  // A score post that has not ended 5 s after the tap takes the spinner down; its late end goes
  // on to the panel.
  sdk.sessionValidValue = true;
  te->tap(kFriendsX, kFriendsY);
  te->advance(5.6);
  EXPECT_FALSE(s.mySpinner->active());
  // Answers the late score post first and then the three requests that follow from it.
  answerGraph(friendsAnswer(3), scoresAnswer(0), kFamily);
  te->advance(0.8);
  EXPECT_TRUE(s.GroupOfFacebookFriends.in());
}

TEST_F(FriendsPanelTest, TheButtonDoesNothingWhenBusyOfflineOrWithoutSdk) {
  MainScene& s = open();
  s.ShopGoIn();
  te->advance(0.8);
  te->tap(kFriendsX, kFriendsY);
  s.ShopGoOut();
  te->advance(0.8);
  device.connectedValue = false;
  te->tap(kFriendsX, kFriendsY);
  // Covers both refused taps, with the shop open and without a connection. It has to come before
  // the next open, which clears the events.
  EXPECT_EQ(count("Facebook Friends: Button Pushed"), 0);
  EXPECT_TRUE(sdk.graphRequests.empty());
  EXPECT_TRUE(sdk.logins.empty());

  device.connectedValue = true;
  open(false);
  te->tap(kFriendsX, kFriendsY);
  EXPECT_EQ(count("Facebook Friends: Button Pushed"), 0);
  EXPECT_FALSE(scene().mySpinner->active());
}

TEST_F(FriendsPanelTest, OverTheGameCompletedOverlay) {
  MainScene& s = open();
  s.TurnOnOverScene();
  te->advance(0.5);
  openPanel(friendsAnswer(2));
  // The panel moves from 700 to 1001 to lie above the overlay, and its counter stays two above the
  // panel in both cases.
  EXPECT_EQ(s.GroupOfFacebookFriends.group->priority(), 1001);
  EXPECT_EQ(friends().label->priority(), 1003);
}

// Writes a real picture file and returns its bytes, so the codec has something true to read. The
// side length lets a test tell one download from the next by the picture's natural size.
std::string pngBody(const test::TempDir& dir, int side) {
  const std::string path = dir.file("body" + std::to_string(side) + ".png");
  test::Picture(side, side, {200, 30, 30, 255}).writePng(path);
  return DesktopFileStorage("", "").read(path).value();
}

TEST_F(FriendsPanelTest, AvatarsAreDownloadedAnewAtEveryOpening) {
  open();
  // The cached avatar is named after the friend's id.
  const std::string file = storage.path(StorageDir::Caches, "201.png");
  http.answer("pics.test/201", 404, pngBody(dir, 4), 1);  // any body the codec reads
  openPanel(friendsAnswer(1, 1), scoresAnswer(1));
  te->advance(0.1);
  Image& avatar = avatarOf(*rows().at(1));
  // The status 404 did not matter: a body that the codec can read becomes the avatar.
  EXPECT_EQ(avatar.source(), file);
  // The picture keeps its own 4 by 4 pixels and is drawn at the row's 50 by 50.
  EXPECT_EQ(avatar.naturalSize(), (Size{4, 4}));
  EXPECT_EQ(avatar.size(), (Size{50, 50}));
  EXPECT_TRUE(http.requestsTo("pics.test/101").empty()) << "playing rows keep their placeholder";
  EXPECT_EQ(avatarOf(*rows().at(0)).source().rfind("pikto/", 0), 0u);
  closePanel();

  // The next opening downloads again and shows the new picture.
  http.answer("pics.test/201", 200, pngBody(dir, 8), 1);
  openPanel(friendsAnswer(1, 1), scoresAnswer(1));
  te->advance(0.1);
  EXPECT_EQ(avatarOf(*rows().at(1)).naturalSize(), (Size{8, 8}));
  // One download for each opening: the file left in the cache by the first did not stand in for
  // the second.
  EXPECT_EQ(http.requestsTo("pics.test/201").size(), 2u);
  closePanel();

  // A body that is no picture writes nothing and leaves the placeholder; an answer after the
  // panel has gone touches no row.
  storage.remove(file);
  http.answer("pics.test/201", 200, "<html>not found</html>", 1);
  openPanel(friendsAnswer(1));
  te->advance(0.1);
  EXPECT_FALSE(storage.exists(file));
  EXPECT_EQ(avatarOf(*rows().at(0)).source().rfind("pikto/", 0), 0u);
  closePanel();
  // Holds the answer back until the panel has closed, so that it arrives when its row no longer
  // exists.
  http.setHolding(true);
  http.answer("pics.test/201", 200, pngBody(dir, 4), 1);
  openPanel(friendsAnswer(1));
  closePanel();
  http.setHolding(false);
  te->advance(0.1);
  // The late answer is still written to the cache, even though no row shows it.
  EXPECT_TRUE(storage.exists(file));
}

TEST_F(FriendsPanelTest, OnlyDigitIdsReachRowsFilesAndReports) {
  open();
  http.answer("/social/invite/", 200, "");
  struct Case {
    const char* id;  // as the Graph writes it
    bool taken;
  };
  const std::vector<Case> cases = {{R"("123")", true},
                                   {"123", true},
                                   {"18446744073709551615", true},
                                   {R"("12a")", false},
                                   {R"("")", false},
                                   {"-5", false},
                                   {"1.5", false},
                                   {"18446744073709551616", false},
                                   {R"("../../x")", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const json id = json::parse(c.id);
    // A known value to start from: an id that is refused has to leave it as it is.
    game->gameData.setFacebookID("unknown");
    json friendsList = friendsAnswer(1);
    json odd = friendEntry("0", "Odd Id");
    // Replaces the valid "0", since friendEntry takes text alone and the cases need JSON numbers
    // too.
    odd["id"] = id;
    friendsList["data"].push_back(odd);
    json scores = scoresAnswer(0);
    scores["data"].push_back({{"user", {{"id", id}, {"name", "Odd Player"}}}, {"score", 7}});
    const json family = {{"id", id}};
    http.answer("pics.test/", 200, pngBody(dir, 4));
    openPanel(friendsList, scores, family);
    te->advance(0.1);
    // A taken id is a playing friend (its score comes first) and the player's own id.
    EXPECT_EQ(friends().GetOldFriendsNumber(), c.taken ? 1 : 0);
    // One in every case: a taken id belongs to a playing friend and is left out here, a refused
    // one is dropped, and friend 201 remains.
    EXPECT_EQ(friends().GetNewFriendsNumber(), 1);
    const std::string expectedFrom = c.taken ? graphId(id).value() : "unknown";
    EXPECT_EQ(game->gameData.getFacebookID(), expectedFrom);
    // A taken id puts a playing row above friend 201, which moves it from row 0 to row 1.
    invite(c.taken ? 1 : 0);
    EXPECT_EQ(http.requestsTo("/social/invite/").back().body,
              "&app_id=piktoterra&locale=en&uid=201&from=" + expectedFrom + "&os=ios");
    closePanel();
    // Forgets the invitation of 201; otherwise the next case would find that friend already
    // invited and send no report.
    storage.remove(game->documents.file("piktoterrainvited_friends"));
  }
  // Only the good friend's avatar was ever written.
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path() + "/caches"))
    written.push_back(entry.path().filename().string());
  // An id that was taken leaves no file either, because playing friends keep their placeholder and
  // are not downloaded.
  EXPECT_EQ(written, std::vector<std::string>{"201.png"});
}

}  // namespace
}  // namespace pikto::social
