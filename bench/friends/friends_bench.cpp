// The friends panel's figures on the real game, SDL software renderer at 640 x 1136 (offscreen),
// with 50 playing and 300 invitable friends: the panel's build from the third Graph reply
// (median), each further page of 10 rows (median), and the CPU time per frame (tick + draw)
// while the list, all pages open, is dragged and flung. Target: 2 ms per frame. Run from the
// build directory.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/host_services.h"
#include "bench_figures.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/sdl/sdl_backend.h"
#include "game/game.h"
#include "game/scene_wiring.h"
#include "game/shell/main_scene.h"
#include "game/shell/scroll_view.h"
#include "game/social/facebook_friends.h"
#include "platform/device.h"
#include "platform/file_storage.h"
#include "platform/scripted_analytics.h"
#include "platform/scripted_facebook_sdk.h"
#include "platform/scripted_http.h"
#include "platform/settings.h"

namespace {

using namespace pikto;
using nlohmann::json;

constexpr int kPlaying = 50;
constexpr int kInvitable = 300;

using bench::cpuMillis;
using bench::median;
using bench::wallMillis;
using bench::worst;

json friendEntry(int id, const std::string& name, const char* os) {
  return {{"id", std::to_string(id)},
          {"name", name},
          {"devices", json::array({{{"os", os}}})},
          {"picture",
           {{"data", {{"url", "https://pics.example/" + std::to_string(id)}, {"is_silhouette", false}}}}}};
}

}  // namespace

int main() {
  const auto dir = std::filesystem::temp_directory_path() / "pikto-friends-bench";
  std::filesystem::remove_all(dir);
  Settings settings = bench::benchSettings(dir);
  settings.set("facebook.app_id", "555");
  DesktopFileStorage storage(settings);
  ScriptedHttp http;  // avatars get no answer: the placeholders stay
  DesktopDevice device(settings);
  ScriptedAnalytics analytics;
  HostServices hostServices = chooseHostServices(settings, storage, http, device);
  Game game(hostServices.services(storage, http, device, settings, analytics));
  game.localization.init();
  game.stateStartup.init();
  game.gameData.setCurrentLevel(2);
  game.gameData.setFacebookIDSent(true);

  json friendsList = {{"data", json::array()}};
  json scores = {{"data", json::array()}};
  const char* systems[] = {"iOS", "Android", "Windows"};
  for (int i = 0; i < kPlaying; ++i) {
    friendsList["data"].push_back(friendEntry(1000 + i, "Player Number" + std::to_string(i), "iOS"));
    scores["data"].push_back(
        {{"user", {{"id", std::to_string(1000 + i)}, {"name", "Player Number" + std::to_string(i)}}},
         {"score", 500 - i}});
  }
  for (int i = 0; i < kInvitable; ++i)
    friendsList["data"].push_back(friendEntry(5000 + i, "Friend Name" + std::to_string(i), systems[i % 3]));
  const json family = {{"id", "1"}, {"family", {{"data", json::array()}}}};

  SdlBackend backend({.size = {640, 1136}, .window = false, .software = true, .vsync = false});
  if (!backend.ok()) return 1;
  SilentSoundPlayer sound;
  Engine engine(backend, sound);
  ScriptedFacebookSdk sdk;
  sdk.sessionValidValue = true;
  sdk.permissionsValue = std::vector<std::string>{"publish_actions"};
  shell::SceneHooks hooks = makeSceneHooks(game, engine);
  game.facebookHelper.bindSdk(sdk);
  game.mainMenu = std::make_unique<shell::MainScene>(game, engine, std::move(hooks));
  shell::MainScene& scene = *game.mainMenu;
  scene.onCreate();
  social::FacebookFriends& friends = *game.facebookFriends;

  auto frame = [&] {
    const double t = cpuMillis();
    http.pump();
    engine.tick();
    engine.render();
    return cpuMillis() - t;
  };
  auto run = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
  };
  run(4);

  // Openings: the score post and two replies are in; the third builds the panel.
  std::vector<double> builds, pages;
  const social::GraphRequestIds& ids = game.facebookHelper.ids();
  for (int opening = 0; opening < 12; ++opening) {
    friends.onFacebookFriendsClick();
    sdk.answerGraph(ids.POST_SCORE, true, json::object());
    sdk.answerGraph(ids.FRIENDS_REQUEST, true, friendsList);
    sdk.answerGraph(ids.FAMILY_REQUEST, true, family);
    const double t = wallMillis();
    sdk.answerGraph(ids.GET_SCORES, true, scores);
    builds.push_back(wallMillis() - t);
    run(1);
    if (opening + 1 < 12) {
      scene.FacebookFriendsGoOut();
      run(1);
    }
  }

  // Every page, one tap on the "more" row after the other.
  while (friends.moreButton && friends.moreButton->visible()) {
    const double t = wallMillis();
    friends.onMoreClick();
    pages.push_back(wallMillis() - t);
    frame();
  }
  run(0.5);

  // Drags down the whole list and back, each followed by its fling, frame by frame.
  std::vector<double> scrolling, moving;  // moving: the frames in which the rows moved
  shell::ScrollView& list = *friends.list;
  const Point window = list.toWorld({160, 150});
  auto scrollFrame = [&] {
    const double before = list.scrollContainer().y();
    const double ms = frame();
    scrolling.push_back(ms);
    if (list.scrollContainer().y() != before) moving.push_back(ms);
  };
  for (int sweep = 0; sweep < 12; ++sweep) {
    const double direction = sweep % 2 == 0 ? -1 : 1;
    engine.dispatchTouch({TouchPhase::Down, 0, window.x, window.y});
    scrollFrame();
    for (int step = 1; step <= 12; ++step) {
      engine.dispatchTouch({TouchPhase::Move, 0, window.x, window.y + direction * 18 * step});
      scrollFrame();
    }
    engine.dispatchTouch({TouchPhase::Up, 0, window.x, window.y + direction * 18 * 12});
    for (int i = 0; i < 120; ++i) scrollFrame();
  }

  std::printf(
      "friends panel, %d playing and %d invitable: build median %.3f ms, worst %.3f ms (%zu builds)\n",
      kPlaying, kInvitable, median(builds), worst(builds), builds.size());
  std::printf("a page of 10 rows: median %.3f ms, worst %.3f ms (%zu pages, %d rows in all)\n", median(pages),
              worst(pages), pages.size(), friends.GetOldFriendsNumber() + friends.GetNewFriendsNumber());
  std::printf("frame CPU while the list scrolls: median %.3f ms, worst %.3f ms (%zu frames)\n",
              median(scrolling), worst(scrolling), scrolling.size());
  std::printf("of them the frames in which the rows moved: median %.3f ms, worst %.3f ms (%zu frames)\n",
              median(moving), worst(moving), moving.size());
  dropScene(game);
  game.levelFlow.reset();
  std::filesystem::remove_all(dir);
  return 0;
}
