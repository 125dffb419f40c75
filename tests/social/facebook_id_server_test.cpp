// The Facebook id's registration with the maker's services, against a server on loopback: the
// report's exact body, the flag the 200 sets, and when nothing is sent.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/log.h"
#include "game/scene_wiring.h"
#include "platform/scripted_facebook_sdk.h"
#include "startup/startup_game.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace pikto::social {
namespace {

using test::HttpKind;
using test::LoopbackServer;
using test::StartupGame;

// Plays the game with a real HTTP client against a loopback server, while Facebook's side is
// scripted. A test first sets the server's answer, then calls run, and calls settle before it
// reads the server's requests, the events or the stored flag.
class FacebookIdServer : public testing::Test {
 protected:
  LoopbackServer server;
  StartupGame g{HttpKind::Real};
  ScriptedFacebookSdk sdk;
  std::unique_ptr<test::TestEngine> te;

  FacebookIdServer() {
    log::setLevel(log::Level::Warning);
    g.settings.set("services.base_url", server.base());
    g.device.languageValue = "de";
  }
  ~FacebookIdServer() override { closeScene(); }

  // A program run up to the open main scene; with `withSdk` the run has a Facebook SDK.
  Game& run(bool withSdk) {
    // The previous scene has to go first, because it was built on the engine that the assignment
    // to te below destroys.
    closeScene();
    g.start();
    g->analytics.flurryOn = true;
    te = std::make_unique<test::TestEngine>(test::TestEngineOptions{.screen = {640, 1136}});
    te->sound().setCheckFiles(false);
    shell::SceneHooks hooks = makeSceneHooks(*g.game, te->engine());
    // Bound before the main scene is created, so that onCreate already runs with the SDK in place.
    if (withSdk) g->facebookHelper.bindSdk(sdk);
    g->mainMenu = std::make_unique<shell::MainScene>(*g.game, te->engine(), std::move(hooks));
    g->mainMenu->onCreate();
    return *g.game;
  }
  // Tears down from the user to the used: scene, level flow, game, then engine. Without a game or
  // an engine it returns at once, so it may run before the first scene and again in the
  // destructor.
  void closeScene() {
    if (!g.game || !te) return;
    dropScene(*g.game);
    g->levelFlow.reset();
    g.game.reset();
    te.reset();
  }
  // Pumps the HTTP client until every request has its answer.
  void settle() {
    // Waits for at most 1000 sleeps of 5 ms, about five seconds; a request that never ends then
    // fails the test's expectations instead of hanging it.
    for (int i = 0; i < 1000 && g.realHttp.pending() > 0; ++i) {
      g.realHttp.pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    g.realHttp.pump();
  }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& e : g.analytics.events) n += e.name == name;
    return n;
  }
  // Reads the flag from the stored files, not from the game. "missing" tells a flag that was never
  // written from one written as "false".
  std::string flag(const std::string& name) const {
    const auto& files = g.storage.files();
    const auto it = files.find(g.doc("piktoterra" + name));
    return it == files.end() ? "missing" : it->second;
  }
};

TEST_F(FacebookIdServer, ALoginWithoutAStoredIdAsksForItAndRegistersIt) {
  server.post("/social/user", [](const test::ServerRequest&) { return test::ServerAnswer{200, "whatever"}; });
  Game& game = run(true);
  sdk.sessionValidValue = true;
  game.facebookHelper.login({}, {});
  ASSERT_EQ(sdk.graphRequests.size(), 1u);
  EXPECT_EQ(sdk.graphRequests[0].path, "me?");
  sdk.answerGraph(game.facebookHelper.ids().ME_REQUEST, true, {{"id", "10203040"}});
  EXPECT_EQ(game.gameData.getFacebookID(), "10203040");
  settle();
  const auto posts = server.requestsTo("/social/user");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].method, "POST");
  EXPECT_EQ(posts[0].body, "&app_id=piktoterra&locale=de&uid=10203040&os=android");
  EXPECT_EQ(count("Sending facebook ID: server answered"), 1);
  EXPECT_EQ(count("Sending facebook ID: success"), 1);
  EXPECT_EQ(flag("fb_id_sent"), "true");

  // Once accepted, a login sends nothing more; a logout leaves the id and the flag.
  g.analytics.events.clear();
  game.facebookHelper.login({}, {});
  // The second login does begin the report, but it ends at the stored flag, so the server's
  // request count stays at 1.
  EXPECT_EQ(count("Sending facebook ID: start"), 1);
  EXPECT_EQ(count("Sending facebook ID: already sent"), 1);
  game.facebookHelper.logout();
  settle();
  EXPECT_EQ(server.requestsTo("/social/user").size(), 1u);
  EXPECT_EQ(sdk.graphRequests.size(), 1u);
  EXPECT_EQ(game.gameData.getFacebookID(), "10203040");
  EXPECT_EQ(flag("fb_id_sent"), "true");
}

TEST_F(FacebookIdServer, AStoredIdIsPostedAtEveryStartAlsoWithoutSdk) {
  server.post("/social/user", [](const test::ServerRequest&) { return test::ServerAnswer{200, ""}; });
  // This game just stores the id and the flag; run starts another one, which has to find them in
  // the storage.
  g.start().gameData.setFacebookID("55");
  g->gameData.setFacebookIDSent(true);
  run(false);
  settle();
  run(false);
  settle();
  const auto posts = server.requestsTo("/social/user");
  // Two runs give two posts although the flag was already true: the flag stops the report of a
  // login, not the one at the start.
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1].body, "&app_id=piktoterra&locale=de&uid=55&os=android");

  // An iOS host says so.
  g.device.platformValue = Platform::Ios;
  run(false);
  settle();
  EXPECT_EQ(server.requestsTo("/social/user").back().body, "&app_id=piktoterra&locale=de&uid=55&os=ios");
}

TEST_F(FacebookIdServer, OnlyA200MarksTheIdAsSent) {
  struct Case {
    const char* name;
    int status;  // 0: the connection is refused
    int serverAnswered;
  };
  const std::vector<Case> cases = {{"500", 500, 1}, {"404", 404, 1}, {"refused", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer own;
    own.post("/social/user", [&c](const test::ServerRequest&) { return test::ServerAnswer{c.status, ""}; });
    g.settings.set("services.base_url", own.base());
    // The address was read above while the server was up; after the stop it refuses connections,
    // which is the case with status 0.
    if (c.status == 0) own.stop();
    g.start().gameData.setFacebookID("77");
    // Starts from "false", so that "true" at the end could come just from this case's answer.
    g->gameData.setFacebookIDSent(false);
    g.analytics.events.clear();
    run(true);
    settle();
    EXPECT_EQ(count("Sending facebook ID: trying to send id"), 1);
    EXPECT_EQ(count("Sending facebook ID: server answered"), c.serverAnswered);
    EXPECT_EQ(count("Sending facebook ID: success"), 0);
    EXPECT_EQ(flag("fb_id_sent"), "false");
  }
}

}  // namespace
}  // namespace pikto::social
