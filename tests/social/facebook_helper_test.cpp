// The Facebook helper on the scripted SDK: the score post's roads with their events, Graph
// calls, one finish and its trail report; the login; the id registration's Graph side.
#include "game/social/facebook_helper.h"

#include <gtest/gtest.h>

#include "base/urlencode.h"
#include "game/scene_wiring.h"
#include "game/state/analytics_crash_report.h"
#include "platform/scripted_dialogs.h"
#include "platform/scripted_facebook_sdk.h"
#include "support/scene_harness.h"

namespace pikto::social {
namespace {

using nlohmann::json;
using shell::MainScene;

// The address ends with the question mark, so the encoded query is appended as it is.
constexpr const char* kReports = "https://reports.test/exec?";

// How the SDK, the Graph and the player answer one score post.
struct Answers {
  // An empty optional means that no answer comes: the request stays pending, or the dialog stays
  // open.
  std::optional<bool> silentLogin = {};  // the login without interface
  std::optional<bool> uiLogin = {};      // the login after the ask-first dialog
  std::optional<json> permissions = {};  // GET "/me/permissions"
  std::optional<DialogResult> dialog = {};
  std::optional<bool> publish = {};  // the publish-permission request
  // This one is a plain bool, because drive() answers every score post, either as a success or as
  // a failure.
  bool scorePosted = true;           // POST "/me/scores"
};

// The helper is given pointers to the SDK and the dialogs here, so both are declared before the
// harness that owns the game and outlive it.
class FacebookHelperTest : public testing::Test {
 protected:
  ScriptedFacebookSdk sdk;
  ScriptedDialogs dialogs;
  pikto::test::SceneHarness f;
  int callbacks = 0;

  FacebookHelper& helper() { return f.game().facebookHelper; }

  MainScene& open(int level, bool withSdk = true) {
    // Both report addresses are set, and they differ only in their path. The tests expect the
    // report at this one, so a report sent to the Android address is still found by reports() but
    // fails the comparison of the whole address.
    f.tg.settings.set("error_report.url_other", kReports);
    f.tg.settings.set("error_report.url_android", "https://reports.test/android?");
    f.tg.scripted.facebook.availableValue = withSdk;  // the run's own SDK
    shell::SceneHooks hooks = makeSceneHooks(f.game(), f.te().engine());
    if (withSdk) helper().bindSdk(sdk);
    helper().dialogs = &dialogs;
    MainScene& s = f.openWith(level, std::move(hooks));
    // With the id marked as sent, a successful login asks the Graph for nothing. Otherwise a "GET
    // me?" would turn up among the calls each road expects.
    f.game().gameData.setFacebookIDSent(true);
    f.game().settleOsBrand("android");  // the report names the brand the game settled on
    // Opening the scene may log events of its own, so the tests start from an empty list.
    f.tg.analytics.events.clear();
    return s;
  }

  void post(bool showMyDialog) {
    helper().PostScores(showMyDialog, [this] { ++callbacks; });
  }

  // Answers whatever the post has asked for, in the order it asks, until nothing is open.
  void drive(const Answers& a) {
    // Each counter marks how many requests of its kind have been handled. Answering one may add
    // more, so the loop runs until a whole pass finds nothing new.
    std::size_t logins = 0, graphs = 0, publishes = 0;
    for (bool progress = true; progress;) {
      progress = false;
      if (logins < sdk.logins.size()) {
        // The request is copied and counted before it is answered. The answer can start another
        // login, which grows the vector and would leave a reference into it dangling.
        const auto login = sdk.logins[logins++];
        // Only an explicit true is a login with interface. An unset value counts as silent, like
        // false.
        const auto answer = login.showInterface == true ? a.uiLogin : a.silentLogin;
        if (answer) login.done(*answer);
        progress = true;
      } else if (graphs < sdk.graphRequests.size()) {
        const auto request = sdk.graphRequests[graphs++];
        if (request.path == "/me/permissions" && a.permissions) {
          sdk.answerGraph(request.requestId, true, *a.permissions);
        } else if (request.path == "/me/scores") {
          sdk.answerGraph(request.requestId, a.scorePosted, json::object());
        }
        // A request left unanswered counts as progress too, since its counter has moved on. A
        // dialog has no counter, so the branch below needs an answer at hand, or the loop would
        // never end.
        progress = true;
      } else if (publishes < sdk.publishRequests.size()) {
        const auto request = sdk.publishRequests[publishes++];
        if (a.publish) request.second(*a.publish);
        progress = true;
      } else if (dialogs.openCount() > 0 && a.dialog) {
        dialogs.answer(*a.dialog);
        progress = true;
      }
    }
  }

