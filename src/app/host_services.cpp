#include "app/host_services.h"

#include "platform/settings.h"
#include "platform/store_billing.h"

namespace pikto {

HostServices::HostServices() = default;
HostServices::~HostServices() = default;
HostServices::HostServices(HostServices&&) noexcept = default;
HostServices& HostServices::operator=(HostServices&&) noexcept = default;

Services HostServices::services(FileStorage& storage, HttpClient& http, Device& device,
                                const Settings& settings, Analytics& analytics) {
  return {storage, http, device, settings, analytics, *store_, {*sms_, *twitter_, *facebook_, *vk_}};
}

void HostServices::pump() {
  store_->pump();
}

HostServices chooseHostServices(const Settings& settings) {
  (void)settings;
  HostServices host;
  // No store on the desktop, whatever host it plays: no prices, every payment fails.
  host.store_ = std::make_unique<DesktopStoreBilling>();
  host.choices_.push_back("store: none (desktop)");
  host.sms_ = std::make_unique<NoSmsComposer>();
  host.choices_.push_back("sms: none (desktop)");
  host.twitter_ = std::make_unique<NoTweetComposer>();
  host.choices_.push_back("twitter: none (desktop)");
  host.facebook_ = std::make_unique<NoFacebookShare>();
  host.choices_.push_back("facebook: none (desktop)");
  host.vk_ = std::make_unique<NoVkWallPost>();
  host.choices_.push_back("vk: none (desktop)");
  return host;
}

}  // namespace pikto
