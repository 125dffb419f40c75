#pragma once
// The sandbox: stand-ins of our own for the platform services a desktop lacks (the store, the ad
// SDKs, the Facebook login, the VK login page, the SMS and tweet composers, remote-push
// delivery). A player's desktop runs without them, so the game's "no service" branches run; a
// stand-in shows its feature working end to end against the demo services (docs/DEMO.md). Each
// is switched on by its boolean in the settings block "sandbox", or all at once by --sandbox.
// Stand-ins implement the platform interfaces and draw their sheets on the stand-ins' layer
// (stand_in_layer.h); the app binds them in its choice of services (app/host_services.h).
#include <array>
#include <functional>
#include <memory>

#include "platform/device.h"

namespace pikto {
class AdNetworks;
class FileStorage;
class FacebookSdk;
class HttpClient;
class RemotePush;
class Settings;
class SmsComposer;
class StoreBilling;
class TweetComposer;
class WebView;
}  // namespace pikto

namespace pikto::sandbox {

class StandInLayer;

enum class SandboxService { Store, Ads, Facebook, Vk, Sms, Twitter, Push };
inline constexpr std::array<SandboxService, 7> kSandboxServices = {
    SandboxService::Store, SandboxService::Ads,     SandboxService::Facebook, SandboxService::Vk,
    SandboxService::Sms,   SandboxService::Twitter, SandboxService::Push};

// The service's switch in the "sandbox" block: "store", "ads", "facebook", "vk", "sms",
// "twitter", "push".
const char* switchName(SandboxService service);

// Which stand-ins a run asks for.
class SandboxSwitches {
 public:
  // "sandbox.<switch>" true ("true", "1" or "yes"); absent or anything else is off.
  static SandboxSwitches fromSettings(const Settings& settings);
  bool on(SandboxService service) const { return on_[static_cast<std::size_t>(service)]; }
  bool any() const;

 private:
  std::array<bool, kSandboxServices.size()> on_{};
};

// --sandbox: every switch on for the run.
void switchAllOn(Settings& settings);

// The stand-ins this build has, one maker per service. A maker gets the host the game plays
// ("device.platform") and the stand-ins' layer, and answers null where its service has no
// stand-in on that host; an empty maker: no stand-in yet. Either way the desktop's own choice
// stays, and the app logs it.
struct StandIns {
  template <class Service>
  using Maker = std::function<std::unique_ptr<Service>(Platform host, StandInLayer& layer)>;
  Maker<StoreBilling> store;
  Maker<AdNetworks> ads;
  Maker<FacebookSdk> facebook;
  Maker<WebView> vk;  // the web view that shows the VK login page
  Maker<SmsComposer> sms;
  Maker<TweetComposer> twitter;
  Maker<RemotePush> push;
};

// This build's stand-ins; a maker may read the run's settings, keep files in its storage and send
// requests over its HTTP client (all three outlive the choice).
StandIns standIns(const Settings& settings, FileStorage& storage, HttpClient& http);

}  // namespace pikto::sandbox
