// The run's choice of services: the desktop's own by default, a sandbox stand-in for each
// switch that asks (shown with test stand-ins), and the stand-ins' sheets over the whole game.
#include "app/host_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/app_host.h"
#include "engine/button.h"
#include "engine/filled_rect.h"
#include "engine/layer.h"
#include "engine/spinner.h"
#include "game/sandbox/sandbox_facebook.h"
#include "game/sandbox/sandbox_store.h"
#include "platform/scripted_ad_networks.h"
#include "platform/scripted_analytics.h"
#include "platform/scripted_device.h"
#include "platform/scripted_facebook_sdk.h"
#include "platform/scripted_file_storage.h"
#include "platform/scripted_http.h"
#include "platform/scripted_remote_push.h"
#include "platform/scripted_share_services.h"
#include "platform/scripted_store_billing.h"
#include "platform/scripted_web_view.h"
#include "platform/settings.h"
#include "support/scene_harness.h"

namespace pikto {
namespace {

using sandbox::SandboxService;
using sandbox::StandInLayer;

// Test stand-ins for every service: scripted versions, each maker noting the host it was made
// for. A maker answers null for the hosts listed in `noStandInOn`.
struct TestStandIns {
  std::map<std::string, std::vector<Platform>> made;
  std::vector<Platform> noStandInOn;

  template <class Service, class Scripted, class... Args>
  sandbox::StandIns::Maker<Service> maker(const char* name, Args... args) {
    return [this, name, args...](Platform host, StandInLayer&) -> std::unique_ptr<Service> {
      if (std::find(noStandInOn.begin(), noStandInOn.end(), host) != noStandInOn.end()) return nullptr;
      made[name].push_back(host);
      return std::make_unique<Scripted>(args...);
    };
  }
  sandbox::StandIns all() {
    sandbox::StandIns s;
    s.store = maker<StoreBilling, ScriptedStoreBilling>("store");
    s.ads = maker<AdNetworks, ScriptedAdNetworks>("ads", std::set<AdNetworkKind>{});
    s.facebook = maker<FacebookSdk, ScriptedFacebookSdk>("facebook");
    s.vk = maker<WebView, ScriptedWebView>("vk");
    s.sms = maker<SmsComposer, ScriptedSmsComposer>("sms");
    s.twitter = maker<TweetComposer, ScriptedTweetComposer>("twitter");
    s.push = maker<RemotePush, ScriptedRemotePush>("push", ScriptedRemotePush::Face::Registration);
    return s;
  }
};

const std::vector<std::string> kDesktop = {
    "store: none (no billing service)",
    "ads: none",
    "facebook: none",
    "vk: none",
    "sms: none",
    "twitter: none",
    "push: none",
    "image codec: SDL2_image",
    "url opener: xdg-open",
    "notifications: libnotify",
    "app session: window focus",
};

Settings exampleSettings() {
  std::ifstream in(std::string(PIKTO_SOURCE_DIR) + "/settings.example.json");
  std::stringstream text;
  text << in.rdbuf();
  return Settings::fromJson(text.str());
}

TEST(HostServices, TheDesktopsOwnUnlessTheSandboxAsksOneSettingForOne) {
  const std::vector<SandboxService> everyOne(sandbox::kSandboxServices.begin(),
                                             sandbox::kSandboxServices.end());
  const struct {
    const char* name;
    std::vector<std::string> setting;  // "sandbox.<name>" switched on
    bool commandLine = false;          // --sandbox
    std::vector<SandboxService> standIns;
  } cases[] = {
      {"the example settings", {}, false, {}},
      {"store", {"store"}, false, {SandboxService::Store}},
      {"ads", {"ads"}, false, {SandboxService::Ads}},
      {"facebook", {"facebook"}, false, {SandboxService::Facebook}},
      {"vk", {"vk"}, false, {SandboxService::Vk}},
      {"sms", {"sms"}, false, {SandboxService::Sms}},
      {"twitter", {"twitter"}, false, {SandboxService::Twitter}},
      {"push", {"push"}, false, {SandboxService::Push}},
      {"two of them", {"sms", "store"}, false, {SandboxService::Store, SandboxService::Sms}},
      {"--sandbox", {}, true, everyOne},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = exampleSettings();
    ASSERT_TRUE(settings.has("sandbox.store"));
    for (const std::string& name : c.setting) settings.set("sandbox." + name, "true");
    if (c.commandLine) {
      const char* argv[] = {"piktoterra", "--sandbox"};
      applyCommandLine(settings, 2, const_cast<char**>(argv));
    }
    ScriptedFileStorage storage;
    ScriptedDevice device;
    device.platformValue = Platform::Android;
    TestStandIns test;
    HostServices host = chooseHostServices(settings, storage, device, test.all());

    std::vector<std::string> expected = kDesktop;
    std::map<std::string, std::vector<Platform>> made;
    for (SandboxService s : c.standIns) {
      const std::string name = sandbox::switchName(s);
      expected[static_cast<std::size_t>(s)] = name + ": sandbox stand-in";
      made[name] = {Platform::Android};
    }
    EXPECT_EQ(host.choices(), expected);
    EXPECT_EQ(test.made, made) << "each stand-in asked for once, for the host that plays";
  }
}

TEST(HostServices, AStandInBindsWhereItStandsInAndTheDesktopsStaysWhereItDoesNot) {
  for (const Platform platform : {Platform::Desktop, Platform::Android}) {
    Settings settings;
    settings.set("sandbox.sms", "true");
    ScriptedFileStorage storage;
    ScriptedDevice device;
    device.platformValue = platform;
    TestStandIns test;
    test.noStandInOn = {Platform::Android};
    HostServices host = chooseHostServices(settings, storage, device, test.all());
    ScriptedHttp http;
    ScriptedAnalytics analytics;
    const Services services = host.services(storage, http, device, settings, analytics);
    EXPECT_EQ(services.share.sms.available(), platform == Platform::Desktop) << platformName(platform);
  }
}

TEST(HostServices, ThisBuildStandsInForTheStoreAndFacebookWithItsOwn) {
  Settings settings;
  settings.set("sandbox.store", "true");
  settings.set("sandbox.facebook", "true");
  ScriptedFileStorage storage;
  ScriptedDevice device;
  ScriptedHttp http;
  HostServices host = chooseHostServices(settings, storage, http, device);
  EXPECT_EQ(host.choices()[0], "store: sandbox stand-in");
  EXPECT_EQ(host.choices()[2], "facebook: sandbox stand-in");
  ScriptedAnalytics analytics;
  const Services services = host.services(storage, http, device, settings, analytics);
  EXPECT_NE(dynamic_cast<sandbox::SandboxStore*>(&services.store), nullptr);
  EXPECT_NE(dynamic_cast<sandbox::SandboxFacebookSdk*>(&services.facebook), nullptr);
}

// A stand-in composer that shows its sheet on the stand-ins' layer: a panel over the whole view
// (it takes every touch) with a Send button that closes it.
class SheetSmsComposer final : public SmsComposer {
 public:
  explicit SheetSmsComposer(StandInLayer& layer) : layer_(layer) {}
  bool available() const override { return true; }
  void compose(const std::string& body) override {
    Layer* layer = layer_.layer();
    Engine& engine = *layer_.engine();
    sheet = layer->newGroup();
    auto panel = sheet->newRect(engine.viewWidth(), engine.viewHeight(), {0, 0, 0, 0.5});
    panel->setPos(0, 0);
    panel->addTouchListener([](const TouchEvent&) { return true; });
    ButtonOptions send;
    send.look.atlas = "interface/interface";
    send.look.normalFrame = "btn_buy.png";
    send.onClick = [this, body] {
      sent.push_back(body);
      sheet->removeSelf();
    };
    sendButton = sheet->newButton(send);
    sendButton->setLoc(engine.viewWidth() / 2, engine.viewHeight() / 2);
  }
  std::vector<std::string> sent;
  std::shared_ptr<Group> sheet;
  std::shared_ptr<Button> sendButton;

