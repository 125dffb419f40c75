#include "app/host_services.h"

#include <chrono>
#include <utility>

#include "base/log.h"
#include "platform/ad_networks.h"
#include "platform/app_session.h"
#include "platform/device.h"
#include "platform/facebook_sdk.h"
#include "platform/image_codec.h"
#include "platform/notifications.h"
#include "platform/remote_push.h"
#include "platform/settings.h"
#include "platform/store_billing.h"
#include "platform/url_opener.h"
#include "platform/web_view.h"

namespace pikto {

HostServices::HostServices() : standInLayer_(std::make_unique<sandbox::StandInLayer>()) {}
HostServices::~HostServices() = default;
HostServices::HostServices(HostServices&&) noexcept = default;
HostServices& HostServices::operator=(HostServices&&) noexcept = default;

// Every slot is dereferenced, so call this only on an object filled by chooseHostServices; a
// default-constructed one has empty slots.
Services HostServices::services(FileStorage& storage, HttpClient& http, Device& device,
                                const Settings& settings, Analytics& analytics) {
  return {storage,  http,   device,          settings,  analytics, *store_,    {*sms_, *twitter_},
          *images_, *urls_, *notifications_, *session_, *ads_,     *facebook_, *push_,
          *webView_};
}

void HostServices::pump() {
  store_->pump();
  push_->pump();
  notifications_->pump();
  // Ads get the time in seconds as a fraction, 2500 ms as 2.5, from a clock that a change of the
  // system time does not move.
  ads_->pump(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

HostServices chooseHostServices(const Settings& settings, FileStorage& storage, const Device& device,
                                const sandbox::StandIns& standIns) {
  using sandbox::SandboxService;
  const auto switches = sandbox::SandboxSwitches::fromSettings(settings);
  const Platform host = device.platform();
  HostServices s;
  auto& choices = s.choices_;

  // The service's stand-in when the sandbox asks for it and one stands in on this host, else
  // the desktop's own.
  auto choose = [&](auto& slot, SandboxService which, const auto& standIn, auto desktop,
                    const char* desktopName = "none") {
    const std::string name = sandbox::switchName(which);
    if (switches.on(which)) {
      if (standIn) slot = standIn(host, *s.standInLayer_);
      if (slot) {
        choices.push_back(name + ": sandbox stand-in");
        return;
      }
      log::info("sandbox: no stand-in for " + name + " on a " + platformName(host) +
                " host; the desktop's stays");
    }
    slot = std::move(desktop);
    choices.push_back(name + ": " + desktopName);
  };
  // The desktop has no store, no ad SDK, no Facebook SDK, no web view, no composers and no
  // remote push.
  choose(s.store_, SandboxService::Store, standIns.store, std::make_unique<NoStoreBilling>(),
         "none (no billing service)");
  choose(s.ads_, SandboxService::Ads, standIns.ads, std::make_unique<NoAdNetworks>());
  choose(s.facebook_, SandboxService::Facebook, standIns.facebook, std::make_unique<NoFacebookSdk>());
  // The web view slot is governed by the Vk switch.
  choose(s.webView_, SandboxService::Vk, standIns.vk, std::make_unique<NoWebView>());
  choose(s.sms_, SandboxService::Sms, standIns.sms, std::make_unique<NoSmsComposer>());
  choose(s.twitter_, SandboxService::Twitter, standIns.twitter, std::make_unique<NoTweetComposer>());
  choose(s.push_, SandboxService::Push, standIns.push, std::make_unique<NoRemotePush>());

  // Real desktop counterparts.
  s.images_ = std::make_unique<SdlImageCodec>(storage);
  choices.push_back("image codec: SDL2_image");
  s.urls_ = std::make_unique<XdgUrlOpener>();
  choices.push_back("url opener: xdg-open");
  s.notifications_ = std::make_unique<DesktopNotifications>(storage, device);
  choices.push_back("notifications: libnotify");
  s.session_ = std::make_unique<WindowAppSession>();
  choices.push_back("app session: window focus");
  return s;
}

HostServices chooseHostServices(const Settings& settings, FileStorage& storage, HttpClient& http,
                                const Device& device) {
  return chooseHostServices(settings, storage, device, sandbox::standIns(settings, storage, http));
}

}  // namespace pikto
