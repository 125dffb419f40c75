#pragma once
// The platform services of a desktop run beside storage, HTTP, device, settings and analytics,
// chosen in one place, chooseHostServices. Where the desktop has a real counterpart it is used
// (SDL2_image, xdg-open, libnotify, the window's focus); where it has none, the host has no
// service and the named "none" implementation says so, unless the sandbox switch of that
// service ("sandbox.<name>", or --sandbox) binds its stand-in for the host that "device.platform"
// names. The stand-ins draw on the stand-ins' layer, which the app attaches to the engine.
#include <memory>
#include <string>
#include <vector>

#include "game/game_core.h"
#include "game/sandbox/sandbox.h"
#include "game/sandbox/stand_in_layer.h"

namespace pikto {

class AdNetworks;
class AppSession;
class DesktopNotifications;
class FacebookSdk;
class ImageCodec;
class Notifications;
class RemotePush;
class UrlOpener;
class WebView;
class WindowAppSession;

class HostServices {
 public:
  ~HostServices();
  HostServices(HostServices&&) noexcept;
  HostServices& operator=(HostServices&&) noexcept;

  // The run's services on these and the given ones (which must outlive the Game as these do).
  Services services(FileStorage& storage, HttpClient& http, Device& device, const Settings& settings,
                    Analytics& analytics);
  // Delivers what these services have due: the store's answers, the notifications that fell due
  // (looked at once a second at most), then the ad SDKs' events on the real clock. The app calls it once per
  // tick, next to the HTTP answers, also while the engine clock is paused; and once at launch, for what fell
  // due while the game was closed.
  void pump();

  // The window feeds the session its focus changes; the stand-ins draw on their layer.
  WindowAppSession& windowSession() { return *session_; }
  sandbox::StandInLayer& standInLayer() { return *standInLayer_; }

  // What each service is, as "store: none" or "sms: sandbox stand-in", in a fixed order: for
  // the log and the tests.
  const std::vector<std::string>& choices() const { return choices_; }

 private:
  HostServices();
  friend HostServices chooseHostServices(const Settings&, FileStorage&, const Device&,
                                         const sandbox::StandIns&);

  std::unique_ptr<sandbox::StandInLayer> standInLayer_;
  std::unique_ptr<StoreBilling> store_;
  std::unique_ptr<SmsComposer> sms_;
  std::unique_ptr<TweetComposer> twitter_;
  std::unique_ptr<ImageCodec> images_;
  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<DesktopNotifications> notifications_;
  std::unique_ptr<WindowAppSession> session_;
  std::unique_ptr<AdNetworks> ads_;
  std::unique_ptr<FacebookSdk> facebook_;
  std::unique_ptr<RemotePush> push_;
  std::unique_ptr<WebView> webView_;
  std::vector<std::string> choices_;
};

// `storage` and `device` are the run's (the codec writes through the one, the notifications
// keep their schedule in the other's clock); they must outlive the services.
HostServices chooseHostServices(const Settings& settings, FileStorage& storage, const Device& device,
                                const sandbox::StandIns& standIns);
// The same with this build's stand-ins, which send their requests over `http` (the run's).
HostServices chooseHostServices(const Settings& settings, FileStorage& storage, HttpClient& http,
                                const Device& device);

}  // namespace pikto
