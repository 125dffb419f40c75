#pragma once
// The platform services of a desktop run beside storage, HTTP, device, settings and analytics,
// chosen in one place, chooseHostServices, by the "device.platform" setting and the sandbox
// rule. Where the desktop has a real counterpart it is used; where it has none, the host has no
// service and the named "none" implementation says so.
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"

namespace pikto {

class HostServices {
 public:
  HostServices();
  ~HostServices();
  HostServices(HostServices&&) noexcept;
  HostServices& operator=(HostServices&&) noexcept;

  // The run's services on these and the given ones (which must outlive the Game as these do).
  Services services(FileStorage& storage, HttpClient& http, Device& device, const Settings& settings,
                    Analytics& analytics);
  // Delivers what these services have due (the store's answers); the app calls it once per
  // tick, next to the HTTP answers, also while the engine clock is paused.
  void pump();

  // What each service is, as "store: none (desktop)", in a fixed order: for the log and tests.
  const std::vector<std::string>& choices() const { return choices_; }

 private:
  friend HostServices chooseHostServices(const Settings& settings);
  std::unique_ptr<StoreBilling> store_;
  std::unique_ptr<SmsComposer> sms_;
  std::unique_ptr<TweetComposer> twitter_;
  std::unique_ptr<FacebookShare> facebook_;
  std::unique_ptr<VkWallPost> vk_;
  std::vector<std::string> choices_;
};

HostServices chooseHostServices(const Settings& settings);

}  // namespace pikto
