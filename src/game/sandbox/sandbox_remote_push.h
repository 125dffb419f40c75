#pragma once
// The sandbox's remote push: a push service of our own that shows registration and the help
// push working end to end on the desktop. It takes the shape of the host: Google Cloud
// Messaging on an "android" host, the iOS registration everywhere else.
//
// - A registration completes a short while after it is asked for, registered, with a made-up
//   token (so the game's report of it goes only to a loopback address, the demo services). A
//   registration asked for while one is pending replaces the pending one's handler: the one
//   completion goes to the latest.
// - The developer switch "developer.help_push" names an answer text; 3 s after launch it
//   arrives as a push whose "answer" is that text: on iOS as a received push, on Android as a
//   message that is also kept as the last received push (in its own file in the data folder,
//   so it is still there at the next launch until the game removes it).
//
// Time is the stand-in's own monotonic clock; pump() (the app's per-tick service pump) delivers
// what is due.
#include <functional>
#include <optional>
#include <string>

#include "platform/remote_push.h"

namespace pikto {
class FileStorage;
}

namespace pikto::sandbox {

class SandboxRemotePush final : public RemotePush {
 public:
  enum class Shape { Registration, CloudMessaging };
  using Clock = std::function<double()>;  // seconds, monotonic

  static constexpr double kRegistrationDelay = 1.5;
  static constexpr double kHelpPushDelay = 3.0;
  static constexpr const char* kLastPushFile = "sandbox_last_push.json";

  // `helpPushAnswer`: the switch's text; none or empty: no help push.
  SandboxRemotePush(Shape shape, FileStorage& storage, std::optional<std::string> helpPushAnswer,
                    Clock clock = {});

  bool madeUpTokens() const override { return true; }

  bool offersRegistration() const override { return shape_ == Shape::Registration; }
  void registerForRemote(std::function<void(bool, std::optional<std::string>)> done) override;
  void setPushReceived(std::function<void(const PushData&)> handler) override;

  bool offersCloudMessaging() const override { return shape_ == Shape::CloudMessaging; }
  void setCloudMessagingEvents(CloudMessagingEvents events) override;
  void registerCloudMessaging() override;
  std::optional<PushData> lastReceived() const override;
  void removeLastReceived() override;

  void pump() override;

 private:
  double now() const { return clock_(); }
  std::string madeUpToken();
  // Hands the help push over once the game listens for it; false while it does not.
  bool deliverHelpPush();

  Shape shape_;
  FileStorage& storage_;
  std::string lastPushPath_;
  std::optional<std::string> helpPushAnswer_;
  Clock clock_;
  double helpPushAt_ = 0;
  std::function<void(bool, std::optional<std::string>)> pendingRegistration_;
  std::optional<double> registrationDueAt_;
  std::optional<double> cloudRegistrationDueAt_;
  std::function<void(const PushData&)> pushReceived_;
  CloudMessagingEvents cloudEvents_;
  int tokensMade_ = 0;
};

}  // namespace pikto::sandbox