  std::vector<std::string> postEvents() const {
    std::vector<std::string> names;
    for (const auto& e : f.tg.analytics.events) {
      // The test for the prefix is case-sensitive, and "Post " covers both "Post Scores: start"
      // and the "Post scores: ..." events. Login and id events are left out, so the expected lists
      // hold the steps of the post only.
      if (e.name.rfind("Post ", 0) == 0 || e.name == "Facebook scores posted") names.push_back(e.name);
    }
    return names;
  }
  std::vector<std::string> graphCalls() const {
    std::vector<std::string> calls;
    for (const auto& r : sdk.graphRequests) calls.push_back(r.verb + " " + r.path);
    return calls;
  }
  std::vector<HttpRequest> reports() const { return f.tg.http.requestsTo("reports.test"); }
  // The trail report's query as it must go out for this trail.
  std::string reportUrl(const std::string& trail) const {
    const Game& g = *f.tg.game;
    // The level goes in as a group of twenty by whole division, so 27 is sent as 1. The line is
    // built with the game's own ErrorReportLog, so the comparison here covers the values and the
    // trail, not the layout of the line.
    const std::string line = ErrorReportLog({"android", "1.0.0", trail, "Facebook log", "0", "en",
                                             std::to_string(g.gameData.getCurrentLevel() / 20), "Facebook"});
    return std::string(kReports) + urlencode::table({{"log", line}});
  }
  // The last match wins, since one name can be logged several times in a test. The pointer leads
  // into the event list, so use it before more events are logged or the list is cleared.
  const ScriptedAnalytics::Event* lastEvent(const std::string& name) const {
    const ScriptedAnalytics::Event* found = nullptr;
    for (const auto& e : f.tg.analytics.events)
      if (e.name == name) found = &e;
    return found;
  }
};

// Each road is checked from all sides: events, Graph calls, trail, logouts, one callback and one
// report. The trail is compared letter by letter, including odd spaces such as the one after "FB
// login failed", so a change to a text in the helper must be made here too.
TEST_F(FacebookHelperTest, ScorePostRoads) {
  const std::string start = "Post Scores--FB logining started--";
  const std::string valid =
      start + "FB session is valid--PostScoresLoginWithoutUISuccess--Checking local can publish scores?--";
  const std::string noSession = start +
                                "FB session restore failed--FB trying to login...--FB login failed "
                                "--PostScoresLoginWithoutUIFail--My dialog started ...--myDialogAnswer--";
  // This part follows when the local permissions do not include a publish permission, whether the
  // SDK has no list at all or one with only "email".
  const std::string graphCheck =
      "checkLocalPermissionsToPublishScores: false--Graph requesting permissions--"
      "PERMISSIONS CHECK SUCCEED: true--";
  const json yes = {{"data", json::array({{{"publish_actions", 1}}})}};
  // Here publish_stream is true, not the number 1, and publish_actions is 0. The helper must read
  // that as no. The spinner test below has publish_stream as 1, which counts as yes.
  const json no = {{"data", json::array({{{"publish_actions", 0}, {"publish_stream", true}}})}};
  const std::vector<std::string> silentOk = {"Post Scores: start", "Post scores: login without UI start",
                                             "Post scores: login without UI success"};
  const std::vector<std::string> silentFail = {"Post Scores: start", "Post scores: login without UI start",
                                               "Post scores: login without UI fail",
                                               "Post scores: my dialog started"};
  // The first list is taken by value, so the shared beginnings stay unchanged for the next case.
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::string report = "Post scores: send Report To Google Doc";
  // "Facebook scores posted" does not mean success, as it is logged for a failed score post too.
  // Only "full success" tells the two apart.
  const std::vector<std::string> posted = {"Facebook scores posted", "Post scores: full success", report};

  struct Case {
    const char* name;
    bool sessionValid;
    // These are the permissions the SDK knows locally, and no value means it has no list. They
    // decide whether the Graph is asked before posting.
    std::optional<std::vector<std::string>> permissions;
    bool showMyDialog;
    Answers answers;
    std::vector<std::string> events;
    std::vector<std::string> graph;
    std::string trail;
    // A failed silent login logs the SDK out once. A failed login with interface adds no logout,
    // so that road ends with 1 and not 2.
    int logouts;
  };
  // Answers that a case does not name stay empty. If a road asks for something its case does not
  // expect, it stalls there and the callback count shows it.
  const std::vector<Case> cases = {
      {"publish_stream posts with no Graph check",
       true,
       std::vector<std::string>{"email", "publish_stream"},
       true,
       {},
       join(silentOk, posted),
       {"POST /me/scores"},
       valid + "checkLocalPermissionsToPublishScores: true--MakeGraphPostScores--post scores success--",
       0},
      {"Graph yes",
       true,
       std::nullopt,
       false,
       {.permissions = yes},
       join(silentOk, posted),
       {"GET /me/permissions", "POST /me/scores"},
       valid + graphCheck + "graph permissions publish  ok--MakeGraphPostScores--post scores success--",
       0},
      {"Graph no without the dialog",
       true,
       std::vector<std::string>{"email"},
       false,
       {.permissions = no},
       join(silentOk, {"Post scores: no my dialog", report}),
       {"GET /me/permissions"},
       valid + graphCheck + "graph permissions publish  false--My dialog started ...--No my dialog!--",
       0},
      {"no session: dialog yes, login, Graph no, permission granted",
       false,
       std::nullopt,
       true,
       {.silentLogin = false,
        .uiLogin = true,
        .permissions = no,
        .dialog = DialogResult::Positive,
        .publish = true},
       join(silentFail, {"Post scores: my dialog positive answer", "Post scores: try to login with UI",
                         "Post scores: try to login with UI success", "Post scores: request permissions",
                         "Post scores: request permissions: granted", "Facebook scores posted",
                         "Post scores: full success", report}),
       {"GET /me/permissions", "POST /me/scores"},
       noSession +
           "MyDialogAnswer: Yes--toLogin = true--Login after my dialog answered YES--Graph requesting "
           "permissions--PERMISSIONS CHECK SUCCEED: true--graph permissions publish  false--Request "
           "Permissions "
           "And Post--Permissions granted--MakeGraphPostScores--post scores success--",
       1},
      {"dialog no",
       false,
       std::nullopt,
       true,
       {.silentLogin = false, .dialog = DialogResult::Neutral},
       join(silentFail, {"Post scores: my dialog negative answer", report}),
       {},
       noSession + "MyDialogAnswer: No--",
       1},
      {"the interface login fails without a logout",
       false,
       std::nullopt,
       true,
       {.silentLogin = false, .uiLogin = false, .dialog = DialogResult::Positive},
       join(silentFail, {"Post scores: my dialog positive answer", "Post scores: try to login with UI",
                         "Post scores: try to login with UI fail", report}),
       {},
       noSession + "MyDialogAnswer: Yes--toLogin = true--Login after my dialog answered NO--",
       1},
      {"permission denied",
       true,
       std::nullopt,
       true,
       {.permissions = no, .dialog = DialogResult::Positive, .publish = false},
       join(silentOk,
            {"Post scores: my dialog started", "Post scores: my dialog positive answer",
             "Post scores: request permissions", "Post scores: request permissions: denied", report}),
       {"GET /me/permissions"},
       valid + graphCheck +
           "graph permissions publish  false--My dialog started ...--myDialogAnswer--MyDialogAnswer: "
           "Yes--toLogin = "
           "false--Request Permissions And Post--Permissions denied--",
       0},
      {"a failed score post",
       true,
       std::vector<std::string>{"publish_actions"},
       true,
       {.scorePosted = false},
       join(silentOk, {"Facebook scores posted", report}),
       {"POST /me/scores"},
       valid + "checkLocalPermissionsToPublishScores: true--MakeGraphPostScores--post scores fail--",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The helper keeps its pointer to this object, so a new state is assigned into it. That clears
    // the recorded requests and the logout count without binding again.
    sdk = ScriptedFacebookSdk{};
    f.tg.http.clearRequests();
    sdk.sessionValidValue = c.sessionValid;
    sdk.permissionsValue = c.permissions;
    // The scene is opened for the first case only, and the others run on the same game. Each post
    // must therefore start its trail afresh, or the exact comparisons below would fail from the
    // second case on.
    if (!f.tg.game->mainMenu) open(27);
    f.tg.analytics.events.clear();
    callbacks = 0;
    post(c.showMyDialog);
    drive(c.answers);
    EXPECT_EQ(postEvents(), c.events);
    EXPECT_EQ(graphCalls(), c.graph);
    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].url, reportUrl(c.trail));
    // The trail is still there after the finish, and it must match what the report carried.
    EXPECT_EQ(helper().trace(), c.trail);
    EXPECT_EQ(sdk.logouts, c.logouts);
    EXPECT_EQ(dialogs.openCount(), 0u);
    for (const auto& r : sdk.graphRequests) {
      if (r.path == "/me/scores") {
        // The score sent is the level the scene was opened with.
        EXPECT_EQ(r.parameters, (std::map<std::string, std::string>{{"score", "27"}}));
      }
    }
    // Both kinds of login ask for "email" alone. The right to publish is asked for separately and
    // only when it is needed.
    for (const auto& login : sdk.logins) EXPECT_EQ(login.permissions, std::vector<std::string>{"email"});
    for (const auto& request : sdk.publishRequests)
      EXPECT_EQ(request.first, std::vector<std::string>{"publish_actions"});
  }
  // The dialog asks with the game's texts: no title, ok and cancel, not cancellable.
  ASSERT_FALSE(dialogs.shown().empty());
  // The last dialog shown comes from the "permission denied" case. Its refusal is the neutral
  // button, which is why the scripted no is Neutral and the negative text stays empty.
  const AlertDialog& asked = dialogs.shown().back().dialog;
  const Localization& texts = f.game().localization;
  EXPECT_EQ(asked.title, "");
  EXPECT_EQ(asked.message, texts.text("fb_ask_permissions"));
  EXPECT_EQ(asked.positive, texts.text("ok"));
  EXPECT_EQ(asked.neutral, texts.text("cancel"));
  EXPECT_FALSE(asked.negative);
  EXPECT_FALSE(asked.cancellable);
}

// The connection is checked first, so an offline post leaves neither an event nor a trail. Without
// an SDK the post gets as far as its start event and stops before the login.
TEST_F(FacebookHelperTest, OfflineNothingWithoutSdkOnlyTheStartEvent) {
  open(8, false);
  f.tg.device.connectedValue = false;
  post(true);
  EXPECT_TRUE(postEvents().empty());
  EXPECT_EQ(helper().trace(), "");

  f.tg.device.connectedValue = true;
  helper().PostScores(false);
  EXPECT_EQ(postEvents(), std::vector<std::string>{"Post Scores: start"});
  const auto* started = lastEvent("Post Scores: start");
  EXPECT_EQ(started->params.at("showMyDialog"), "false");
  // The parameter is "true" when the caller passed no listener and "false" when one was given, as
  // the next post shows.
  EXPECT_EQ(started->params.at("callback"), "true");
  post(true);
  EXPECT_EQ(lastEvent("Post Scores: start")->params.at("callback"), "false");
  // Six seconds outlast the helper's five-second timer, so a late finish would show up here.
  f.te().advance(6);
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(reports().empty());
  // Two posts were made, yet the trail holds one entry, because each post begins it again.
  EXPECT_EQ(helper().trace(), "Post Scores--");
}

TEST_F(FacebookHelperTest, OneFinishAndClearedListenersRunNothing) {
  open(27);
  sdk.sessionValidValue = true;
  sdk.permissionsValue = std::vector<std::string>{"publish_actions"};
  int first = 0;
  helper().PostScores(true, [&] { ++first; });
  // The publish permission is known locally, so each post goes straight to its score request and
  // two requests are open at once.
  post(true);  // overlaps: the later call's finish and listener win
  ASSERT_EQ(sdk.graphRequests.size(), 2u);
  // Request ids belong to the kind of request, not to the attempt, so both score posts share this
  // one. The second post has replaced the listener of the first, and the first callback never
  // runs.
  const int id = sdk.graphRequests[0].requestId;
  sdk.answerGraph(id, true, json::object());
  sdk.answerGraph(id, true, json::object());  // the listener cleared itself
  EXPECT_EQ(first, 0);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(reports().size(), 1u);
  // The entry for the id stays in the map with an empty listener, so a repeated answer finds
  // nothing to run.
  EXPECT_EQ(sdk.graphListeners.at(id), nullptr);

  // A late answer of an earlier attempt runs the finish stored at that moment, once.
  sdk.permissionsValue.reset();
  callbacks = 0;
  post(false);
  post(false);
  // Two score posts from above and two permission checks make four, so index 2 is the first of the
  // new checks.
  ASSERT_EQ(sdk.graphRequests.size(), 4u);
  sdk.answerGraph(sdk.graphRequests[2].requestId, false, json::object());
  EXPECT_EQ(callbacks, 1);
  // The count includes the report of the first half, so this late answer added just one.
  EXPECT_EQ(reports().size(), 2u);
  EXPECT_EQ(helper().trace().rfind("Post Scores--", 0), 0u);
}

// Neither a failed request nor an answer without usable data leads to a score post, even when the
// caller allows the dialog. The callback must still run once, or the caller would wait for ever.
TEST_F(FacebookHelperTest, PermissionChecksThatEndTheAttempt) {
  open(27);
  sdk.sessionValidValue = true;
  struct Case {
    const char* name;
    bool success;
    json answer;
    std::string last;  // the trail's end
  };
  // A failed request ends the attempt even if its body says yes. An array in place of an object is
  // treated as failed too, while an object with missing or empty data ends without a further entry
  // in the trail.
  const std::vector<Case> cases = {
      {"failed",
       false,
       {{"data", json::array({{{"publish_actions", 1}}})}},
       "PERMISSIONS CHECK SUCCEED: false--REQUEST FAILED: wtf?--"},
      {"no object", true, json::array(), "PERMISSIONS CHECK SUCCEED: true--REQUEST FAILED: wtf?--"},
      {"no data", true, json::object(), "PERMISSIONS CHECK SUCCEED: true--"},
      {"empty data", true, {{"data", json::array()}}, "PERMISSIONS CHECK SUCCEED: true--"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    callbacks = 0;
    post(true);
    sdk.answerGraph(sdk.graphRequests.back().requestId, c.success, c.answer);
    EXPECT_EQ(callbacks, 1);
    const std::string& trail = helper().trace();
    // Only the end of the trail is compared, since the login part before it is the same for every
    // case.
    EXPECT_EQ(trail.substr(trail.size() - c.last.size()), c.last);
    // The newest request is still the permission check, so no score went out after it.
    EXPECT_EQ(sdk.graphRequests.back().path, "/me/permissions") << "nothing posted";
  }
}

TEST_F(FacebookHelperTest, TheSpinnerGoesFiveSecondsAfterAnUnansweredDialogLogin) {
  MainScene& s = open(27);
  post(true);
  // The silent login must fail first, since that is what opens the dialog when there is no
  // session.
  sdk.logins[0].done(false);
  // The test shows the spinner itself, so what it watches is only whether the helper takes it
  // away.
  s.mySpinner->show();
  dialogs.answer(DialogResult::Positive);
  ASSERT_EQ(sdk.logins.size(), 2u);
  // The time runs from the dialog's yes, which starts the login with interface. The two steps
  // check at 4.9 and at 5.6 seconds, one on each side of the limit.
  f.te().advance(4.9);
  EXPECT_TRUE(s.mySpinner->active());
  f.te().advance(0.7);
  EXPECT_FALSE(s.mySpinner->active());
  // The road goes on when the answer comes.
  sdk.logins[1].done(true);
  sdk.answerGraph(sdk.graphRequests.back().requestId, true,
                  {{"data", json::array({{{"publish_stream", 1}}})}});
  // The answer above made the helper post the score, so back() is now another request: the score
  // post and not the permission check.
  sdk.answerGraph(sdk.graphRequests.back().requestId, true, json::object());
  EXPECT_EQ(callbacks, 1);

  // An answered one leaves the spinner alone.
  post(true);
  // The SDK was not reset, so the logins of the second post follow at indexes 2 and 3.
  sdk.logins[2].done(false);
  s.mySpinner->show();
  dialogs.answer(DialogResult::Positive);
  // Even a failed login counts as an answer. It must cancel the timer, or the spinner, which by
  // then may belong to something else, would be hidden after five seconds.
  sdk.logins[3].done(false);
  f.te().advance(6);
  EXPECT_TRUE(s.mySpinner->active());
}

// The roads are tried in order: a valid session, then a restored one, and only then a login
// through the SDK. The first two finish within the call, while the last waits for the SDK's
// answer.
TEST_F(FacebookHelperTest, LoginRoadsAndLogout) {
  open(3);
  struct Case {
    const char* name;
    bool valid, restorable;
    std::optional<bool> sdkAnswer;  // none: no SDK login
    // The value must reach the SDK as given, with unset kept apart from false.
    std::optional<bool> showUI;
    std::string trail;
    bool success;
    int logouts;
  };
  const std::vector<Case> cases = {
      {"valid", true, false, std::nullopt, std::nullopt, "FB logining started--FB session is valid--", true,
       0},
      {"restored", false, true, std::nullopt, std::nullopt,
       "FB logining started--FB session restore success--", true, 0},
      {"logged in", false, false, true, std::nullopt,
       "FB logining started--FB session restore failed--FB trying to login...--FB login success--", true, 0},
      {"failed", false, false, false, true,
       "FB logining started--FB session restore failed--FB trying to login...--FB login failed --", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sdk = ScriptedFacebookSdk{};
    sdk.sessionValidValue = c.valid;
    sdk.restorable = c.restorable;
    f.tg.analytics.events.clear();
    // One list for both callbacks shows that exactly one of them ran, and ran once.
    std::vector<std::string> order;
    helper().login([&] { order.push_back("success"); }, [&] { order.push_back("failure"); }, c.showUI);
    if (c.sdkAnswer) {
      ASSERT_EQ(sdk.logins.size(), 1u);
      EXPECT_EQ(sdk.logins[0].showInterface, c.showUI);
      EXPECT_TRUE(order.empty());
      sdk.logins[0].done(*c.sdkAnswer);
    } else {
      EXPECT_TRUE(sdk.logins.empty());
    }
    EXPECT_EQ(order, std::vector<std::string>{c.success ? "success" : "failure"});
    const std::string& trail = helper().trace();
    // Login does not start a new trail, so earlier cases may stand before this one and only the
    // end is compared. The length is checked first because the subtraction below is unsigned and
    // would wrap round on a shorter trail.
    ASSERT_GE(trail.size(), c.trail.size());
    EXPECT_EQ(trail.substr(trail.size() - c.trail.size()), c.trail);
    EXPECT_EQ(sdk.logouts, c.logouts);
    // A successful login registers the id (here already sent).
    EXPECT_EQ(lastEvent("Sending facebook ID: already sent") != nullptr, c.success);
  }

  // Logout forgets the stored callbacks: a late SDK answer calls nobody.
  sdk = ScriptedFacebookSdk{};
  int calls = 0;
  helper().login([&] { ++calls; }, [&] { ++calls; });
  helper().logout();
  // The first logout is the explicit one. The failed answer afterwards adds the second, although
  // the callbacks are gone.
  EXPECT_EQ(sdk.logouts, 1);
  EXPECT_TRUE(lastEvent("Facebook logout"));
  sdk.logins[0].done(false);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sdk.logouts, 2) << "a failed login still logs the SDK out";
}

TEST_F(FacebookHelperTest, RequestIdsFollowTheSdksEvents) {
  // The count is set before open(), which is where the helper gets this SDK. The ids start one
  // past it, so with 40 events they are 41 to 46, and the order of the names here is the order
  // they are given out.
  sdk.eventCountValue = 40;
  open(3);
  const GraphRequestIds& ids = helper().ids();
  EXPECT_EQ((std::vector<int>{ids.FRIENDS_REQUEST, ids.POST_SCORE, ids.GET_SCORES, ids.CHECK_PERMISSIONS,
                              ids.FAMILY_REQUEST, ids.ME_REQUEST}),
            (std::vector<int>{41, 42, 43, 44, 45, 46}));
}

TEST_F(FacebookHelperTest, TheMeAnswerTakesOnlyDigitIds) {
  open(3);
  // open() marks the id as sent, and then a login would stop at "already sent" without asking the
  // Graph.
  f.game().gameData.setFacebookIDSent(false);
  struct Case {
    const char* answer;
    bool success;
    std::string stored;
  };
  // Ids are accepted as texts of digits or as whole numbers without a sign. 18446744073709551615
  // is the largest value that fits 64 bits. One more is parsed as a floating-point number, so it
  // is refused just as 1.5 is.
  const std::vector<Case> cases = {
      {R"({"id": "123"})", true, "123"},
      {R"({"id": 123})", true, "123"},
      {R"({"id": 18446744073709551615})", true, "18446744073709551615"},
      {R"({"id": "12a"})", true, "unknown"},
      {R"({"id": ""})", true, "unknown"},
      {R"({"id": -5})", true, "unknown"},
      {R"({"id": 1.5})", true, "unknown"},
      {R"({"id": 18446744073709551616})", true, "unknown"},
      {R"({"name": "x"})", true, "unknown"},
      {R"({"id": "123"})", false, "unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The stored id is put back for each case, otherwise an accepted id would hide that a later
    // one was refused.
    f.game().gameData.setFacebookID("unknown");
    ASSERT_EQ(f.game().gameData.getFacebookID(), "unknown");
    f.tg.analytics.events.clear();
    // A fresh SDK state makes the request at index 0 the one from this login.
    sdk = ScriptedFacebookSdk{};
    sdk.sessionValidValue = true;
    // Both callbacks are empty functions, so login must cope with having nobody to call.
    helper().login({}, {});
    ASSERT_EQ(graphCalls(), std::vector<std::string>{"GET me?"});
    EXPECT_TRUE(sdk.graphRequests[0].parameters.empty());
    sdk.answerGraph(helper().ids().ME_REQUEST, c.success, json::parse(c.answer));
    EXPECT_EQ(f.game().gameData.getFacebookID(), c.stored);
    const auto* answered = lastEvent("Send facebook ID: Facebook answered");
    ASSERT_TRUE(answered);
    // A failed request logs fb_id as well, although nothing is stored. For a successful one the
    // parameter is there only if the id was accepted.
    const bool taken = c.success ? c.stored != "unknown" : true;
    EXPECT_EQ(answered->params.contains("fb_id"), taken);
    // An id is sent on only when one was stored, so after a refused answer nothing goes out.
    EXPECT_EQ(lastEvent("Sending facebook ID: trying to send id") != nullptr, c.stored != "unknown");
  }
}

}  // namespace
}  // namespace pikto::social
