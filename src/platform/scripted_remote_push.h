#pragma once
// Remote notifications for tests: the face is chosen by the test, which answers registrations
// and delivers pushes through the recorded handlers.
#include <vector>

#include "platform/remote_push.h"

namespace pikto {

class ScriptedRemotePush final : public RemotePush {
 public:
  enum class Face { None, Registration, CloudMessaging };
  explicit ScriptedRemotePush(Face face) : face_(face) {}

  std::vector<std::function<void(bool, std::optional<std::string>)>> registrations;  // iOS, unanswered
  std::function<void(const PushData&)> pushReceived;
  CloudMessagingEvents cloudEvents;
  int cloudRegistrations = 0;
  std::optional<PushData> last;

  bool offersRegistration() const override { return face_ == Face::Registration; }
  void registerForRemote(std::function<void(bool, std::optional<std::string>)> done) override {
    registrations.push_back(std::move(done));
  }
  void setPushReceived(std::function<void(const PushData&)> handler) override {
    pushReceived = std::move(handler);
  }
  bool offersCloudMessaging() const override { return face_ == Face::CloudMessaging; }
  void setCloudMessagingEvents(CloudMessagingEvents events) override { cloudEvents = std::move(events); }
  void registerCloudMessaging() override { ++cloudRegistrations; }
  std::optional<PushData> lastReceived() const override { return last; }
  void removeLastReceived() override { last.reset(); }

 private:
  Face face_;
};

}  // namespace pikto
