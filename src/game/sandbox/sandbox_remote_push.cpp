/*
 * Plays a push service on a timer: requests only note a due time, and pump() compares the clock
 * with it and calls the game's handlers. The shape decides whether the help push goes to the
 * received-push handler or to the cloud message event, and only the latter writes the last-push
 * file.
 */
#include "game/sandbox/sandbox_remote_push.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <utility>

#include "base/json_reader.h"
#include "base/log.h"
#include "platform/file_storage.h"

namespace pikto::sandbox {

namespace {

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SandboxRemotePush::SandboxRemotePush(Shape shape, FileStorage& storage,
                                     std::optional<std::string> helpPushAnswer, Clock clock)
    : shape_(shape),
      storage_(storage),
      lastPushPath_(storage.path(StorageDir::Documents, kLastPushFile)),
      clock_(clock ? std::move(clock) : Clock(steadySeconds)) {
  // From here on a set helpPushAnswer_ means a push is still owed; pump() clears it after
  // delivery.
  if (helpPushAnswer && !helpPushAnswer->empty()) helpPushAnswer_ = std::move(helpPushAnswer);
  helpPushAt_ = now() + kHelpPushDelay;
}

std::string SandboxRemotePush::madeUpToken() {
  std::random_device source;
  // The longest text fits: 8 characters of prefix, 16 hex digits, a dash and at most 10 digits of
  // counter make 35, plus the terminator.
  char text[40];
  std::snprintf(text, sizeof text, "sandbox-%08x%08x-%d", source(), source(), ++tokensMade_);
  return text;
}

void SandboxRemotePush::registerForRemote(std::function<void(bool, std::optional<std::string>)> done) {
  pendingRegistration_ = std::move(done);
  // A repeated call doesn't restart the wait: asked at 0 s and again at 1 s, the one completion
  // still comes at 1.5 s.
  if (!registrationDueAt_) registrationDueAt_ = now() + kRegistrationDelay;
}

void SandboxRemotePush::setPushReceived(std::function<void(const PushData&)> handler) {
  pushReceived_ = std::move(handler);
}

void SandboxRemotePush::setCloudMessagingEvents(CloudMessagingEvents events) {
  cloudEvents_ = std::move(events);
}

void SandboxRemotePush::registerCloudMessaging() {
  if (!cloudRegistrationDueAt_) cloudRegistrationDueAt_ = now() + kRegistrationDelay;
}

std::optional<PushData> SandboxRemotePush::lastReceived() const {
  const auto text = storage_.readAtMost(lastPushPath_, jsonByteLimit(JsonKind::PushMessage) + 1);
  if (!text) return std::nullopt;
  // A missing file is the normal "no push" case and stays silent; only a file that exists but
  // can't be parsed is logged.
  auto data = readJson(*text, JsonKind::PushMessage);
  if (!data) log::warning("sandbox push: the last received push could not be read");
  return data;
}

void SandboxRemotePush::removeLastReceived() {
  storage_.remove(lastPushPath_);
}

// Needs helpPushAnswer_ to be set, as it is dereferenced unchecked; pump() tests it first.
bool SandboxRemotePush::deliverHelpPush() {
  const auto& handler = shape_ == Shape::Registration ? pushReceived_ : cloudEvents_.message;
  if (!handler) return false;  // the game listens from its start-up on; until then it waits
  const PushData data{{"answer", *helpPushAnswer_}};
  // Stored before the handler runs, so the handler can already read it or remove it; written
  // afterwards, the file would survive that removal.
  if (shape_ == Shape::CloudMessaging) {
    if (const auto text = writeJson(data, JsonKind::PushMessage)) storage_.write(lastPushPath_, *text);
  }
  handler(data);
  return true;
}

void SandboxRemotePush::pump() {
  const double t = now();
  if (registrationDueAt_ && t >= *registrationDueAt_) {
    // The due time and the handler are cleared before the call, so a handler that registers again
    // starts a fresh wait that isn't wiped on return.
    registrationDueAt_.reset();
    if (auto done = std::exchange(pendingRegistration_, nullptr)) done(true, madeUpToken());
  }
  if (cloudRegistrationDueAt_ && t >= *cloudRegistrationDueAt_) {
    cloudRegistrationDueAt_.reset();
    if (cloudEvents_.registered) cloudEvents_.registered(madeUpToken());
  }
  // While nobody listens the answer stays set and each pump tries again, so a handler set 5 s
  // after launch gets the push at the next pump.
  if (helpPushAnswer_ && t >= helpPushAt_ && deliverHelpPush()) helpPushAnswer_.reset();
}

}  // namespace pikto::sandbox
