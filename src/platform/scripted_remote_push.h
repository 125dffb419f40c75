#pragma once
// Remote notifications for tests: the face is chosen by the test, which answers registrations
// and delivers pushes through the recorded handlers.
#include <utility>

#include "platform/remote_push.h"

namespace pikto {

class ScriptedRemotePush final : public RemotePush {
 public:
  enum class Face { None, Registration, CloudMessaging };
  explicit ScriptedRemotePush(Face f) : face(f) {}
  Face face;  // may change before the game looks

  // iOS: the pending registration's handler (the latest one asked for) and the number of asks.
  std::function<void(bool, std::optional<std::string>)> pendingRegistration;
  int registrationsAsked = 0;
  std::function<void(const PushData&)> pushReceived;
  CloudMessagingEvents cloudEvents;
  int cloudRegistrations = 0;
  std::optional<PushData> last;
  bool madeUp = false;

  bool madeUpTokens() const override { return madeUp; }

  bool offersRegistration() const override { return face == Face::Registration; }
  void registerForRemote(std::function<void(bool, std::optional<std::string>)> done) override {
    ++registrationsAsked;
    pendingRegistration = std::move(done);
  }
  // Completes the pending registration, once; false when none is pending.
  bool completeRegistration(bool registered, std::optional<std::string> token) {
    if (!pendingRegistration) return false;
    auto done = std::move(pendingRegistration);
    pendingRegistration = nullptr;
    done(registered, std::move(token));
    return true;
  }
  void setPushReceived(std::function<void(const PushData&)> handler) override {
    pushReceived = std::move(handler);
  }
  bool offersCloudMessaging() const override { return face == Face::CloudMessaging; }
  void setCloudMessagingEvents(CloudMessagingEvents events) override { cloudEvents = std::move(events); }
  void registerCloudMessaging() override { ++cloudRegistrations; }
  std::optional<PushData> lastReceived() const override { return last; }
  void removeLastReceived() override { last.reset(); }
  void pump() override {}
};

}  // namespace pikto
