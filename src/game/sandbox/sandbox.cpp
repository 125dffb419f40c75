#include "game/sandbox/sandbox.h"

#include <algorithm>
#include <string>

#include "game/sandbox/sandbox_store.h"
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

StandIns standIns(const Settings& settings) {
  StandIns s;
  s.store = [&settings](Platform host, StandInLayer& layer) {
    return makeSandboxStore(host, layer, settings);
  };
  return s;
}

}  // namespace pikto::sandbox
