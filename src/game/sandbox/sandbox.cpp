#include "game/sandbox/sandbox.h"

#include <algorithm>
#include <string>

#include "game/sandbox/sandbox_ads.h"
#include "game/sandbox/sandbox_compose.h"
#include "game/sandbox/sandbox_facebook.h"
#include "game/sandbox/sandbox_remote_push.h"
#include "game/sandbox/sandbox_store.h"
#include "game/sandbox/sandbox_web_view.h"
#include "game/sandbox/stand_in_layer.h"
#include "platform/settings.h"

namespace pikto::sandbox {

const char* switchName(SandboxService service) {
  switch (service) {
    case SandboxService::Store:
      return "store";
    case SandboxService::Ads:
      return "ads";
    case SandboxService::Facebook:
      return "facebook";
    case SandboxService::Vk:
      return "vk";
    case SandboxService::Sms:
      return "sms";
    case SandboxService::Twitter:
      return "twitter";
    case SandboxService::Push:
      break;
  }
  // Push breaks out of the switch to this return, so no default label is needed and a compiler
  // that warns about unhandled enumerators can still point out a new service.
  return "push";
}

namespace {

std::string settingKey(SandboxService service) {
  return std::string("sandbox.") + switchName(service);
}

}  // namespace

SandboxSwitches SandboxSwitches::fromSettings(const Settings& settings) {
  SandboxSwitches switches;
  for (SandboxService service : kSandboxServices)
    switches.on_[static_cast<std::size_t>(service)] = settings.getBool(settingKey(service));
  return switches;
}

bool SandboxSwitches::any() const {
  return std::any_of(on_.begin(), on_.end(), [](bool on) { return on; });
}

void switchAllOn(Settings& settings) {
  for (SandboxService service : kSandboxServices) settings.set(settingKey(service), "true");
}

StandIns standIns(const Settings& settings, FileStorage& storage, HttpClient& http) {
  StandIns s;
  // Remote push in the host's shape, with the developer's help push.
  s.push = [&settings, &storage](Platform host, StandInLayer&) -> std::unique_ptr<RemotePush> {
    const auto shape = host == Platform::Android ? SandboxRemotePush::Shape::CloudMessaging
                                                 : SandboxRemotePush::Shape::Registration;
    return std::make_unique<SandboxRemotePush>(shape, storage, settings.get("developer.help_push"));
  };
  s.store = [&settings](Platform host, StandInLayer& layer) {
    return makeSandboxStore(host, layer, settings);
  };
  // The Facebook SDK on either host, its Graph on the demo services.
  s.facebook = [&settings, &storage, &http](Platform, StandInLayer& layer) {
    return makeSandboxFacebook(layer, storage, http, settings);
  };
  s.ads = [](Platform, StandInLayer& layer) -> std::unique_ptr<AdNetworks> {
    return std::make_unique<SandboxAdNetworks>(layer);
  };
  // An "android" host has no composer and no web view, in the sandbox too.
  auto composeSheets = [](StandInLayer& layer) -> MakeComposeSheet {
    // Makes the sheet at compose time, not when the composer is built, so a composer made before
    // the layer exists can still show later sheets. A null result means there is no layer at that
    // moment.
    return [&layer](const ComposeSheetContent& content,
                    std::function<void(bool)> answer) -> std::unique_ptr<ComposeSheet> {
      Layer* sheets = layer.layer();
      if (!sheets) return nullptr;
      return std::make_unique<ComposeSheet>(*layer.engine(), *sheets, content, std::move(answer));
    };
  };
  // composeSheets is captured by copy because the local lambda is gone once standIns returns.
  s.sms = [composeSheets](Platform host, StandInLayer& layer) -> std::unique_ptr<SmsComposer> {
    if (host == Platform::Android) return nullptr;
    return std::make_unique<SandboxSmsComposer>(composeSheets(layer));
  };
  s.twitter = [composeSheets](Platform host, StandInLayer& layer) -> std::unique_ptr<TweetComposer> {
    if (host == Platform::Android) return nullptr;
    return std::make_unique<SandboxTweetComposer>(composeSheets(layer));
  };
  s.vk = [&settings](Platform host, StandInLayer& layer) -> std::unique_ptr<WebView> {
    if (host == Platform::Android) return nullptr;
    // The address is read when the maker is called, so a change to the setting after that does not
    // reach this web view.
    return std::make_unique<SandboxWebView>(layer, settings.get("vk.auth_url"));
  };
  return s;
}

}  // namespace pikto::sandbox
