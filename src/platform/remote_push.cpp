/*
 * Answers both register calls with a log line alone; the completion handler is dropped without
 * being called.
 */
#include "platform/remote_push.h"

#include "base/log.h"

namespace pikto {

RemotePush::~RemotePush() = default;

void NoRemotePush::registerForRemote(std::function<void(bool, std::optional<std::string>)>) {
  log::info("push: no remote notifications on this host");
}

void NoRemotePush::registerCloudMessaging() {
  log::info("push: no remote notifications on this host");
}

}  // namespace pikto
