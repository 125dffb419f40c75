// The sandbox's Facebook SDK: its sheets and what each button answers, the session file, the
// latest listener taking the answer a tick later, and its Graph over HTTP.
#include "game/sandbox/sandbox_facebook.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/filled_rect.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "game/sandbox/stand_in_layer.h"
#include "platform/scripted_file_storage.h"
#include "platform/scripted_http.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace pikto::sandbox {
namespace {

using nlohmann::json;

constexpr const char* kGraph = "http://graph.test";

// One engine, layer, storage and HTTP for an SDK under test. The SDK is declared last because it
// is built on the others, and it is destroyed first.
struct Rig {
  test::TestEngine te;
  StandInLayer layer;
  ScriptedFileStorage storage;
  ScriptedHttp http;
  SandboxFacebookSdk sdk{layer, storage, http, kGraph};
  Rig() {
    layer.attach(te.engine());
    // HTTP answers are delivered only when the engine ticks, so the tests decide with
    // advanceTicks() when an answer may arrive.
    te.setServicePump([this] { http.pump(); });
  }
  // Takes the layer off the engine while both still exist.
  ~Rig() { layer.detach(); }
  void tap(const DisplayObject& o) { te.tap(o); }
  FacebookSheet& sheet() {
    EXPECT_TRUE(sdk.sheet() && sdk.sheet()->shown());
    return *sdk.sheet();
  }
  // Taps a button of the sheet on screen (or the veil above the card) and lets a tick pass.
  void answer(std::optional<bool> choice) {
    FacebookSheet& s = sheet();
    // true taps the confirming button and false the refusing one. No value taps near the corner,
    // which some sheets take as an answer and the login sheet ignores.
    if (choice) {
      tap(*choice ? *s.confirmButton : *s.refuseButton);
    } else {
      te.tap(5, 5);
    }
  }
  std::string sessionFile() const {
    return storage.path(StorageDir::Documents, SandboxFacebookSdk::kSessionFile);
  }
};

TEST(SandboxFacebook, TheLoginSheetLogsInOrNotAndTheAnswerComesATickLaterToTheLatestListener) {
  for (const bool logIn : {true, false}) {
    SCOPED_TRACE(logIn ? "log in" : "cancel");
    Rig rig;
    EXPECT_EQ(rig.sdk.eventCount(), SandboxFacebookSdk::kEventCount);
    std::vector<std::string> answers;
    rig.sdk.login({"email"}, std::nullopt,
                  [&](bool ok) { answers.push_back(ok ? "first yes" : "first no"); });
    // The second login replaces the listener of the first while the sheet is up. The different
    // texts show who was called: "first yes" or "first no" in the answers would mean the old
    // listener was still in use.
    rig.sdk.login({"email"}, true, [&](bool ok) { answers.push_back(ok ? "yes" : "no"); });
    FacebookSheet& sheet = rig.sheet();
    EXPECT_EQ(sheet.title->text(), "Facebook");
    EXPECT_EQ(sheet.confirmButton->width(), sheet.refuseButton->width());
    EXPECT_EQ(sheet.note->text(), "Sandbox: nothing reaches Facebook");
    rig.te.tap(5, 5);  // a tap outside the login sheet answers nothing
    EXPECT_TRUE(rig.sheet().shown());
    rig.answer(logIn);
    EXPECT_TRUE(answers.empty()) << "never inside the tap";
    rig.te.advanceTicks(1);
    EXPECT_EQ(answers, std::vector<std::string>{logIn ? "yes" : "no"});
    // Both ways of ending are accepted: no sheet at all, or one that is no longer shown.
    EXPECT_FALSE(rig.sdk.sheet() && rig.sdk.sheet()->shown());
    EXPECT_EQ(rig.sdk.sessionValid(), logIn);
    // The session file is written on a login only; a cancelled one leaves no file behind.
    EXPECT_EQ(rig.storage.exists(rig.sessionFile()), logIn);
    if (logIn) {
      EXPECT_EQ(rig.sdk.permissions(), std::vector<std::string>{"email"});
    }
    // A further second of ticks must not bring the same answer again.
    rig.te.advance(1);
    EXPECT_EQ(answers.size(), 1u);
  }
}

TEST(SandboxFacebook, ASilentLoginFailsWithoutASheet) {
  Rig rig;
  std::vector<bool> answers;
  // The second argument decides about the sheet: false forbids it, while no value or true brings
  // it up. Without a session a login that may not ask can only fail, and that answer too waits for
  // the next tick.
  rig.sdk.login({"email"}, false, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(rig.sdk.sheet(), nullptr);
  EXPECT_TRUE(answers.empty());
  rig.te.advanceTicks(1);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(rig.sdk.sessionValid());
}

TEST(SandboxFacebook, TheSessionFileIsRestoredByTheNextRunAndRemovedByLogout) {
  Rig rig;
  rig.sdk.login({"email"}, std::nullopt, [](bool) {});
  rig.answer(true);
  rig.te.advanceTicks(1);
  // Publishing is a second sheet after the login, and its grant has to reach the session file as
  // well for the check of the next run to hold.
  rig.sdk.requestPublishPermissions({"publish_actions"}, [](bool) {});
  rig.answer(true);
  rig.te.advanceTicks(1);

  // A second SDK on the same storage plays the next run. It does not pick up the session by
  // itself; until restoreSession() is called it has neither a valid session nor a permission list.
  SandboxFacebookSdk next(rig.layer, rig.storage, rig.http, kGraph);
  EXPECT_FALSE(next.sessionValid());
  EXPECT_EQ(next.permissions(), std::nullopt);
  EXPECT_TRUE(next.restoreSession());
  EXPECT_TRUE(next.sessionValid());
  // The restored list holds the login's permission first and the later grant after it.
  EXPECT_EQ(next.permissions(), (std::vector<std::string>{"email", "publish_actions"}));
  next.logout();
  EXPECT_FALSE(next.sessionValid());
  EXPECT_FALSE(rig.storage.exists(rig.sessionFile()));
  // Yet another SDK shows that logout removed the session from the storage and not just from the
  // memory of the one that logged out.
  SandboxFacebookSdk third(rig.layer, rig.storage, rig.http, kGraph);
  EXPECT_FALSE(third.restoreSession());

  // A file that does not hold a session restores none.
  rig.storage.put(rig.sessionFile(), R"({"access_token": ""})");
  EXPECT_FALSE(SandboxFacebookSdk(rig.layer, rig.storage, rig.http, kGraph).restoreSession());
}

TEST(SandboxFacebook, ThePermissionSheetGrantsOnAllowOnly) {
  for (const bool allow : {true, false}) {
    SCOPED_TRACE(allow ? "allow" : "deny");
    Rig rig;
    // The permission sheet is tested on top of a login, so the list already holds email when the
    // question comes.
    rig.sdk.login({"email"}, std::nullopt, [](bool) {});
    rig.answer(true);
    rig.te.advanceTicks(1);
    std::vector<bool> answers;
    rig.sdk.requestPublishPermissions({"publish_actions"}, [&](bool granted) { answers.push_back(granted); });
    EXPECT_EQ(rig.sheet().confirmButton->width(), rig.sheet().refuseButton->width());
    rig.answer(allow);
    EXPECT_TRUE(answers.empty());
    rig.te.advanceTicks(1);
    EXPECT_EQ(answers, std::vector<bool>{allow});
    const auto granted = rig.sdk.permissions().value_or(std::vector<std::string>{});
    // Counting also catches a permission added twice: exactly one after allow, none after deny.
    EXPECT_EQ(std::count(granted.begin(), granted.end(), "publish_actions"), allow ? 1 : 0);
  }
}

TEST(SandboxFacebook, TheAppRequestSheetsResultTextsByButton) {
  const struct {
    const char* name;
    // No value stands for a tap outside the sheet's buttons.
    std::optional<bool> choice;
    // Whether the listener gets a result text at all. Cancelling still gives one; only the tap
    // outside gives none.
    bool completes;
    // Whether the result text mentions a request, which is what tells sending from cancelling.
    bool request;
  } cases[] = {
      {"send", true, true, true},
      {"cancel", false, true, false},
      {"a tap outside", std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // Optional entries keep two cases apart: a listener that was not called leaves the list empty,
    // and one called without a result adds an empty entry.
    std::vector<std::optional<std::string>> results;
    rig.sdk.showAppRequestDialog("Play with me!", "100000000000301",
                                 [&](std::optional<std::string> result) { results.push_back(result); });
    EXPECT_NE(rig.sheet().text->text().find("Play with me!"), std::string::npos);
    EXPECT_NE(rig.sheet().text->text().find("100000000000301"), std::string::npos);
    rig.answer(c.choice);
    EXPECT_FALSE(rig.sdk.sheet() && rig.sdk.sheet()->shown());
    EXPECT_TRUE(results.empty());
    rig.te.advanceTicks(1);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].has_value(), c.completes);
    if (!c.completes) continue;
    // The word success appears for cancel as well as for send, so a caller cannot tell from it
    // that a request went out.
    EXPECT_NE(results[0]->find("success"), std::string::npos) << *results[0];
    EXPECT_EQ(results[0]->find("request") != std::string::npos, c.request) << *results[0];
  }
}

TEST(SandboxFacebook, TheFeedSheetPostsToTheGraphAndCompletesByItsAnswer) {
  const struct {
    const char* name;
    bool share;
    int code;  // 0: no answer
    // What the listener must hear. A refused or unanswered post still counts as completed, but
    // without success; only cancelling gives NotCompleted.
    std::optional<FeedDialogResult> result;
  } cases[] = {
      {"shared, 200", true, 200, FeedDialogResult::CompletedWithSuccess},
      {"shared, 201", true, 201, FeedDialogResult::CompletedWithSuccess},
      {"shared, 500", true, 500, FeedDialogResult::CompletedWithoutSuccess},
      {"shared, no answer", true, 0, FeedDialogResult::CompletedWithoutSuccess},
      {"cancelled", false, 0, FeedDialogResult::NotCompleted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    // With code 0 no answer is set up, so a shared post gets none, and a cancelled one does not
    // need any.
    if (c.code) rig.http.answer("/me/feed", c.code, R"({"id":"1_2"})");
    rig.sdk.login({"email"}, std::nullopt, [](bool) {});
    rig.answer(true);
    rig.te.advanceTicks(1);
    std::vector<FeedDialogResult> results;
    FeedPost post{"https://canvas.test/piktoshare/?lang=en&token=T", "", "Guess the place", "2 words", ""};
    rig.sdk.showFeedDialog(post, [&](FeedDialogResult r) { results.push_back(r); });
    // Copied before the tap, since the sheet is gone once it is answered.
    const std::string preview = rig.sheet().text->text();
    EXPECT_NE(preview.find("Guess the place"), std::string::npos) << preview;
    EXPECT_NE(preview.find("https://canvas.test/piktoshare/?"), std::string::npos) << preview;
    EXPECT_EQ(preview.find("token=T"), std::string::npos) << "the link shows up to its query";
    rig.answer(c.share);
    // The post has to be answered before the dialog can answer, so this waits two ticks where the
    // other sheets need one.
    rig.te.advanceTicks(2);
    // Comparing the whole list also checks that the listener is called exactly once.
    EXPECT_EQ(results, std::vector<FeedDialogResult>{*c.result});
    const auto posts = rig.http.requestsTo("/me/feed");
    // Cancelling must not send anything, so no request is expected then.
    ASSERT_EQ(posts.size(), c.share ? 1u : 0u);
    if (!c.share) continue;
    EXPECT_EQ(posts[0].url, std::string(kGraph) + "/me/feed");
    EXPECT_EQ(posts[0].method, HttpRequest::Method::Post);
    // The fields as a form, the empty ones left out, with the session's token.
    EXPECT_NE(posts[0].body.find("link=https%3A%2F%2Fcanvas.test%2Fpiktoshare%2F%3Flang%3Den%26token%3DT"),
              std::string::npos)
        << posts[0].body;
    // Form encoding: a space becomes a plus sign, and the link's own ? and & are escaped so that
    // they cannot be taken for separators between fields.
    EXPECT_NE(posts[0].body.find("name=Guess+the+place"), std::string::npos) << posts[0].body;
    EXPECT_EQ(posts[0].body.find("picture="), std::string::npos);
    EXPECT_EQ(posts[0].body.find("description="), std::string::npos);
    EXPECT_NE(posts[0].body.find("access_token=SANDBOX"), std::string::npos);
  }
}

TEST(SandboxFacebook, GraphRequestsGoToTheGraphAddressAndAnswerTheLatestListenerOfTheirId) {
  Rig rig;
  rig.http.answer("/me?", 200, R"({"id":"100000000000042"})");
  rig.http.answer("/me/scores", 200, "true");
  rig.http.answer("/me/friends", 404, R"({"error":{}})");
  std::vector<std::string> heard;
  // Listeners are kept by request id. The one set next for id 6 takes this one's place, so
  // "replaced" must not be heard.
  rig.sdk.setGraphListener(6, [&](bool, const json&) { heard.push_back("replaced"); });
  rig.sdk.setGraphListener(6,
                           [&](bool ok, const json& a) { heard.push_back(std::to_string(ok) + a.dump()); });
  rig.sdk.setGraphListener(2,
                           [&](bool ok, const json& a) { heard.push_back(std::to_string(ok) + a.dump()); });
  rig.sdk.setGraphListener(1,
                           [&](bool ok, const json& a) { heard.push_back(std::to_string(ok) + a.dump()); });
  rig.sdk.graphRequest("GET", "me?", {{"fields", "family"}}, 6);
  rig.sdk.graphRequest("POST", "/me/scores", {{"score", "27"}}, 2);
  rig.sdk.graphRequest("GET", "/me/friends?", {}, 1);
  // The request itself is still sent, which is why four requests are counted below against three
  // answers heard.
  rig.sdk.graphRequest("GET", "/me/permissions", {}, 4);  // no listener: nothing runs
  EXPECT_TRUE(heard.empty());
  rig.te.advanceTicks(1);
  // Each entry is the success flag as 1 or 0 followed by the JSON. The scores answer, a bare true
  // and not an object, succeeds but arrives as null; the 404 fails and still hands over its body.
  EXPECT_EQ(heard, (std::vector<std::string>{R"(1{"id":"100000000000042"})", "1null", R"(0{"error":{}})"}));
  const auto& sent = rig.http.requests();
  ASSERT_EQ(sent.size(), 4u);
  // The path may come with or without a leading slash and with a trailing question mark: "me?"
  // becomes /me. A GET carries its fields in the address, while the POST below carries them in the
  // body.
  EXPECT_EQ(sent[0].url, "http://graph.test/me?access_token=&fields=family");
  EXPECT_EQ(sent[1].url, "http://graph.test/me/scores");
  EXPECT_EQ(sent[1].body, "access_token=&score=27");
  EXPECT_EQ(sent[2].url, "http://graph.test/me/friends?access_token=");
  EXPECT_EQ(sent[3].url, "http://graph.test/me/permissions?access_token=");
}

TEST(SandboxFacebook, WithoutAGraphAddressEveryRequestFailsLoggedOnce) {
  // Made first so that it catches messages from the SDK created below.
  test::LogCapture logs;
  Rig rig;
  // An SDK of its own without an address, next to the rig's one, sharing the rig's HTTP so that
  // any request it sent would be seen there.
  SandboxFacebookSdk noGraph(rig.layer, rig.storage, rig.http, "");
  std::vector<bool> answers;
  noGraph.setGraphListener(6, [&](bool ok, const json&) { answers.push_back(ok); });
  noGraph.graphRequest("GET", "me?", {}, 6);
  noGraph.graphRequest("GET", "me?", {}, 6);
  rig.te.advanceTicks(1);
  // Both requests are answered, each with a failure, so a caller waiting for its listener is not
  // left hanging.
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_TRUE(rig.http.requests().empty());
  // Two failed requests give one message, which names the setting to fill in.
  EXPECT_EQ(logs.containing("facebook.graph_url").size(), 1u);
}

}  // namespace
}  // namespace pikto::sandbox