 private:
  StandInLayer& layer_;
};

TEST(StandInLayer, ASheetDrawsOverTheGameAndItsSpinnerAndTakesTheTouchFirst) {
  pikto::test::SceneHarness f;
  StandInLayer layer;
  SheetSmsComposer sms(layer);
  EXPECT_EQ(layer.layer(), nullptr) << "no engine before the window opens";
  layer.attach(f.te().engine());

  shell::MainScene& s = f.open(2);
  f.te().advance(1);
  s.mySpinner->show();
  sms.compose("the puzzle");
  // A layer the game makes afterwards (the tutorial's, an alert dialog's) stays beneath it.
  Layer& later = f.te().engine().scene().newLayer();
  later.setTouchEnabled(true);
  EXPECT_EQ(f.te().engine().scene().layers().back().get(), layer.layer());

  // Over the fake board's key the sheet swallows the tap; its button takes one.
  f.te().tap(pikto::test::FakeBoard::kKeyX, pikto::test::FakeBoard::kKeyY);
  EXPECT_EQ(f.board.keyTaps, 0);
  EXPECT_TRUE(sms.sent.empty());
  f.te().tap(*sms.sendButton);
  EXPECT_EQ(sms.sent, std::vector<std::string>{"the puzzle"});

  layer.detach();
  EXPECT_EQ(f.te().engine().scene().layers().back().get(), &later)
      << "the sheets' layer goes with the engine";
}

}  // namespace
}  // namespace pikto
